/*
 * Checks how the viewer finds an item's texts in tab-separated lines, how document categories list
 * their names, and what an observer hears while a copy is read. The lookups take category,
 * subcategory and a file or tree text, and some fall back on a current pair that FindItemFileName
 * can also change. Several tests therefore depend on the order of their calls: the current pair
 * and the category table carry over from one check to the next.
 */
#include "viewer/ItemLookup.h"

#include "catalog/Catalog.h"
#include "catalog/CatalogObserver.h"
#include "items/CatSubInfo.h"
#include "tests/viewer/CopyReading.h"
#include "viewer/DocumentCategories.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(ViewerItemLookup, RecordFieldFallsBackToTheFirstField)
{
    struct Case
    {
        const char* record;
        int n;
        const char* expected;
    };
    for (const Case& c : {
             Case{"a\tb\tc", 0, "a"},
             Case{"a\tb\tc", 1, "b"},
             Case{"a\tb\tc", 2, "c"},
             // Too few tabs: the first field, not an empty text.
             Case{"a\tb\tc", 3, "a"},
             Case{"abc", 0, "abc"},
             Case{"abc", 2, "abc"},
             Case{"a\t\tc", 1, ""},
             Case{"", 1, ""},
             // Nothing is trimmed.
             Case{" a \t b \n", 1, " b \n"},
         }) {
        EXPECT_EQ(RecordField(c.record, c.n), c.expected) << c.record << " " << c.n;
    }
    EXPECT_EQ(RecordPathField("A\tB\tpic.jpg\tk\td\tl\n"), "pic.jpg");
    // The path must be closed by a tab. With only two tabs the result is empty, where RecordField
    // would fall back to the first field.
    EXPECT_EQ(RecordPathField("A\tB\tpic.jpg"), "");
    EXPECT_EQ(ExtractFileName("sub\\dir\\pic.jpg"), "pic.jpg");
    EXPECT_EQ(ExtractFileName("pic.jpg"), "pic.jpg");
}

TEST(ViewerItemLookup, KeywordsAndDescriptionComeFromTheLastMatch)
{
    const StringList lines = {
        "Rings\tGold\tband.jpg\tfirst words\tfirst text\t\n",
        "Rings\tSilver\tband.jpg\tsilver words\tsilver text\t\n",
        "Rings\tGold\tband.jpg\tlast words\tlast text\tBand\n",
        "Pins\tGold\tband.jpg\tpin words\tpin text\t\n",
    };
    // The first and third lines both match; the third wins, so a later line overrides an earlier
    // one.
    EXPECT_EQ(FindItemKeywords(lines, "Rings", "Gold", "band.jpg"), "last words");
    EXPECT_EQ(FindItemDescription(lines, "Rings", "Gold", "band.jpg"), "last text");
    EXPECT_EQ(FindItemKeywords(lines, "Rings", "Silver", "band.jpg"), "silver words");
    // The line must begin with the category.
    EXPECT_EQ(FindItemKeywords(lines, "Gold", "Gold", "band.jpg"), "");
    EXPECT_EQ(FindItemKeywords(lines, "Rings", "Gold", "ring.jpg"), "");
}

TEST(ViewerItemLookup, FileNameOfATreeText)
{
    const StringList lines = {
        "Rings\tGold\tsub\\band.jpg\tk\td\tBand\n",
        "Rings\tGold\tpin.jpg\tk\td\t\n",
        "Pins\tGold\tpin.jpg\tk\td\t\n",
    };
    // Shared by the calls below, whose order matters: the path lookups must leave it at Rings, the
    // empty-category lookups then rely on that, and the Pins lookup moves it.
    CurrentPair current{"Rings", "Gold"};
    // A path comes back unchanged and leaves the current pair alone.
    EXPECT_EQ(FindItemFileName(lines, current, "Pins", "Gold", "sub\\other.jpg"), "sub\\other.jpg");
    // A slash marks a path just as a backslash does, and the file need not be in any line.
    EXPECT_EQ(FindItemFileName(lines, current, "Pins", "Gold", "/home/ann/other.jpg"), "/home/ann/other.jpg");
    EXPECT_EQ(current.category, "Rings");
    // An empty category searches the current pair.
    EXPECT_EQ(FindItemFileName(lines, current, "", "", "Band"), "sub\\band.jpg");
    EXPECT_EQ(FindItemFileName(lines, current, "", "", "pin.jpg"), "pin.jpg");
    // A given pair becomes the current one.
    EXPECT_EQ(FindItemFileName(lines, current, "Pins", "Gold", "pin.jpg"), "pin.jpg");
    // Both pairs hold a pin.jpg, so the returned name alone cannot show which one was searched;
    // the changed pair does.
    EXPECT_EQ(current.category, "Pins");
    // The text must stand past the folder names: a name inside them does
    // not count, a bare file name after short ones does.
    const StringList shortNames = {"A\tBpic\tx.jpg\tk\td\tl\n", "A\tB\tpic\tk\td\tl\n",
                                   "Long category\tSub\tfolder\\x.jpg\tpic\td\tl\n"};
    CurrentPair ab{"A", "Bpic"};
    // In the line of A and Bpic, "pic" stands only inside the subcategory, so nothing is found.
    EXPECT_EQ(FindItemFileName(shortNames, ab, "", "", "pic"), "");
    // The first line also begins with "A", tab, "B", yet its x.jpg is not returned; the second
    // line, with pic as its file, is the match.
    EXPECT_EQ(FindItemFileName(shortNames, ab, "A", "B", "pic"), "pic");
    // Here "pic" is the keywords field, and the line's path still comes back: a match after the
    // folder names is not limited to file or label.
    EXPECT_EQ(FindItemFileName(shortNames, ab, "Long category", "Sub", "pic"), "folder\\x.jpg");
    EXPECT_EQ(FindItemFileName(lines, current, "Rings", "Gold", "nothing"), "");
}

TEST(ViewerItemLookup, LabelOfAPath)
{
    const StringList lines = {
        "Rings\tGold\tsub\\band.jpg\tk\td\tBand\r\n",
        "Rings\tGold\tpin.jpg\tk\td\t\n",
    };
    // Constant, as a label lookup does not move the current pair the way FindItemFileName does.
    const CurrentPair current{"Rings", "Gold"};
    // Only the file name has to agree: x\y\band.jpg finds sub\band.jpg. The line feed is taken off
    // the label but the carriage return stays.
    EXPECT_EQ(FindItemLabel(lines, current, "", "", "x\\y\\band.jpg"), "Band\r");
    // An item with an empty label gives an empty text, not its file name.
    EXPECT_EQ(FindItemLabel(lines, current, "Rings", "Gold", "pin.jpg"), "");
    EXPECT_EQ(FindItemLabel(lines, current, "Pins", "Gold", "pin.jpg"), "");
}

TEST(ViewerDocumentCategories, TemplateListsEachCategorysNames)
{
    EXPECT_EQ(DocumentCategoryTemplate().size(), 45u);
    // One table for all checks up to the merge, so names added on the way stay in it.
    CCatSubInfo table(DocumentCategoryTemplate());
    // Selecting a category restarts its list; names then come one by one until an empty one marks
    // the end. An unknown category gives an empty list.
    auto listOf = [](CCatSubInfo& t, const wxString& category) {
        StringList out;
        t.SelectCategory(category);
        for (wxString name = t.GetNextSubCategory(); !name.empty(); name = t.GetNextSubCategory())
            out.push_back(name);
        return out;
    };
    auto list = [&](const wxString& category) { return listOf(table, category); };
    EXPECT_EQ(list("General Tax Records"), (StringList{"1040 s", "1032 s", "Tax Returns", "Itemized Items",
                                                       "YTD Statements", "Dividend Statements"}));
    EXPECT_EQ(list("General Documents and Papers"), StringList{"Personal Documents"});
    for (const char* nothing : {"general tax records", "General Tax Records ", "Jewelry"})
        EXPECT_TRUE(list(nothing).empty()) << nothing;

    // The result is 1 when the category is new to the table and 0 when it was there already.
    EXPECT_EQ(table.AddSubCategory("J", "R"), 1);
    EXPECT_EQ(table.AddSubCategory("J", "W"), 0);
    EXPECT_EQ(table.AddSubCategory("J", "C"), 0);
    // A later name goes in directly behind the first: R, then R W, then R C W. For the same reason
    // X lands second among the insurance names below.
    EXPECT_EQ(list("J"), (StringList{"R", "C", "W"}));
    table.AddSubCategory("Insurance Documents", "X");
    EXPECT_EQ(list("Insurance Documents"),
              (StringList{"Insurance Bills", "X", "Insurance Claims", "Doctors Receipts and Bills",
                          "Perscriptions Documents"}));
    // A pair with an empty name ends the merge.
    CCatSubInfo merged(DocumentCategoryTemplate());
    // The three lists are read in step: K with One is added, K with the empty name stops the
    // merge, and L with Two is never reached.
    AddFolderPairs(merged, {"K", "K", "L"}, {"One", "", "Two"});
    EXPECT_EQ(listOf(merged, "K"), StringList{"One"});
    EXPECT_TRUE(listOf(merged, "L").empty());
}

namespace {

// What a tree would hear while a copy is read.
struct Heard : catalog::CatalogObserver
{
    // Category, subcategory and node text joined by slashes, with the flag that tells whether the
    // category was known before this item.
    std::vector<std::pair<wxString, bool>> added;
    int replaced = 0;
    void ItemAdded(int, const catalog::AddedItem& item) override
    {
        added.emplace_back(item.category + "/" + item.subcategory + "/" + item.nodeText, item.knownCategory);
    }
    void CatalogReplaced() override { ++replaced; }
};

}  // namespace

TEST(ViewerItemLookup, ReadingACopyTellsTheTreeEachItem)
{
    Read read;
    Heard heard;
    // Must be in place before the read, or the items would go unheard. Declared after the catalog
    // and the observer, it is destroyed before both.
    catalog::ObserverScope scope(read.catalog, heard);
    read.Bytes(Copy({"Rings\tGold\tData\\a.jpg\tk\td\tBand", "Rings\tSilver\t",
                     "Pins\tGold\tData\\b.jpg\t\t\t", "\tGold\tData\\c.jpg\t\t\t", "CODE:12398"}));
    // The reset and the read together report one replacement, not two.
    EXPECT_EQ(heard.replaced, 1);
    // Band is the label; b.jpg has none and shows its file name without "Data\". The second Rings
    // item finds its category known, and having no path it gets an empty node text. The line with
    // an empty category is not reported.
    const std::vector<std::pair<wxString, bool>> expected = {
        {"Rings/Gold/Band", false}, {"Rings/Silver/", true}, {"Pins/Gold/b.jpg", false}};
    EXPECT_EQ(heard.added, expected);
}
