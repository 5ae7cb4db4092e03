// The property summary sheet's checks without its window: the amounts, the
// state and condition tables, the price per area, and a save and load
// through the property record list.
#include "catalog/Catalog.h"
#include "catalog/SettingsRecords.h"
#include "orders/PropertySummary.h"

#include <gtest/gtest.h>

namespace {

// A result of -1 marks refused text, while empty text gives 0, so a blank field and a typed 0 look
// the same to the caller. Dollar signs, commas and points are dropped wherever they stand; spaces,
// a minus sign, letters and non-ASCII bytes make the whole text invalid.
TEST(PropertySummary, Amounts)
{
    const struct
    {
        const char* text;
        long value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"250,000", 250000},
        {"$250,000", 250000},
        {"2,000", 2000},
        // The point is dropped like a comma, not read as a decimal point.
        {"1,850.5", 18505},
        {"$$..,,7", 7},
        {"250 000", -1},
        {"-5", -1},
        {"12a", -1},
        {"1e5", -1},
        {"\xC2\xBD", -1},
        // Nineteen characters are read, twenty are not.
        {"0000000000000000123", 123},
        {"00000000000000000123", -1},
        // A signed 32-bit whole number at most.
        {"2147483647", 2147483647},
        {"2,147,483,648", -1},
        {"9999999999999999999", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summary::ParseAmount(wxString::FromUTF8(c.text)), c.value) << c.text;
}

TEST(PropertySummary, StateBoxStoresThroughTheFixedTable)
{
    // The box lists the codes sorted; its position stores the table's code.
    const struct
    {
        int position;
        const char* shown;
        const char* stored;
    } cases[] = {
        {0, "CA", "NY"}, {1, "CT", "NJ"}, {2, "MA", "MA"}, {3, "NC", "CT"},
        {4, "NJ", "CA"}, {5, "NY", "VA"}, {6, "VA", "NC"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(summary::kStateBoxEntries[size_t(c.position)], c.shown);
        EXPECT_EQ(summary::StateCode(c.position), c.stored);
        // Loading selects the same position again: the chosen state shows.
        EXPECT_EQ(summary::StateIndex(c.stored), c.position);
    }
    // Positions outside 0 to 6 give an empty code and an unknown code gives -1, so "nothing
    // selected" survives in both directions. The comparison is case sensitive: "ny" is not found.
    EXPECT_EQ(summary::StateCode(-1), "");
    EXPECT_EQ(summary::StateCode(7), "");
    EXPECT_EQ(summary::StateIndex(""), -1);
    EXPECT_EQ(summary::StateIndex("TX"), -1);
    EXPECT_EQ(summary::StateIndex("ny"), -1);
}

// Any text that is not an exact entry, be it empty or in another case, falls back to position 0.
// The way back has no such default: position -1 gives empty text, not "Good".
TEST(PropertySummary, ConditionDefaultsToGood)
{
    EXPECT_EQ(summary::ConditionIndex("Good"), 0);
    EXPECT_EQ(summary::ConditionIndex("Excellent"), 1);
    EXPECT_EQ(summary::ConditionIndex("Average"), 2);
    EXPECT_EQ(summary::ConditionIndex("Needs TLC"), 3);
    EXPECT_EQ(summary::ConditionIndex(""), 0);
    EXPECT_EQ(summary::ConditionIndex("good"), 0);
    EXPECT_EQ(summary::ConditionText(3), "Needs TLC");
    EXPECT_EQ(summary::ConditionText(-1), "");
}

// ValidateSheet parses both amounts and writes the price per area into the map it is given. The
// result has no fraction: 250000 / 2400 is 104.17 and is stored as "104". An amount of 0, typed or
// from an empty field, gives Incomplete and a placeholder text, which also keeps the division away
// from a zero area.
TEST(PropertySummary, TheCheck)
{
    const struct
    {
        const char* price;
        const char* area;
        summary::Check check;
        const char* perArea;
    } cases[] = {
        {"$250,000", "2,000", summary::Check::Ok, "125"},
        {"250,000", "2,400", summary::Check::Ok, "104"},
        {"250 000", "2,000", summary::Check::SalesPrice, "old"},
        // The living area is checked first.
        {"250 000", "2 000", summary::Check::LivingArea, "old"},
        {"", "2,000", summary::Check::Incomplete, "Calc ???"},
        {"$250,000", "0", summary::Check::Incomplete, "Calc ???"},
        {"1", "2147483647", summary::Check::Ok, "0"},
        {"2147483647", "1", summary::Check::Ok, "2147483647"},
        {"2147483648", "1", summary::Check::SalesPrice, "old"},
    };
    for (const auto& c : cases) {
        // The "old" value is put in first to tell an untouched price per area from a rewritten
        // one: a field that fails to parse must leave it alone.
        summary::Values values{{"m_saleprice", c.price}, {"m_livingroom", c.area}, {"m_pricelive", "old"}};
        EXPECT_EQ(summary::ValidateSheet(values), c.check) << c.price << " " << c.area;
        EXPECT_EQ(values["m_pricelive"], c.perArea) << c.price << " " << c.area;
    }
    EXPECT_EQ(summary::CheckMessage(summary::Check::LivingArea),
              "The Living Area field must be a valid number. Please reenter the number and try again");
    EXPECT_EQ(summary::CheckMessage(summary::Check::SalesPrice),
              "The Sales Price field must be a valid number. Please reenter the number and try again");
    // Incomplete has no message; its only sign on the sheet is the placeholder text.
    EXPECT_EQ(summary::CheckMessage(summary::Check::Incomplete), "");
}

TEST(PropertySummary, AFirstSaveAppendsEighteenLinesInSaveOrder)
{
    catalog::Catalog catalog;
    // This owner begins with "Elm" and the value holds "Elm" too, so a search by mere text would
    // take the line for one of Elm's and replace it.
    catalog.m_propertyRecords.push_back("Elm Street\tRE\tm_address\tnot Elm's");
    catalog.MarkUnchanged();
    summary::Values values{{"m_saleprice", "$250,000"}, {"m_livingroom", "2,000"}, {"m_condition", "Good"}};
    // The check has to run before the save, because it fills in m_pricelive: 250000 / 2000 gives
    // the "125" read back below.
    ASSERT_EQ(summary::ValidateSheet(values), summary::Check::Ok);
    summary::SaveSheet(catalog, "Elm", values);
    EXPECT_TRUE(catalog.m_bCatalogModified);
    ASSERT_EQ(catalog.m_propertyRecords.size(), 19u);
    // Index 0 is still the Elm Street line, so Elm's lines start at 1. Field 2, counted from 0, is
    // the key.
    for (size_t i = 0; i < summary::kSaveOrder.size(); ++i)
        EXPECT_EQ(records::TabField(catalog.m_propertyRecords[i + 1], 2), summary::kSaveOrder[i]);
    // Fields absent from the map are saved too, with an empty value, so a first save writes the
    // full set of keys.
    EXPECT_EQ(catalog.m_propertyRecords[1], "Elm\tRE\tm_address\t");
    EXPECT_EQ(GetPropertyRecordValue(catalog.m_propertyRecords, "Elm", "m_pricelive"), "125");
    EXPECT_EQ(GetPropertyRecordValue(catalog.m_propertyRecords, "Elm", "m_condition"), "Good");
    EXPECT_EQ(GetPropertyRecordValue(catalog.m_propertyRecords, "Elm", "m_state"), "");
    EXPECT_EQ(catalog.m_propertyNames, StringList{"Elm"});

    // Loaded again and saved unchanged: nothing changes, nothing to save.
    summary::Values again = summary::LoadSheet(catalog.m_propertyRecords, "Elm");
    EXPECT_EQ(again["m_saleprice"], "$250,000");
    EXPECT_EQ(again["m_pricelive"], "125");
    // A copy of the lines, taken before the second save, so that the comparison covers their order
    // and text as well as their number.
    const NarrowList before = catalog.m_propertyRecords.Lines();
    catalog.MarkUnchanged();
    summary::SaveSheet(catalog, "Elm", again);
    EXPECT_EQ(catalog.m_propertyRecords.Lines(), before);
    EXPECT_FALSE(catalog.m_bCatalogModified);
    // The second save must not list the name twice.
    EXPECT_EQ(catalog.m_propertyNames, StringList{"Elm"});
}

}  // namespace
