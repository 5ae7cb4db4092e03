/*
 * Exercises PGeneralCata as a view over a record list that its caller owns: reads, replacements,
 * appends and removals act directly on that list, so nothing has to be copied back. A record is
 * one line of owner, RE, key and value joined by tabs. Lookups go by contained text unless a field
 * match is asked for, and m_recordLine keeps the line found by the last read.
 */
#include "items/PGeneralCata.h"
#include "catalog/Catalog.h"

#include <gtest/gtest.h>

namespace {
// Adds no line feed, so a value that needs one, such as the FX formats, must bring its own.
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}
const wxString kItem = "RingsGoldC:\\pics\\a.jpg";
} // namespace

TEST(PGeneralCata, AccessorsWorkOnTheGivenList)
{
    RecordList list = {Line(kItem, "ItemHeading", "Gold ring"),
                       Line("GENFXGEN", "FX", "HC|6|norm|0000FF\tBG|2|norm|FFFFFE\n"),
                       Line(kItem, "ItemPrice", "12")};
    PGeneralCata page(list);
    EXPECT_EQ(&page.GetRecords(), &list);

    struct Case { const char* what; wxString owner, key, value, line; };
    // The expected lines are copied from the list here, so these cases have to run before the
    // writes further down.
    const Case cases[] = {
        {"by item key", kItem, "ItemHeading", "Gold ring", list[0]},
        {"by path alone", "C:\\pics\\a.jpg", "ItemPrice", "12", list[2]},
        {"value with TABs gives its last part", "GENFXGEN", "FX", "BG|2|norm|FFFFFE\n", list[1]},
        {"no match", kItem, "weblink", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(page.GetRecordValue(c.owner, c.key), c.value) << c.what;
        // A miss empties m_recordLine instead of leaving the line of the previous hit.
        EXPECT_EQ(page.m_recordLine, c.line) << c.what;
        EXPECT_EQ(page.FindRecordLine(c.owner, c.key), c.line) << c.what;
        EXPECT_EQ(page.m_recordLine, c.line) << c.what;
    }

    // Replace in place, remove with an empty value, append.
    EXPECT_EQ(page.SetRecordValue(kItem, "ItemHeading", "Silver"), Line(kItem, "ItemHeading", "Silver"));
    EXPECT_EQ(list[0], Line(kItem, "ItemHeading", "Silver"));
    // An empty value removes an existing record and returns the value it held. For a key without a
    // record, as with Style below, it appends a line with an empty value.
    EXPECT_EQ(page.SetRecordValue(kItem, "ItemPrice", ""), "12");
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(page.SetRecordValue(kItem, "Style", ""), Line(kItem, "Style", ""));
    EXPECT_EQ(list.back(), kItem + "\tRE\tStyle\t");

    page.RemoveItemRecords(kItem);
    EXPECT_EQ(list, StringList{Line("GENFXGEN", "FX", "HC|6|norm|0000FF\tBG|2|norm|FFFFFE\n")});
}

TEST(PGeneralCata, KeyFieldMatchForThePriceTable)
{
    RecordList list = {Line("FAX MachinesInkC:\\f.jpg", "ItemDesc", "fax"),
                       Line("FAX MachinesInkC:\\f.jpg", "AX", "GENAXGEN-:|1~")};
    PGeneralCata page(list);
    // "AX" also stands inside "FAX", so matching by contained text stops at the ItemDesc line.
    // Field matching compares the key field and reaches the second line.
    EXPECT_EQ(page.FindRecordLine("FAX", "AX"), list[0]);
    EXPECT_EQ(page.FindRecordLine("FAX", "AX", records::KeyMatch::Field), list[1]);
    page.SetRecordValue("FAX", "AX", "GENAXGEN-:|2~", records::KeyMatch::Field);
    EXPECT_EQ(list[0], Line("FAX MachinesInkC:\\f.jpg", "ItemDesc", "fax"));
    // The rewritten line takes the owner as passed, so the longer item key is replaced by plain
    // "FAX".
    EXPECT_EQ(list[1], Line("FAX", "AX", "GENAXGEN-:|2~"));
}

TEST(PGeneralCata, AnyLocalObjectServesTheCatalogsRecords)
{
    catalog::Catalog catalog;
    {
        PGeneralCata page(catalog.m_settingsRecords);
        page.SetRecordValue(kItem, "b1", "first point");
    }
    PGeneralCata other(catalog.m_settingsRecords);
    EXPECT_EQ(&other.GetRecords(), &catalog.m_settingsRecords);
    EXPECT_EQ(other.GetRecordValue("a.jpg", "b1"), "first point");
    EXPECT_EQ(catalog.m_settingsRecords, StringList{Line(kItem, "b1", "first point")});
}
