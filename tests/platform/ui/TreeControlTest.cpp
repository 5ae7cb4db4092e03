/*
 * Drives a TreeControl in a shown frame and checks its answers and the events it sends. The
 * fixture builds a hidden root with seven nodes below it, records six event types into a shared
 * list and empties that list once pending events have run, so a test sees only what it caused
 * itself. Mouse and key input are events made by hand and passed straight to the control, so no
 * real pointer or keyboard is needed. A selection that the control moves by itself after a delete
 * or a collapse arrives later, in idle time, and must be waited for before it is checked.
 */
#include "platform/ui/TreeControl.h"
#include "tests/support/GuiTest.h"

#include <wx/frame.h>
#include <wx/imaglist.h>

#include <vector>

namespace {

// Holds labels, not node ids, because an id can no longer be asked for its text once its node is
// deleted, and delete events are among those recorded.
struct Told
{
    wxEventType type;
    wxString text;
    wxString old;
};

// A shown tree of two categories with sub-categories and items, as the
// catalog views build theirs, and the events it tells.
class TreeControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(0, 0), wxSize(400, 300));
        tree = new TreeControl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxTR_HIDE_ROOT);
        // Assigning hands the list over to the control, so it is not deleted here. Its one blank
        // picture makes index 0 valid, the index the nodes below are given.
        auto* images = new wxImageList(16, 16);
        images->Add(wxBitmap(16, 16));
        tree->AssignImageList(images);
        frame->Show();
        // Skipping lets the control's own handlers still run after the recording. The lambda holds
        // the fixture, so the tree must be gone before the fixture is.
        const auto record = [this](wxTreeEvent& event) {
            told.push_back({event.GetEventType(), Text(event.GetItem()), Text(event.GetOldItem())});
            event.Skip();
        };
        for (const auto& type : {wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED, wxEVT_TREE_DELETE_ITEM,
                                 wxEVT_TREE_ITEM_EXPANDED, wxEVT_TREE_ITEM_COLLAPSED, wxEVT_TREE_ITEM_ACTIVATED})
            tree->Bind(type, record);
        // The root's label is empty and its row is hidden, so "Rings" and "Watches" are the
        // topmost rows.
        root = tree->AddRoot("");
        rings = tree->AppendItem(root, "Rings", 0, 0);
        gold = tree->AppendItem(rings, "Gold", 0, 0);
        a = tree->AppendItem(gold, "a.jpg", 0, 0);
        b = tree->AppendItem(gold, "b.jpg", 0, 0);
        watches = tree->AppendItem(root, "Watches", 0, 0);
        steel = tree->AppendItem(watches, "Steel", 0, 0);
        c = tree->AppendItem(steel, "c.jpg", 0, 0);
        // Events left over from showing the frame and adding the nodes run now, before the record
        // is cleared; otherwise they would turn up in a test's counts.
        guitest::Yield(20);
        told.clear();
    }
    void TearDown() override
    {
        // Destroying a frame only queues it for deletion. The yield that follows lets the deletion
        // happen, and the tree, being a child window, goes with its frame.
        frame->Destroy();
        guitest::Yield(10);
    }

    // A dash stands for no node, which keeps it apart from the root, whose label is the empty
    // string.
    wxString Text(const wxTreeItemId& item) const { return item.IsOk() ? tree->GetItemText(item) : "-"; }
    std::vector<wxEventType> Types() const
    {
        std::vector<wxEventType> types;
        for (const Told& t : told)
            types.push_back(t.type);
        return types;
    }
    // Gives a point two pixels inside the left edge of the text and halfway down it: a text box at
    // x 40, y 20 with height 16 gives (42, 28). The node must have a row, so its parents have to
    // be open.
    wxPoint LabelPoint(const wxTreeItemId& item) const
    {
        wxRect rect;
        EXPECT_TRUE(tree->GetBoundingRect(item, rect, true));
        return wxPoint(rect.x + 2, rect.y + rect.height / 2);
    }
    void Click(const wxPoint& at, wxEventType type = wxEVT_LEFT_DOWN)
    {
        wxMouseEvent click(type);
        click.SetPosition(at);
        // An event made by hand does not get its click count from its type, so a double click has
        // to set it.
        if (type == wxEVT_LEFT_DCLICK)
            click.m_clickCount = 2;
        tree->ProcessWindowEvent(click);
    }
    // Sends both halves of a key press, key down and then character, whether or not the first was
    // taken. A test about a taken key therefore sends its key down event itself.
    void Key(int code)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = code;
        tree->ProcessWindowEvent(down);
        wxKeyEvent ch(wxEVT_CHAR);
        ch.m_keyCode = code;
        // Codes from WXK_START up are keys such as the arrows and Home, which have no character:
        // 'w' keeps its own code here, WXK_RIGHT gives 0.
        ch.m_uniChar = code < WXK_START ? wchar_t(code) : 0;
        tree->ProcessWindowEvent(ch);
    }

    wxFrame* frame = nullptr;
    TreeControl* tree = nullptr;
    // These name nodes that the tree owns. Once a branch is deleted its ids are stale: after
    // deleting gold, neither gold, a nor b may be used.
    wxTreeItemId root, rings, gold, a, b, watches, steel, c;
    std::vector<Told> told;
};

TEST_F(TreeControlTest, NodesAreFoundAsTheyWereAdded)
{
    // The root is left out of the count: Rings, Gold, a, b, Watches, Steel and c make seven.
    EXPECT_EQ(tree->GetCount(), 7u);
    EXPECT_EQ(tree->GetChildrenCount(root), 7u);
    // With false only direct children count, here Rings and Watches.
    EXPECT_EQ(tree->GetChildrenCount(root, false), 2u);
    // The cookie keeps the place of the walk, so GetNextChild must get the same variable that
    // GetFirstChild set.
    wxTreeItemIdValue cookie;
    EXPECT_EQ(tree->GetFirstChild(gold, cookie), a);
    EXPECT_EQ(tree->GetNextChild(gold, cookie), b);
    EXPECT_FALSE(tree->GetNextChild(gold, cookie).IsOk());
    EXPECT_EQ(tree->GetNextSibling(a), b);
    EXPECT_EQ(tree->GetPrevSibling(b), a);
    EXPECT_FALSE(tree->GetNextSibling(b).IsOk());
    EXPECT_EQ(tree->GetLastChild(root), watches);
    EXPECT_EQ(tree->GetItemParent(a), gold);
    EXPECT_TRUE(tree->ItemHasChildren(gold));
    EXPECT_FALSE(tree->ItemHasChildren(a));
    // Put before and after a node, and at a place.
    const wxTreeItemId first = tree->PrependItem(gold, "0.jpg");
    // The second argument is the node to follow, so the children of Gold now run 0.jpg, a.jpg,
    // a2.jpg, b.jpg.
    const wxTreeItemId between = tree->InsertItem(gold, a, "a2.jpg");
    EXPECT_EQ(tree->GetFirstChild(gold, cookie), first);
    EXPECT_EQ(tree->GetNextSibling(a), between);
    EXPECT_EQ(tree->GetNextSibling(between), b);
    tree->SetItemText(between, "renamed");
    EXPECT_EQ(tree->GetItemText(between), "renamed");
    tree->SetItemBold(rings);
    EXPECT_TRUE(tree->IsBold(rings));
    EXPECT_EQ(tree->GetItemImage(a), 0);
    // Appending gave pictures for the normal and the selected state only; -1 says that none is set
    // for the expanded one.
    EXPECT_EQ(tree->GetItemImage(a, wxTreeItemIcon_Expanded), -1);
}

TEST_F(TreeControlTest, SelectingTellsTheChangeAndOpensTheWayToTheNode)
{
    EXPECT_EQ(tree->GetSelection(), root);  // the root is current from the start
    EXPECT_FALSE(tree->IsExpanded(rings));
    tree->SelectItem(a);
    EXPECT_EQ(tree->GetSelection(), a);
    EXPECT_TRUE(tree->IsSelected(a));
    EXPECT_TRUE(tree->IsExpanded(rings));
    EXPECT_TRUE(tree->IsExpanded(gold));
    // One event before the change and one after it leave two for the opening of Rings and Gold.
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[0].type, wxEVT_TREE_SEL_CHANGING);
    // The empty label is the root's, so the event names the root as the old node; no old node
    // would read "-".
    EXPECT_EQ(told[0].old, "");
    EXPECT_EQ(told[3].type, wxEVT_TREE_SEL_CHANGED);
    EXPECT_EQ(told[3].text, "a.jpg");
    // Selecting the selected node again tells nothing.
    told.clear();
    tree->SelectItem(a);
    EXPECT_TRUE(told.empty());

    // A refused change keeps the selection.
    tree->Bind(wxEVT_TREE_SEL_CHANGING, [](wxTreeEvent& event) { event.Veto(); });
    // Handlers added with Bind run last bound first, so the veto comes before the recorder and, as
    // it does not skip, the recorder never sees this event.
    tree->SelectItem(c);
    EXPECT_EQ(tree->GetSelection(), a);
    EXPECT_FALSE(tree->IsSelected(c));
}

TEST_F(TreeControlTest, DeletingTellsEachNodeAndSelectsTheParentWhenIdle)
{
    tree->SelectItem(a);
    told.clear();
    tree->Delete(gold);
    // The selected node goes with the branch, yet no selection event is told at this point, only
    // the three deletions.
    EXPECT_EQ(Types(), (std::vector<wxEventType>{wxEVT_TREE_DELETE_ITEM, wxEVT_TREE_DELETE_ITEM,
                                                 wxEVT_TREE_DELETE_ITEM}));
    // Children are told before their parent: a.jpg comes first and Gold third.
    EXPECT_EQ(told[0].text, "a.jpg");
    EXPECT_EQ(told[2].text, "Gold");
    EXPECT_FALSE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetCount(), 4u);
    EXPECT_FALSE(tree->ItemHasChildren(rings));
    told.clear();
    // The parent becomes the selection only when the event loop runs, hence the wait of up to five
    // seconds.
    ASSERT_TRUE(guitest::WaitFor([&] { return tree->GetSelection() == rings; }, 5000));
    EXPECT_EQ(told.back().type, wxEVT_TREE_SEL_CHANGED);

    // Emptying takes the root too.
    told.clear();
    tree->DeleteAllItems();
    // Four nodes were left, and the root is told as well.
    EXPECT_EQ(told.size(), 5u);
    EXPECT_FALSE(tree->GetRootItem().IsOk());
    EXPECT_EQ(tree->GetCount(), 0u);
    EXPECT_TRUE(tree->IsEmpty());
    root = tree->AddRoot("");
    EXPECT_EQ(tree->GetCount(), 0u);
    tree->AppendItem(root, "New");
    EXPECT_EQ(tree->GetCount(), 1u);
}

TEST_F(TreeControlTest, CollapsingAroundTheSelectionMovesItToTheCollapsedNode)
{
    tree->SelectItem(a);
    tree->Collapse(rings);
    EXPECT_FALSE(tree->IsExpanded(rings));
    // Closing Rings hides the selected node, so the selection is dropped at once and comes back on
    // Rings in idle time.
    EXPECT_FALSE(tree->GetSelection().IsOk());
    ASSERT_TRUE(guitest::WaitFor([&] { return tree->GetSelection() == rings; }, 5000));
    // A node without children does not open.
    tree->Expand(a);
    EXPECT_FALSE(tree->IsExpanded(a));
    tree->Toggle(rings);
    EXPECT_TRUE(tree->IsExpanded(rings));
    // Unlike a plain collapse this deletes what lies below: Gold, a and b go, and four of seven
    // nodes stay.
    tree->CollapseAndReset(rings);
    EXPECT_FALSE(tree->ItemHasChildren(rings));
    EXPECT_EQ(tree->GetCount(), 4u);
}

TEST_F(TreeControlTest, RowsStandInOrderAndAnswerWhereThePointerIs)
{
    wxRect rect;
    // Under a closed node a node has no row.
    EXPECT_FALSE(tree->GetBoundingRect(a, rect));
    tree->ExpandAll();
    // Parents stand before their children and siblings follow in turn, as the rows run from top to
    // bottom.
    std::vector<wxTreeItemId> order{rings, gold, a, b, watches, steel, c};
    int lastY = -1;
    for (const wxTreeItemId& node : order) {
        ASSERT_TRUE(tree->GetBoundingRect(node, rect)) << Text(node);
        // Strictly greater, so two nodes sharing one row would fail as well.
        EXPECT_GT(rect.y, lastY) << Text(node);
        lastY = rect.y;
    }
    // The text's own box is as wide as the text in its font.
    tree->SetItemBold(watches);
    ASSERT_TRUE(tree->GetBoundingRect(watches, rect, true));
    int width = 0, height = 0;
    // The width must be measured in bold too, since the label was just made bold; the change is to
    // a local font and does not touch the tree's.
    wxFont bold = tree->GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    tree->GetTextExtent("Watches", &width, &height, nullptr, nullptr, &bold);
    EXPECT_EQ(rect.width, width);
    wxRect deeper;
    ASSERT_TRUE(tree->GetBoundingRect(a, deeper, true));
    EXPECT_GT(deeper.x, rect.x);

    int flags = 0;
    EXPECT_EQ(tree->HitTest(LabelPoint(b), flags), b);
    EXPECT_TRUE(flags & wxTREE_HITTEST_ONITEMLABEL);
    // A point left of the label still answers with the node of that row; only the flag tells that
    // it lies in the indent.
    EXPECT_EQ(tree->HitTest(wxPoint(1, LabelPoint(b).y), flags), b);
    EXPECT_EQ(flags, wxTREE_HITTEST_ONITEMINDENT);
    ASSERT_TRUE(tree->GetBoundingRect(c, rect));
    EXPECT_FALSE(tree->HitTest(wxPoint(5, rect.GetBottom() + 5), flags).IsOk());
    EXPECT_EQ(flags, wxTREE_HITTEST_NOWHERE);
    EXPECT_FALSE(tree->HitTest(wxPoint(-3, 3), flags).IsOk());
    EXPECT_TRUE(flags & wxTREE_HITTEST_TOLEFT);

    // A node added once the rows are laid out gets its own row.
    guitest::Yield(20);
    const wxTreeItemId added = tree->AppendItem(root, "Added");
    ASSERT_TRUE(tree->GetBoundingRect(added, rect));
    EXPECT_EQ(tree->HitTest(LabelPoint(added), flags), added);
    // The new row goes in above b, so the last check finds b only if the rows below an insertion
    // have moved down.
    const wxTreeItemId inserted = tree->InsertItem(gold, a, "between.jpg");
    EXPECT_EQ(tree->HitTest(LabelPoint(inserted), flags), inserted);
    EXPECT_EQ(tree->HitTest(LabelPoint(b), flags), b);
}

TEST_F(TreeControlTest, ClicksSelectOpenAndActivate)
{
    Click(LabelPoint(watches));
    EXPECT_EQ(tree->GetSelection(), watches);
    EXPECT_FALSE(tree->IsExpanded(watches));
    // The button left of a node opens and closes it.
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(watches, rect, true));
    int flags = 0;
    wxPoint button;
    // The place of the button is not known here, so the row is probed from the left edge until the
    // hit test reports one. The loop stops with that point still in the variable.
    for (int x = 0; x < rect.x && !(flags & wxTREE_HITTEST_ONITEMBUTTON); ++x) {
        button = wxPoint(x, rect.y + rect.height / 2);
        tree->HitTest(button, flags);
    }
    ASSERT_TRUE(flags & wxTREE_HITTEST_ONITEMBUTTON);
    Click(button);
    EXPECT_TRUE(tree->IsExpanded(watches));
    Click(button);
    EXPECT_FALSE(tree->IsExpanded(watches));
    // Clicking the button opens and closes the node but leaves the selection alone.
    EXPECT_EQ(tree->GetSelection(), watches);
    // A double click that nobody takes opens the node.
    told.clear();
    Click(LabelPoint(watches), wxEVT_LEFT_DCLICK);
    EXPECT_EQ(told.front().type, wxEVT_TREE_ITEM_ACTIVATED);
    EXPECT_TRUE(tree->IsExpanded(watches));
}

TEST_F(TreeControlTest, TheNodeUnderThePointerIsAskedForItsTipOnce)
{
    int asked = 0;
    tree->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, [&](wxTreeEvent& event) {
        ++asked;
        event.SetToolTip("tip of " + tree->GetItemText(event.GetItem()));
    });
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(LabelPoint(rings));
    tree->ProcessWindowEvent(move);
    // The same position again must not ask a second time; moving to another node does.
    tree->ProcessWindowEvent(move);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(tree->GetToolTipText(), "tip of Rings");
    move.SetPosition(LabelPoint(watches));
    tree->ProcessWindowEvent(move);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(tree->GetToolTipText(), "tip of Watches");
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    tree->ProcessWindowEvent(leave);
    EXPECT_TRUE(tree->GetToolTipText().empty());
}

TEST_F(TreeControlTest, KeysMoveOpenAndFind)
{
    tree->SelectItem(rings);
    Key(WXK_RIGHT);
    EXPECT_TRUE(tree->IsExpanded(rings));
    // On a node that is already open, Right goes on to its first child.
    Key(WXK_RIGHT);
    EXPECT_EQ(tree->GetSelection(), gold);
    Key(WXK_DOWN);
    EXPECT_EQ(tree->GetSelection(), watches);  // gold is closed
    Key(WXK_UP);
    Key(WXK_UP);
    EXPECT_EQ(tree->GetSelection(), rings);
    Key(WXK_LEFT);
    EXPECT_FALSE(tree->IsExpanded(rings));
    Key(WXK_END);
    EXPECT_EQ(tree->GetSelection(), watches);
    Key(WXK_HOME);
    EXPECT_EQ(tree->GetSelection(), rings);
    // A typed letter finds a label that begins with it, and lower case matches the capital W.
    Key('w');
    EXPECT_EQ(tree->GetSelection(), watches);
    Key('+');
    EXPECT_TRUE(tree->IsExpanded(watches));
    Key('-');
    EXPECT_FALSE(tree->IsExpanded(watches));

    // The tree's key event comes first: a key taken there moves nothing.
    tree->Bind(wxEVT_TREE_KEY_DOWN, [](wxTreeEvent& event) {
        // Not skipping counts as taking the key, so only Up is held back and other keys pass on.
        if (event.GetKeyCode() != WXK_UP)
            event.Skip();
    });
    told.clear();
    wxKeyEvent up(wxEVT_KEY_DOWN);
    up.m_keyCode = WXK_UP;
    EXPECT_TRUE(tree->ProcessWindowEvent(up));  // no character follows
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    // False means that nobody took the key down event, in which case wxWidgets would go on to send
    // the character.
    EXPECT_FALSE(tree->ProcessWindowEvent(down));
    EXPECT_EQ(tree->GetSelection(), watches);
    Key(WXK_RETURN);
    EXPECT_EQ(told.front().type, wxEVT_TREE_ITEM_ACTIVATED);
    EXPECT_EQ(told.front().text, "Watches");
}

TEST_F(TreeControlTest, NodesAddedWhileFrozenAreLaidOutOnThaw)
{
    tree->Freeze();
    const wxTreeItemId more = tree->AppendItem(root, "More");
    for (int i = 0; i < 200; ++i)
        tree->AppendItem(more, wxString::Format("item %d", i));
    tree->Expand(more);
    tree->Thaw();
    wxRect first, last;
    wxTreeItemIdValue cookie;
    ASSERT_TRUE(tree->GetBoundingRect(tree->GetFirstChild(more, cookie), first));
    ASSERT_TRUE(tree->GetBoundingRect(tree->GetLastChild(more), last));
    // From the first to the last of 200 children there are 199 row steps, so this holds only if
    // the rows are equally high and without gaps.
    EXPECT_EQ(last.y - first.y, 199 * first.height);
    // The last row is brought into view by selecting it.
    tree->SelectItem(tree->GetLastChild(more));
    // The box is asked for again because selecting has scrolled the view, and boxes are given
    // relative to the visible area.
    ASSERT_TRUE(tree->GetBoundingRect(tree->GetLastChild(more), last));
    EXPECT_GE(last.y, 0);
    EXPECT_LE(last.GetBottom(), tree->GetClientSize().y);
    EXPECT_TRUE(tree->IsVisible(tree->GetLastChild(more)));
    // Two hundred rows cannot fit into a frame 300 pixels high, so showing the last one pushes
    // Rings out at the top.
    EXPECT_FALSE(tree->IsVisible(rings));
}

}  // namespace
