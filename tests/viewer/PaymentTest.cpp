// What the payment dialog offers for the catalog's flags, the checks of an
// entry and what is kept of it.
#include "viewer/Payment.h"

#include <gtest/gtest.h>

using namespace viewer;

namespace {
// Starts from flags that are all zero and uses each given value as an index, so the order of the
// arguments does not matter and naming a flag twice changes nothing.
PaymentFlags Flags(std::initializer_list<PaymentFlag> set)
{
    PaymentFlags flags{};
    for (PaymentFlag f : set)
        flags[f] = 1;
    return flags;
}

// An entry that passes all the checks. The tests spoil one part of it at a time, so a message can
// be traced to that part.
PaymentEntry Card()
{
    PaymentEntry e;
    e.method = kCardMethod;
    e.card = "VISA";
    e.holder = "Ann Lee";
    e.number = "4111222233334444";
    e.month = "MAR";
    e.year = "2031";
    e.pin = "1234";
    return e;
}
} // namespace

// The choices come in a fixed order, not in that of the flags: wire and C.O.D. are given in that
// order and offered the other way round. The card method stands last and appears once as soon as
// any card is accepted, however many there are.
TEST(PaymentChoices, FollowTheFlags)
{
    struct Case
    {
        const char* what;
        PaymentFlags flags;
        StringList methods, cards;
    };
    const PaymentFlags all = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (const Case& c : {
             // Without flags nothing is offered, not even a method that needs no card.
             Case{"none", {}, {}, {}},
             Case{"Visa only", Flags({kPayVisa}), {kCardMethod}, {"VISA"}},
             Case{"every flag", all,
                  {"Will Pay by C.O.D", "Will Send Bank Check.", "Will Call with Credit Info.",
                   "Will Fax Credit Info.", "Will Wire Transfer", kCardMethod},
                  {"VISA", "MASTER CARD", "AMERICAN EXPRESS", "DISCOVER CARD", "GENERAL CREDIT CARD"}},
             Case{"no card", Flags({kPayWire, kPayCod}), {"Will Pay by C.O.D", "Will Wire Transfer"}, {}},
             Case{"two cards, the card method once", Flags({kPayAmex, kPayOtherCard, kPayFax}),
                  {"Will Fax Credit Info.", kCardMethod}, {"AMERICAN EXPRESS", "GENERAL CREDIT CARD"}},
             Case{"check and call", Flags({kPayCall, kPayCheck}),
                  {"Will Send Bank Check.", "Will Call with Credit Info."}, {}},
             Case{"discover and mastercard", Flags({kPayDiscover, kPayMasterCard}), {kCardMethod},
                  {"MASTER CARD", "DISCOVER CARD"}},
         }) {
        const PaymentChoices got = PaymentChoicesOf(c.flags);
        EXPECT_EQ(got.methods, c.methods) << c.what;
        EXPECT_EQ(got.cards, c.cards) << c.what;
    }
}

TEST(PaymentChecks, EachMissingValueHasItsMessage)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough, because the lambdas capture nothing and change only
        // the entry they are given.
        void (*change)(PaymentEntry&);
        const char* message;
    };
    for (const Case& c : {
             Case{"no method", [](PaymentEntry& e) { e.method.clear(); }, "You must enter a Payment Method."},
             Case{"no card type", [](PaymentEntry& e) { e.card.clear(); }, "You must enter the Credit Card name."},
             Case{"no holder", [](PaymentEntry& e) { e.holder.clear(); }, "You must enter the Card Holder's Name."},
             Case{"no number", [](PaymentEntry& e) { e.number.clear(); }, "You must enter the Credit Card Number."},
             Case{"no month", [](PaymentEntry& e) { e.month.clear(); },
                  "You must enter a valid expiration date for your Credit Card."},
             Case{"no year", [](PaymentEntry& e) { e.year.clear(); },
                  "You must enter a valid expiration date for your Credit Card."},
             // The checks run in order: the first failing one speaks.
             Case{"neither holder nor number", [](PaymentEntry& e) { e.holder.clear(); e.number.clear(); },
                  "You must enter the Card Holder's Name."},
             Case{"card type before the rest", [](PaymentEntry& e) { e = PaymentEntry(); e.method = kCardMethod; },
                  "You must enter the Credit Card name."},
             Case{"no PIN is fine", [](PaymentEntry& e) { e.pin.clear(); }, ""},
             // Only a card is checked for card details.
             Case{"wire without card details", [](PaymentEntry& e) { e = PaymentEntry(); e.method = "Will Wire Transfer"; }, ""},
         }) {
        PaymentEntry entry = Card();
        c.change(entry);
        Payment kept;
        // A marker for what was kept before, so that a refused entry can be seen to leave it
        // alone.
        kept.method = "earlier";
        // An empty text means that the entry was accepted; otherwise the text is the message for
        // the reader.
        EXPECT_EQ(CheckPayment(entry, kept), c.message) << c.what;
        // A refused entry keeps nothing.
        if (*c.message) {
            EXPECT_EQ(kept.method, "earlier") << c.what;
        }
    }
}

TEST(PaymentChecks, WhatIsKept)
{
    Payment kept;
    // Stops here if the entry is refused, since what was kept would then say nothing about the
    // rules below.
    ASSERT_EQ(CheckPayment(Card(), kept), "");
    Payment expected;
    expected.method = kCardMethod;
    expected.cardType = "VISA";
    expected.holder = "Ann Lee";
    expected.maskedNumber = "XXXXXXXXXX4444";
    expected.expiryMonth = "MAR";
    expected.expiryYear = "2031";
    // Of the PIN only the fact that one was typed is kept, and of the card number only the masked
    // form.
    expected.pinGiven = true;
    EXPECT_EQ(kept, expected);

    // Card details typed for another method are not kept.
    PaymentEntry cod = Card();
    // The rest of the entry still holds the card details, and kept still holds those of the entry
    // before. Comparing with a payment that has nothing but a method shows that neither survives.
    cod.method = "Will Pay by C.O.D";
    ASSERT_EQ(CheckPayment(cod, kept), "");
    Payment codOnly;
    codOnly.method = "Will Pay by C.O.D";
    EXPECT_EQ(kept, codOnly);
}

// The mask is ten X and the last four characters, however long the number is, so 16 digits and 19
// characters with blanks look alike. A number of four characters or fewer appears whole behind the
// X: 12 becomes ten X and 12.
TEST(PaymentChecks, MaskedNumber)
{
    struct Case
    {
        const char* number;
        const char* masked;
    };
    for (const Case& c : {Case{"4111222233334444", "XXXXXXXXXX4444"}, Case{"12", "XXXXXXXXXX12"},
                          Case{"1234", "XXXXXXXXXX1234"}, Case{"4111 2222 3333 4444", "XXXXXXXXXX4444"},
                          Case{"123", "XXXXXXXXXX123"}})
        EXPECT_EQ(MaskCardNumber(c.number), c.masked) << c.number;
}

// The list starts at 2003 and runs to fifteen years ahead, but at least to 2020. For 2026 that is
// 2041, or 39 years; for 2003 it would be 2018, so 2020 applies and gives 18. The limit is met
// exactly in 2005, and 2006 is the first year to add one.
TEST(PaymentChoices, ExpiryYearsReachFifteenYearsAhead)
{
    struct Case
    {
        int current;
        const char* last;
        std::size_t count;
    };
    for (const Case& c : {Case{2026, "2041", 39}, Case{2003, "2020", 18}, Case{2005, "2020", 18},
                          Case{2006, "2021", 19}}) {
        const StringList years = ExpiryYears(c.current);
        // Checked before the ends are looked at, because front and back need a list that is not
        // empty.
        ASSERT_EQ(years.size(), c.count) << c.current;
        EXPECT_EQ(years.front(), "2003");
        EXPECT_EQ(years.back(), c.last) << c.current;
    }
    EXPECT_EQ(kExpiryMonths.front(), wxString("JAN"));
    EXPECT_EQ(kExpiryMonths.back(), wxString("DEC"));
}
