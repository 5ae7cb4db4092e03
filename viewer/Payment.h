#pragma once
// How the reader pays: the methods and card types a catalog accepts, the
// checks an entry must pass and what of it is kept. The card number is kept
// masked and the PIN never: only whether one was given.
#include "platform/StringList.h"

#include <array>

namespace viewer {

// The catalog's payment flags, in their stored order.
enum PaymentFlag
{
    kPayAmex, kPayCheck, kPayCod, kPayDiscover, kPayMasterCard, kPayOtherCard, kPayVisa, kPayCall, kPayFax,
    kPayWire, kPaymentFlagCount
};
using PaymentFlags = std::array<int, kPaymentFlagCount>;

inline constexpr const char* kCardMethod = "Credit Card Info Below";

struct PaymentChoices
{
    StringList methods;
    StringList cards;
};
// What the flags offer, in the order the dialog lists them.
PaymentChoices PaymentChoicesOf(const PaymentFlags& flags);

// The expiry years offered: from 2003 to the later of 2020 and fifteen years
// after the current year.
StringList ExpiryYears(int currentYear);
extern const std::array<const char*, 12> kExpiryMonths;

// What the reader entered; an entry not chosen from its list is empty.
struct PaymentEntry
{
    wxString method, card, holder, number, month, year, pin;
};

// What is kept of an accepted entry.
struct Payment
{
    wxString method, cardType, expiryYear, expiryMonth, holder;
    // Ten X and the last four characters.
    wxString maskedNumber;
    bool pinGiven = false;

    bool operator==(const Payment&) const = default;
};

wxString MaskCardNumber(const wxString& number);

// The message of the first check the entry fails; "" when it passes, and
// then `accepted` holds what is kept (card details only for a card).
wxString CheckPayment(const PaymentEntry& entry, Payment& accepted);

}  // namespace viewer
