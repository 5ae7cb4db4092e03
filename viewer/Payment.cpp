/*
 * Turns a catalog's payment flags into the choices offered, and checks the reader's entry against
 * the rules for its method. What passes is reduced to a Payment with a masked number and a mere
 * note that a PIN was given. The two tables set the wording and order of the choices.
 */
#include "viewer/Payment.h"

namespace viewer {

const std::array<const char*, 12> kExpiryMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

namespace {
struct Offer
{
    PaymentFlag flag;
    const char* text;
};
// Listing order, which differs from the stored order of the flags; each row finds its flag by
// index, so rows can move freely.
const Offer kMethods[] = {{kPayCod, "Will Pay by C.O.D"},
                          {kPayCheck, "Will Send Bank Check."},
                          {kPayCall, "Will Call with Credit Info."},
                          {kPayFax, "Will Fax Credit Info."},
                          {kPayWire, "Will Wire Transfer"}};
const Offer kCards[] = {{kPayVisa, "VISA"},
                        {kPayMasterCard, "MASTER CARD"},
                        {kPayAmex, "AMERICAN EXPRESS"},
                        {kPayDiscover, "DISCOVER CARD"},
                        {kPayOtherCard, "GENERAL CREDIT CARD"}};
constexpr int kFirstYear = 2003;
constexpr int kLastListedYear = 2020;
constexpr int kYearsAhead = 15;
} // namespace

PaymentChoices PaymentChoicesOf(const PaymentFlags& flags)
{
    PaymentChoices out;
    for (const Offer& m : kMethods)
        if (flags[m.flag])
            out.methods.push_back(m.text);
    for (const Offer& c : kCards)
        if (flags[c.flag])
            out.cards.push_back(c.text);
    // The card method is offered, last, only when at least one card type is accepted.
    if (!out.cards.empty())
        out.methods.push_back(kCardMethod);
    return out;
}

StringList ExpiryYears(int currentYear)
{
    StringList years;
    // For 2004 the later year is 2020 (2004 + 15 is 2019); for 2010 it is 2025.
    const int last = std::max(kLastListedYear, currentYear + kYearsAhead);
    for (int year = kFirstYear; year <= last; ++year)
        years.push_back(wxString::Format("%d", year));
    return years;
}

wxString MaskCardNumber(const wxString& number)
{
    // The count of X is fixed, so a longer number does not show its length: "1234567890" becomes
    // "XXXXXXXXXX7890".
    return "XXXXXXXXXX" + (number.length() < 4 ? number : number.Right(4));
}

wxString CheckPayment(const PaymentEntry& entry, Payment& accepted)
{
    // Filled apart and handed over only at the end, so a failed check leaves the caller's payment
    // as it was, and another method than card clears earlier card details.
    Payment out;
    out.method = entry.method;
    if (entry.method.empty())
        return "You must enter a Payment Method.";
    if (entry.method == kCardMethod) {
        if (entry.card.empty())
            return "You must enter the Credit Card name.";
        if (entry.holder.empty())
            return "You must enter the Card Holder's Name.";
        if (entry.number.empty())
            return "You must enter the Credit Card Number.";
        if (entry.month.empty() || entry.year.empty())
            return "You must enter a valid expiration date for your Credit Card.";
        out.cardType = entry.card;
        out.holder = entry.holder;
        out.expiryMonth = entry.month;
        out.expiryYear = entry.year;
        out.maskedNumber = MaskCardNumber(entry.number);
        out.pinGiven = !entry.pin.empty();
    }
    accepted = out;
    return wxString();
}

}  // namespace viewer
