/*
 * Drives a Catalog through its life: opened from file data or bytes, merged into, edited, saved,
 * published and cleared. The helpers imitate the view: Open clears the catalog, adds the item
 * lines and then applies the sections, while OpenBytes reads bytes first so that record lines can
 * stay in them. Most tests compare two routes to the same result, such as bytes against collected
 * data, a hash against the hash of the bytes, or a read ahead against a plain read. Change
 * detection needs MarkUnchanged after opening; HasUnsavedChanges then compares against that state.
 */
#include "catalog/Catalog.h"
#include "catalog/CatalogReadAhead.h"
#include "catalog/PreparedRecords.h"
#include "catalog/SettingsRecords.h"
#include "catalog/RecordList.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace catalog;

TEST(Catalog, NamedSectionsAreTheFileData)
{
    Catalog state;
    state.m_pageList.push_back("page");
    state.m_companyInfo[0] = "Ann's Rings";
    state.m_customFolders.push_back("Rings\tGold");
    state.m_bBorders = 0;
    state.m_pageColors[2] = 0x123456;
    state.m_shippingAmounts[0] = "4.50";
    state.m_shippingPercent[0] = 1;
    state.m_aboutUsTitle = "About us";

    // Written and read back as the file, the sections come back as set.
    state.m_file.hasCompany = state.m_file.hasPageColors = state.m_file.hasSectionColors = true;
    // The flags are raised by hand, as assigning the named members such as m_companyInfo or
    // m_shippingAmounts is not relied on to raise them. They have to be set before WriteCatalog is
    // called.
    state.m_file.hasShipping = true;
    const ReadResult read = ReadCatalog(WriteCatalog(state.m_file));
    ASSERT_EQ(read.status, ReadStatus::Ok);
    Catalog loaded;
    // The data read is const, so ApplyLoadedSections gets its own copy and the result under test
    // stays whole.
    ApplyLoadedSections(loaded.m_file, CatalogData(read.data));
    EXPECT_EQ(loaded.m_pageList, state.m_pageList);
    EXPECT_EQ(loaded.m_companyInfo, state.m_companyInfo);
    EXPECT_EQ(loaded.m_customFolders, state.m_customFolders);
    EXPECT_EQ(loaded.m_bBorders, 0);
    EXPECT_EQ(loaded.m_pageColors, state.m_pageColors);
    EXPECT_EQ(loaded.m_shippingAmounts, state.m_shippingAmounts);
    EXPECT_EQ(loaded.m_shippingPercent, state.m_shippingPercent);
    EXPECT_EQ(loaded.m_aboutUsTitle, "About us");
}

TEST(Catalog, ItemCategoryLookUpWithAndWithoutTheSetAgree)
{
    const std::pair<const char*, const char*> items[] = {
        {"Rings", "Gold"}, {"Chains", "Gold"}, {"Rings", "Silver"}, {"", "Gold"}, {"", "Other"}, {"Chains", "Tin"}};
    Catalog plain, withSet;
    // The set is taken from an empty catalog and then handed to each AddItemCategory call on it.
    // It has to be kept in step by those calls, because the test does not rebuild it between
    // pairs.
    Catalog::KnownCategories known = withSet.CategorySet();
    EXPECT_TRUE(known.empty());
    for (const auto& [category, sub] : items)
        EXPECT_EQ(plain.AddItemCategory(category, sub), withSet.AddItemCategory(category, sub, &known))
            << category << " " << sub;
    // The two lists run in parallel: index i in both makes one pair. Rings therefore appears at 0
    // and 2, once with Gold and once with Silver, and an empty category is a value like the
    // others, kept at 3 and 4.
    EXPECT_EQ(plain.m_itemCategories, (StringList{"Rings", "Chains", "Rings", "", "", "Chains"}));
    EXPECT_EQ(plain.m_itemSubcategories, (StringList{"Gold", "Gold", "Silver", "Gold", "Other", "Tin"}));
    EXPECT_EQ(withSet.m_itemCategories, plain.m_itemCategories);
    EXPECT_EQ(withSet.m_itemSubcategories, plain.m_itemSubcategories);
    EXPECT_EQ(known, plain.CategorySet());
    // Looking up a held pair gives true; a pair not held before, such as Pearls with White, gives
    // false. The comparisons of the lists stand above because the second call is for a new pair.
    EXPECT_TRUE(plain.AddItemCategory("Rings", "Gold"));
    EXPECT_FALSE(plain.AddItemCategory("Pearls", "White"));
}

namespace {

// A catalog file's data with every section held, its texts marked by tag.
CatalogData FileData(const wxString& tag)
{
    // The tag goes into the texts, so a text left over from catalog A shows up in catalog B. The
    // numbers do not depend on the tag: both A and B have the counter 12 and the page colours 1 to
    // 6.
    CatalogData d;
    d.items = {"Rings\tGold\t/p/" + tag + ".jpg\tkeys\tdescription\t" + tag};
    d.wizardFirst = {tag + " wizard"};
    d.wizardSecond = {tag + " pair"};
    d.hasCompany = true;
    for (size_t i = 0; i < d.company.size(); ++i)
        d.company[i] = wxString::Format("%s company %zu", tag, i);
    d.customFolders = {":" + tag + "\tFolder"};
    d.propertyRecords = {tag + "House\tRE\tm_price\t100"};
    // A settings record belongs to an item through its category, sub-category and path joined with
    // nothing between them: Rings, Gold and /p/A.jpg give the owner RingsGold/p/A.jpg. The item
    // line above has to use the same three values, or the record belongs to no item.
    d.settingsRecords = {"RingsGold/p/" + tag + ".jpg\tRE\tItemPrice\t$" + tag};
    d.pageList = {"00001:   Rings\tGold\t/p/" + tag + ".jpg\t"};
    d.hasShipping = true;
    d.shippingPercent = {1, 0, 0, 0, 0, 0};
    d.shippingAmounts = {tag + " 4.50", "", "", "", "", ""};
    d.hasPageColors = true;
    d.pageColors = {1, 2, 3, 4, 5, 6};
    d.borders = 0;
    d.hasSectionColors = true;
    d.sectionColors = {7, 8, 9};
    d.cartTemplate = tag + " cart";
    d.htmlHeader = tag + " header";
    d.htmlFooter = tag + " footer";
    d.hasScanCounter = true;
    d.scanCounter = 12;
    d.aboutUsTitle = tag + " about";
    d.aboutUsText = tag + " about text";
    d.returnPolicyTitle = tag + " returns";
    d.returnPolicyText = tag + " returns text";
    return d;
}

// Opens the file's data as the view's Open does: the catalog cleared, the
// item lines added, the sections and records taken.
void Open(Catalog& catalog, CatalogData data)
{
    catalog.Clear();
    // Item lines carry no line end in CatalogData but a LF in m_itemRecords, so one is added here.
    // The items are read before the data is moved away below.
    for (const wxString& line : data.items)
        catalog.m_itemRecords.push_back(line + "\n");
    // The false asks for a plain open, in which the file's sections replace the catalog's; with
    // true, as the merge test passes, the open catalog's sections stay.
    catalog.ApplyFileSections(std::move(data), false);
}

// Every part of the catalog, section by section, as a test compares them.
void ExpectSameCatalog(const Catalog& actual, const Catalog& expected)
{
    // Collect gives the catalog as file data, so the sections can be compared one at a time and a
    // failure names the section. The comparison of the whole bytes comes last, where it would only
    // say that something differs.
    const CatalogData a = actual.Collect(), e = expected.Collect();
    EXPECT_EQ(a.items, e.items);
    EXPECT_EQ(a.wizardFirst, e.wizardFirst);
    EXPECT_EQ(a.wizardSecond, e.wizardSecond);
    EXPECT_EQ(a.company, e.company);
    EXPECT_EQ(a.customFolders, e.customFolders);
    EXPECT_EQ(a.propertyRecords, e.propertyRecords);
    EXPECT_EQ(a.settingsRecords, e.settingsRecords);
    EXPECT_EQ(a.pageList, e.pageList);
    EXPECT_EQ(a.shippingPercent, e.shippingPercent);
    EXPECT_EQ(a.shippingAmounts, e.shippingAmounts);
    EXPECT_EQ(a.pageColors, e.pageColors);
    EXPECT_EQ(a.borders, e.borders);
    EXPECT_EQ(a.sectionColors, e.sectionColors);
    EXPECT_EQ(a.cartTemplate, e.cartTemplate);
    EXPECT_EQ(a.htmlHeader, e.htmlHeader);
    EXPECT_EQ(a.htmlFooter, e.htmlFooter);
    EXPECT_EQ(a.scanCounter, e.scanCounter);
    EXPECT_EQ(a.aboutUsTitle, e.aboutUsTitle);
    EXPECT_EQ(a.aboutUsText, e.aboutUsText);
    EXPECT_EQ(a.returnPolicyTitle, e.returnPolicyTitle);
    EXPECT_EQ(a.returnPolicyText, e.returnPolicyText);
    EXPECT_EQ(actual.m_propertyNames, expected.m_propertyNames);
    EXPECT_EQ(actual.m_companyName, expected.m_companyName);
    // These lists are compared on the catalogs themselves, as the sections above do not show them.
    // They are reached through member pointers, which works in one loop because the lists share a
    // type; a list of another type needs its own line.
    for (auto list : {&Catalog::m_itemCategories, &Catalog::m_itemSubcategories, &Catalog::m_itemKeywords,
                      &Catalog::m_itemDescriptions, &Catalog::m_markedItems, &Catalog::m_missingItems,
                      &Catalog::m_errorItems, &Catalog::m_keywordIndex})
        EXPECT_EQ(actual.*list, expected.*list);
    EXPECT_EQ(actual.FileBytes(), expected.FileBytes());
}

}  // namespace

TEST(Catalog, NewLeavesNothingOfTheCatalogBefore)
{
    Catalog used;
    Open(used, FileData("A"));
    // These lists are filled directly, so that Clear has something to empty in them whatever the
    // opened data left there.
    used.m_itemCategories = {"Rings"};
    used.m_markedItems = {"Rings\tGold\t/p/A.jpg"};
    used.m_keywordIndex = {"keys"};
    used.Clear();

    Catalog fresh;
    // The scan page numbers run on across catalogs.
    fresh.m_scanCounter = 12;
    // Clear keeps the counter of 12 that A's data brought, which is why the fresh catalog is given
    // 12 as well. Without that the two would differ in the counter and in what they write.
    ExpectSameCatalog(used, fresh);
    EXPECT_TRUE(used.m_settingsRecords.empty());
    EXPECT_TRUE(used.m_file == CatalogData()) << "every section as a fresh catalog has it";
}

TEST(Catalog, OpeningAfterAnotherEqualsOpeningInAFreshCatalog)
{
    // B holds fewer sections than A: none of A's may stay for them.
    struct Case
    {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing; a case that
        // needs a captured value would need std::function.
        void (*strip)(CatalogData&);
    };
    const Case cases[] = {
        {"every section", [](CatalogData&) {}},
        {"no shipping", [](CatalogData& d) { d.hasShipping = false; }},
        {"no colours", [](CatalogData& d) { d.hasPageColors = d.hasSectionColors = false; }},
        {"no company", [](CatalogData& d) { d.hasCompany = false; }},
        {"no texts", [](CatalogData& d) {
             d.cartTemplate = d.htmlHeader = d.htmlFooter = d.aboutUsTitle = d.aboutUsText = "";
         }},
        {"no records", [](CatalogData& d) { d.propertyRecords.clear(); d.settingsRecords.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Through the file's bytes, as Open reads them.
        CatalogData b = FileData("B");
        // The section is taken out before the data is written, so it is missing from the bytes too
        // and ReadCatalog has to report it missing. Stripping the data after the read would test
        // only the opening.
        c.strip(b);
        const ReadResult read = ReadCatalog(WriteCatalog(b));
        ASSERT_EQ(read.status, ReadStatus::Ok);

        Catalog afterA, fresh;
        Open(afterA, FileData("A"));
        // The counter survives Clear, and A and B both hold 12, so a counter carried over from A
        // would look like one read from B. With -1 set first, a 12 found after the second open has
        // come from B.
        afterA.m_scanCounter = -1;
        // The data read is const and Open takes its argument by value, so both catalogs start from
        // equal copies although Open moves from its own.
        Open(afterA, read.data);
        Open(fresh, read.data);
        ExpectSameCatalog(afterA, fresh);
    }
}

// Catalog A is open while B's data is applied with the merge flag. The state before is collected
// first, and the sections that must stay are compared with it; the two record lists are the part
// expected to grow.
TEST(Catalog, MergeAddsRecordsAndKeepsTheOpenCatalogsSections)
{
    Catalog open;
    Open(open, FileData("A"));
    open.m_catalogPath = "/home/a.mox";
    const CatalogData before = open.Collect();

    CatalogData b = FileData("B");
    // A's counter is 12, so 40 tells the two apart. The counter must still be 12 afterwards: the
    // merge does not take the other value, even though it is larger.
    b.scanCounter = 40;
    // This call brings in the sections and records alone. Item lines go in separately, as the
    // helper Open shows, so B's item line is not part of what this test looks at.
    open.ApplyFileSections(std::move(b), true);

    const CatalogData after = open.Collect();
    EXPECT_EQ(open.m_catalogPath, "/home/a.mox");
    EXPECT_EQ(open.m_companyName, "A company 0");
    EXPECT_EQ(after.company, before.company);
    EXPECT_EQ(after.shippingAmounts, before.shippingAmounts);
    EXPECT_EQ(after.pageColors, before.pageColors);
    EXPECT_EQ(after.sectionColors, before.sectionColors);
    EXPECT_EQ(after.htmlHeader, "A header");
    EXPECT_EQ(after.htmlFooter, "A footer");
    EXPECT_EQ(after.cartTemplate, "A cart");
    EXPECT_EQ(after.aboutUsTitle, "A about");
    EXPECT_EQ(after.returnPolicyText, "A returns text");
    EXPECT_EQ(after.pageList, before.pageList);
    EXPECT_EQ(after.customFolders, before.customFolders);
    EXPECT_EQ(after.wizardFirst, before.wizardFirst);
    EXPECT_EQ(after.scanCounter, 12);
    // The other catalog's items bring their records.
    EXPECT_EQ(after.settingsRecords, (StringList{"RingsGold/p/A.jpg\tRE\tItemPrice\t$A",
                                                 "RingsGold/p/B.jpg\tRE\tItemPrice\t$B"}));
    // Beyond the order of the lines, the appended record must be found by a lookup, so whatever
    // the list uses for finding records has to cover lines added by a merge.
    EXPECT_EQ(GetRecordValue(open.m_settingsRecords, "RingsGold/p/B.jpg", "ItemPrice"), "$B");
    EXPECT_EQ(after.propertyRecords, (StringList{"AHouse\tRE\tm_price\t100", "BHouse\tRE\tm_price\t100"}));
    // The names are the records' owners, so the report finds their lines.
    EXPECT_EQ(open.m_propertyNames, (StringList{"AHouse", "BHouse"}));
}

// Follows the two flags through an edit and a save, then closes the circle: the file on disk
// equals FileBytes, and a second catalog opened from it writes those bytes again.
TEST(Catalog, SaveWritesTheFileAndMarksItUnchanged)
{
    const wxString folder = testenv::NewFolder("save");
    Catalog catalog;
    Open(catalog, FileData("A"));
    catalog.MarkUnchanged();
    EXPECT_FALSE(catalog.HasUnsavedChanges());
    SetRecordValue(catalog.m_settingsRecords, "RingsGold/p/A.jpg", "ItemPrice", "$9");
    EXPECT_TRUE(catalog.HasUnsavedChanges());
    // SetRecordValue is given the list and not the catalog, so the flag is checked after
    // HasUnsavedChanges, the call that compares the contents and brings it up to date.
    EXPECT_EQ(catalog.m_bCatalogModified, 1);

    const wxString path = folder + "/a.mox";
    wxString reason;
    ASSERT_TRUE(catalog.Save(path, reason)) << reason;
    // Here the flag is checked before HasUnsavedChanges is called again, so Save itself has to
    // clear it.
    EXPECT_EQ(catalog.m_bCatalogModified, 0);
    EXPECT_EQ(catalog.m_bCatalogSaved, 1);
    EXPECT_FALSE(catalog.HasUnsavedChanges());
    EXPECT_EQ(testenv::ReadFile(path), catalog.FileBytes());

    // Read back into a fresh catalog, it writes the same bytes.
    const ReadResult read = ReadCatalogFile(path, reason);
    // ReadCatalogFile reports a file it cannot read through the reason and a file it cannot accept
    // through the status, so both are checked before the data is used.
    ASSERT_TRUE(reason.empty()) << reason;
    ASSERT_EQ(read.status, ReadStatus::Ok);
    Catalog again;
    Open(again, read.data);
    EXPECT_EQ(again.FileBytes(), catalog.FileBytes());
}

// The file is written straight from the catalog's own lists: the same bytes
// as its data collected first, odd item lines, counters and texts included.
TEST(Catalog, FileBytesAreTheCollectedDataWritten)
{
    Catalog catalog;
    Open(catalog, FileData("A"));
    // The lines differ in their ends: nothing at all, a LF alone, one LF, no LF, and two. Both
    // ways of writing have to treat each alike, although Collect turns them into lines without
    // their ends first.
    for (const char* line : {"", "\n", "Rings\tGold\t/p/B.jpg\n", "Rings\tGold\t/p/C.jpg", "R\tG\t/p/D.jpg\n\n"})
        catalog.m_itemRecords.push_back(wxString::FromUTF8(line));
    catalog.m_itemRecords.push_back(wxString::FromUTF8("Caf\xC3\xA9\tG\t/p/\xE2\x82\xAC.jpg\n"));
    // A value with a LF inside would break one record into two lines if it were written as it
    // stands; the test asks that both ways deal with it in the same manner.
    SetRecordValue(catalog.m_settingsRecords, "RingsGold/p/B.jpg", "ItemDesc", "two\nlines");
    catalog.m_htmlFooter = wxString::FromUTF8("na\xC3\xAFve\r\n");
    // The values are a counter in use, zero and -1, which stands for no counter. Zero sits next to
    // the limit, so a test for "above zero" in one way of writing and "not negative" in the other
    // would show here.
    for (int counter : {12, 0, -1}) {
        catalog.m_scanCounter = counter;
        EXPECT_EQ(catalog.FileBytes(), WriteCatalog(catalog.Collect())) << counter;
    }
}

// The unsaved-changes state compares the hash of what the catalog would
// write, made without the file's bytes, with the one taken at open or save:
// it is the hash of those bytes, for small catalogs and for one much larger
// than the writer's buffer.
TEST(Catalog, FileHashIsTheHashOfTheFileBytes)
{
    struct Case
    {
        const char* what;
        std::function<void(Catalog&)> fill;
    };
    const Case cases[] = {
        {"empty", [](Catalog&) {}},
        {"every section", [](Catalog& c) { Open(c, FileData("A")); }},
        {"no scan counter",
         [](Catalog& c) {
             Open(c, FileData("B"));
             c.m_scanCounter = -1;
         }},
        {"odd item lines and texts",
         [](Catalog& c) {
             Open(c, FileData("C"));
             for (const char* line : {"", "\n", "Rings\tGold\t/p/B.jpg\n", "R\tG\t/p/D.jpg\n\n"})
                 c.m_itemRecords.push_back(wxString::FromUTF8(line));
             c.m_itemRecords.push_back(wxString::FromUTF8("Caf\xC3\xA9\tG\t/p/\xE2\x82\xAC.jpg\n"));
             SetRecordValue(c.m_settingsRecords, "RingsGold/p/B.jpg", "ItemDesc", "two\nlines");
             c.m_htmlFooter = wxString::FromUTF8("na\xC3\xAFve\r\n");
         }},
        {"large",
         [](Catalog& c) {
             Open(c, FileData("D"));
             // The 2 x 3000 = 6000 records are gathered in a plain list and assigned in one go
             // below, which replaces the record that FileData brought instead of adding to it.
             StringList records;
             for (int i = 0; i < 3000; ++i) {
                 const wxString key = wxString::Format("RingsGold/p/%04d.jpg", i);
                 c.m_itemRecords.push_back(wxString::Format("Rings\tGold\t/p/%04d.jpg\tk\td\tl\n", i));
                 records.push_back(key + "\tRE\tItemPrice\t$" + wxString::Format("%d", i));
                 records.push_back(key + wxString::FromUTF8("\tRE\tItemDesc\tcaf\xC3\xA9 ") +
                                   wxString::Format("%d", i));
                 c.m_pageList.push_back(wxString::Format("%05d:   Rings\tGold\t/p/%04d.jpg\t", i, i));
             }
             c.m_settingsRecords = std::move(records);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalog catalog;
        c.fill(catalog);
        // FileHash is given no bytes to work on, so the expected value is computed from FileBytes
        // of the same catalog. If the two ever disagree, a catalog could seem changed or unchanged
        // wrongly.
        EXPECT_EQ(catalog.FileHash(), ContentHash(catalog.FileBytes()));
    }
}

namespace {

// Opens a catalog file's bytes as the view does: read (the record lines
// stay in the bytes read), then opened.
void OpenBytes(Catalog& catalog, std::string bytes)
{
    // The bytes are moved in, so the read owns them and the record lines can remain where they are
    // without a copy. Passing them on by move keeps that arrangement up to the catalog.
    ReadResult read = ReadCatalog(std::move(bytes), ReadVariant::CatalogFile);
    // ASSERT_EQ leaves this helper only. After a failed read the caller goes on with a catalog
    // that was not opened, so callers that index into its lists need a check of their own.
    ASSERT_EQ(read.status, ReadStatus::Ok);
    Open(catalog, std::move(read.data));
}

// What the catalog writes, with its record lists laid out afresh one line
// after another, so that no line is written from the bytes read.
std::string WrittenLineByLine(const Catalog& catalog)
{
    CatalogData d = catalog.Collect();
    // Taking the strings out and building a new list breaks the tie to the bytes read. The text
    // stays the same, which makes this the reference for the faster way of writing.
    d.propertyRecords = NarrowList(d.propertyRecords.Strings());
    d.settingsRecords = NarrowList(d.settingsRecords.Strings());
    return WriteCatalog(d);
}

// FileData with more records and item lines: non-ASCII text, a lone CR,
// long lines, and, with `many`, enough for several buffers.
CatalogData RichFileData(const wxString& tag, int many)
{
    CatalogData d = FileData(tag);
    // The category is the letter r 70 times over, which makes a long line; the path then adds a
    // character of two UTF-8 bytes, so bytes and characters are counted differently in it.
    d.items.push_back(wxString('r', 70) + wxString::FromUTF8("\tG\t/p/caf\xC3\xA9.jpg\tk\td\tl"));
    d.settingsRecords.push_back(wxString::FromUTF8("RingsGold/p/caf\xC3\xA9.jpg\tRE\tItemDesc\t\xE2\x82\xAC 5"));
    d.settingsRecords.push_back("RingsGold/p/A.jpg\tRE\tNote\tlone\rcr");
    // This character takes four bytes in UTF-8, against two and three for those in the lines
    // around it, so the longer forms are covered too.
    d.settingsRecords.push_back(wxString::FromUTF8("RingsGold/p/A.jpg\tRE\tRing\t\xF0\x9F\x92\x8D"));
    d.propertyRecords.push_back(wxString::FromUTF8("Caf\xC3\xA9House\tRE\tm_price\t7"));
    // Each round adds one item, two settings records and one property record. With 30 rounds the
    // settings hold 1 + 3 + 60 = 64 lines, and with 3000 rounds 6004.
    for (int i = 0; i < many; ++i) {
        const wxString key = wxString::Format("RingsGold/p/%04d.jpg", i);
        d.items.push_back(wxString::Format("Rings\tGold\t/p/%04d.jpg\tk\td\tl", i));
        d.settingsRecords.push_back(key + "\tRE\tItemPrice\t$" + wxString::Format("%d", i));
        d.settingsRecords.push_back(key + wxString::FromUTF8("\tRE\tItemDesc\tcaf\xC3\xA9 ") + wxString::Format("%d", i));
        d.propertyRecords.push_back(wxString::Format("House%d\tRE\tm_price\t%d", i, i));
    }
    return d;
}

// The bytes with every `from` replaced by `to`.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to)
{
    // The search goes on behind the text just put in, so a replacement that contains the searched
    // text is not replaced again and the loop ends.
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

}  // namespace

// A catalog opened from a file writes most record lines straight from the
// bytes read. Whatever the file (non-ASCII, Windows-1252 lines, LF line
// ends, records at its very end without a line end, many records) and
// whatever became of those lines since (replaced by a text of the same
// length, a shorter or a longer one, one holding a LF or a character UTF-8
// has no form for, removed), the catalog writes what it would with its
// records laid out line by line, and its hash is that of those bytes.
TEST(Catalog, WrittenFromTheBytesReadAsLineByLine)
{
    // Records make up most of a file, as they do in any real catalog.
    const std::string rich = WriteCatalog(RichFileData("A", 30));
    // The page list's marker comes right after the records, so cutting in front of its CR LF
    // leaves a file whose last record has no line end.
    const std::string cutAfterRecords = rich.substr(0, rich.find("\r\nCODE:9P77"));
    struct File
    {
        const char* what;
        std::string bytes;
    };
    // In Windows-1252 the euro sign is the byte 80 and the accented e is E9. Neither is valid
    // UTF-8 where it is put, so those lines cannot be taken over byte for byte. A hex escape runs
    // on through following hex digits; the space after 80 and the H after E9 end it, which matters
    // when these texts are changed.
    const File files[] = {
        {"as written", rich},
        {"Windows-1252 lines", Replaced(Replaced(rich, "\xE2\x82\xAC 5", "\x80 5"), "Caf\xC3\xA9House", "Caf\xE9House")},
        {"LF line ends", Replaced(rich, "\r\n", "\n")},
        {"records at the end", cutAfterRecords},
        {"many records", WriteCatalog(RichFileData("A", 3000))},
        {"many records, Windows-1252", Replaced(WriteCatalog(RichFileData("A", 3000)), "caf\xC3\xA9", "caf\xE9")},
    };
    auto replaceLine = [](RecordList& list, const wxString& owner, const wxString& line) {
        // Owner and "RE" together match the owner's first record whatever its key is, so the
        // caller need not name the key of the line it replaces.
        const size_t i = list.Find(owner, "RE");
        ASSERT_NE(i, records::npos);
        list.Replace(i, line);
    };
    // Builds text from bare character values, which a literal cannot hold for a lone surrogate.
    // The value 0x7FFFFFFF needs a wchar_t of 32 bits, as Linux has; with 16 bits the cast would
    // cut it.
    auto chars = [](std::initializer_list<std::uint32_t> values) {
        std::wstring w;
        for (std::uint32_t v : values)
            w.push_back(static_cast<wchar_t>(v));
        return wxString(w);
    };
    struct Edit
    {
        const char* what;
        std::function<void(Catalog&)> edit;
    };
    // "RingsGold/p/A.jpg\tRE\tItemPrice\t$A" is 33 characters long.
    const Edit edits[] = {
        {"none", [](Catalog&) {}},
        {"same length", [&](Catalog& c) { replaceLine(c.m_settingsRecords, "RingsGold/p/A.jpg", "RingsGold/p/A.jpg\tRE\tItemPrice\t$Z"); }},
        {"same length with a LF",
         [&](Catalog& c) { replaceLine(c.m_settingsRecords, "RingsGold/p/A.jpg", "RingsGold/p/A.jpg\tRE\tItemPrice\n$Z"); }},
        {"same length with a lone surrogate",
         [&](Catalog& c) {
             // The text in front of the surrogate is 30 characters long. The surrogate would take
             // three bytes in the UTF-8 pattern, which gives 33, the length of the old line, so a
             // comparison of lengths alone cannot tell that the line has changed.
             replaceLine(c.m_settingsRecords, "RingsGold/p/A.jpg", "RingsGold/p/A.jpg\tRE\tItemPrice" + chars({0xD800}));
         }},
        {"same length with a value beyond Unicode",
         [&](Catalog& c) {
             replaceLine(c.m_settingsRecords, "RingsGold/p/A.jpg", "RingsGold/p/A.jpg\tRE\tItemP" + chars({0x7FFFFFFF}));
         }},
        {"shorter", [&](Catalog& c) { replaceLine(c.m_propertyRecords, "AHouse", "AHouse\tRE\tm\t1"); }},
        {"longer",
         [&](Catalog& c) { replaceLine(c.m_settingsRecords, "RingsGold/p/A.jpg", "RingsGold/p/A.jpg\tRE\tItemPrice\t$AAAAA"); }},
        {"removed", [](Catalog& c) { c.m_settingsRecords.Erase(0); }},
    };
    // Six files times eight edits make 48 runs. Each run opens its own catalog, because an edit
    // would otherwise carry over into the next one.
    for (const File& file : files) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(file.what) + ", " + edit.what);
            Catalog catalog;
            OpenBytes(catalog, file.bytes);
            // Guards the edits as well as the open: Erase(0) and the lookups of A's records need
            // lines to be there, and a failed OpenBytes does not stop this test by itself.
            ASSERT_GT(catalog.m_settingsRecords.size(), 2u);
            edit.edit(catalog);
            // The bytes are made once and used for both checks. If the first fails, the writing
            // from the bytes read is at fault; if only the second does, the hash has parted from
            // the writing.
            const std::string bytes = catalog.FileBytes();
            EXPECT_EQ(bytes, WrittenLineByLine(catalog));
            EXPECT_EQ(catalog.FileHash(), ContentHash(bytes));
        }
    }
}

// Any change to what the file holds, section by section, is a change to
// save; put back as it was, the catalog is unchanged again, though its
// lines are no longer where the read left them.
TEST(Catalog, EveryKindOfChangeIsSeenAndItsUndoingToo)
{
    using Undo = std::function<void()>;
    // The undo keeps a reference to the field and a copy of its old value. The catalog must
    // outlive it, and for an element such as m_itemRecords[0] the list must not grow or shrink in
    // between.
    auto set = [](auto& field, auto value) -> Undo {
        auto old = field;
        field = value;
        return [&field, old] { field = old; };
    };
    auto setRecord = [](RecordList& list, const wxString& owner, const wxString& key, const wxString& value) -> Undo {
        // The old value is read before it is overwritten. GENREC has no Style record at first, so
        // its undo sets back whatever GetRecordValue gives for a missing record, and that has to
        // leave no line behind, since the bytes are compared with the file at the end.
        const wxString old = GetRecordValue(list, owner, key);
        SetRecordValue(list, owner, key, value);
        return [&list, owner, key, old] { SetRecordValue(list, owner, key, old); };
    };
    auto pushBack = [](auto& list, const wxString& line) -> Undo {
        list.push_back(line);
        // The undo takes off the last line, so it is right only while the added line is still the
        // last one.
        return [&list] { list.pop_back(); };
    };
    struct Change
    {
        const char* what;
        std::function<Undo(Catalog&)> change;
    };
    const Change changes[] = {
        {"item added", [&](Catalog& c) { return pushBack(c.m_itemRecords, "Rings\tGold\t/p/N.jpg\n"); }},
        {"item line", [&](Catalog& c) { return set(c.m_itemRecords[0], wxString("Rings\tGold\t/p/A.jpg\tkeys\tother\tA\n")); }},
        {"settings record", [&](Catalog& c) { return setRecord(c.m_settingsRecords, "RingsGold/p/A.jpg", "ItemPrice", "$99"); }},
        {"settings record, same length",
         [&](Catalog& c) { return setRecord(c.m_settingsRecords, "RingsGold/p/A.jpg", "ItemPrice", "$B"); }},
        {"settings record added", [&](Catalog& c) { return setRecord(c.m_settingsRecords, "GENREC", "Style", "2"); }},
        {"property record", [&](Catalog& c) { return setRecord(c.m_propertyRecords, "AHouse", "m_price", "200"); }},
        {"company", [&](Catalog& c) { return set(c.m_companyInfo[5], wxString("Other company")); }},
        {"wizard pair", [&](Catalog& c) { return set(c.m_pairSubCategories[0], wxString("other pair")); }},
        {"custom folder", [&](Catalog& c) { return pushBack(c.m_customFolders, ":New\tFolder"); }},
        {"page list", [&](Catalog& c) { return pushBack(c.m_pageList, "00002:   Rings\tGold\t/p/A.jpg\t"); }},
        {"shipping amount", [&](Catalog& c) { return set(c.m_shippingAmounts[1], wxString("2.00")); }},
        {"shipping percent", [&](Catalog& c) { return set(c.m_shippingPercent[2], 1); }},
        {"page colour", [&](Catalog& c) { return set(c.m_pageColors[2], 99L); }},
        {"borders", [&](Catalog& c) { return set(c.m_bBorders, 1L); }},
        {"section colour", [&](Catalog& c) { return set(c.m_sectionColors[1], -1L); }},
        {"cart template", [&](Catalog& c) { return set(c.m_cartTemplate, wxString("other cart\n")); }},
        {"header", [&](Catalog& c) { return set(c.m_htmlHeader, wxString("")); }},
        {"footer", [&](Catalog& c) { return set(c.m_htmlFooter, c.m_htmlFooter + "more\n"); }},
        {"scan counter", [&](Catalog& c) { return set(c.m_scanCounter, 13); }},
        {"no scan counter", [&](Catalog& c) { return set(c.m_scanCounter, -1); }},
        {"about us", [&](Catalog& c) { return set(c.m_aboutUsText, wxString::FromUTF8("caf\xC3\xA9\n")); }},
        {"return policy", [&](Catalog& c) { return set(c.m_returnPolicyTitle, wxString("Refunds")); }},
    };
    // Fifty rounds give each record list enough lines that a single changed one is a small part of
    // the file.
    const std::string file = WriteCatalog(RichFileData("A", 50));
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Catalog catalog;
        OpenBytes(catalog, file);
        catalog.MarkUnchanged();
        // This check comes before the change: if an untouched catalog counted as changed, the
        // expectation after the change would hold for the wrong reason.
        EXPECT_FALSE(catalog.HasUnsavedChanges()) << "just opened";
        const Undo undo = c.change(catalog);
        EXPECT_TRUE(catalog.HasUnsavedChanges());
        // Many changes here are plain assignments to a member, which can set no flag. The flag
        // therefore follows from the HasUnsavedChanges call above, and the same order is needed
        // after the undo.
        EXPECT_EQ(catalog.m_bCatalogModified, 1);
        undo();
        EXPECT_FALSE(catalog.HasUnsavedChanges());
        EXPECT_EQ(catalog.m_bCatalogModified, 0);
        // Equal bytes show that the undo truly restored the contents, so the unchanged answer is
        // right and not a difference missed by the hash.
        EXPECT_EQ(catalog.FileBytes(), file);
    }
}

namespace {

// Where a long list of the catalog holds the file's byte `at`: the list's
// line and the character of that line.
struct ListPlace
{
    enum List { None, Items, Properties, Settings, Pages } list = None;
    size_t line = 0;
    // Counted in characters and not in bytes, so it can index the wxString of the line directly.
    size_t character = 0;
};

// The places of a catalog's file bytes, from the lines of its long lists.
class ListPlaces
{
public:
    // The file's bytes are kept by reference and must outlive this object. The map leads from a
    // section's marker and a line's UTF-8 text to the line's index; the marker is part of the key
    // because the same text may stand in two sections. Of equal lines in one section the later
    // index stays.
    ListPlaces(const Catalog& catalog, const std::string& file) : m_file(file)
    {
        // BeforeLast drops the LF that item lines end with. For a line without one it gives an
        // empty string, so this relies on items added as Open adds them. Items have no marker in
        // front, hence the empty section name.
        for (size_t i = 0; i < catalog.m_itemRecords.size(); ++i)
            m_lines[{"", catalog.m_itemRecords[i].BeforeLast('\n').utf8_string()}] = i;
        for (size_t i = 0; i < catalog.m_propertyRecords.size(); ++i)
            m_lines[{"CODE:7200", std::string(catalog.m_propertyRecords.Narrow(i))}] = i;
        for (size_t i = 0; i < catalog.m_settingsRecords.size(); ++i)
            m_lines[{"CODE:7300", std::string(catalog.m_settingsRecords.Narrow(i))}] = i;
        for (size_t i = 0; i < catalog.m_pageList.size(); ++i)
            m_lines[{"CODE:9P77", catalog.m_pageList[i].utf8_string()}] = i;
    }

    // None for a byte of a line end, a marker, another section, or a byte
    // of a character of several.
    ListPlace At(size_t at) const
    {
        // Finds the line around the byte. For a byte that is the CR, the line's end equals the
        // position; for one that is the LF, the search finds its own CR and the start lies one
        // past the position. Both are refused below, as is a byte of 80 or more, which belongs to
        // a character of several bytes.
        const size_t start = m_file.rfind("\r\n", at - 1) + 2;
        const size_t end = m_file.find("\r\n", start);
        if (at < start || at >= end || static_cast<unsigned char>(m_file[at]) >= 0x80)
            return {};
        // The nearest marker at or before the line names its section. A marker's own line finds
        // itself, but its text is no line of a list, so the lookup below gives None for it.
        const size_t marker = m_file.rfind("\r\nCODE:", start);
        const std::string section =
            marker == std::string::npos ? "" : m_file.substr(marker + 2, m_file.find("\r\n", marker + 2) - marker - 2);
        const auto line = m_lines.find({section, m_file.substr(start, end - start)});
        if (line == m_lines.end())
            return {};
        static const std::map<std::string, ListPlace::List> lists = {{"", ListPlace::Items},
                                                                     {"CODE:7200", ListPlace::Properties},
                                                                     {"CODE:7300", ListPlace::Settings},
                                                                     {"CODE:9P77", ListPlace::Pages}};
        // Decoding the part in front of the byte turns a byte offset into a character index. In
        // "RingsGold/p/0000.jpg\tRE\tItemDesc\tcaf\xC3\xA9 0" the last digit is byte 39 but
        // character 38, because the accented letter takes two bytes. The lookup of the section
        // cannot fail, since the map of lines holds just these four.
        return {lists.at(section), line->second, wxString::FromUTF8(m_file.data() + start, at - start).length()};
    }

private:
    const std::string& m_file;
    std::map<std::pair<std::string, std::string>, size_t> m_lines;
};

// The list's line.
wxString LineAt(const Catalog& catalog, const ListPlace& place)
{
    switch (place.list) {
    case ListPlace::Items: return catalog.m_itemRecords[place.line];
    case ListPlace::Properties: return catalog.m_propertyRecords[place.line];
    case ListPlace::Settings: return catalog.m_settingsRecords[place.line];
    case ListPlace::Pages: return catalog.m_pageList[place.line];
    case ListPlace::None: break;
    }
    return {};
}

// Puts `line` in place of the list's line; gives the line it replaced.
wxString ReplaceLine(Catalog& catalog, ListPlace::List list, size_t i, const wxString& line)
{
    // For None nothing is replaced and the empty line is given back. The record lists are changed
    // through Replace, the two plain lists by assigning to their element.
    wxString old;
    switch (list) {
    case ListPlace::Items:
        old = catalog.m_itemRecords[i];
        catalog.m_itemRecords[i] = line;
        break;
    case ListPlace::Properties:
        old = catalog.m_propertyRecords[i];
        catalog.m_propertyRecords.Replace(i, line);
        break;
    case ListPlace::Settings:
        old = catalog.m_settingsRecords[i];
        catalog.m_settingsRecords.Replace(i, line);
        break;
    case ListPlace::Pages:
        old = catalog.m_pageList[i];
        catalog.m_pageList[i] = line;
        break;
    case ListPlace::None:
        break;
    }
    return old;
}

}  // namespace

// A catalog large enough for its lines read to be hashed in many blocks, on
// other threads: a byte changed on either side of every block border, in
// whichever list holds it, is a change to save, and so is each change of
// the table (lines exchanged across a border, a line moved to the next
// section, a section emptied); put back, the catalog is unchanged again.
TEST(Catalog, ChangesAcrossTheBlocksOfALargeCatalogAreSeen)
{
    CatalogData data = RichFileData("A", 3000);
    // RichFileData has a single page line, too little to reach across a block border, so 1500 more
    // are added. Their numbers begin at 2 because the line from FileData is 00001.
    for (int i = 0; i < 1500; ++i)
        data.pageList.push_back(wxString::Format("%05d:   Rings\tGold\t/p/%04d.jpg\t", i + 2, i));
    const std::string file = WriteCatalog(data);
    constexpr size_t kBlock = ContentHasher::kBlock;
    // Ties the test to the block size: if the blocks grow, this fails and asks for more data,
    // instead of letting the loop below run over a few borders only.
    ASSERT_GT(file.size(), 25 * kBlock);

    std::set<ListPlace::List> listsSeen;
    size_t bordersSeen = 0;
    Catalog catalog;
    OpenBytes(catalog, file);
    catalog.MarkUnchanged();
    // The places are worked out once from the unchanged catalog. They stay right throughout the
    // loop because each changed line is put back before the next byte is tried.
    const ListPlaces places(catalog, file);
    for (size_t border = kBlock; border < file.size(); border += kBlock) {
        // Takes the last byte of one block, the first of the next, and one in the middle of that
        // next block.
        for (size_t at : {border - 1, border, border + kBlock / 2}) {
            const ListPlace place = places.At(at);
            if (place.list == ListPlace::None)
                continue;
            SCOPED_TRACE(at);
            listsSeen.insert(place.list);
            // Counts the places next to a border and leaves out those in the middle of a block;
            // the comparison adds 1 or 0. A border gives at most two, so the count asked for below
            // needs more than twenty borders with a usable byte.
            bordersSeen += at != border + kBlock / 2;
            const wxString old = LineAt(catalog, place);
            wxString changed = old;
            // Writing x, or y where x already stands, makes sure that the character differs. Both
            // take one byte, as does the character replaced, since At refuses bytes of longer
            // ones; so the file keeps its size and the later bytes stay in place.
            changed[place.character] = changed[place.character] == 'x' ? 'y' : 'x';
            ReplaceLine(catalog, place.list, place.line, changed);
            const std::string bytes = catalog.FileBytes();
            ASSERT_EQ(bytes.size(), file.size());
            // Checks the byte itself, because a wrong place would still change the catalog and let
            // the next expectation hold without testing this border.
            ASSERT_NE(bytes[at], file[at]) << "the change lands on the byte meant";
            EXPECT_TRUE(catalog.HasUnsavedChanges());
            ReplaceLine(catalog, place.list, place.line, old);
            EXPECT_FALSE(catalog.HasUnsavedChanges());
        }
    }
    // Both counts keep the loop honest: skipped places are not failures, so without these a loop
    // that skipped nearly everything would pass.
    EXPECT_EQ(listsSeen.size(), 4u);
    EXPECT_GT(bordersSeen, 40u);
    EXPECT_EQ(catalog.FileBytes(), file);

    using Undo = std::function<void()>;
    struct Change
    {
        const char* what;
        std::function<Undo(Catalog&)> change;
        // False is for the one case that lays the settings out anew with the same text: the lines
        // lie elsewhere in memory, yet there must be nothing to save.
        bool changes = true;
    };
    const auto setLists = [](RecordList& list, const StringList& lines) -> Undo {
        // The lines are copied as strings before the list is assigned. The undo thus restores
        // their text but not their place in the bytes read, and the catalog has to count as
        // unchanged all the same.
        const StringList old = list.Lines().Strings();
        list = lines;
        return [&list, old] { list = old; };
    };
    const Change changes[] = {
        {"settings lines exchanged across a border",
         [&](Catalog& c) -> Undo {
             for (size_t border = kBlock; border < file.size(); border += kBlock) {
                 const ListPlace p = places.At(border);
                 // The exchange needs a border inside a settings line that has a line after it.
                 // Its neighbours differ in key or owner, so exchanging the two really changes the
                 // file.
                 if (p.list != ListPlace::Settings || p.line + 1 >= c.m_settingsRecords.size())
                     continue;
                 const wxString a = c.m_settingsRecords[p.line], b = c.m_settingsRecords[p.line + 1];
                 c.m_settingsRecords.Replace(p.line, b);
                 c.m_settingsRecords.Replace(p.line + 1, a);
                 // The place and both lines are captured by value, as they are gone when the undo
                 // runs; the catalog is captured by reference and is still alive in the loop that
                 // calls it.
                 return [&c, p, a, b] {
                     c.m_settingsRecords.Replace(p.line, a);
                     c.m_settingsRecords.Replace(p.line + 1, b);
                 };
             }
             // Records the failure without leaving the lambda, then returns an undo that does
             // nothing, because the loop calls the undo in any case and an empty std::function
             // would throw.
             ADD_FAILURE() << "no border inside a settings line";
             return [] {};
         }},
        {"item lines exchanged",
         [](Catalog& c) -> Undo {
             // Both lines stay in the same section and the file keeps its length, so just the
             // order of the two lines tells the catalogs apart.
             std::swap(c.m_itemRecords[100], c.m_itemRecords[101]);
             return [&c] { std::swap(c.m_itemRecords[100], c.m_itemRecords[101]); };
         }},
        {"last property line moved to the settings",
         [&](Catalog& c) -> Undo {
             StringList properties = c.m_propertyRecords.Lines().Strings();
             StringList settings = c.m_settingsRecords.Lines().Strings();
             // The last property line becomes the first settings line. The lines keep their order
             // in the file and only the marker between the sections moves across one of them, so a
             // hash over the lines alone would miss it. The line is copied before pop_back removes
             // it.
             settings.insert(settings.begin(), properties.back());
             properties.pop_back();
             const Undo undoProperties = setLists(c.m_propertyRecords, properties);
             const Undo undoSettings = setLists(c.m_settingsRecords, settings);
             return [undoProperties, undoSettings] {
                 undoProperties();
                 undoSettings();
             };
         }},
        {"last settings line moved to the page list",
         [&](Catalog& c) -> Undo {
             StringList settings = c.m_settingsRecords.Lines().Strings();
             // The same move one section further on, this time from a record list into a plain
             // one. The insert has to come before pop_back, as it reads the line that pop_back
             // removes.
             c.m_pageList.insert(c.m_pageList.begin(), settings.back());
             settings.pop_back();
             const Undo undoSettings = setLists(c.m_settingsRecords, settings);
             return [&c, undoSettings] {
                 undoSettings();
                 c.m_pageList.erase(c.m_pageList.begin());
             };
         }},
        {"property section emptied", [&](Catalog& c) { return setLists(c.m_propertyRecords, {}); }},
        {"settings section emptied", [&](Catalog& c) { return setLists(c.m_settingsRecords, {}); }},
        {"items emptied",
         [](Catalog& c) -> Undo {
             auto old = c.m_itemRecords;
             c.m_itemRecords.clear();
             return [&c, old] { c.m_itemRecords = old; };
         }},
        {"settings laid out afresh, unchanged",
         [&](Catalog& c) -> Undo { return setLists(c.m_settingsRecords, c.m_settingsRecords.Lines().Strings()); },
         false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // A new catalog is opened for each change, so the lines lie in the bytes read at the start
        // of each; an undo before this one would have left them laid out afresh.
        Catalog open;
        OpenBytes(open, file);
        open.MarkUnchanged();
        const Undo undo = c.change(open);
        // Compares the bytes first, which shows whether the case really changes the file or not;
        // the answer of HasUnsavedChanges is then held to the same expectation.
        EXPECT_EQ(open.FileBytes() != file, c.changes);
        EXPECT_EQ(open.HasUnsavedChanges(), c.changes);
        undo();
        EXPECT_FALSE(open.HasUnsavedChanges());
        EXPECT_EQ(open.FileBytes(), file);
    }
}

// After an edit the catalog has changes to save; an edit undone by hand
// leaves none, as if it had never been made.
TEST(Catalog, AnEditUndoneByHandLeavesNothingToSave)
{
    Catalog catalog;
    Open(catalog, FileData("A"));
    catalog.MarkUnchanged();
    SetRecordValue(catalog.m_settingsRecords, "RingsGold/p/A.jpg", "ItemPrice", "$9");
    catalog.m_itemRecords.push_back("Rings\tGold\t/p/B.jpg\n");
    EXPECT_TRUE(catalog.HasUnsavedChanges());
    // Setting $A again restores the text that FileData gave the record. Two edits of different
    // kinds are undone one after the other, and the answer has to come from the contents, as no
    // count of edits would return to nothing.
    SetRecordValue(catalog.m_settingsRecords, "RingsGold/p/A.jpg", "ItemPrice", "$A");
    catalog.m_itemRecords.pop_back();
    EXPECT_FALSE(catalog.HasUnsavedChanges());
    EXPECT_EQ(catalog.m_bCatalogModified, 0);
}

// The published copy is written from the catalog's own lists as well: the
// same bytes as its data collected first, with the paths of odd item lines
// and of the records rewritten alike.
TEST(Catalog, PublishedCopyIsTheCollectedDataPublished)
{
    const wxString folder = testenv::NewFolder("published-lists");
    Catalog catalog;
    Open(catalog, FileData("A"));
    for (const char* line : {"", "\n", "Rings\tGold\t/p/B.jpg\n", "Rings\tGold\t/p/C.jpg", "R\tG\t/p/D.jpg\n\n",
                             "R\tG\t/p/E.jpg\tkey\tdesc\tlabel\n"})
        catalog.m_itemRecords.push_back(wxString::FromUTF8(line));
    // The owners are spelled as the item lines join: R, G and /p/D.jpg give RG/p/D.jpg. They have
    // to match, so that the records belong to the items whose paths are rewritten.
    for (const char* key : {"RingsGold/p/B.jpg", "RingsGold/p/C.jpg", "RG/p/D.jpg", "RG/p/E.jpg"})
        SetRecordValue(catalog.m_settingsRecords, key, "ItemDesc", "a picture");
    // Here the path is the record's value and not part of its owner, which covers the other place
    // where a record can hold one.
    SetRecordValue(catalog.m_settingsRecords, "GENREC", "DefaultBG", "/p/D.jpg");
    PublishOptions options;
    options.projectUrl = "http://shop.example";
    const wxString path = folder + "/cdif.mox";
    wxString reason;
    ASSERT_TRUE(catalog.SavePublishedCopy(path, options, reason)) << reason;
    // The expected bytes come from the collected data with the same options, so the two can differ
    // only through the way the lists are walked.
    EXPECT_EQ(testenv::ReadFile(path), WritePublishedCatalog(catalog.Collect(), options));
}

// The header is changed after MarkUnchanged, so there is a change that the failed save must not
// mark as saved. The old content is deliberately no catalog, which makes even a partial write
// plain to see.
TEST(Catalog, FailedSaveLeavesTheFileAndTheChange)
{
    const wxString folder = testenv::NewFolder("failed");
    const wxString path = folder + "/a.mox";
    testenv::WriteFile(path, "old bytes");
    Catalog catalog;
    Open(catalog, FileData("A"));
    catalog.MarkUnchanged();
    catalog.m_htmlHeader = "changed";
    // A read-only file is refused even for the superuser.
    ASSERT_EQ(::chmod(path.fn_str(), 0444), 0);
    wxString reason;
    const bool saved = catalog.Save(path, reason);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(testenv::ReadFile(path), "old bytes");
    EXPECT_TRUE(catalog.HasUnsavedChanges());
    // The catalog was not saved before, so the flag is still 0; a failed save must not set it as
    // the successful one does.
    EXPECT_EQ(catalog.m_bCatalogSaved, 0);
}

TEST(Catalog, ReadingRefusesWhatIsNoCatalogFile)
{
    const wxString folder = testenv::NewFolder("read");
    struct Case
    {
        const char* what;
        std::string bytes;
        ReadStatus status;
    };
    const Case cases[] = {
        {"empty", "", ReadStatus::Empty},
        {"text", "hello\r\n", ReadStatus::NotCatalog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = folder + "/" + c.what + ".mox";
        testenv::WriteFile(path, c.bytes);
        wxString reason;
        // A file that could be read but is refused says so in its status and leaves the reason
        // empty. The reason is kept for a file that cannot be read at all, as the missing one
        // below shows.
        EXPECT_EQ(ReadCatalogFile(path, reason).status, c.status);
        EXPECT_TRUE(reason.empty());
    }
    wxString reason;
    ReadCatalogFile(folder + "/missing.mox", reason);
    EXPECT_FALSE(reason.empty()) << "a file that cannot be read says why";
}

// A file read ahead gives what the plain read gives: its item lines early
// only for a file sure to open (one of them names an item), the rest and the
// reason when the read ends; a plain open's records come with their indexes.
TEST(Catalog, AFileReadAheadGivesThePlainRead)
{
    const wxString folder = testenv::NewFolder("ahead");
    // The length is given because the text holds NUL bytes: without it the string would end after
    // the first two bytes. The binary case below gives a length for the same reason.
    const std::string start("\xE1\x10\x00\x00\r\n", 6);
    struct Case
    {
        const char* what;
        std::string bytes;
        bool early;
    };
    const Case cases[] = {
        {"catalog", start + "A\tB\t/p/a.jpg\tk\td\tl\r\nCODE:12399\r\nShop\r\nCODE:7300\r\nA\tRE\tx\r\nCODE:9201\r\n",
         true},
        {"no item", start + "CODE:12399\r\nShop\r\nCODE:7300\r\nA\tRE\tx\r\n", false},
        {"items to the end", start + "A\tB\t/p/a.jpg\t\t\t\r\n", true},
        {"text", "hello\r\n", false},
        {"empty", "", false},
        {"binary", start + std::string("A\tB\tC\0\r\nCODE:12399\r\n", 19), false},
    };
    for (const Case& c : cases) {
        // With prepare set the record lists are to be indexed during the read, for a plain open. A
        // merge passes false and gets the records in the data as usual.
        for (const bool prepare : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (prepare ? ", plain open" : ", merge"));
            const wxString path = folder + "/" + c.what + ".mox";
            testenv::WriteFile(path, c.bytes);
            wxString plainReason;
            const ReadResult plain = ReadCatalogFile(path, plainReason);
            CatalogReadAhead ahead(path, prepare);
            // Null means that no items can be given early, and the caller has to wait for Finish.
            // The test then leaves the early list empty and expects the items in the data.
            StringList* items = ahead.ItemLines();
            EXPECT_EQ(items != nullptr, c.early);
            StringList early;
            if (items)
                early.swap(*items);
            wxString reason;
            // Called after the early items are taken. The outcome is compared with the plain read
            // of the same file, the reason included, so both ways must word a failure alike.
            ReadResult read = ahead.Finish(reason);
            EXPECT_EQ(reason, plainReason);
            EXPECT_EQ(read.status, plain.status);
            EXPECT_EQ(read.incomplete, plain.incomplete);
            if (items) {
                // Items taken early are not given a second time. They are put back into the data
                // so that the comparisons below can treat both kinds of case in one way.
                EXPECT_TRUE(read.data.items.empty());
                read.data.items = early;
            }
            EXPECT_EQ(read.data.items, plain.data.items);
            PreparedRecords* records = ahead.Records();
            // There are prepared records for a plain open of a readable catalog alone: a merge and
            // a refused file both get null.
            ASSERT_EQ(records != nullptr, prepare && plain.status == ReadStatus::Ok);
            if (records) {
                EXPECT_TRUE(read.data.settingsRecords.empty());
                const PreparedRecords::Lists lists = records->Take();
                EXPECT_EQ(lists.settings.Lines().Strings(), plain.data.settingsRecords.Strings());
                // The settings have been compared as lines just before, and the data no longer
                // holds records. The plain lists are filled in so that the comparison of the whole
                // data below covers the other sections.
                read.data.settingsRecords = plain.data.settingsRecords;
                read.data.propertyRecords = plain.data.propertyRecords;
            }
            EXPECT_TRUE(read.data == plain.data);
        }
    }
    // A file that cannot be read says why, as the plain read does.
    CatalogReadAhead missing(folder + "/missing.mox", true);
    EXPECT_EQ(missing.ItemLines(), nullptr);
    wxString reason;
    // The result is dropped on purpose: the reason is what the test wants, and Records is asked
    // only once the read has ended.
    missing.Finish(reason);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(missing.Records(), nullptr);
}

// The item lines read from a file's first bytes, while its whole read goes
// on elsewhere, are what the whole read gives, and the whole read takes them
// only when its bytes begin as those did.
TEST(Catalog, ItemLinesReadAheadAreThoseOfTheWholeRead)
{
    const wxString folder = testenv::NewFolder("itemsahead");
    const std::string start("\xE1\x10\x00\x00\r\n", 6);
    // Enough items that their lines take several of the pieces read.
    std::string many;
    for (int i = 0; i < 6000; ++i)
        many += "Cat " + std::to_string(i % 9) + "\tSub\t/p/item" + std::to_string(i) + ".jpg\tkey\tsome words\tL" +
                std::to_string(i) + "\r\n";
    const std::string rest = "CODE:12399\r\nShop\r\nCODE:7300\r\nA\tRE\tx\r\nCODE:9201\r\n";
    struct Case
    {
        const char* what;
        std::string bytes;
        bool ahead;   // the items can be read from the first bytes alone
    };
    const Case cases[] = {
        {"catalog", start + "A\tB\t/p/a.jpg\tk\td\tl\r\n" + rest, true},
        {"many items", start + many + rest, true},
        {"LF line ends", "x\nA\tB\t/p/a.jpg\tk\td\tl\nCODE:12399\nShop\nCODE:9201\n", true},
        {"no item", start + "CODE:12399\r\nShop\r\nCODE:7300\r\nA\tRE\tx\r\n", true},
        {"published copy", start + "A\tB\t/p/a.jpg\tk\td\tl\r\nCODE:9CCH\r\nCODE:9201\r\n", true},
        // Only all the bytes tell whether the record list ends the items.
        {"record list first", start + "A\tB\t/p/a.jpg\tk\td\tl\r\nCODE:7300\r\nA\tRE\tx\r\nCODE:9201\r\n", false},
        {"items to the end", start + "A\tB\t/p/a.jpg\t\t\t\r\n", false},
        {"marker without line end", start + "A\tB\t/p/a.jpg\t\t\t\r\nCODE:9201", false},
        {"CR line ends", start.substr(0, 5) + "A\tB\t/p/a.jpg\t\t\t\rCODE:9201\r", false},
    };
    // Gives the read its items back when they were swapped out through the callback. Where the
    // callback left them in place, the data's own items stay as they are.
    const auto itemsOf = [](ReadResult r, const StringList& early) {
        if (r.data.items.empty())
            r.data.items = early;
        return r;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = folder + "/" + c.what + ".mox";
        testenv::WriteFile(path, c.bytes);
        wxString reason;
        const ReadResult plain = ReadCatalogFile(path, reason);
        ItemSectionAhead ahead;
        // The callback answers true each time, so the read ahead is not stopped and its result
        // depends on the bytes alone.
        ASSERT_EQ(ReadItemSectionAhead(path, ahead, [](bool) { return true; }), c.ahead);
        if (!c.ahead)
            continue;
        // The same bytes: the whole read takes the items read ahead.
        StringList early;
        // The flags prove that both callbacks ran. Without them a whole read that ignored the
        // items read ahead would give equal data and pass.
        bool told = false, asked = false;
        const ReadResult read = ReadCatalogOrCopy(
            std::string(c.bytes),
            [&](StringList& items, bool anyItem) {
                told = true;
                if (anyItem)
                    early.swap(items);
            },
            [&] {
                asked = true;
                // The read gets a pointer to a local object and takes the lines out of it, so the
                // object has to live until ReadCatalogOrCopy returns.
                return &ahead;
            });
        EXPECT_TRUE(told && asked);
        EXPECT_TRUE(ahead.items.empty()) << "the items read ahead are taken";
        EXPECT_TRUE(itemsOf(read, early).data == plain.data);
        EXPECT_EQ(read.status, plain.status);
        EXPECT_EQ(read.incomplete, plain.incomplete);
    }

    // Bytes that begin otherwise (the file changed between the reads, or a
    // NUL after the items) give what they hold, not what was read ahead.
    const wxString path = folder + "/changing.mox";
    testenv::WriteFile(path, start + "A\tB\t/p/a.jpg\tk\td\tl\r\n" + rest);
    // The first bytes differ from the file in one letter of the path and keep their length, so
    // comparing sizes would not notice. The second begin exactly alike and add a NUL at the end,
    // written with a count because a plain literal would give an empty string.
    for (const std::string& bytes : {start + "A\tB\t/p/b.jpg\tk\td\tl\r\n" + rest,
                                     start + "A\tB\t/p/a.jpg\tk\td\tl\r\n" + rest + std::string(1, '\0')}) {
        ItemSectionAhead ahead;
        ASSERT_TRUE(ReadItemSectionAhead(path, ahead, [](bool) { return true; }));
        StringList early;
        const ReadResult read = ReadCatalogOrCopy(
            std::string(bytes), [&](StringList& items, bool anyItem) {
                if (anyItem)
                    early.swap(items);
            },
            [&] { return &ahead; });
        // The read without callbacks gives the expected result, as the file on disk still holds
        // the other bytes.
        const ReadResult plain = ReadCatalogOrCopy(std::string(bytes));
        EXPECT_EQ(read.status, plain.status);
        EXPECT_TRUE(itemsOf(read, early).data == plain.data);
    }

    // The read ahead stops when told to, before a read or before decoding.
    for (const bool found : {false, true}) {
        ItemSectionAhead ahead;
        // The callback is told which point has been reached: false before a read, true before
        // decoding. It answers false when that equals the value under test, so the first round
        // stops before reading and the second lets the reads pass and stops before decoding.
        EXPECT_FALSE(ReadItemSectionAhead(path, ahead, [found](bool at) { return at != found; }));
        EXPECT_TRUE(ahead.items.empty());
    }
    ItemSectionAhead none;
    EXPECT_FALSE(ReadItemSectionAhead(folder + "/missing.mox", none, [](bool) { return true; }));
    EXPECT_FALSE(ReadItemSectionAhead(folder, none, [](bool) { return true; })) << "a folder";
    const wxString pipe = folder + "/pipe.mox";
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so the call has to return false without waiting, or the test would hang.
    ASSERT_EQ(mkfifo(pipe.fn_str(), 0600), 0);
    EXPECT_FALSE(ReadItemSectionAhead(pipe, none, [](bool) { return true; })) << "a pipe with no writer";
}

// A move (new category or sub-category) and a file rename (new path) carry
// the item's page place and its records; other items keep theirs, also one
// whose key holds the moved item's key.
TEST(Catalog, AMovedOrRenamedItemTakesItsPagePlaceAndRecords)
{
    struct Case
    {
        const char* name;
        ItemPlace to;
    };
    const Case cases[] = {
        {"moved", {"Chains", "Silver", "/p/a.jpg"}},
        {"renamed", {"Rings", "Gold", "/p/Gold1.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Catalog open;
        // The second path is the first with a 2 added, so its key RingsGold/p/a.jpg2 begins with
        // the moved item's key. A search that matched only the beginning would carry off its page
        // line and record too.
        open.m_pageList = {"P0001 \tRings\tGold\t/p/a.jpg\tpage 1", "P0002 \tRings\tGold\t/p/a.jpg2\tpage 2"};
        open.m_settingsRecords = StringList{"RingsGold/p/a.jpg\tRE\tItemHeading\tA ring",
                                            "RingsGold/p/a.jpg\tRE\tItemPrice\t$5",
                                            "RingsGold/p/a.jpg2\tRE\tItemPrice\t$7"};
        open.MarkUnchanged();
        open.RekeyItem({"Rings", "Gold", "/p/a.jpg"}, c.to);

        // The new key joins the three parts as before: the move gives ChainsSilver/p/a.jpg and the
        // rename RingsGold/p/Gold1.jpg. The rename changes the path alone, so category and
        // sub-category come out as they were.
        const wxString key = c.to.category + c.to.subcategory + c.to.path;
        EXPECT_EQ(GetRecordValue(open.m_settingsRecords, key, "ItemHeading"), "A ring");
        EXPECT_EQ(GetRecordValue(open.m_settingsRecords, key, "ItemPrice"), "$5");
        // The tab closes the owner in the text searched for, so the other item's records, whose
        // owner goes on with a 2, are not counted as left behind.
        for (const wxString& line : open.m_settingsRecords.Lines())
            EXPECT_FALSE(line.StartsWith("RingsGold/p/a.jpg\t")) << line;
        EXPECT_EQ(GetRecordValue(open.m_settingsRecords, "RingsGold/p/a.jpg2", "ItemPrice"), "$7");
        // The rewritten page line has four spaces after P0001 where the old one had a space and a
        // tab, and it keeps its last field. The other line still has its space and tab, so it was
        // not rewritten at all.
        EXPECT_EQ(open.m_pageList[0], "P0001    " + c.to.category + "\t" + c.to.subcategory + "\t" + c.to.path +
                                          "\tpage 1");
        EXPECT_EQ(open.m_pageList[1], "P0002 \tRings\tGold\t/p/a.jpg2\tpage 2");
        EXPECT_TRUE(open.HasUnsavedChanges());
    }
}

// Writes a published copy and reads it again as a file, checking that the records after the item
// lines are read as records and not as further items.
TEST(Catalog, APublishedCopyReadsItsItemLinesOnly)
{
    const wxString folder = testenv::NewFolder("published");
    // With and without wizard pairs: without them the records follow the
    // item lines directly.
    for (const bool pairs : {true, false}) {
        SCOPED_TRACE(pairs ? "with pairs" : "without pairs");
        Catalog catalog;
        CatalogData data = FileData("A");
        // The last three fields are empty, so the tabs at the line's end have to survive being
        // written and read.
        data.items.push_back("Rings\tSilver\t/p/s.jpg\t\t\t");
        if (!pairs)
            data.wizardFirst.clear(), data.wizardSecond.clear();
        Open(catalog, data);
        const wxString path = folder + (pairs ? "/pairs.mox" : "/plain.mox");
        wxString reason;
        ASSERT_TRUE(catalog.SavePublishedCopy(path, PublishOptions(), reason)) << reason;

        const ReadResult read = ReadCatalogFile(path, reason);
        ASSERT_TRUE(reason.empty()) << reason;
        ASSERT_EQ(read.status, ReadStatus::Ok);
        // Two items went in. If the record marker did not end the items here, the marker and the
        // records would be counted among them.
        ASSERT_EQ(read.data.items.size(), 2u);
        for (const wxString& line : read.data.items)
            EXPECT_FALSE(line.StartsWith("CODE:")) << line;
        // Publishing turned /p/s.jpg into Data\s.jpg: the folder is replaced and the file's name
        // kept, while the other fields are untouched.
        EXPECT_EQ(read.data.items[1], "Rings\tSilver\tData\\s.jpg\t\t\t");
        EXPECT_EQ(read.data.propertyRecords.size(), 1u);
        EXPECT_EQ(read.data.settingsRecords.size(), 1u);
    }
}

TEST(Catalog, OnlyAPublishedCopyEndsItsItemsAtTheRecordMarkers)
{
    using namespace std::string_literals;
    // The suffix s keeps the NUL bytes, which a plain literal turned into a string would end at.
    // The cases show that the marker has to be a whole line, ended by CR LF, LF or the end of the
    // bytes; inside a line or with an X after it, it does not count.
    const struct
    {
        const char* what;
        std::string bytes;
        bool published;
    } cases[] = {
        {"published", "\xE1\x10\x00\x00\r\nA\tB\tC\r\nCODE:7200\r\nx\r\nCODE:9CCH\r\n1\r\n"s, true},
        {"line feeds", "\xE1\x10\x00\x00\nA\tB\tC\nCODE:7300\nCODE:9CCH\n"s, true},
        {"at the end", "\xE1\x10\x00\x00\r\nCODE:9CCH"s, true},
        {"catalog file", "\xE1\x10\x00\x00\r\nA\tB\tC\r\nCODE:7200\r\nCODE:12399\r\n"s, false},
        {"inside a line", "\xE1\x10\x00\x00\r\nA\tB\tCODE:9CCH\r\n"s, false},
        {"longer marker", "\xE1\x10\x00\x00\r\nCODE:9CCHX\r\n"s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPublishedCopy(c.bytes), c.published) << c.what;
}

// The same record marker is read in two ways, depending on what IsPublishedCopy says of the bytes,
// so ReadCatalog has to be given that answer for the same bytes.
TEST(Catalog, ACatalogFileKeepsRecordMarkersAmongItsItemLines)
{
    using namespace std::string_literals;
    const std::string file = "\xE1\x10\x00\x00\r\nA\tB\tC:\\a.jpg\t\t\t\r\nCODE:7200\r\nCODE:12399\r\n"s;
    const std::string copy = "\xE1\x10\x00\x00\r\nA\tB\tData\\a.jpg\t\t\t\r\nCODE:7200\r\nH\tRE\tP\t1\r\nCODE:9CCH\r\n"s;
    // The two items are the picture's line and the line CODE:7200 itself, which is kept as an item
    // line because only CODE:12399 ends the items here. In the copy the same marker ends them
    // after one line.
    EXPECT_EQ(ReadCatalog(file, IsPublishedCopy(file)).data.items.size(), 2u);
    const ReadResult read = ReadCatalog(copy, IsPublishedCopy(copy));
    EXPECT_EQ(read.data.items, (StringList{"A\tB\tData\\a.jpg\t\t\t"}));
    EXPECT_EQ(read.data.propertyRecords, (StringList{"H\tRE\tP\t1"}));
}

// Records indexed ahead (while the items go in) make the catalog the plain
// open makes: into a cleared catalog, into one whose lists hold lines
// already (they come first, as the plain open keeps them), and in a merge.
TEST(Catalog, RecordsIndexedAheadAnswerAsThePlainOpen)
{
    CatalogData file = FileData("B");
    // This line has a tab but no RE field, so it is no proper record. The indexed list and the
    // scan have to agree on such lines as well.
    file.propertyRecords.push_back("987\tno property");
    file.propertyRecords.push_back("BHouse2\tRE\tm_name\tTwo");
    // Forty records go to seven owners, so owners repeat with the same key: 3.jpg gets those of i
    // = 3, 10, 17, 24, 31 and 38. Both ways of opening must pick the same one of them.
    for (int i = 0; i < 40; ++i)
        file.settingsRecords.push_back(wxString::Format("RingsGold/p/%d.jpg\tRE\tItemPrice\t$%d", i % 7, i));
    struct Case
    {
        const char* name;
        bool merge;
        std::function<void(Catalog&)> before;
    };
    const Case cases[] = {
        {"cleared", false, [](Catalog& c) { c.Clear(); }},
        {"holding lines", false,
         [](Catalog& c) {
             c.Clear();
             c.m_propertyRecords.push_back("Rings\tRE\tExterior\t/p/x.jpg");
         }},
        {"merge", true, [](Catalog& c) { Open(c, FileData("A")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Catalog plain, ahead;
        c.before(plain);
        c.before(ahead);
        plain.ApplyFileSections(CatalogData(file), c.merge);
        CatalogData data(file);
        // Takes the record lists out of the data and leaves them empty, so it has to be made
        // before the data is moved into the call below, and it must be passed along there or the
        // records would be lost.
        PreparedRecords prepared(data);
        EXPECT_TRUE(data.propertyRecords.empty());
        EXPECT_TRUE(data.settingsRecords.empty());
        ahead.ApplyFileSections(std::move(data), c.merge, &prepared);
        ExpectSameCatalog(ahead, plain);
        // The owners include BHouse, which BHouse2 begins with, a piece from the middle of an
        // owner and the number 987. The expected index comes from a scan of the plain catalog's
        // lines, and the properties are matched by whole fields, the settings by the default way.
        for (const wxString owner : {"RingsGold/p/3.jpg", "BHouse", "BHouse2", "Rings", "987", "Gold/p/"})
            for (const wxString key : {"ItemPrice", "m_name", "m_price", "Exterior", ""}) {
                EXPECT_EQ(ahead.m_settingsRecords.Find(owner, key),
                          records::ScanRecordIndex(plain.m_settingsRecords.Lines().Strings(), owner, key))
                    << owner << " " << key;
                EXPECT_EQ(ahead.m_propertyRecords.Find(owner, key, records::KeyMatch::Fields),
                          records::ScanRecordIndex(plain.m_propertyRecords.Lines().Strings(), owner, key,
                                                   records::KeyMatch::Fields))
                    << owner << " " << key;
            }
    }
}

// An open that stops before its records are taken leaves them untaken; they
// are handed over once.
TEST(Catalog, RecordsIndexedAheadMayGoUntaken)
{
    // Each round destroys prepared records that were not taken. That has to end cleanly whatever
    // stage the indexing has reached, and it is done three times over.
    for (int i = 0; i < 3; ++i) {
        CatalogData file = FileData("A");
        PreparedRecords prepared(file);
        EXPECT_TRUE(file.settingsRecords.empty());
    }
    CatalogData file = FileData("A");
    PreparedRecords prepared(file);
    PreparedRecords::Lists lists = prepared.Take();
    EXPECT_EQ(lists.settings, (StringList{"RingsGold/p/A.jpg\tRE\tItemPrice\t$A"}));
    // The default match accepts RingsGold although the record's owner goes on with /p/A.jpg, and
    // the index built ahead has to answer in that way too.
    EXPECT_EQ(lists.settings.Find("RingsGold", "ItemPrice"), 0u);
    EXPECT_TRUE(prepared.Take().settings.empty()) << "the lists are handed over once";
}
