/*
 * Checks the filling and searching of two parallel state tables. Names start at index 0 but codes
 * at index 1, so the code for name i stands at i + 1. A lookup finds the name by exact comparison,
 * then returns it in capitals or returns the code one entry further on.
 */
#include "orders/StateTable.h"

#include <gtest/gtest.h>

namespace {
struct Tables
{
    Tables() { InitStateTables(names, codes); }
    StateTable names, codes;
};
} // namespace

TEST(StateTable, LayoutOfTheTwoTables)
{
    Tables t;
    EXPECT_EQ(t.names[0], "ALABAMA");
    EXPECT_EQ(t.codes[0], "");
    EXPECT_EQ(t.codes[1], "AL");
    EXPECT_EQ(t.names[64], "Armed Forces Pacific");
    EXPECT_EQ(t.codes[65], "AP");
    // The 65 names fill indexes 0 to 64 and their codes 1 to 65, so the empty tails start one
    // entry apart.
    for (std::size_t i = 65; i < 100; ++i)
        EXPECT_EQ(t.names[i], "") << i;
    for (std::size_t i = 66; i < 100; ++i)
        EXPECT_EQ(t.codes[i], "") << i;
    for (std::size_t i = 0; i < 65; ++i)
    {
        EXPECT_FALSE(t.names[i].empty()) << i;
        EXPECT_EQ(t.codes[i + 1].length(), 2u) << i;
    }
    // Filling again gives the same tables, whatever they held.
    Tables u;
    // Both spots must end up empty, so a refill that wrote only the real entries would leave the
    // junk behind.
    u.names[80] = "junk";
    u.codes[0] = "junk";
    InitStateTables(u.names, u.codes);
    EXPECT_EQ(u.names, t.names);
    EXPECT_EQ(u.codes, t.codes);
}

TEST(StateTable, Lookups)
{
    Tables t;
    struct Case { const char* text; const char* name; const char* code; };
    // Most names are stored in capitals, the Armed Forces ones in mixed case. Since the comparison
    // is exact, those are found only in mixed case, though the name comes back in capitals.
    const Case cases[] = {
        {"NEW YORK", "NEW YORK", "NY"},
        {"ALABAMA", "ALABAMA", "AL"},
        {"WYOMING", "WYOMING", "WY"},
        {"CALIFORNIA", "CALIFORNIA", "CA"},
        {"DISTRICT OF COLUMBIA", "DISTRICT OF COLUMBIA", "DC"},
        {"FEDERATED STATES OF MICRONESIA", "FEDERATED STATES OF MICRONESIA", "FM"},
        {"NORTHERN MARIANA ISLANDS", "NORTHERN MARIANA ISLANDS", "MP"},
        {"PALAU", "PALAU", "PW"},
        {"Armed Forces Pacific", "ARMED FORCES PACIFIC", "AP"},
        {"Armed Forces Americas", "ARMED FORCES AMERICAS", "AA"},
        {"Armed Forces Africa", "ARMED FORCES AFRICA", "AE"},
        {"Armed Forces Canada", "ARMED FORCES CANADA", "AE"},
        {"Armed Forces Europe", "ARMED FORCES EUROPE", "AE"},
        {"Armed Forces Middle East", "ARMED FORCES MIDDLE EAST", "AE"},
        // Not converted before comparing.
        {"California", "", ""},
        {"new york", "", ""},
        {"ARMED FORCES PACIFIC", "", ""},
        // Codes are not names.
        {"NY", "", ""},
        {" NEW YORK", "", ""},
        // The empty text meets the first empty name entry, whose code entry is empty.
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(LookupStateName(t.names, c.text), c.name) << c.text;
        EXPECT_EQ(LookupStateCode(t.names, t.codes, c.text), c.code) << c.text;
    }
}
