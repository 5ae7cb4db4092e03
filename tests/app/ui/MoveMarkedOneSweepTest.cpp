// Move Marked Items closes up the moved items' lines and handle slots once at
// its end: for a table of catalogs, marks and destinations it leaves the same
// lines, records, lists, tree and handle table as each item going at once.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/ItemRecords.h"
#include "catalog/SettingsRecords.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each case is run twice on a fresh main view with the same items, marks and destination: once
// with MoveMarkedItems(false) and once with MoveMarkedItems(true). After each run the catalog's
// lists, the tree and the handle table are copied into an Outcome of plain text and numbers, and
// the test compares the two field by field. Tree nodes are written as paths, because node ids from
// two separate trees cannot be compared. Both runs share one folder, so the file paths inside the
// records and keys match as well.
struct Item
{
    const char* category;
    const char* subcategory;
    const char* file;   // in the test's folder; "-" in front: never written,
                        // "+" in front: dated next year
    const char* label;
};

struct Case
{
    const char* name;
    // Added to the view in this order; marks holds indices into it.
    std::vector<Item> items;
    // Items marked, in this order; -1 marks a key whose category is not there.
    std::vector<int> marks;
    // The folder the marked items move to, handed to the view as its work category and
    // subcategory.
    const char* category;
    const char* subcategory;
    int capacity = 0;  // of the handle table; 0 leaves it as it is
};

// Everything a move may change, as text.
struct Outcome
{
    // tree has one entry per node, parents before their children; handles has one entry per slot
    // that is in use or still holds a node.
    StringList lines, records, marked, missing, errors, pages, categories, subcategories, tree, handles;
    int handleCount = 0;
    std::string current;

    bool operator==(const Outcome&) const = default;
};

// A view in a frame of its own, built anew for each run so that nothing from the first move
// reaches the second.
class OneView
{
public:
    explicit OneView(int capacity) : m_frame(new wxFrame(nullptr, wxID_ANY, "move")), view(new CDriveView(m_frame, m_document))
    {
        view->OnInitialUpdate();
        if (capacity > 0)
            view->m_itemHandleCapacity = capacity;
        m_frame->Show();
    }
    ~OneView()
    {
        // Destroy only queues a top-level window for deletion, so the pending events are run here,
        // while m_document still exists for the view.
        m_frame->Destroy();
        guitest::Yield(0);
    }

    Outcome Sweep()
    {
        Outcome o;
        const catalog::Catalog& c = view->m_catalog;
        o.lines = c.m_itemRecords;
        o.records = c.m_settingsRecords.Lines().Strings();
        o.marked = c.m_markedItems;
        o.missing = c.m_missingItems;
        o.errors = c.m_errorItems;
        o.pages = c.m_pageList;
        o.categories = c.m_itemCategories;
        o.subcategories = c.m_itemSubcategories;
        Walk(view->GetRootItem(), "", o.tree);
        o.handleCount = view->m_itemHandleCount;
        // Goes over the whole table, not just the slots in use, so that a node left behind past
        // the count shows up. With a count of 2, an empty slot 1 and a leftover in slot 5, the
        // entries begin "0 /", "1 -" and "5 /".
        for (int i = 0; i < view->kItemHandleSlots; ++i) {
            const wxTreeItemId node = view->m_itemHandles[size_t(i)];
            if (i < view->m_itemHandleCount || node.IsOk())
                o.handles.push_back(wxString::Format("%d ", i) + (node.IsOk() ? PathOf(node) : "-"));
        }
        o.current = view->m_currentItem.IsOk() ? PathOf(view->m_currentItem).ToStdString() : "-";
        return o;
    }

    // Declared ahead of the frame and the view, since members are initialised in this order and
    // the view's constructor takes the document.
    CDriveTreeDoc m_document;
    wxFrame* m_frame;
    // A child of m_frame, which deletes it; it is not deleted here.
    CDriveView* view;

private:
    // Writes each child's path, its normal and selected image, and its bold and expanded flags,
    // then goes down into it. The "#k" place among the siblings tells apart nodes with equal text
    // and is counted from 0 as in PathOf, so tree and handles name a node alike.
    void Walk(const wxTreeItemId& node, const wxString& above, StringList& out)
    {
        wxTreeItemIdValue cookie;
        int k = 0;
        for (wxTreeItemId n = view->GetFirstChild(node, cookie); n.IsOk(); n = view->GetNextChild(node, cookie), ++k) {
            const wxString path = above + "/" + view->GetItemText(n) + wxString::Format("#%d", k);
            out.push_back(path + wxString::Format(" %d %d %d %d", view->GetItemImage(n, wxTreeItemIcon_Normal),
                                                  view->GetItemImage(n, wxTreeItemIcon_Selected),
                                                  int(view->IsBold(n)), int(view->IsExpanded(n))));
            Walk(n, path, out);
        }
    }
    // The node as its texts from the top and its place among its siblings.
    wxString PathOf(const wxTreeItemId& node)
    {
        wxString path;
        // Climbs from the node towards the root, putting each level in front: a first child under
        // the root's second child gives "/B#1/A#0" for texts A and B. The root itself gives an
        // empty path.
        for (wxTreeItemId n = node; n.IsOk() && n != view->GetRootItem(); n = view->GetItemParent(n)) {
            const wxTreeItemId parent = view->GetItemParent(n);
            int k = 0;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId s = view->GetFirstChild(parent, cookie); s.IsOk() && s != n;
                 s = view->GetNextChild(parent, cookie))
                ++k;
            path = "/" + view->GetItemText(n) + wxString::Format("#%d", k) + path;
        }
        return path;
    }
};

class MoveMarkedOneSweep : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override { folder = testenv::NewFolder("sweep"); }

    // Returns the item's path without its mark and writes the file unless the mark is "-". Run
    // calls it again for marked items, which gives the same path and the same state on disk.
    wxString FileOf(const Item& item)
    {
        const wxString name = item.file;
        if (name.StartsWith("-"))
            return folder + "/" + name.Mid(1);
        const bool future = name.StartsWith("+");
        const wxString path = folder + "/" + (future ? name.Mid(1) : name);
        testenv::WriteFile(path, "picture");
        if (future) {
            // EXPECT rather than ASSERT, which returns without a value and so does not compile in
            // a function returning wxString.
            EXPECT_TRUE(testenv::DateNextYear(path));
        }
        return path;
    }

    Outcome Run(bool linesStay)
    {
        const Case& c = GetParam();
        OneView one(c.capacity);
        CDriveView& view = *one.view;
        for (const Item& item : c.items) {
            const wxString path = FileOf(item);
            view.AddItem(item.category, item.subcategory, path, item.label, "k " + path, "d");
            const wxString owner = wxString(item.category) + item.subcategory + path;
            // Gives every item a record and, below, a page line containing its own path, so the
            // comparison also covers what the move does to those two lists.
            SetRecordValue(view.m_catalog.m_settingsRecords, owner, "ItemPrice", "1 " + path);
            view.m_catalog.m_pageList.push_back("00001:   " + itemrec::MakeTreeKey(item.category, item.subcategory, path) +
                                                "\tk\td\t\n");
        }
        for (int mark : c.marks) {
            if (mark < 0) {
                view.m_catalog.SetItemMarked(itemrec::MakeTreeKey("Nowhere", "None", folder + "/x.jpg"), true);
                continue;
            }
            const Item& item = c.items[size_t(mark)];
            // Pushed straight onto the list, so the order is kept and {3, 3, 6} really puts one
            // key in twice.
            view.m_catalog.m_markedItems.push_back(itemrec::MakeTreeKey(item.category, item.subcategory, FileOf(item)));
        }
        view.m_workCategory = c.category;
        view.m_workSubcategory = c.subcategory;
        view.MoveMarkedItems(linesStay);
        // The outcome is taken before one goes out of scope and its frame with it.
        return one.Sweep();
    }

    wxString folder;
};

TEST_P(MoveMarkedOneSweep, LeavesWhatEachItemGoingAtOnceLeaves)
{
    const Outcome atOnce = Run(false);
    const Outcome swept = Run(true);
    EXPECT_EQ(swept.lines, atOnce.lines);
    EXPECT_EQ(swept.records, atOnce.records);
    EXPECT_EQ(swept.marked, atOnce.marked);
    EXPECT_EQ(swept.missing, atOnce.missing);
    EXPECT_EQ(swept.errors, atOnce.errors);
    EXPECT_EQ(swept.pages, atOnce.pages);
    EXPECT_EQ(swept.categories, atOnce.categories);
    EXPECT_EQ(swept.subcategories, atOnce.subcategories);
    EXPECT_EQ(swept.tree, atOnce.tree);
    EXPECT_EQ(swept.handles, atOnce.handles);
    EXPECT_EQ(swept.handleCount, atOnce.handleCount);
    EXPECT_EQ(swept.current, atOnce.current);
    // The move did something to compare.
    EXPECT_NE(atOnce.lines, StringList());
}

// Cases refer to these by index, so a new entry belongs at the end. Entries 0 and 7 share a path
// in different subcategories, 4 and 5 share a label in one folder, and the eight entries match the
// capacity of 8 in the full table cases.
const std::vector<Item> kShop = {
    {"Rings", "Gold", "a.jpg", "ring one"},   {"Rings", "Gold", "-b.jpg", ""},
    {"Rings", "Gold", "c.jpg", "ring three"}, {"Rings", "Silver", "d.jpg", ""},
    {"Watches", "Steel", "-e.jpg", "watch"},  {"Watches", "Steel", "f.jpg", "watch"},
    {"Watches", "Gold", "g.jpg", "ring one"}, {"Rings", "Silver", "a.jpg", "ring one"},
};

// Files missing and dated next year, between and next to files that are there.
const std::vector<Item> kListed = {
    {"Rings", "Gold", "-m1.jpg", ""},       {"Rings", "Gold", "+e1.jpg", "later"},
    {"Rings", "Gold", "p1.jpg", ""},        {"Rings", "Silver", "+e2.jpg", ""},
    {"Watches", "Steel", "-m2.jpg", "gone"}, {"Watches", "Steel", "+e3.jpg", ""},
    {"Rings", "Silver", "-m3.jpg", ""},
};

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Marks, MoveMarkedOneSweep,
    ::testing::Values(
        Case{"EverySecondToANewCategory", kShop, {0, 2, 4, 6}, "Moved", "Here"},
        Case{"ReverseOrder", kShop, {7, 5, 3, 1}, "Moved", "Here"},
        Case{"AllToAnExistingSubcategory", kShop, {0, 1, 2, 3, 4, 5, 6, 7}, "Rings", "Silver"},
        Case{"OntoTheirOwnPlace", kShop, {2, 0, 1}, "Rings", "Gold"},
        Case{"SameLabelTwiceInOneFolder", kShop, {5, 4}, "Watches", "Gold"},
        Case{"SamePathInTwoFolders", kShop, {7, 0}, "", ""},
        Case{"AMarkTwice", kShop, {3, 3, 6}, "Moved", "Here"},
        Case{"AMissingFolderStopsTheRest", kShop, {1, -1, 2}, "Moved", "Here"},
        // Every line has its slot and the table is full: each moving item
        // is lent the spare one.
        Case{"AFullHandleTable", kShop, {0, 5, 2, 7}, "Moved", "Here", 8},
        Case{"AFullHandleTableOntoItsOwnFolder", kShop, {1, 6, 3}, "Watches", "Steel", 8},
        Case{"MissingAndLaterFilesToANewCategory", kListed, {0, 1, 3, 4, 6}, "Moved", "Here"},
        Case{"MissingAndLaterFilesOntoTheirOwnPlaces", kListed, {5, 1, 0, 6}, "Rings", "Gold"},
        Case{"MissingAndLaterFilesAllToAnExistingFolder", kListed, {0, 1, 2, 3, 4, 5, 6}, "Watches", "Steel"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
