#pragma once
// The reader's order: the order form page (the full one of the order form
// command and the short one of the address dialog's button) and the plain
// order text that is mailed to the seller as "Order.txt". Amounts come from
// the shared order code with the reader's tax rule; plain text building,
// the frame writes and shows the results.
//
// Seller texts go into the pages as stored (they may hold the seller's own
// mark-up); what the reader typed (address, quantities, instructions, card
// holder) is escaped. A PIN is never written: "****" stands for one.
#include "orders/OrderForm.h"
#include "platform/StringList.h"
#include "viewer/Payment.h"
#include "viewer/ViewerProfile.h"

#include <array>

namespace viewer {

inline constexpr const char* kOrderTextName = "Order.txt";

// What an order is made of.
struct OrderInput
{
    // The eighteen seller strings (0 name, 3 tax state, 7 and 8 address, 9
    // city, 10 state, 11 postal code, 13 phone, 14 fax, 15 e-mail for
    // orders, 16 tax rate).
    const std::array<wxString, 18>& company;
    const ViewerProfile& customer;
    const StringList& cartLines;
    const Payment& payment;
    wxString vatRate;
    orders::ShippingFlags shippingPercent{};
    orders::ShippingAmounts shippingAmounts;
    // The folder of the form's pictures, ending in "/".
    wxString pictureFolder;
};

// What an order does to the stored values before it is computed: both
// customer states lose their outer blanks, the billing state and the
// seller's tax state become upper case.
void NormaliseOrderStates(ViewerProfile& customer, wxString& taxState);

// The amounts: tax when the seller's tax state is set and is the billing
// state or the code of the billing state taken as a full state name.
orders::OrderAmounts ComputeOrderAmounts(const OrderInput& input);

enum class OrderFormKind
{
    Full,   // the order form command
    Short,  // the address dialog's order form button
};

wxString OrderFormPageText(const OrderInput& input, OrderFormKind kind);

// The order as plain text, lines ended by "\n".
wxString OrderText(const OrderInput& input);

// Writes the order text as UTF-8 with CR LF line ends. The file there
// before is deleted first, so a failed write never leaves an older order
// to be sent; false with the reason when either fails.
bool WriteOrderTextFile(const wxString& path, const wxString& text, wxString* reason = nullptr);

}  // namespace viewer
