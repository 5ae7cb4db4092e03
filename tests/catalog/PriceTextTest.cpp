/*
 * Holds ParsePrice to its reading of free price text: ASCII digits and points are kept, everything
 * else drops out, and the number leading what remains is the result. The cases run from everyday
 * prices through other scripts and numbers outside a double's range to the process locale, which
 * must not matter.
 */
#include "catalog/PriceText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

TEST(ParsePrice, KeepsDigitsAndPointsAndReadsTheLeadingNumber)
{
    // "5e3" gives 53 because the letter goes before the number is read, and "..5" gives 0 because
    // the second point ends the number before a digit comes.
    const struct { const char* text; double value; } cases[] = {
        {"$1,250.50", 1250.5}, {"-5", 5},      {"1.2.3", 1.2},   {"5e3", 53},     {"", 0},
        {"abc", 0},            {".", 0},       {"..5", 0},       {".5", 0.5},     {"5.", 5},
        {"12.50 USD", 12.5},   {" 7 % ", 7},   {"0.065", 0.065}, {"1 000,5", 10005}, {"0", 0},
        {"00012", 12},         {"+3.25", 3.25}, {"10.005", 10.005},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParsePrice(c.text), c.value) << c.text;
}

TEST(ParsePrice, OnlyAsciiDigitsCount)
{
    // Digits of other scripts are dropped like any other sign.
    EXPECT_EQ(ParsePrice(wxString::FromUTF8("\xd9\xa1\xd9\xa2")), 0);
    EXPECT_DOUBLE_EQ(ParsePrice(wxString::FromUTF8("\xe2\x82\xac" "4.20")), 4.2);
}

TEST(ParsePrice, NumbersBeyondADoubleDoNotFailTheRead)
{
    EXPECT_TRUE(std::isinf(ParsePrice("1" + wxString('0', 400))));
    EXPECT_EQ(ParsePrice("0." + wxString('0', 400) + "1"), 0);
    EXPECT_DOUBLE_EQ(ParsePrice(wxString('0', 400) + "2.5"), 2.5);
}

TEST(ParsePrice, IgnoresTheLocalesDecimalSign)
{
    // A locale whose decimal sign is "," must not change what "2.5" means.
    const char* const before = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the string returned, so the name is copied before the
    // loop.
    const std::string saved = before ? before : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        // A locale that is not installed gives null and is passed over.
        if (!std::setlocale(LC_NUMERIC, name))
            continue;
        EXPECT_DOUBLE_EQ(ParsePrice("2.5"), 2.5) << name;
        EXPECT_DOUBLE_EQ(ParsePrice("2,5"), 25) << name;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}
