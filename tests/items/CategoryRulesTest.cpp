/*
 * Exercises the text rules behind the category, company and project entry forms. Checks return a
 * message, empty when the entry is accepted, and CheckCompanyEntry also rewrites the tax rate it
 * is given. The remaining tests cover plain lists of lines: custom folder lines that are built,
 * named and removed, and tab-separated records searched by owner, where a search may append a
 * placeholder.
 */
#include "items/CategoryRules.h"

#include <gtest/gtest.h>

using namespace items;

namespace {
// Turns both sides of a comparison into UTF-8 bytes, which the test framework can print readably
// when they differ.
std::string S(const wxString& s) { return std::string(s.utf8_str()); }
}

TEST(TaxRate, ParsesDigitsAndPointsOnly)
{
    // Characters other than digits and points are dropped, so "-5" gives 5 and "$1,250.5" gives
    // 1250.5. A second point ends the number, and text without digits gives 0.
    const struct { const char* text; double value; } cases[] = {
        {"7", 7}, {"6.5", 6.5}, {"-5", 5}, {"7%", 7}, {"abc", 0}, {"", 0}, {".", 0},
        {"1.2.3", 1.2}, {"$1,250.5", 1250.5}, {"0.065", 0.065},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseTaxRate(c.text), c.value) << c.text;
}

TEST(CompanyEntry, NameAndTaxRateAgainstTheirMessages)
{
    // The message member is a reference, so the constants are not copied. The wxString()
    // temporaries bound to it live as long as the array, because it is initialised with braces.
    const struct { const char* name; const char* tax; const wxString& message; const char* kept; } cases[] = {
        {"Acme", "7", wxString(), "0.070000"},
        {"Acme", "6.5", wxString(), "0.065000"},
        {"Acme", "100", wxString(), "1.000000"},
        {"Acme", "-5", wxString(), "0.050000"},
        {"Acme", "1", wxString(), "1"},
        {"Acme", "0.5", wxString(), "0.5"},
        {"Acme", "", wxString(), ""},
        {"Acme", "100.5", kCompanyTaxTooBigMessage, "100.5"},
        {"Acme", "0", kCompanyTaxZeroMessage, "0"},
        {"Acme", "none", kCompanyTaxZeroMessage, "none"},
        {"", "7", kCompanyNameMessage, "7"},
        {" ", "7", kCompanyNameMessage, "7"},
        {"  ", "7", wxString(), "0.070000"},
    };
    for (const auto& c : cases) {
        // A separate copy is needed because the check may change its argument in place; it is
        // compared after the call.
        wxString tax = c.tax;
        EXPECT_EQ(S(CheckCompanyEntry(c.name, tax)), S(c.message)) << c.name << "|" << c.tax;
        EXPECT_EQ(S(tax), c.kept) << c.name << "|" << c.tax;
    }
    EXPECT_EQ(S(kCompanyNameMessage), "Your must enter a business name in the\nCompany Name field.\n\n"
                                      "Enter your name if you do not have a company or business.");
    EXPECT_EQ(S(kCompanyTaxTooBigMessage), "Error: The Tax Rate field entered is too big.\nPlease reenter and try again");
    EXPECT_EQ(S(kCompanyTaxZeroMessage),
              "Error:  State Tax can not be ZERO.\nPlease reenter the State Tax Rate or reenter as Blank.");
}

TEST(ProjectEntry, NameAndAddressAgainstTheirMessages)
{
    const struct { const char* name; const char* url; const char* message; } cases[] = {
        {"Shop", "", ""},
        {"Shop", "http://www.shop.example", ""},
        {"Shop", "https://example.com/shop", ""},
        {"Shop", "ftp://example.com/shop", "The Web Site URL must be entered in  'http://www.yoursite'  format"},
        {"2020 Shop", "", ""},
        {"Untitled.mox", "", "Please enter a valid Project Name\nin the Project Name field.\n"},
        {"", "", "Project name can not be blank\nPlease enter a valid file name.\n"},
        {"Shop", "www.shop.example", "The Web Site URL must be entered in  'http://www.yoursite'  format"},
        {"Shop", "http://", "Bad URL Format, Please try again."},
        {"Shop", "http://x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(CheckProjectEntry(c.name, c.url)), c.message) << c.name << "|" << c.url;
    EXPECT_TRUE(StartsWithDigit("2020 Shop"));
    EXPECT_FALSE(StartsWithDigit("Shop 2020"));
    EXPECT_FALSE(StartsWithDigit(""));
}

TEST(CustomFolderLines, BuiltRemovedAndNamed)
{
    // The first and last lines are equal, so removal can be seen to stop after one. ":Empty\t"
    // names no folder and adds no category to the list below.
    StringList lines = {CustomFolderLine("Residential", "Pool"), CustomFolderLine("Boats", "Sails"),
                        CustomFolderLine("Residential", "Barn"), ":Empty\t", ":Residential\tPool"};
    EXPECT_EQ(S(lines[0]), ":Residential\tPool");
    EXPECT_EQ(CustomFolderCategories(lines), (StringList{"Residential", "Boats"}));
    // Only an exact line goes, the first of two.
    EXPECT_FALSE(RemoveCustomFolderLine(lines, "Residential", "Bedrooms"));
    EXPECT_FALSE(RemoveCustomFolderLine(lines, "residential", "Pool"));
    EXPECT_TRUE(RemoveCustomFolderLine(lines, "Residential", "Pool"));
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(S(lines.back()), ":Residential\tPool");
}

TEST(CustomFolderLines, TypedTabsAndLineEndsCannotSplitALine)
{
    // The TAB, carriage return and line feed are replaced one for one by spaces, so the "\r\n"
    // pair leaves two.
    EXPECT_EQ(S(CleanName("Pool\tHouse\r\nBack")), "Pool House  Back");
    EXPECT_EQ(S(CleanName("Plain")), "Plain");
}

TEST(FolderList, PrefixTestIgnoresCase)
{
    const StringList names = {"Gold Rings", "Silver"};
    EXPECT_TRUE(HasEntryStartingWith(names, "Gold"));
    EXPECT_TRUE(HasEntryStartingWith(names, "gold rings"));
    EXPECT_TRUE(HasEntryStartingWith(names, "SILVER"));
    EXPECT_FALSE(HasEntryStartingWith(names, "Rings"));
    // The list entry has to begin with the given text, so text longer than the entry does not
    // match.
    EXPECT_FALSE(HasEntryStartingWith(names, "Silver Rings"));
}

TEST(SummaryRecord, PlaceholderOnlyWhenAllowed)
{
    RecordList records = {"Boats\tRE\tPrice\t10"};
    // An empty name finds nothing and adds nothing even with adding allowed: the size below is
    // still 1.
    EXPECT_EQ(HasSummaryRecord(records, "", true), 0);
    EXPECT_EQ(HasSummaryRecord(records, "Boats", false), 1);
    EXPECT_EQ(HasSummaryRecord(records, "Residential", false), 0);
    EXPECT_EQ(records.size(), 1u);
    // The result describes the list before the call. This call returns 0 while appending the
    // placeholder, and the same call two lines on finds it and returns 1.
    EXPECT_EQ(HasSummaryRecord(records, "Residential", true), 0);
    EXPECT_EQ(S(records.back()), "Residential\t987\t");
    EXPECT_EQ(HasSummaryRecord(records, "Residential", true), 1);
    EXPECT_EQ(records.size(), 2u);
}

TEST(SummaryRecord, TheOwnerFieldIsTheWholeName)
{
    RecordList records = {"Oak Street\tRE\tm_address\t1 Oak Street", "Elm\tRE\tm_city\tOakland"};
    const struct
    {
        const char* name;
        int found;
    } cases[] = {{"Oak Street", 1}, {"Elm", 1}, {"Oak", 0}, {"Street", 0}, {"Oakland", 0}, {"RE", 0}, {"El", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(HasSummaryRecord(records, c.name, false), c.found) << c.name;
    // "Oak" starts another owner's name and a city, but neither counts, so it gets a placeholder
    // of its own.
    EXPECT_EQ(HasSummaryRecord(records, "Oak", true), 0);
    EXPECT_EQ(S(records.back()), "Oak\t987\t");
}
