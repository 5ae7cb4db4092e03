// Removing the items a list names in one pass, and the marked-item set,
// checked against the one-at-a-time answers on random catalogs full of odd
// lines: duplicates of one path, labels equal to another item's path or
// inside another label, sub-category names inside paths, short lines, and
// lists written behind the catalog's back.
#include "catalog/Catalog.h"
#include "catalog/ItemRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace catalog;

namespace {

// Writes both kinds of notice into one list, so comparing two lists also compares the order in
// which removals and state changes were told.
struct Told : CatalogObserver
{
    std::vector<std::string> told;
    void ItemRemoved(int line, const wxString& removed) override
    {
        told.push_back("removed " + std::to_string(line) + " " + removed.ToStdString());
    }
    void UnsavedStateChanged(bool unsaved) override { told.push_back(unsaved ? "unsaved" : "saved"); }
};

// Names that begin or end one another ("Cat" in "Cat A", "b 1" in "Sub 1") catch a search that
// matches only part of a field.
const char* const kCategories[] = {"C", "Cat", "Cat A", "A"};
const char* const kSubcategories[] = {"S", "Sub", "Sub 1", "b 1"};
// "/p/a.jp" begins "/p/a.jpg", which in turn ends "/q/p/a.jpg", so a search by part of a path can
// hit several items.
const char* const kPaths[] = {"/p/a.jpg", "/p/a.jp", "/q/p/a.jpg", "C:\\x\\b.jpg", "/p/Sub/c.jpg", "rel/d.jpg",
                              "/p/Ring.jpg"};
// The empty label stands twice to be drawn more often, in two of nine picks.
const char* const kLabels[] = {"", "", "Ring", "Rin", "Ring 2", "/p/a.jpg", "Sub", "C:\\x\\b.jpg", "a.jpg"};
// The text with TABs tests that a category and sub-category inside a description are not taken for
// the line's own; BuildRecordLine keeps such TABs from adding fields.
const char* const kTexts[] = {"", "Ring", "Sub 1", "Cat\tSub\t", "/p/a.jpg"};

template<class T, std::size_t N>
wxString Pick(std::mt19937& random, const T (&from)[N])
{
    // The distribution includes both its ends, hence N - 1 as the last index.
    return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// The same random lines and lists in both catalogs.
void Fill(std::mt19937& random, Catalog& a, Catalog& b)
{
    const int lines = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < lines; ++i) {
        wxString line;
        // About one line in twelve has only two or three fields and no line end.
        if (random() % 12 == 0) {
            // A short or odd line, as other code may have written it.
            line = Pick(random, kCategories) + "\t" + Pick(random, kSubcategories);
            if (random() % 2)
                line += "\t" + Pick(random, kPaths);
        } else {
            // C++ leaves the order of these picks to the compiler, so one seed can give other
            // lines in another build; both catalogs still agree, as the finished line is copied to
            // each.
            line = itemrec::BuildRecordLine(Pick(random, kCategories), Pick(random, kSubcategories),
                                            Pick(random, kPaths), Pick(random, kLabels), Pick(random, kTexts),
                                            Pick(random, kTexts));
            // Drops the closing line end, so that the label runs to the end of the text.
            if (random() % 10 == 0)
                line.RemoveLast();
        }
        a.m_itemRecords.push_back(line);
        b.m_itemRecords.push_back(line);
    }
    // The lists are drawn apart from the lines, so an entry may name no line, a line several
    // entries, or a label stand where the path belongs.
    for (StringList* list : {&a.m_markedItems, &a.m_missingItems, &a.m_errorItems}) {
        const int entries = std::uniform_int_distribution<int>(0, 25)(random);
        for (int i = 0; i < entries; ++i) {
            const wxString name = random() % 4 == 0 ? Pick(random, kLabels) : Pick(random, kPaths);
            list->push_back(itemrec::MakeTreeKey(Pick(random, kCategories), Pick(random, kSubcategories), name));
        }
    }
    b.m_markedItems = a.m_markedItems;
    b.m_missingItems = a.m_missingItems;
    b.m_errorItems = a.m_errorItems;
}

// What RemoveListedItems did before it worked in one pass.
int RemoveOneByOne(Catalog& catalog, StringList& list)
{
    // A copy is walked because RemoveItem also takes entries out of the catalog's lists, and list
    // may be one of those.
    const StringList entries = list;
    int removed = 0;
    for (const wxString& entry : entries)
        if (catalog.RemoveItem(catalog.FindListedItemLine(entry)))
            ++removed;
    // Entries that matched no line go too, as they do in RemoveListedItems.
    list.clear();
    return removed;
}

}  // namespace

TEST(LineGrams, EveryLineHoldingTheTextsIsACandidate)
{
    std::mt19937 random(7);
    // So few letters make short random texts turn up in the lines often; % 6 below leaves out the
    // string's closing null.
    const char letters[] = "ab\t/.c";
    for (int round = 0; round < 300; ++round) {
        StringList lines;
        const int count = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < count; ++i) {
            wxString line;
            for (int n = std::uniform_int_distribution<int>(0, 12)(random); n > 0; --n)
                line += letters[random() % 6];
            lines.push_back(line);
        }
        const itemrec::LineGrams grams(lines);
        for (int query = 0; query < 20; ++query) {
            wxString first, second;
            for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n)
                first += letters[random() % 6];
            for (int n = std::uniform_int_distribution<int>(0, 3)(random); n > 0; --n)
                second += letters[random() % 6];
            const auto some = grams.Candidates({first.ToStdWstring(), second.ToStdWstring()});
            // With both texts shorter than one gram there is nothing to look up, and no value
            // comes back, which is different from an empty list of candidates.
            if (first.length() < itemrec::LineGrams::kGram && second.length() < itemrec::LineGrams::kGram) {
                EXPECT_FALSE(some);
                continue;
            }
            // One text of at least kGram characters is enough for an answer.
            ASSERT_TRUE(some);
            // The binary search below depends on this order.
            EXPECT_TRUE(std::is_sorted(some->begin(), some->end()));
            for (size_t i = 0; i < lines.size(); ++i) {
                // Only this direction is checked: a candidate need not hold the texts, but a line
                // that holds both must not be left out.
                if (lines[i].Contains(first) && lines[i].Contains(second)) {
                    EXPECT_TRUE(std::binary_search(some->begin(), some->end(), unsigned(i)))
                        << "line " << i << " holds the texts";
                }
            }
        }
    }
}

TEST(ListedRemoval, RemovingAListAtOnceEqualsRemovingItsItemsOneByOne)
{
    std::mt19937 random(2024);
    int removedAll = 0, manyAtOnce = 0;
    for (int round = 0; round < 1500; ++round) {
        Catalog fast, plain;
        Fill(random, fast, plain);
        Told fastTold, plainTold;
        // Attached after Fill, and declared last so that the scopes end before the observers and
        // catalogs they refer to.
        ObserverScope fastScope(fast, fastTold), plainScope(plain, plainTold);
        // Each of the three lists gets 500 of the 1500 rounds.
        const int which = round % 3;
        StringList* fastLists[] = {&fast.m_markedItems, &fast.m_missingItems, &fast.m_errorItems};
        StringList* plainLists[] = {&plain.m_markedItems, &plain.m_missingItems, &plain.m_errorItems};
        const int removed = fast.RemoveListedItems(*fastLists[which]);
        ASSERT_EQ(removed, RemoveOneByOne(plain, *plainLists[which])) << "round " << round;
        removedAll += removed;
        // Counts the rounds in which at least three lines went.
        manyAtOnce += removed > 2;
        ASSERT_EQ(fast.m_itemRecords, plain.m_itemRecords) << "round " << round;
        // The lists not handed over are compared as well, because a removed line can take its
        // entries out of them.
        ASSERT_EQ(fast.m_markedItems, plain.m_markedItems) << "round " << round;
        ASSERT_EQ(fast.m_missingItems, plain.m_missingItems) << "round " << round;
        ASSERT_EQ(fast.m_errorItems, plain.m_errorItems) << "round " << round;
        // The line numbers must match too: the single pass has to report each line at the place it
        // would have held after the removals before it.
        ASSERT_EQ(fastTold.told, plainTold.told) << "round " << round;
        ASSERT_EQ(fast.m_bCatalogModified, plain.m_bCatalogModified) << "round " << round;
    }
    // The rounds reach the cases that matter: many lines go, often several at once.
    EXPECT_GT(removedAll, 1500);
    EXPECT_GT(manyAtOnce, 200);
}

TEST(ListedRemoval, EntriesOfOnePathRemoveEachOfItsLinesAndLeaveTheOthers)
{
    Catalog catalog;
    const wxString line = itemrec::BuildRecordLine("Rings", "Gold", "/p/ring.jpg", "Ring", "", "");
    const wxString other = itemrec::BuildRecordLine("Rings", "Gold", "/p/band.jpg", "", "", "");
    catalog.m_itemRecords = {line, other, line};
    const wxString key = itemrec::MakeTreeKey("Rings", "Gold", "/p/ring.jpg");
    // Three entries for two equal lines: the third finds nothing left, so the count is 2, yet the
    // list ends up empty.
    catalog.m_missingItems = {key, key, key};
    catalog.m_markedItems = {key, itemrec::MakeTreeKey("Rings", "Gold", "/p/band.jpg")};
    EXPECT_EQ(catalog.RemoveListedItems(catalog.m_missingItems), 2);
    EXPECT_EQ(catalog.m_itemRecords, StringList({other}));
    EXPECT_TRUE(catalog.m_missingItems.empty());
    // Each removed line took one entry of its key from the marked list.
    EXPECT_EQ(catalog.m_markedItems, StringList({itemrec::MakeTreeKey("Rings", "Gold", "/p/band.jpg")}));
}

TEST(MarkedItems, TheMarksFollowTheListAlsoWhenItIsWrittenBehindTheCatalog)
{
    Catalog catalog;
    const wxString a = itemrec::MakeTreeKey("C", "S", "/a.jpg"), b = itemrec::MakeTreeKey("C", "S", "/b.jpg");
    EXPECT_TRUE(catalog.SetItemMarked(a, true));
    // The result tells whether the list changed; a second mark adds no second entry.
    EXPECT_FALSE(catalog.SetItemMarked(a, true));
    EXPECT_TRUE(catalog.IsMarked(a));
    EXPECT_FALSE(catalog.IsMarked(b));
    // Written straight into the list, without a call that could tell the catalog; IsMarked has to
    // notice by itself.
    catalog.m_markedItems.push_back(b);
    EXPECT_TRUE(catalog.IsMarked(b));
    catalog.m_markedItems.clear();
    EXPECT_FALSE(catalog.IsMarked(a));
    // A mark remembered from before the clear would make this return false.
    EXPECT_TRUE(catalog.SetItemMarked(a, true));
    // A key listed twice stays marked until both entries went.
    catalog.m_markedItems.push_back(b);
    catalog.m_markedItems.push_back(b);
    // Takes out one entry only: the list goes from a, b, b to a, b, and with the next call to a.
    EXPECT_TRUE(catalog.SetItemMarked(b, false));
    EXPECT_TRUE(catalog.IsMarked(b));
    EXPECT_TRUE(catalog.SetItemMarked(b, false));
    EXPECT_FALSE(catalog.IsMarked(b));
    EXPECT_EQ(catalog.m_markedItems, StringList({a}));
    // Removing the marked items empties the list; the set follows.
    catalog.RemoveListedItems(catalog.m_markedItems);
    // This catalog has no lines, so no item was removed, but the list was emptied and the mark
    // went with it.
    EXPECT_FALSE(catalog.IsMarked(a));
    EXPECT_TRUE(catalog.SetItemMarked(a, true));
    EXPECT_EQ(catalog.m_markedItems, StringList({a}));
}
