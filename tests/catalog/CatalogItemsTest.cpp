// The catalog's item operations without a window: what each does to the
// record lines and the lists beside them, and what the observers hear.
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "catalog/ItemRecords.h"
#include "catalog/SettingsRecords.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <random>
#include <stdexcept>
#include <sys/time.h>
#include <utility>
#include <vector>

using namespace catalog;

namespace {

// Writes down what the observers are told, one text each.
struct Recorder : CatalogObserver
{
    // One text is kept for each notice, in the order heard, so a test that compares the whole list
    // checks the notices' order and number as well as their content, and a notice nobody expected
    // fails it too.
    std::vector<std::string> told;
    void ItemAdded(int line, const AddedItem& item) override
    {
        told.push_back("added " + std::to_string(line) + " " + item.nodeText.ToStdString());
    }
    void ItemRemoved(int line, const wxString&) override { told.push_back("removed " + std::to_string(line)); }
    void ItemMoved(int from, int to) override
    {
        told.push_back("moved " + std::to_string(from) + " " + std::to_string(to));
    }
    void ItemRenamed(int line, const wxString& oldPath) override
    {
        told.push_back("renamed " + std::to_string(line) + " " + oldPath.ToStdString());
    }
    void CatalogReplaced() override { told.push_back("replaced"); }
    void UnsavedStateChanged(bool unsaved) override { told.push_back(unsaved ? "unsaved" : "saved"); }
};

// Keeps a copy of the record lines through the notices alone, in a handle
// table as the tree keeps its nodes: slot i must always be line i.
struct Mirror : CatalogObserver
{
    // Must be above the highest line count a mirrored test reaches. The random test stops adding
    // at 40 lines, so 64 leaves room.
    static constexpr std::size_t kSlots = 64;
    std::array<wxString, kSlots> slots;
    // The number of slots in use. Slots from here on may still hold old texts and are not
    // compared.
    int count = 0;
    // Built anew for each call, so what it changes has to land in slots and count themselves;
    // nothing may be kept in the table object between two notices.
    itemrec::HandleTable<wxString, kSlots> Table() { return {slots, count, int(kSlots)}; }
    // Has to be set before the mirror is added as an observer, as the add and rename notices read
    // the record line through it.
    const Catalog* catalog = nullptr;

    void ItemAdded(int line, const AddedItem&) override
    {
        // An add goes at the end: with count lines held, the new one must be line count. Any other
        // number would mean the slots no longer match the lines.
        EXPECT_EQ(line, count);
        // The text is read back from the catalog, so the record line has to be in place before the
        // notice is sent.
        Table().Add(catalog->m_itemRecords[size_t(line)]);
    }
    void ItemRemoved(int line, const wxString& removed) override
    {
        // The notice carries the whole record line that went, which must be the text the slot
        // held. This is checked before the slot is given up, as the lines behind it move down one
        // afterwards.
        EXPECT_EQ(Table().Get(line), removed);
        Table().Remove(line);
    }
    // Here to is the line the item has after the move, not the line it was put behind: "moved 0 2"
    // on a, b, c leaves b, c, a.
    void ItemMoved(int from, int to) override { Table().Move(from, to); }
    // A rename is told after its move, so line is the new place. The move carried the old text
    // there, and this puts the rewritten record line over it.
    void ItemRenamed(int line, const wxString&) override { Table().Set(line, catalog->m_itemRecords[size_t(line)]); }
    void CatalogReplaced() override { count = 0; }

    void ExpectInStep() const
    {
        // The sizes are compared first and a difference ends the function, so the loop does not
        // read past the shorter side. It ends this helper alone: the calling test runs on unless
        // it asks for failures itself.
        ASSERT_EQ(size_t(count), catalog->m_itemRecords.size());
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(slots[size_t(i)], catalog->m_itemRecords[size_t(i)]) << "line " << i;
    }
};

// The content is plain text and not an image; the item checks in these tests turn on whether the
// file is there and on its date.
wxString MakePicture(const wxString& name)
{
    const wxString path = testenv::Root() + "/" + name;
    testenv::WriteFile(path, "picture");
    return path;
}

// Counts 400 days to a year, so the date is beyond the asked number of calendar years whatever the
// leap days: 2 gives 800 days, where two years have 731 at most. The file must exist, or utimes
// fails and the assertion reports it.
void SetFileYear(const wxString& path, int yearsAhead)
{
    struct timeval times[2];
    gettimeofday(&times[0], nullptr);
    // The cast comes first so that the product is worked out in time_t. In a 32-bit int it would
    // overflow from 63 years on.
    times[0].tv_sec += time_t(yearsAhead) * 400 * 24 * 3600;
    // utimes takes the access time and the modification time; both get the same future date.
    times[1] = times[0];
    ASSERT_EQ(utimes(path.fn_str(), times), 0);
}

// A picture whose file is there and one whose file is dated years ahead.
struct DatedPictures
{
    wxString present, future;
};

// The prefix keeps the files of different tests apart under the one root: "bulk" makes
// bulkpresent.jpg and bulkfuture.jpg, while a blank prefix makes present.jpg and future.jpg.
DatedPictures MakeDatedPictures(const wxString& prefix)
{
    DatedPictures pictures{MakePicture(prefix + "present.jpg"), MakePicture(prefix + "future.jpg")};
    SetFileYear(pictures.future, 2);
    return pictures;
}

}  // namespace

TEST(CatalogItems, AnItemWithoutCategorySubcategoryOrPathIsRefusedWhole)
{
    // Each row leaves out just one of the three required fields, so a check that is lost for one
    // of them shows up in its own row.
    const struct
    {
        const char *category, *subcategory, *path;
    } cases[] = {{"", "Gold", "/p/a.jpg"}, {"Rings", "", "/p/a.jpg"}, {"Rings", "Gold", ""}};
    for (const auto& c : cases) {
        Catalog catalog;
        Recorder recorder;
        catalog.AddObserver(&recorder);
        // The label, keywords and text are all given, which shows that they do not make up for a
        // missing required field.
        EXPECT_EQ(catalog.AddItem(c.category, c.subcategory, c.path, "L", "k", "d"), AddOutcome::Refused);
        EXPECT_TRUE(catalog.m_itemRecords.empty());
        EXPECT_TRUE(catalog.m_itemCategories.empty());
        EXPECT_TRUE(catalog.m_itemSubcategories.empty());
        // No notice at all, so a refused add does not even report the catalog as unsaved.
        EXPECT_TRUE(recorder.told.empty());
        EXPECT_EQ(catalog.m_bCatalogModified, 0);
    }
}

TEST(CatalogItems, AddedItemsGetTheirLineListsAndFileCheck)
{
    // Two files are made and the third path is left without one, which gives one item for each
    // file state checked below.
    const auto [present, future] = MakeDatedPictures("");
    const wxString missing = testenv::Root() + "/missing.jpg";
    const struct
    {
        wxString category, subcategory, path, label;
        // What observers should be given as the item's text: the label with its tab turned into a
        // space, or the path when the label is blank. A tab left in would split the record line
        // into one field too many.
        wxString nodeText;
        // Whether the category was held before this add. The first "Rings" is new, the second is
        // known, and "Chains" is new again although its sub-category "Gold" was seen before.
        bool knownCategory;
        itemrec::ItemFileState file;
    } cases[] = {
        {"Rings", "Gold", present, "", present, false, itemrec::ItemFileState::Present},
        {"Rings", "Silver", missing, "Ring\tB", "Ring B", true, itemrec::ItemFileState::Missing},
        {"Chains", "Gold", future, "", future, false, itemrec::ItemFileState::FutureDated},
    };
    Catalog catalog;
    std::vector<AddedItem> added;
    // Copies every AddedItem as it is told, so the items can be checked after all the adds are
    // done.
    struct Keep : CatalogObserver
    {
        std::vector<AddedItem>& items;
        explicit Keep(std::vector<AddedItem>& i) : items(i) {}
        void ItemAdded(int, const AddedItem& item) override { items.push_back(item); }
    } keep(added);
    catalog.AddObserver(&keep);
    for (const auto& c : cases)
        EXPECT_EQ(catalog.AddItem(c.category, c.subcategory, c.path, c.label, "keys", "text"), AddOutcome::Added);
    ASSERT_EQ(added.size(), std::size(cases));
    for (size_t i = 0; i < added.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(added[i].nodeText, c.nodeText) << i;
        EXPECT_EQ(added[i].fullPath, c.path) << i;
        EXPECT_EQ(added[i].knownCategory, c.knownCategory) << i;
        EXPECT_EQ(added[i].file, c.file) << i;
        // The record has the label last, though AddItem takes it before the keywords and the text.
        // The second row gives Rings, Silver, its path, keys, text and "Ring B", parted by tabs
        // and ended by a newline. A blank label stays blank in the record even though the node
        // text falls back to the path.
        EXPECT_EQ(catalog.m_itemRecords[i],
                  c.category + "\t" + c.subcategory + "\t" + c.path + "\tkeys\ttext\t" +
                      (c.label.empty() ? wxString() : c.nodeText) + "\n")
            << i;
    }
    // One entry for each record line, repeats included, so index i in both lists speaks of line i.
    EXPECT_EQ(catalog.m_itemCategories, (StringList{"Rings", "Rings", "Chains"}));
    EXPECT_EQ(catalog.m_itemSubcategories, (StringList{"Gold", "Silver", "Gold"}));
    // An entry is category, sub-category and path joined by tabs, without the label. The missing
    // file and the future-dated one go to separate lists, and the item that is present goes to
    // neither.
    EXPECT_EQ(catalog.m_missingItems, (StringList{"Rings\tSilver\t" + missing}));
    EXPECT_EQ(catalog.m_errorItems, (StringList{"Chains\tGold\t" + future}));
    EXPECT_EQ(catalog.m_bCatalogModified, 1);
    catalog.RemoveObserver(&keep);
}

TEST(CatalogItems, ExteriorHookHearsThePathAndForANewCategoryTheLabel)
{
    Catalog catalog;
    std::vector<wxString> heard;
    AddItemOptions options;
    // Takes the hook's three arguments down in one text, so both the order of the calls and what
    // the third argument was can be compared.
    options.exterior = [&](const wxString& c, const wxString& s, const wxString& p) {
        heard.push_back(c + "|" + s + "|" + p);
    };
    catalog.AddItem("House", "Exterior", "/p/front.jpg", "Front", "", "", options);
    catalog.AddItem("House", "Exterior", "/p/back.jpg", "Back", "", "", options);
    // The first add finds no "House" and calls the hook twice, path before label. The second finds
    // the category held and calls it with the path alone, so "Back" is not heard.
    EXPECT_EQ(heard, (std::vector<wxString>{"House|Exterior|/p/front.jpg", "House|Exterior|Front",
                                            "House|Exterior|/p/back.jpg"}));
}

TEST(CatalogItems, AMergeLeavesOutLinesHeldAlreadyWithOrWithoutTheBulkIndex)
{
    for (const bool bulk : {false, true}) {
        Catalog catalog;
        catalog.AddItem("Rings", "Gold", "/p/a.jpg", "A", "k", "d");
        // Set after the first add, which has to be in the catalog as the line the merge compares
        // with.
        catalog.m_bMergeLoad = 1;
        // Begun when a line is held already, so the bulk round must also recognise a line that was
        // there before the bulk adding started.
        if (bulk)
            catalog.BeginBulkAdd();
        Recorder recorder;
        catalog.AddObserver(&recorder);
        // Every field equals the held line's, and the outcome is Duplicate rather than Refused, so
        // a caller can tell the two apart.
        EXPECT_EQ(catalog.AddItem("Rings", "Gold", "/p/a.jpg", "A", "k", "d"), AddOutcome::Duplicate) << bulk;
        EXPECT_EQ(catalog.AddItem("Rings", "Gold", "/p/b.jpg", "B", "k", "d"), AddOutcome::Added) << bulk;
        // A new category is never a duplicate.
        EXPECT_EQ(catalog.AddItem("Chains", "Gold", "/p/a.jpg", "A", "k", "d"), AddOutcome::Added) << bulk;
        if (bulk)
            catalog.EndBulkAdd();
        EXPECT_EQ(catalog.m_itemRecords.size(), 3u) << bulk;
        EXPECT_EQ(recorder.told, (std::vector<std::string>{"added 1 B", "added 2 A"})) << bulk;
        catalog.RemoveObserver(&recorder);
    }
}

TEST(CatalogItems, BulkAddingGivesWhatAddingOneByOneGives)
{
    // A fixed seed gives the same items in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const char* categories[] = {"Rings", "Chains", "Pearls"};
    const char* subs[] = {"Gold", "Silver"};
    Catalog plain, bulk;
    bulk.BeginBulkAdd();
    // Sixty adds draw from 20 paths and 10 labels, so paths and labels come back often, within a
    // folder and across folders. Repeats are where a look-up by index could give another item than
    // a search through the lines.
    for (int i = 0; i < 60; ++i) {
        const wxString category = categories[random() % 3], sub = subs[random() % 2];
        const wxString path = wxString::Format("C:\\p\\%d.jpg", int(random() % 20));
        const wxString label = random() % 2 ? wxString::Format("L%d", int(random() % 10)) : wxString();
        EXPECT_EQ(plain.AddItem(category, sub, path, label, "", ""), bulk.AddItem(category, sub, path, label, "", ""));
        // Asked after every add while the bulk adding is still open, so whatever the bulk catalog
        // looks things up in has to keep up with each new line, with a blank label as well.
        EXPECT_EQ(plain.ItemFullPath(category, sub, label), bulk.ItemFullPath(category, sub, label));
    }
    bulk.EndBulkAdd();
    EXPECT_EQ(plain.m_itemRecords, bulk.m_itemRecords);
    EXPECT_EQ(plain.m_missingItems, bulk.m_missingItems);
    EXPECT_EQ(plain.m_itemCategories, bulk.m_itemCategories);
}

TEST(CatalogItems, MissingAndErrorEntriesAddedInBulkAreFoundAsAddedOneByOne)
{
    // A catalog before (its lists counted), then another of lists as long
    // and ending alike, added plainly or in bulk: removing items finds the
    // same entries either way, and a catalog whose entries only change
    // their order too.
    const auto [present, future] = MakeDatedPictures("bulk");
    const wxString gone = testenv::Root() + "/bulkgone";
    struct Item
    {
        const char *category, *subcategory;
        wxString path;
    };
    // Leaves two missing entries, Rings 1 and Chains 2, and one error entry. Every list in nexts
    // gives the same two lengths.
    const std::vector<Item> before = {{"Rings", "Gold", gone + "1.jpg"},
                                      {"Rings", "Gold", future},
                                      {"Chains", "Gold", gone + "2.jpg"}};
    // The first case changes one missing entry but keeps the last; the second swaps the two
    // missing entries; the third has one missing entry twice. Length and last entry alone cannot
    // tell the first case from the catalog before.
    const std::vector<std::vector<Item>> nexts = {
        {{"Pearls", "White", gone + "3.jpg"}, {"Rings", "Gold", future}, {"Chains", "Gold", gone + "2.jpg"}},
        {{"Chains", "Gold", gone + "2.jpg"}, {"Rings", "Gold", future}, {"Rings", "Gold", gone + "1.jpg"}},
        {{"Rings", "Gold", gone + "1.jpg"}, {"Rings", "Gold", gone + "1.jpg"}, {"Rings", "Gold", future}},
    };
    for (size_t n = 0; n < nexts.size(); ++n) {
        std::vector<StringList> lists;
        for (const bool bulk : {false, true}) {
            Catalog catalog;
            for (const Item& item : before)
                catalog.AddItem(item.category, item.subcategory, item.path, "", "", "");
            // A removal asks the lists: their counts are made for the catalog before.
            catalog.AddItem("Rings", "Gold", present, "", "", "");
            ASSERT_TRUE(catalog.RemoveItem(int(before.size())));
            // The same Catalog object is filled again, so anything it still kept about the lists
            // before would show in the removals below.
            catalog.ClearItems();
            if (bulk)
                catalog.BeginBulkAdd();
            for (const Item& item : nexts[n])
                catalog.AddItem(item.category, item.subcategory, item.path, "", "", "");
            if (bulk)
                catalog.EndBulkAdd();
            StringList seen = catalog.m_missingItems;
            // The bar parts the missing entries from the error entries, so an entry that ended up
            // in the wrong list makes the texts differ.
            seen.push_back("|");
            seen.insert(seen.end(), catalog.m_errorItems.begin(), catalog.m_errorItems.end());
            for (int line = int(nexts[n].size()); line-- > 0;) {
                EXPECT_TRUE(catalog.RemoveItem(0)) << n << " " << bulk;
                seen.push_back("after " + std::to_string(line));
                seen.insert(seen.end(), catalog.m_missingItems.begin(), catalog.m_missingItems.end());
                seen.push_back("|");
                seen.insert(seen.end(), catalog.m_errorItems.begin(), catalog.m_errorItems.end());
            }
            // With all items gone no entry may stay behind, also where two items had the same one.
            EXPECT_TRUE(catalog.m_missingItems.empty()) << n << " " << bulk;
            EXPECT_TRUE(catalog.m_errorItems.empty()) << n << " " << bulk;
            lists.push_back(seen);
        }
        // Index 0 is the catalog filled plainly and index 1 the one filled in bulk. All states on
        // the way are compared, not just the last.
        EXPECT_EQ(lists[0], lists[1]) << n;
    }
}

TEST(CatalogItems, EveryObserverHearsAnAddAlsoWhenOneLeavesWhileTold)
{
    // Few observers and many: those there when the add began are all told,
    // also the ones an observer removes meanwhile; the next add is told to
    // those still there.
    struct Leaver : CatalogObserver
    {
        // Needed because the observer removes others, or itself, from inside the notice.
        Catalog* catalog = nullptr;
        std::vector<CatalogObserver*> leaving;
        std::vector<wxString> heard;
        void ItemAdded(int line, const AddedItem& item) override
        {
            heard.push_back(wxString::Format("%d ", line) + item.nodeText);
            for (CatalogObserver* observer : leaving)
                catalog->RemoveObserver(observer);
            // Emptied so that the removing happens during the first add alone; the second add then
            // shows who is still registered.
            leaving.clear();
        }
    };
    // With one observer, first and last are the same, so it asks for its own removal twice in one
    // notice. With two, both leave and the second add is heard by nobody.
    for (const size_t count : {1u, 2u, 3u, 4u, 5u, 6u, 9u}) {
        Catalog catalog;
        // Made at full size at once, because the catalog is given the elements' addresses and a
        // growing vector would move them.
        std::vector<Leaver> observers(count);
        for (Leaver& observer : observers) {
            observer.catalog = &catalog;
            catalog.AddObserver(&observer);
        }
        // The first removes itself and the last one.
        observers.front().leaving = {&observers.front(), &observers.back()};
        ASSERT_EQ(catalog.AddItem("Rings", "Gold", "/p/a.jpg", "A", "k", "d"), AddOutcome::Added);
        ASSERT_EQ(catalog.AddItem("Rings", "Gold", "/p/b.jpg", "B", "k", "d"), AddOutcome::Added);
        for (size_t i = 0; i < count; ++i) {
            // With four observers, 1 and 2 hear both adds, while 0 and 3 hear "0 A" alone. The
            // last one hears it although it was taken off during that same add.
            const bool stays = i != 0 && i + 1 != count;
            EXPECT_EQ(observers[i].heard, stays ? (std::vector<wxString>{"0 A", "1 B"}) : (std::vector<wxString>{"0 A"}))
                << count << " observers, observer " << i;
        }
        // Also called for those that left already: removing an observer that is not registered has
        // to be harmless.
        for (Leaver& observer : observers)
            catalog.RemoveObserver(&observer);
    }
}

TEST(CatalogItems, RecordsAreReadAndRewrittenByLine)
{
    Catalog catalog;
    catalog.AddItem("Rings", "Gold", "/p/a.jpg", "A", "k", "d");
    // The fields come in the order of the record line: category, sub-category, path, keywords,
    // text, label, and without the line end.
    EXPECT_EQ(catalog.ItemRecord(0), (std::array<wxString, 6>{"Rings", "Gold", "/p/a.jpg", "k", "d", "A"}));
    // One line is held, so 1 is just past the end. A line out of range gives six empty fields and
    // no error, which a caller has to tell from a real record by itself.
    EXPECT_EQ(catalog.ItemRecord(1), (std::array<wxString, 6>{}));
    EXPECT_EQ(catalog.ItemRecord(-1), (std::array<wxString, 6>{}));
    // The line is found by category, sub-category and path together, and its number is returned.
    // The label, keywords and text are what gets replaced, given in the order AddItem takes them.
    EXPECT_EQ(catalog.SetItemRecord("Rings", "Gold", "/p/a.jpg", "New", "k2", "d2"), 0);
    EXPECT_EQ(catalog.ItemRecord(0), (std::array<wxString, 6>{"Rings", "Gold", "/p/a.jpg", "k2", "d2", "New"}));
    EXPECT_EQ(catalog.SetItemRecord("Rings", "Gold", "/p/none.jpg", "X", "", ""), -1);
    EXPECT_EQ(catalog.SetItemRecord("", "Gold", "/p/a.jpg", "X", "", ""), -1);
    // A path not held and a blank category both gave -1, and neither added a line: setting a
    // record does not fall back to adding one.
    EXPECT_EQ(catalog.m_itemRecords.size(), 1u);
}

TEST(CatalogItems, ARemovedItemTakesItsMarkAndListEntriesAlong)
{
    Catalog catalog;
    // Nothing is made at these paths, so both items also get an entry in the missing list.
    catalog.AddItem("Rings", "Gold", "/nowhere/a.jpg", "", "", "");
    catalog.AddItem("Rings", "Gold", "/nowhere/b.jpg", "", "", "");
    // Marks and missing entries use the same key of category, sub-category and path, so one text
    // serves to check both lists.
    const wxString a = "Rings\tGold\t/nowhere/a.jpg", b = "Rings\tGold\t/nowhere/b.jpg";
    EXPECT_TRUE(catalog.SetItemMarked(a, true));
    EXPECT_TRUE(catalog.SetItemMarked(b, true));
    EXPECT_EQ(catalog.m_missingItems, (StringList{a, b}));
    // The adds left the catalog modified. Without this the removal would change nothing about that
    // state and "unsaved" would not be heard.
    catalog.MarkUnchanged();
    Recorder recorder;
    catalog.AddObserver(&recorder);
    EXPECT_TRUE(catalog.RemoveItem(0));
    // After the first removal one line is left, so 1 is now out of range although it was a line a
    // moment ago.
    EXPECT_FALSE(catalog.RemoveItem(1));
    EXPECT_FALSE(catalog.RemoveItem(-1));
    EXPECT_EQ(catalog.m_markedItems, (StringList{b}));
    EXPECT_EQ(catalog.m_missingItems, (StringList{b}));
    // The unsaved state is told before the removal itself, and the two failed calls add nothing.
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"unsaved", "removed 0"}));
    catalog.RemoveObserver(&recorder);
}

TEST(CatalogItems, MarkingATable)
{
    Catalog catalog;
    // The rows build on each other: changed is what the call must return, and marked is the number
    // of marks held after it. Marking a marked key or unmarking an unmarked one returns false and
    // leaves the count.
    const struct
    {
        const char* key;
        bool mark;
        bool changed;
        size_t marked;
    } steps[] = {
        {"R\tG\t/a.jpg", true, true, 1},  {"R\tG\t/a.jpg", true, false, 1}, {"R\tG\t/b.jpg", true, true, 2},
        {"R\tG\t/a.jpg", false, true, 1}, {"R\tG\t/a.jpg", false, false, 1}, {"", true, false, 1},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(catalog.SetItemMarked(s.key, s.mark), s.changed) << s.key << s.mark;
        EXPECT_EQ(catalog.m_markedItems.size(), s.marked) << s.key << s.mark;
        // The blank key is left out because its marking was turned down, so s.mark does not tell
        // its state.
        if (*s.key) {
            EXPECT_EQ(catalog.IsMarked(s.key), s.mark) << s.key;
        }
    }
}

TEST(CatalogItems, ListedItemsAreFoundByFullPathWhetherLabelledOrNot)
{
    Catalog catalog;
    catalog.AddItem("Rings", "Gold", "C:\\p\\a.jpg", "Ring A", "", "");
    catalog.AddItem("Rings", "Gold", "C:\\p\\b.jpg", "", "", "");
    catalog.AddItem("Rings", "Silver", "C:\\p\\a.jpg", "", "", "");
    catalog.AddItem("Chains", "Gold", "C:\\p\\c.jpg", "Chain", "", "");
    const struct
    {
        const char* key;
        int line;
    } cases[] = {
        {"Rings\tGold\tC:\\p\\a.jpg", 0},   {"Rings\tGold\tC:\\p\\b.jpg", 1}, {"Rings\tSilver\tC:\\p\\a.jpg", 2},
        {"Chains\tGold\tC:\\p\\c.jpg", 3},  {"Chains\tGold\tC:\\p\\a.jpg", -1}, {"Rings\tGold\t", -1},
        {"Pearls\tGold\tC:\\p\\a.jpg", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog.FindListedItemLine(c.key), c.line) << c.key;

    // Every entry named goes, those whose item is gone are passed over.
    StringList list = {"Rings\tSilver\tC:\\p\\a.jpg", "Pearls\tGold\tC:\\p\\x.jpg", "Rings\tGold\tC:\\p\\a.jpg"};
    Mirror mirror;
    mirror.catalog = &catalog;
    // The mirror was not there for the adds above, so it is filled by hand before it starts to
    // listen. Otherwise the first removal would find its slots empty.
    for (const wxString& line : catalog.m_itemRecords)
        mirror.Table().Add(line);
    catalog.AddObserver(&mirror);
    // Counts the items removed, not the entries given: of three entries the Pearls one has no
    // item, so the result is 2. The list is emptied all the same.
    EXPECT_EQ(catalog.RemoveListedItems(list), 2);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(catalog.m_itemRecords,
              (StringList{"Rings\tGold\tC:\\p\\b.jpg\t\t\t\n", "Chains\tGold\tC:\\p\\c.jpg\t\t\tChain\n"}));
    mirror.ExpectInStep();
    catalog.RemoveObserver(&mirror);
}

TEST(CatalogItems, RemovingACategoryNameKeepsTheListsParallel)
{
    Catalog catalog;
    // The lists are filled directly, without items, so this tests the two lists alone. The entries
    // at 0 and 2 go from both, taking "Gold" and "Silver" and leaving "Tin" beside "Chains".
    catalog.m_itemCategories = {"Rings", "Chains", "Rings"};
    catalog.m_itemSubcategories = {"Gold", "Tin", "Silver"};
    catalog.RemoveCategoryName("Rings");
    EXPECT_EQ(catalog.m_itemCategories, (StringList{"Chains"}));
    EXPECT_EQ(catalog.m_itemSubcategories, (StringList{"Tin"}));
    // Lists out of step: only the categories lose the name.
    catalog.m_itemCategories = {"Rings", "Chains"};
    // Two categories against one sub-category: the index no longer pairs them, so nothing may be
    // taken from the shorter list.
    catalog.m_itemSubcategories = {"Gold"};
    catalog.RemoveCategoryName("Rings");
    EXPECT_EQ(catalog.m_itemCategories, (StringList{"Chains"}));
    EXPECT_EQ(catalog.m_itemSubcategories, (StringList{"Gold"}));
}

TEST(CatalogItems, MovingAnItemAfterAnother)
{
    Catalog catalog;
    for (const char* name : {"a", "b", "c"})
        catalog.AddItem("Rings", "Gold", wxString("C:\\p\\") + name + ".jpg", "", "", "");
    // Clears the modified state left by the adds, so that the move is heard to set it.
    catalog.MarkUnchanged();
    Recorder recorder;
    catalog.AddObserver(&recorder);
    EXPECT_EQ(catalog.MoveItemAfter("Rings\tGold", "a.jpg", "c.jpg"), 2);
    EXPECT_EQ(catalog.ItemRecord(2)[2], "C:\\p\\a.jpg");
    EXPECT_EQ(catalog.ItemRecord(0)[2], "C:\\p\\b.jpg");
    EXPECT_EQ(catalog.MoveItemAfter("Rings\tGold", "x.jpg", "c.jpg"), -1);
    EXPECT_EQ(catalog.MoveItemAfter("Chains\tGold", "a.jpg", "c.jpg"), -1);
    // The unknown file and the unknown category each gave -1 and told nothing, so a failed move
    // leaves no trace for the observers.
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"unsaved", "moved 0 2"}));
    catalog.RemoveObserver(&recorder);
}

TEST(CatalogItems, ARenamedItemGoesLastWithItsTextsListsAndRecords)
{
    Catalog catalog;
    catalog.AddItem("Rings", "Gold", "C:\\p\\a.jpg", "Ring A", "shiny", "A ring");
    catalog.AddItem("Rings", "Gold", "C:\\p\\b.jpg", "", "", "");
    // A settings record starts with category, sub-category and path run together without tabs,
    // unlike an item key. The rename has to build this form from the old path to find the record.
    catalog.m_settingsRecords.push_back("RingsGoldC:\\p\\a.jpg\tRE\tItemPrice\t$5");
    Recorder recorder;
    catalog.AddObserver(&recorder);
    EXPECT_EQ(catalog.RenameItemPath("Rings", "Gold", "Ring A", "C:\\p\\a.jpg", "C:\\p\\Gold1.jpg"), 1);
    EXPECT_EQ(catalog.m_itemRecords[1], "Rings\tGold\tC:\\p\\Gold1.jpg\tshiny\tA ring\tRing A\n");
    EXPECT_EQ(catalog.m_settingsRecords.Lines(), (StringList{"RingsGoldC:\\p\\Gold1.jpg\tRE\tItemPrice\t$5"}));
    // Told as a move and then as a rename on the new line, with the old path handed over, as the
    // record line has only the new one by then. No "unsaved" comes first, since the adds had set
    // that state.
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"moved 0 1", "renamed 1 C:\\p\\a.jpg"}));
    EXPECT_EQ(catalog.RenameItemPath("Rings", "Gold", "", "C:\\p\\none.jpg", "C:\\p\\x.jpg"), -1);
    catalog.RemoveObserver(&recorder);
}

TEST(CatalogItems, ReorderingAddsEveryLineAgainInTheNewOrder)
{
    // Gives lines b, c, a: the two Rings items stand apart and in reverse order, so both grouping
    // by category and sorting within a sub-category have something to change.
    const auto build = [](Catalog& catalog) {
        catalog.AddItem("Rings", "Gold", "C:\\p\\b.jpg", "B", "", "");
        catalog.AddItem("Chains", "Tin", "C:\\p\\c.jpg", "", "", "");
        catalog.AddItem("Rings", "Gold", "C:\\p\\a.jpg", "A", "", "");
        catalog.SetItemMarked("Rings\tGold\tC:\\p\\a.jpg", true);
    };
    {
        Catalog catalog;
        build(catalog);
        Recorder recorder;
        catalog.AddObserver(&recorder);
        catalog.ReorderCategories({"Chains", "Rings"});
        EXPECT_EQ(catalog.m_itemCategories, (StringList{"Chains", "Rings", "Rings"}));
        EXPECT_EQ(catalog.ItemRecord(0)[0], "Chains");
        // Items of one category keep their order among themselves: B was added before A and stays
        // before it. Ordering the categories does not sort the items.
        EXPECT_EQ(catalog.ItemRecord(1)[5], "B");
        EXPECT_EQ(catalog.ItemRecord(2)[5], "A");
        // Marks do not survive a new order; the tree shows none either.
        EXPECT_TRUE(catalog.m_markedItems.empty());
        ASSERT_FALSE(recorder.told.empty());
        EXPECT_EQ(recorder.told.front(), "replaced");
        catalog.RemoveObserver(&recorder);
    }
    {
        Catalog catalog;
        build(catalog);
        catalog.SortSubcategory("Rings", "Gold");
        StringList paths;
        for (size_t i = 0; i < catalog.m_itemRecords.size(); ++i)
            paths.push_back(catalog.ItemRecord(int(i))[2]);
        // Catches a line lost or doubled by the sorting, which the comparison of two places below
        // would not see.
        EXPECT_EQ(paths.size(), 3u);
        // The sub-category's items come in sorted order.
        const auto a = std::find(paths.begin(), paths.end(), "C:\\p\\a.jpg");
        const auto b = std::find(paths.begin(), paths.end(), "C:\\p\\b.jpg");
        // Only the order of the two is checked, not where the Chains item ends up. If a.jpg were
        // gone, its search would give the end and this would fail.
        EXPECT_LT(a, b);
    }
}

TEST(CatalogItems, FolderItemsTakenOutAndAddedAgainKeepTheMirrorInStep)
{
    Catalog catalog;
    Mirror mirror;
    mirror.catalog = &catalog;
    // Added while the catalog is empty, so the mirror needs no filling by hand and hears every
    // line.
    catalog.AddObserver(&mirror);
    catalog.AddItem("Rings", "Gold", "C:\\p\\a.jpg", "A", "", "");
    catalog.AddItem("Rings", "Silver", "C:\\p\\b.jpg", "", "", "");
    catalog.AddItem("Chains", "Tin", "C:\\p\\c.jpg", "", "", "");
    catalog.AddItem("Rings", "Gold", "C:\\p\\d.jpg", "D", "", "");
    const StringList taken = catalog.TakeFolderItems("Rings", {"Silver", "Gold"});
    EXPECT_EQ(taken.size(), 3u);
    mirror.ExpectInStep();
    catalog.AddItemLines(taken);
    mirror.ExpectInStep();
    // Added again behind the Chains item, the taken lines get 1, 2 and 3 in the order they were
    // taken.
    EXPECT_EQ(catalog.ItemRecord(1)[2], "C:\\p\\b.jpg");
    EXPECT_EQ(catalog.ItemRecord(2)[5], "A");
    EXPECT_EQ(catalog.ItemRecord(3)[5], "D");
    catalog.RemoveObserver(&mirror);
}

TEST(CatalogItems, TheHandleTableFollowsTheLinesThroughEveryChange)
{
    std::mt19937 random(11);
    Catalog catalog;
    Mirror mirror;
    mirror.catalog = &catalog;
    catalog.AddObserver(&mirror);
    const char* subs[] = {"Gold", "Silver"};
    for (int step = 0; step < 300; ++step) {
        const int lines = int(catalog.m_itemRecords.size());
        const wxString sub = subs[random() % 2];
        // Below four lines a step can do nothing but add, so the remainders by lines further down
        // are not taken by zero.
        switch (lines < 4 ? 0 : random() % 6) {
        case 0:
            // At 40 lines an add step does nothing, which keeps the mirror within its 64 slots.
            // The other steps add no more lines than they took.
            if (lines < 40)
                catalog.AddItem("Rings", sub, wxString::Format("C:\\p\\%d.jpg", step), "", "", "");
            break;
        case 1:
            catalog.RemoveItem(int(random() % unsigned(lines)));
            break;
        case 2: {
            const auto moving = catalog.ItemRecord(int(random() % unsigned(lines)));
            const auto anchor = catalog.ItemRecord(int(random() % unsigned(lines)));
            // The call names one folder for both items, so a pair from different sub-categories is
            // passed over. The two draws may give the same line, so an item can also be asked to
            // go behind itself.
            if (moving[1] == anchor[1])
                catalog.MoveItemAfter("Rings\t" + moving[1], moving[2], anchor[2]);
            break;
        }
        case 3: {
            const auto item = catalog.ItemRecord(int(random() % unsigned(lines)));
            // The step number makes the new path one that no other item has, in a directory the
            // adds do not use.
            catalog.RenameItemPath(item[0], item[1], item[5], item[2], wxString::Format("C:\\q\\%d.jpg", step));
            break;
        }
        case 4: {
            // Takes every line of one sub-category and puts them back at the end, so many removals
            // and adds pass before the mirror is compared.
            const StringList taken = catalog.TakeFolderItems("Rings", {sub});
            catalog.AddItemLines(taken);
            break;
        }
        case 5: {
            StringList marked;
            // The three draws may hit the same line, so the list can name an item twice, and the
            // second entry then has no item left to find.
            for (int i = 0; i < 3; ++i) {
                const auto item = catalog.ItemRecord(int(random() % unsigned(lines)));
                marked.push_back(itemrec::MakeTreeKey(item[0], item[1], item[2]));
            }
            catalog.RemoveListedItems(marked);
            break;
        }
        }
        mirror.ExpectInStep();
        // The mirror's assertion ends its own function alone, so the test looks for failures here
        // and stops at the first bad step, with its number.
        if (testing::Test::HasFailure())
            FAIL() << "step " << step;
    }
    // Given the catalog's own lines. This covers a replacement with lines in it; the Clear below
    // covers one that leaves none.
    catalog.RebuildItems(catalog.m_itemRecords);
    mirror.ExpectInStep();
    catalog.Clear();
    mirror.ExpectInStep();
    catalog.RemoveObserver(&mirror);
}

TEST(CatalogItems, TheUnsavedStateIsToldOnlyWhenItChanges)
{
    Catalog catalog;
    Recorder recorder;
    catalog.AddObserver(&recorder);
    catalog.MarkModified();
    catalog.MarkModified();
    catalog.MarkUnchanged();
    catalog.MarkUnchanged();
    // Written straight into the field, so no call reports it. The first HasUnsavedChanges below
    // has to find the difference and tells "unsaved" itself; the second finds the state told
    // already.
    catalog.m_companyInfo[0] = "Changed";
    EXPECT_TRUE(catalog.HasUnsavedChanges());
    EXPECT_TRUE(catalog.HasUnsavedChanges());
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"unsaved", "saved", "unsaved"}));
    // An observer that went hears nothing more.
    catalog.RemoveObserver(&recorder);
    catalog.MarkUnchanged();
    // Marking unchanged would have told "saved", so a count still at 3 shows that the removal took
    // effect.
    EXPECT_EQ(recorder.told.size(), 3u);
}

// Marked unchanged while other work runs (the tree's layout after an open),
// the catalog compares with what it held then, and the work always ran once
// and was waited beside, also when it throws.
TEST(CatalogItems, MarkedUnchangedWhileOtherWorkRuns)
{
    Catalog catalog;
    Recorder recorder;
    catalog.AddObserver(&recorder);
    for (int i = 0; i < 300; ++i)
        catalog.AddItem("Rings", "Gold", wxString::Format("/p/a%03d.jpg", i), "", "", "");
    // The value is part of what the catalog is compared with later, so it is set before the
    // marking.
    SetRecordValue(catalog.m_settingsRecords, "RingsGold/p/a001.jpg", "ItemPrice", "$1");
    int ran = 0;
    catalog.MarkUnchangedWhile([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(catalog.m_bCatalogModified, 0);
    EXPECT_FALSE(catalog.HasUnsavedChanges());
    EXPECT_EQ(recorder.told.back(), "saved");

    SetRecordValue(catalog.m_settingsRecords, "RingsGold/p/a001.jpg", "ItemPrice", "$2");
    EXPECT_TRUE(catalog.HasUnsavedChanges());
    // Putting the old value back makes the catalog unchanged again: the contents are compared, and
    // it does not count that something was written in between.
    SetRecordValue(catalog.m_settingsRecords, "RingsGold/p/a001.jpg", "ItemPrice", "$1");
    EXPECT_FALSE(catalog.HasUnsavedChanges());
    // Overwrites the last line with the first, so the number of lines stays 300 and just a text
    // differs. A comparison of sizes would miss it.
    catalog.m_itemRecords.back() = catalog.m_itemRecords.front();
    EXPECT_TRUE(catalog.HasUnsavedChanges());

    // Work that throws leaves the catalog marked as it was.
    EXPECT_THROW(catalog.MarkUnchangedWhile([] { throw std::runtime_error("layout"); }), std::runtime_error);
    // Still modified from the overwritten line: the work that threw must not turn the present
    // contents into the ones compared with.
    EXPECT_EQ(catalog.m_bCatalogModified, 1);
    // Now the marking goes through, and the contents with the overwritten line become the ones to
    // compare with.
    catalog.MarkUnchangedWhile([] {});
    EXPECT_FALSE(catalog.HasUnsavedChanges());
    catalog.RemoveObserver(&recorder);
}

TEST(CatalogItems, ClearingTellsTheObserversTheCatalogWasReplaced)
{
    Catalog catalog;
    catalog.AddItem("Rings", "Gold", "C:\\p\\a.jpg", "", "", "");
    Recorder recorder;
    catalog.AddObserver(&recorder);
    catalog.AddObserver(&recorder);  // once only
    catalog.Clear();
    // The item that went is not told as removed on its own, and the observer added twice hears the
    // notice once.
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"replaced"}));
    EXPECT_TRUE(catalog.m_itemRecords.empty());
    catalog.RemoveObserver(&recorder);
}

// An open adds the lines it read into an empty catalog with their look-ups
// made ahead: every item is told and listed as when added one by one, also
// where a line goes in changed or not at all, after which the look-ups made
// ahead no longer hold.
TEST(CatalogItems, LinesPreparedAheadAddAsAddingOneByOne)
{
    // Keeps line number, node text and full path together, so a wrong look-up shows even when the
    // record lines come out equal.
    struct Told : CatalogObserver
    {
        std::vector<wxString> told;
        void ItemAdded(int line, const AddedItem& item) override
        {
            told.push_back(wxString::Format("%d|%s|%s", line, item.nodeText, item.fullPath));
        }
    };
    const StringList common = {
        "Rings\tGold\t/p/a.jpg\tk\td\tRing A",
        "Rings\tGold\t/p/b.jpg\tk\td\tRing",       // its label held by the line before
        "XRings\tGold\t/p/c.jpg\tk\td\tRing C",
        "Rings\tGold\t/p/d.jpg\tk\td\tRing C",     // found in the XRings line
        "Rings\tSilver\t/p/e.jpg\tk\td\tRing A",
        "Rings\tGold\trel.jpg\t\t\t",              // no label, a relative path
        "Rings\tGold\tC:\\p\\win.jpg\tk\td\t",     // a stored Windows path
        "Rings\tGold\t/p/g.jpg",
        "Rings\tGold\t/p/h.jpg\tRing H\td\tx",
        "Rings\tGold\t/p/i.jpg\tk\td\tRing H",     // its label an earlier keyword
    };
    const std::vector<StringList> odd = {
        {},
        {"\tGold\t/p/x.jpg\tk\td\tRing A"},        // refused: no category
        {"Rings\tGold\t/p/t.jpg\tk\td\tRing\tA"},  // a field after the label, left out
        {"Rings\tGold"},                           // refused: no path
        {"Rings\tGold\t/p/s.jpg\tk\td\tRing\rA"},  // a label cleaned: it holds "Ring A" then
    };
    for (size_t n = 0; n < odd.size(); ++n) {
        StringList read = odd[n];
        // The odd line goes in front, so that every common line is added after it and has to come
        // out right although the look-ups were made for lines as read.
        read.insert(read.end(), common.begin(), common.end());
        Catalog plain, ahead;
        Told toldPlain, toldAhead;
        plain.AddObserver(&toldPlain);
        ahead.AddObserver(&toldAhead);
        ahead.BeginBulkAdd();
        // Comes after the bulk adding has begun and before the first add. The lines are then added
        // in the order of this same list.
        ahead.PrepareItemLines(read);
        for (const wxString& line : read) {
            const auto f = SplitItemLine(line);
            // The label is field 5 of the line but goes in before keywords and text, fields 3 and
            // 4. Comparing the outcomes also covers the refused lines.
            EXPECT_EQ(plain.AddItem(f[0], f[1], f[2], f[5], f[3], f[4]), ahead.AddItem(f[0], f[1], f[2], f[5], f[3], f[4]))
                << line;
        }
        ahead.EndBulkAdd();
        EXPECT_EQ(toldAhead.told, toldPlain.told) << n;
        EXPECT_EQ(ahead.m_itemRecords, plain.m_itemRecords) << n;
        EXPECT_EQ(ahead.m_missingItems, plain.m_missingItems) << n;
        plain.RemoveObserver(&toldPlain);
        ahead.RemoveObserver(&toldAhead);
    }
}

// An open's item lines, as the file read gives them, become the record lines
// themselves (their texts taken, with room for the line end) when their
// fields go in unchanged; any other line is copied as before and left as
// it was read, and the catalog ends as when adding one by one.
TEST(CatalogItems, ReadLinesAreTakenOverWhenTheirFieldsGoInUnchanged)
{
    CatalogData file;
    file.items = {
        "Rings\tGold\t/p/a.jpg\tk\td\tRing A",
        "Rings\tGold\t/p/b.jpg\tk\td\tRing",
        "Rings\tGold\t/p/t.jpg\tk\td\tRing\tA",   // a field after the label, left out
        "\tGold\t/p/x.jpg\tk\td\tRing A",          // refused: no category
        "Rings\tGold\t/p/s.jpg\tk\td\tRing\rA",   // a label cleaned
        "Rings\tGold\t/p/u.jpg\tk\rk\td\t",        // keywords cleaned
        "Rings\tGold\t/p/v.jpg",                     // three fields: the line end is added
        "Rings\tSilver\trel.jpg\t\t\t",
        "Rings\tGold\t/p/w.jpg\tk\td\tRing A",
    };
    const std::vector<bool> taken = {true, true, false, false, false, false, false, true, true};
    // Each round has lines of its own read (a copy would not keep the room).
    const std::string bytes = WriteCatalog(file);
    // Kept untouched to the end of the test, where the merge is compared with it.
    const ReadResult read = ReadCatalog(bytes, ReadVariant::CatalogFile);
    ASSERT_EQ(read.data.items.size(), file.items.size());
    StringList lines = ReadCatalog(bytes, ReadVariant::CatalogFile).data.items;
    StringList again = ReadCatalog(bytes, ReadVariant::CatalogFile).data.items;
    for (size_t round = 0; round < 2; ++round) {
        Catalog plain, taking;
        if (round == 1) {
            taking.BeginBulkAdd();
            // Prepared from the list whose lines are then taken over one by one, so the look-ups
            // have to hold while those lines are being emptied.
            taking.PrepareItemLines(again);
        }
        StringList& from = round == 0 ? lines : again;
        std::vector<const wchar_t*> texts;
        for (size_t i = 0; i < from.size(); ++i) {
            const StringList before = from;
            // The address of the text is noted before the add, as a line that is taken over is
            // empty afterwards. It is used for comparing, not for reading.
            texts.push_back(from[i].wx_str());
            // Split off before the add, because the plain catalog still needs the fields once the
            // line may have been emptied.
            const auto f = SplitItemLine(from[i]);
            AddItemOptions options;
            options.readLine = &from[i];
            const AddOutcome outcome = taking.AddItem(f[0], f[1], f[2], f[5], f[3], f[4], options);
            EXPECT_EQ(plain.AddItem(f[0], f[1], f[2], f[5], f[3], f[4]), outcome) << i;
            EXPECT_EQ(from[i].empty(), bool(taken[i])) << i;
            // The same address means that the text itself was handed over and that the line end
            // fitted into its room; a copied text would lie elsewhere.
            if (taken[i])
                EXPECT_EQ(taking.m_itemRecords.back().wx_str(), texts[i]) << "copied, not taken: " << i;
            else
                EXPECT_EQ(from[i], before[i]) << i;
        }
        if (round == 1)
            taking.EndBulkAdd();
        EXPECT_EQ(taking.m_itemRecords, plain.m_itemRecords) << round;
        EXPECT_EQ(taking.m_missingItems, plain.m_missingItems) << round;
    }
    // Many lines, their look-ups made ahead on workers while the adding
    // takes the lines over.
    CatalogData many;
    for (int i = 0; i < 3000; ++i)
        many.items.push_back(wxString::Format("Cat %d\tSub %d\t/p/%d.jpg\tk\td\t%s", i % 9, i % 4, i,
                                              i % 5 ? wxString::Format("Label %d", i / 2) : wxString()));
    StringList manyLines = ReadCatalog(WriteCatalog(many), ReadVariant::CatalogFile).data.items;
    Catalog plain, taking;
    taking.BeginBulkAdd();
    taking.PrepareItemLines(manyLines);
    for (wxString& line : manyLines) {
        const auto fields = SplitItemLine(line);
        AddItemOptions options;
        options.readLine = &line;
        plain.AddItem(fields[0], fields[1], fields[2], fields[5], fields[3], fields[4]);
        taking.AddItem(fields[0], fields[1], fields[2], fields[5], fields[3], fields[4], options);
        // All of these lines have six fields that go in unchanged, a blank label included, so
        // every one must be taken over.
        EXPECT_TRUE(line.empty());
    }
    taking.EndBulkAdd();
    EXPECT_EQ(taking.m_itemRecords, plain.m_itemRecords);
    EXPECT_EQ(taking.m_missingItems, plain.m_missingItems);

    // A merge compares each line with those held: nothing is taken.
    Catalog merging;
    merging.m_bMergeLoad = 1;
    StringList more = read.data.items;
    const auto f = SplitItemLine(more[0]);
    AddItemOptions options;
    options.readLine = &more[0];
    EXPECT_EQ(merging.AddItem(f[0], f[1], f[2], f[5], f[3], f[4], options), AddOutcome::Added);
    // The line was added as a new record, yet the caller's text is still whole.
    EXPECT_EQ(more[0], read.data.items[0]);
}
