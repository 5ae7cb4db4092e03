#pragma once
// The order form: its amounts (sub-total, tax, shipping, VAT, grand total)
// and the page the creator shows as a preview of the catalog's order form.
// The viewer's order form computes its amounts by the same functions, with
// the buyer's state in place of the company's own.
//
// Amounts are doubles, shown with two decimals ("%.2f", the point always
// "."); sums are of the unrounded numbers, so a shown total can differ by a
// cent from the sum of the shown parts.
#include "orders/Shipping.h"
#include "orders/StateTable.h"
#include "platform/StringList.h"

#include <array>
#include <vector>

namespace orders {

// A number as the page shows it: two decimals.
wxString AmountText(double value);

// A rate text as a factor: above 1 it is a percentage and is divided by 100.
double RateFactor(const wxString& text);
// The label of a factor: factor × 100 with two decimals and "% " (6.50% and a blank).
wxString RateLabel(double factor);

// How the seller's tax state is matched with the buyer's state (both
// compared in upper case, the state without its outer blanks).
enum class TaxRule
{
    // Directly, through the state's name and through its code; an empty tax
    // state matches an empty state (the creator's preview).
    NameOrCode,
    // Only a tax state that is not empty: directly or through the code of
    // the state taken as a full state name (the reader's order).
    SetStateOrCode,
};

// Whether the seller's tax state taxes an order to the given state. Only
// copies are changed.
bool TaxApplies(const wxString& taxState, const wxString& state, const StateTable& names,
                const StateTable& codes, TaxRule rule = TaxRule::NameOrCode);

struct OrderLine
{
    wxString name, number, quantity, price, instructions;
    double total = 0;
};

struct OrderAmounts
{
    std::vector<OrderLine> lines;
    double subTotal = 0, tax = 0, shipping = 0, vat = 0, grandTotal = 0;
    // Empty, and the amount text a single blank, when no tax applies.
    wxString taxLabel, taxText = " ";
    // The VAT row is shown only when its factor is above 0.
    bool hasVat = false;
    wxString vatLabel;
};

// What the amounts are computed from.
struct OrderRules
{
    wxString taxState;    // company string 3
    wxString buyerState;  // the company's own state on the preview (string 10)
    wxString taxRate;     // company string 16
    wxString vatRate;     // the profile's VAT text
    ShippingFlags shippingPercent{};
    ShippingAmounts shippingAmounts;
    TaxRule taxRule = TaxRule::NameOrCode;
};

// The amounts of the cart lines: each line's quantity (0, empty or without
// digits counts as 1 and shows "1") times its unit price; tax on the
// sub-total when it applies; shipping by band; VAT on sub-total + shipping.
OrderAmounts ComputeOrderAmounts(const StringList& cartLines, const OrderRules& rules,
                                 const StateTable& names, const StateTable& codes);

struct OrderFormInput
{
    // The eighteen company strings: 0 name, 7 and 8 address, 9 city, 10 state,
    // 11 postal code, 13 phone, 14 fax, 15 e-mail for orders.
    const std::array<wxString, 18>& company;
    wxString projectUrl;
    // The folder of the order-form pictures, ending in "/".
    wxString pictureFolder;
};

// The order form page. Texts go in as stored; the picture folder through
// AttributePath.
wxString OrderFormPageText(const OrderFormInput& input, const OrderAmounts& amounts);

// Pieces both programs' order forms are made of.
inline constexpr const char* kOrderTable600 = "<TABLE CELLSPACING=0 BORDER=0 CELLPADDING=1 WIDTH=600>";
inline constexpr const char* kOrderTable700 = "<TABLE CELLSPACING=0 BORDER=0 CELLPADDING=1 WIDTH=700>";
inline constexpr const char* kOrderCellEnd = "</B></FONT></TD>";
// One of the form's pictures in the folder (ending in "/"); the tag ends
// without its ">", as the page has always been written.
wxString OrderFormPicture(const wxString& folder, const char* name);
// The rule under the order lines.
wxString OrderRuleRow();
// The totals rows (sub-total, tax, shipping, VAT when there is one, grand
// total) and the end of the order table. taxLabel: the tax rate stands
// beside "Tax:"; grandTotalAlign: the grand total label's cell alignment.
wxString OrderTotalsText(const OrderAmounts& amounts, bool taxLabel, const char* grandTotalAlign);

}  // namespace orders
