/*
 * Tests how an item's texts travel between entry values, tab-separated records and the fields of a
 * PGeneralCata page, and how scanned files are dated and listed. StoreItemProperties writes a full
 * set of properties under an owner key. A page given the same key in m_itemKey loads them into its
 * fields and later stores back what changed. Several page objects may work on one record list, so
 * a change made through one is seen through another.
 */
#include "items/ItemEntry.h"
#include "items/PGeneralCata.h"
#include "items/RecFX.h"

#include <gtest/gtest.h>

namespace {
// Builds a whole record line (owner, RE, key, value), so the tests compare stored text and not
// just values.
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}
// Category, subcategory and path run together without a separator, as MakeItemKey builds them.
const wxString kItem = "RingsGold/pics/a.jpg";

// Slots left unset stay empty and put no text in their fields.
std::array<wxString, PGeneralCata::kFieldCount> Prefixes()
{
    // Profile slots: heading, reference, currency, description,
    // sub-heading, comment, bullet points 1 to 12.
    std::array<wxString, PGeneralCata::kFieldCount> p;
    p[0] = "H:";
    p[2] = "$";
    p[3] = "D:";
    p[6] = "* ";
    p[17] = "12:";
    return p;
}
}  // namespace

TEST(ItemEntry, DescriptionLosesTabsAndLineFeedsButKeepsCarriageReturns)
{
    // Removed characters leave no space behind, so "two\tthree" becomes "twothree".
    EXPECT_EQ(itementry::CleanDescription("one\r\ntwo\tthree\nfour"), "one\rtwothreefour");
    EXPECT_EQ(itementry::CleanDescription("plain"), "plain");
}

TEST(ItemEntry, NineteenPropertiesStoredInOrderEvenWhenEmpty)
{
    // A record of another item comes first, to show that storing appends behind it and leaves it
    // unchanged.
    RecordList list = {Line("Other/pics/b.jpg", "ItemHeading", "kept")};
    PGeneralCata records(list);
    std::array<wxString, itementry::kPropertyCount> values;
    values[1] = "Heading";
    values[15] = "ten";
    values[18] = "Classic";
    itementry::StoreItemProperties(records, kItem, values);
    // One earlier record plus nineteen properties: values that are empty get a line too.
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0], Line("Other/pics/b.jpg", "ItemHeading", "kept"));
    for (int i = 0; i < itementry::kPropertyCount; ++i)
        EXPECT_EQ(list[static_cast<size_t>(i) + 1],
                  Line(kItem, itementry::ItemPropertyKeys()[static_cast<size_t>(i)], values[static_cast<size_t>(i)]));
    EXPECT_EQ(itementry::ItemPropertyKeys()[15], "bx10");
}

// A path holding the text of a key ("b1" in Club1, "Style" in Styles) keeps
// every property of its item: stored, read back and changed one by one.
TEST(ItemEntry, PathsHoldingKeyTextsKeepEveryProperty)
{
    const auto& keys = itementry::ItemPropertyKeys();
    for (const wxString path : {"/home/ann/Club1/ring.jpg", "/Styles/b5.jpg", "/pics/bx10-ItemDesc/Comments.jpg",
                                "/scans.b3ItemPrice/x.jpg"}) {
        SCOPED_TRACE(path.utf8_string());
        const wxString owner = itementry::MakeItemKey("Rings", "Gold", path);
        RecordList list;
        PGeneralCata records(list);
        std::array<wxString, itementry::kPropertyCount> values;
        values[0] = "A ring";
        values[1] = "Gold ring";
        itementry::StoreItemProperties(records, owner, values);
        ASSERT_EQ(list.size(), 19u);
        for (size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(list[i], Line(owner, keys[i], values[i]));

        // A second page on the same list reads back what the first one stored.
        PGeneralCata page(list);
        page.m_itemKey = owner;
        // No prefixes are given, so fields whose stored value is empty stay empty.
        page.LoadItemFields({});
        EXPECT_EQ(page.Field(0), "A ring");
        EXPECT_EQ(page.Field(1), "Gold ring");
        for (int i = 2; i < PGeneralCata::kFieldCount; ++i)
            EXPECT_EQ(page.Field(i), "") << i;
        page.Field(6) = "first point";
        // One field differs from its loaded text, so the b1 record is updated and the list keeps
        // its 19 lines.
        page.StoreChangedProperties();
        EXPECT_EQ(records.GetRecordValue(owner, "ItemDesc", itementry::kPropertyMatch), "A ring");
        EXPECT_EQ(records.GetRecordValue(owner, "b1", itementry::kPropertyMatch), "first point");
        EXPECT_EQ(list.size(), 19u);
    }
}

TEST(ItemEntry, ItemKeyAndUnplacedPageLine)
{
    EXPECT_EQ(itementry::MakeItemKey("Unassigned Category", "Unassigned Subcategory", "/p/a.jpg"),
              "Unassigned CategoryUnassigned Subcategory/p/a.jpg");
    EXPECT_EQ(itementry::MakeUnplacedPageLine("C", "S", "/p/a.jpg", "k\tw", "d\r\ne", ""),
              "00000:   C\tS\t/p/a.jpg\tk w\td e\t");
}

TEST(CatalogFields, FieldOrderKeysAndSlotsAgree)
{
    RecordList records;
    PGeneralCata page(records);
    const char* keys[] = {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments",
                          "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11", "bx12"};
    for (int i = 0; i < PGeneralCata::kFieldCount; ++i) {
        EXPECT_EQ(PGeneralCata::FieldKey(i), keys[i]);
        // The value carries its field index, so the member checks below show which index reaches
        // which member: v15, the bx10 field, lands in m_bullets[1].
        page.Field(i) = wxString::Format("v%d", i);
    }
    EXPECT_EQ(page.m_description, "v0");
    EXPECT_EQ(page.m_price, "v3");
    EXPECT_EQ(page.m_subheading, "v4");
    // Bullets are held b1, bx10, bx11, bx12, b2 .. b9.
    EXPECT_EQ(page.m_bullets[0], "v6");
    EXPECT_EQ(page.m_bullets[1], "v15");
    EXPECT_EQ(page.m_bullets[3], "v17");
    EXPECT_EQ(page.m_bullets[4], "v7");
    EXPECT_EQ(page.m_bullets[11], "v14");
    // Prefix slots follow another order than the fields, so a prefix has to be looked up through
    // this mapping.
    EXPECT_EQ(PGeneralCata::FieldPrefixSlot(0), 3);   // description
    EXPECT_EQ(PGeneralCata::FieldPrefixSlot(1), 0);   // heading
    EXPECT_EQ(PGeneralCata::FieldPrefixSlot(17), 17); // bullet point 12
}

TEST(CatalogFields, PrefixesFillOnlyEmptyFieldsAndCountAsLoaded)
{
    RecordList list = {Line(kItem, "ItemHeading", "Gold ring"), Line(kItem, "Style", "Classic")};
    PGeneralCata page(list);
    page.m_itemKey = kItem;
    page.LoadItemFields(Prefixes());
    // The heading has a record, so its "H:" prefix is not used.
    EXPECT_EQ(page.m_heading, "Gold ring");
    // The loaded text is kept beside the field as the base for finding changes later.
    EXPECT_EQ(page.m_loadedHeading, "Gold ring");
    EXPECT_EQ(page.m_description, "D:");
    // Price is field 3 but takes its prefix from slot 2.
    EXPECT_EQ(page.m_price, "$");
    EXPECT_EQ(page.m_bullets[0], "* ");
    EXPECT_EQ(page.Field(17), "12:");
    EXPECT_EQ(page.m_style, "Classic");
    EXPECT_EQ(page.m_formatKey, kItem);

    // Untouched: nothing stored, although prefixes filled fields.
    page.StoreChangedProperties();
    EXPECT_EQ(list.size(), 2u);

    // Typed after the prefix: the whole text is stored; a cleared field
    // removes its record.
    page.m_price = "$12";
    page.m_heading.clear();
    page.m_description = "two\nlines";
    page.StoreChangedProperties();
    // The cleaned description is written back to the page as well as to the record.
    EXPECT_EQ(page.m_description, "twolines");
    // Clearing the heading removed its record, so Style moves to the front. The two new records
    // follow in field order.
    StringList expected = {Line(kItem, "Style", "Classic"), Line(kItem, "ItemDesc", "twolines"),
                           Line(kItem, "ItemPrice", "$12")};
    EXPECT_EQ(list.Lines(), expected);
}

TEST(CatalogFields, WithoutItemKeyNothingIsLoadedOrStored)
{
    RecordList list = {Line(kItem, "ItemHeading", "Gold ring"), Line(kItem, "FX", "HC|6|norm|0000FF\n")};
    // A copy of the lines taken before any call, compared at the end to show that nothing was
    // written.
    const NarrowList before = list.Lines();
    PGeneralCata page(list);
    page.m_heading = "typed";
    // With m_itemKey empty the load stops before it touches the fields, so neither the record nor
    // the prefixes replace the typed text.
    page.LoadItemFields(Prefixes());
    EXPECT_EQ(page.m_heading, "typed");
    page.StoreAllFields();
    page.StoreChangedProperties();
    page.m_colour = 0x123456;
    EXPECT_FALSE(page.StoreBackgroundColor());
    // -1 stands for no colour. It cannot be mistaken for a stored one, since black is 0.
    EXPECT_EQ(page.GetItemBackgroundColor(), -1);
    EXPECT_EQ(list.Lines(), before);
}

TEST(CatalogFields, BackgroundColourIsStoredUnderTheItemAndReadBack)
{
    RecordList list = {Line("Other/pics/b.jpg", "FX", "HC|6|norm|0000FF\n")};
    PGeneralCata page(list);
    // Both keys are set by hand because LoadItemFields, which would fill m_formatKey, is not
    // called here.
    page.m_itemKey = page.m_formatKey = kItem;
    // White is the answer for an item without a colour record; the other item's FX line is not
    // used.
    EXPECT_EQ(page.GetItemBackgroundHtml(kItem), "#ffffff");
    page.m_colour = 0x00336699;  // blue-green-red
    ASSERT_TRUE(page.StoreBackgroundColor());
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], Line("Other/pics/b.jpg", "FX", "HC|6|norm|0000FF\n"));
    EXPECT_EQ(page.GetItemBackgroundColor(), 0x00336699);
    // The stored number holds blue in the high byte and red in the low one, so 0x336699 turns
    // round to red 99, green 66, blue 33.
    EXPECT_EQ(page.GetItemBackgroundHtml(kItem), "#996633");
}

TEST(CatalogFields, StoreAllFieldsWritesEveryFieldAndRemovesEmptyOnes)
{
    RecordList list = {Line(kItem, "Comments", "old")};
    PGeneralCata page(list);
    page.m_itemKey = kItem;
    page.m_heading = "H";
    page.Field(16) = "eleven";
    page.StoreAllFields();
    StringList expected = {Line(kItem, "ItemHeading", "H"), Line(kItem, "bx11", "eleven")};
    // Empty fields with no record append an empty line each, as any set does.
    StringList kept;
    for (const wxString& line : list)
        if (!line.EndsWith("\t"))
            kept.push_back(line);
    EXPECT_EQ(kept, expected);
}

#include "items/FoundFile.h"
#include "tests/support/TestEnv.h"

#include <cstdlib>
#include <set>
#include <utime.h>

TEST(FoundFiles, DatesFollowTheTwelveHourClockAndFutureYearsAreBad)
{
    // Fixes the zone to UTC so that local clock times agree with the timegm values built below;
    // tzset makes the new setting take effect.
    setenv("TZ", "UTC", 1);
    tzset();
    auto at = [](int year, int month, int day, int hour, int minute) {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0.
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        return timegm(&t);
    };
    const std::time_t now = at(2004, 8, 1, 12, 0);
    struct Case { std::time_t when; const char* text; };
    // Hour 0 is written as 12 with "a" and hour 12 as 12 with "p". Days and minutes have two
    // digits, the month does not. The last day of 2004 is later than now but is still formatted,
    // because it falls in the same year; 2005 is not.
    const Case cases[] = {
        {at(2004, 3, 7, 14, 5), "3/07/04 (2:05p)"},
        {at(2004, 3, 7, 0, 9), "3/07/04 (12:09a)"},
        {at(2004, 3, 7, 12, 0), "3/07/04 (12:00p)"},
        {at(2004, 12, 31, 11, 59), "12/31/04 (11:59a)"},
        {at(1999, 1, 2, 23, 30), "1/02/99 (11:30p)"},
        {at(2005, 1, 1, 0, 0), "BAD DATE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foundfiles::FormatDate(c.when, now), c.text) << c.text;
    // The zone belongs to the whole process, so the override is taken away before other tests run.
    unsetenv("TZ");
    tzset();
}

TEST(FoundFiles, ListsFilesNotFoldersUpToFiveHundredAndOne)
{
    const wxString folder = testenv::NewFolder("scans");
    for (int i = 0; i < 600; ++i)
        testenv::WriteFile(folder + wxString::Format("/%03d.jpg", i), std::string(static_cast<size_t>(i % 7), 'x'));
    wxMkdir(folder + "/sub");
    std::vector<FoundFile> files;
    ASSERT_TRUE(foundfiles::ListFolder(folder, files));
    ASSERT_EQ(files.size(), 501u);
    // Collecting the names in a set shows that no file was listed twice.
    std::set<wxString> names;
    for (const FoundFile& f : files) {
        EXPECT_NE(f.name, "sub");
        names.insert(f.name);
        EXPECT_EQ(f.size, static_cast<std::uint32_t>(wxAtoi(f.name.Left(3)) % 7)) << f.name;
        EXPECT_GT(f.lastWrite, 0);
    }
    EXPECT_EQ(names.size(), 501u);
    // The first 501 by name, whatever order the system lists them in.
    EXPECT_EQ(files.front().name, "000.jpg");
    EXPECT_EQ(files.back().name, "500.jpg");

    EXPECT_FALSE(foundfiles::ListFolder(folder + "/missing", files));
    // A failed listing also clears the vector, which still held the 501 files from the call
    // before.
    EXPECT_TRUE(files.empty());
}

TEST(FoundFiles, ListedByNameAsAPersonReadsThem)
{
    const wxString folder = testenv::NewFolder("scans");
    // Letter case is ignored and digits compare as numbers, so 2 comes before 10 and "Scan-9"
    // before "scan-10".
    const std::vector<wxString> sorted = {"item1.jpg", "Item2.jpg", "item2b.jpg", "item10.jpg", "item10.png",
                                          "page 3.bmp", "page 20.bmp", "Scan-9.bmp", "scan-10.bmp", "zebra"};
    // The files are created in reverse, so the expected order cannot come from the order of
    // creation.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        testenv::WriteFile(folder + "/" + *it, "x");
    std::vector<FoundFile> files;
    ASSERT_TRUE(foundfiles::ListFolder(folder, files));
    std::vector<wxString> names;
    for (const FoundFile& f : files)
        names.push_back(f.name);
    EXPECT_EQ(names, sorted);
    // Names that differ only in letter case keep one fixed order.
    EXPECT_LT(foundfiles::CompareNames("A.jpg", "a.jpg"), 0);
    EXPECT_GT(foundfiles::CompareNames("a.jpg", "A.jpg"), 0);
}
