// Run alone: the in-place editor closes when its window loses the keyboard
// focus, which another test's window on the same display would take.
// The grid used by hand: keys, clicks, drags and typing as the X server
// delivers them (GDK events through GTK's own routing).
#include "orders/GridEditLayout.h"
#include "orders/ui/GridEdit.h"
#include "orders/ui/TitleTip.h"
#include "tests/orders/ui/GridFrame.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

using gridui::FrameHolder;

namespace {

// A fixed column (40 px) and four of 90 px, of which column 2 refuses the
// focus; 17 px rows under a 17 px header.
void Fixture(gridui::GridFrame* f, int rows)
{
    // The columns end up at x = 0-40, 40-130, 130-220, 220-310 and 310-400. The pixel positions
    // written out in the tests below rest on these edges.
    CVirtualGridCtrl& grid = *f->grid;
    grid.AddColumn("", 40, 0);
    for (int i = 0; i < 4; ++i)
        grid.AddColumn("", 90, 0);
    grid.GetColumn(2)->SetTabStop(false);
    // Column 0 becomes the fixed one, so the first column that can take the focus is 1 and a fresh
    // grid starts at cell (1, 0).
    grid.SetFixedCount(1);
    grid.SetRowCount(rows);
    // Key events go to the window with the keyboard focus, so the grid takes it here and the yield
    // lets the change arrive before a test sends keys.
    grid.SetFocus();
    guitest::Yield(20);
}

wxPoint Centre(CVirtualGridCtrl& grid, const CCellPos& cell)
{
    // Client coordinates, with right and bottom one past the cell. In an unscrolled fixture, cell
    // (4, 3) spans 310-400 by 68-85 and gives the point (355, 76).
    const GridRect r = grid.GetCellRect(cell);
    return wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void Key(CVirtualGridCtrl& grid, guint key, guint state = 0)
{
    realinput::PressKey(&grid, key, state);
    guitest::Yield(10);
}

CGridEdit* Editor(CVirtualGridCtrl& grid)
{
    // Null when the grid has no editor yet or when it is of another class.
    return dynamic_cast<CGridEdit*>(grid.GetEditor());
}

} // namespace

TEST(GridInputUi, KeysAndClicksMoveTheFocus)
{
    // Positions are (column, row), both counted from zero.
    struct Case
    {
        const char* what;
        CCellPos start;
        guint key, state;
        CCellPos expected;
    };
    // The grid has five columns and six rows, so Ctrl+End lands on (4, 5). Home and Ctrl+Home stop
    // at column 1 because column 0 is fixed.
    const Case cases[] = {
        {"right over the refusing column", {1, 2}, GDK_KEY_Right, 0, {3, 2}},
        {"left back over it", {3, 2}, GDK_KEY_Left, 0, {1, 2}},
        {"left stops at the fixed column", {1, 2}, GDK_KEY_Left, 0, {1, 2}},
        {"down", {3, 2}, GDK_KEY_Down, 0, {3, 3}},
        {"up", {3, 2}, GDK_KEY_Up, 0, {3, 1}},
        {"home", {4, 2}, GDK_KEY_Home, 0, {1, 2}},
        {"end", {1, 2}, GDK_KEY_End, 0, {4, 2}},
        {"ctrl+home", {4, 4}, GDK_KEY_Home, GDK_CONTROL_MASK, {1, 0}},
        {"ctrl+end", {1, 1}, GDK_KEY_End, GDK_CONTROL_MASK, {4, 5}},
        {"tab without its option", {1, 2}, GDK_KEY_Tab, 0, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case keeps the focus or scroll position of one key from leaking
        // into the next.
        FrameHolder f;
        Fixture(f.frame, 6);
        CVirtualGridCtrl& grid = *f->grid;
        grid.SetCellFocused(c.start, true, true);
        Key(grid, c.key, c.state);
        EXPECT_EQ(grid.GetCellFocused(), c.expected);
    }
    // Clicks: a refusing cell gives the nearest acceptable one toward the focus.
    FrameHolder f;
    Fixture(f.frame, 6);
    CVirtualGridCtrl& grid = *f->grid;
    // This puts the focus to the right of column 2, which decides the next click: from (2, 1) the
    // search runs toward column 4 and stops at 3.
    realinput::Click(&grid, Centre(grid, CCellPos(4, 3)));
    guitest::Yield(10);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(4, 3));
    realinput::Click(&grid, Centre(grid, CCellPos(2, 1)));
    guitest::Yield(10);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 1));
    // The focus is at column 3, so the search from column 0 runs to the right and stops at column
    // 1.
    realinput::Click(&grid, Centre(grid, CCellPos(0, 5))); // a fixed cell
    guitest::Yield(10);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 5));
}

TEST(GridInputUi, TabMovesOnlyWithItsOption)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    // The option is added to those already set, so the rest of the grid's behaviour stays as in
    // the other tests.
    grid.SetOptions(grid.GetOptions() | GO_TABS);
    grid.SetCellFocused(CCellPos(1, 0), true, true);
    Key(grid, GDK_KEY_Tab);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 0));
    // Two more tabs: the first goes from (3, 0) to (4, 0), the second wraps to the first column of
    // the next row that is not fixed.
    Key(grid, GDK_KEY_Tab);
    Key(grid, GDK_KEY_Tab);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 1));
}

TEST(GridInputUi, PageDownMovesByTheVisibleRowsLessOne)
{
    FrameHolder f(wxSize(520, 100));
    CVirtualGridCtrl& grid = *f->grid;
    Fixture(f.frame, 5);
    // Three whole rows under the header.
    grid.SetClientSize(grid.GetClientSize().x, 17 + 3 * 17);
    guitest::Yield(20);
    // The expected rows below hold only for exactly three visible rows, so the test stops here if
    // the size came out differently.
    ASSERT_EQ(grid.GetVisSize().y, 3);
    // A page is 3 - 1 = 2 rows: 0 to 2, then 2 to 4, which is the last of the five rows, and Page
    // Up goes back to 2.
    Key(grid, GDK_KEY_Page_Down);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 2));
    Key(grid, GDK_KEY_Page_Down);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 4));
    Key(grid, GDK_KEY_Page_Up);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 2));
}

TEST(GridInputUi, TheScrollBarPageMovesAHundredRows)
{
    FrameHolder f;
    Fixture(f.frame, 300);
    CVirtualGridCtrl& grid = *f->grid;
    // The event is handed straight to the grid's handlers, with no pointer or real scroll bar
    // involved. Vertical positions count rows, not pixels.
    wxScrollWinEvent page(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    page.SetEventObject(&grid);
    grid.ProcessWindowEvent(page);
    EXPECT_EQ(grid.GetVisOrigin().y, 100);
    EXPECT_EQ(grid.GetScrollPos(wxVERTICAL), 100);
    // The second page reaches row 200. The third would reach 300 but is held at the last origin
    // that still fills the page, for example 290 with a page of 10 rows.
    grid.ProcessWindowEvent(page);
    grid.ProcessWindowEvent(page);
    EXPECT_EQ(grid.GetVisOrigin().y, 300 - grid.GetVScrollPage());
    wxScrollWinEvent up(wxEVT_SCROLLWIN_PAGEUP, 0, wxVERTICAL);
    // Going up starts from the limited position, not from 300, so the step is again a full hundred
    // rows.
    grid.ProcessWindowEvent(up);
    EXPECT_EQ(grid.GetVisOrigin().y, 300 - grid.GetVScrollPage() - 100);
}

TEST(GridInputUi, TypingOpensTheEditorAndEnterAppliesTheOwnersText)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    grid.SetAllowEdit(true);
    // The owner's map is keyed by {row, column}, the reverse of CCellPos. This is the text of cell
    // (1, 0), where the focus starts.
    f->texts[{0, 1}] = "old";
    f->reformat = [](const wxString& t) { return t + ".00"; };
    // The first character both opens the editor and replaces the old text, so the editor holds "7"
    // and not "old7".
    Key(grid, GDK_KEY_7);
    ASSERT_TRUE(grid.GetEditing());
    CGridEdit* edit = Editor(grid);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), "7");
    EXPECT_TRUE(edit->HasEditFocus());
    Key(grid, GDK_KEY_5);
    EXPECT_EQ(edit->GetText(), "75");
    Key(grid, GDK_KEY_Return);
    EXPECT_FALSE(grid.GetEditing());
    ASSERT_EQ(f->applied.size(), 1u);
    // The frame records the text before it reformats it, so this is what was typed. The
    // reformatted text goes back through the notification record, and the editor shows it as
    // "75.00".
    EXPECT_EQ(f->applied[0], "75");
    EXPECT_EQ(edit->GetText(), "75.00");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((f->texts[{0, 1}]), "75.00");
    // The keyboard focus must return to the grid, or the next key would not reach it.
    EXPECT_TRUE(grid.IsFocused());
}

TEST(GridInputUi, UpInASingleLineColumnDropsTheText)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    grid.SetAllowEdit(true);
    // Only column 3 wants returns. Column 1 keeps the single-line behaviour that the first half
    // checks.
    grid.GetColumn(3)->SetWantReturns(true);
    Key(grid, GDK_KEY_x);
    ASSERT_TRUE(grid.GetEditing());
    Key(grid, GDK_KEY_Up);
    EXPECT_FALSE(grid.GetEditing());
    EXPECT_TRUE(f->applied.empty());
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 0));
    // With want returns the key stays in the editor, unless Ctrl is held.
    grid.SetCellFocused(CCellPos(3, 1), true, true);
    Key(grid, GDK_KEY_y);
    ASSERT_TRUE(grid.GetEditing());
    Key(grid, GDK_KEY_Up);
    EXPECT_TRUE(grid.GetEditing());
    // Ctrl takes the arrow away from the editor, and leaving this way also drops the text: the
    // list of applied texts is still empty after both edits.
    Key(grid, GDK_KEY_Down, GDK_CONTROL_MASK);
    EXPECT_FALSE(grid.GetEditing());
    EXPECT_TRUE(f->applied.empty());
}

TEST(GridInputUi, ClickingAnotherCellAppliesTheEditFirst)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    grid.SetAllowEdit(true);
    std::vector<CCellPos> order;
    // The frame calls this after its own handling, so the text is already stored by the time the
    // cell is noted. The result goes back to the grid in place of the frame's 0.
    f->answer = [&](NMVGRIDCELL& r) {
        if (r.hdr.code == VGN_SETCELLTEXT)
            order.emplace_back(r.col, r.row);
        return 0L;
    };
    Key(grid, GDK_KEY_9);
    ASSERT_TRUE(grid.GetEditing());
    // The edit must be applied while (1, 0) is still the edited cell. If the focus moved first,
    // the text could land in (4, 2).
    realinput::Click(&grid, Centre(grid, CCellPos(4, 2)));
    guitest::Yield(30);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], CCellPos(1, 0));
    EXPECT_EQ((f->texts[{0, 1}]), "9");
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(4, 2));
    EXPECT_FALSE(grid.GetEditing());
    // A click below the rows ends editing and unselects.
    Key(grid, GDK_KEY_8);
    ASSERT_TRUE(grid.GetEditing());
    // The rows end at y = 17 + 3 * 17 = 68, well above this point. The edit is applied here too,
    // this time to cell (4, 2), which is {2, 4} in the map.
    realinput::Click(&grid, wxPoint(200, grid.GetClientSize().y - 5));
    guitest::Yield(30);
    EXPECT_FALSE(grid.GetEditing());
    EXPECT_FALSE(grid.GetCellSelected());
    EXPECT_EQ((f->texts[{2, 4}]), "8");
}

TEST(GridInputUi, ReadOnlyCellsTakeNoCharacters)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    grid.SetAllowEdit(true);
    grid.GetColumn(1)->SetReadOnly(true);
    f->texts[{0, 1}] = "fixed";
    // The key still opens the editor, but the character is dropped and the owner's text is shown
    // whole.
    Key(grid, GDK_KEY_a);
    ASSERT_TRUE(grid.GetEditing());
    CGridEdit* edit = Editor(grid);
    EXPECT_EQ(edit->GetText(), "fixed");
    Key(grid, GDK_KEY_b);
    EXPECT_EQ(edit->GetText(), "fixed");
    Key(grid, GDK_KEY_BackSpace);
    EXPECT_EQ(edit->GetText(), "fixed");
    Key(grid, GDK_KEY_v, GDK_CONTROL_MASK);
    EXPECT_EQ(edit->GetText(), "fixed");
    Key(grid, GDK_KEY_Delete); // the whole text is selected
    EXPECT_EQ(edit->GetText(), "");
    // Enter closes the editor without VGN_SETCELLTEXT, although its text is now empty, so the
    // owner keeps "fixed".
    Key(grid, GDK_KEY_Return);
    EXPECT_FALSE(grid.GetEditing());
    EXPECT_TRUE(f->applied.empty());
}

TEST(GridInputUi, AlwaysEditReopensOnEachCell)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    f->texts[{1, 3}] = "r1c3";
    // This opens the editor at once on the focused cell, with no key and no call to SetAllowEdit.
    // The owner's text is set beforehand so that the editor can fetch it on reaching (3, 1).
    grid.SetAlwaysEdit(true);
    ASSERT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.GetEditCell(), CCellPos(1, 0));
    realinput::Click(&grid, Centre(grid, CCellPos(3, 1)));
    guitest::Yield(30);
    ASSERT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.GetEditCell(), CCellPos(3, 1));
    EXPECT_EQ(Editor(grid)->GetText(), "r1c3");
    // The first cell's text went back before the editor moved on.
    EXPECT_FALSE(f->applied.empty());
}

TEST(GridInputUi, TheEditorStaysInTheScrollingArea)
{
    FrameHolder f(wxSize(250, 150));
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    grid.SetAllowEdit(true);
    // The columns take 400 px in a window 250 px wide, so there is room to scroll. Cell (1, 0)
    // moves from 40-130 to 20-110, and its first 20 px lie under the fixed column.
    grid.HScroll(GSB_THUMBPOSITION, 20);
    ASSERT_EQ(grid.GetHScrollPos(), 20);
    Key(grid, GDK_KEY_q);
    ASSERT_TRUE(grid.GetEditing());
    CGridEdit* edit = Editor(grid);
    const GridRect cell = grid.GetEditRect(CCellPos(1, 0));
    EXPECT_EQ(cell.left, 20);
    const wxRect clip = edit->GetClipWindow()->GetRect();
    EXPECT_EQ(clip.x, 40);
    // GetRight() is the last pixel inside a wxRect, while a GridRect's right is one past it, hence
    // the + 1. The clip window covers 40-110.
    EXPECT_EQ(clip.GetRight() + 1, cell.right);
    // The text stands where it would in the whole cell.
    EXPECT_EQ(edit->GetTextCtrl()->GetPosition().x, cell.left - 40 + 6);
}

TEST(GridInputUi, DropListsAndTheEllipsisButton)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    grid.SetAllowEdit(true);
    wxArrayString items;
    for (int i = 0; i < 10; ++i)
        items.push_back(wxString::Format("Item %d", i));
    // An empty list, which must still drop down, a short one, and one longer than the 8 passed to
    // DropListBounds.
    for (int count : {0, 3, 10}) {
        SCOPED_TRACE(count);
        grid.GetColumn(3)->SetEditStyle(2);
        grid.GetColumn(3)->SetPickList(wxArrayString(items.begin(), items.begin() + count));
        grid.SetCellFocused(CCellPos(3, 1), true, true);
        grid.SetEditing(true);
        CGridEdit* edit = Editor(grid);
        ASSERT_TRUE(edit && grid.GetEditing());
        ASSERT_NE(edit->GetButton(), nullptr);
        realinput::Click(edit->GetButton(), wxPoint(3, 3));
        guitest::Yield(20);
        ASSERT_TRUE(edit->IsDroppedDown());
        CGridListBox* list = edit->GetDropList();
        const GridRect cell = grid.GetCellRect(CCellPos(3, 1));
        // The expected place is worked out from the list's own item width and height, so the check
        // does not depend on the font in use.
        const GridRect expected =
            DropListBounds(cell, list->GetWidestItem(), list->GetItemHeight(), count, 8);
        const wxRect shown = list->GetRect();
        EXPECT_EQ(shown.x, expected.left);
        EXPECT_EQ(shown.y, expected.top);
        EXPECT_EQ(shown.width, expected.Width());
        EXPECT_EQ(shown.height, expected.Height());
        // The list ends one pixel inside the cell: with the cell's right at 310, the list's last
        // pixel is 308.
        EXPECT_EQ(shown.GetRight() + 1, cell.right - 1);
        if (count == 3) {
            // A release on the second item picks it.
            const wxPoint at(10, list->GetItemHeight() + list->GetItemHeight() / 2);
            realinput::Click(list, at);
            guitest::Yield(20);
            EXPECT_FALSE(edit->IsDroppedDown());
            EXPECT_EQ(edit->GetText(), "Item 1");
        } else {
            // The button works as a toggle: a second click closes the list without picking
            // anything.
            realinput::Click(edit->GetButton(), wxPoint(3, 3));
            guitest::Yield(20);
            EXPECT_FALSE(edit->IsDroppedDown());
        }
        // The rounds share one window, so the edit is closed before the column gets its next pick
        // list.
        grid.SetEditing(false);
    }
    // The ellipsis button tells the owner on its release; no list opens.
    grid.GetColumn(4)->SetEditStyle(1);
    grid.SetCellFocused(CCellPos(4, 2), true, true);
    grid.SetEditing(true);
    CGridEdit* edit = Editor(grid);
    ASSERT_NE(edit->GetButton(), nullptr);
    // The counts below must cover this button alone, not what opening the editors has logged.
    f->log.clear();
    // Press and release are sent apart so that the count can be checked in between: 0 after the
    // press, 1 after the release.
    realinput::SendButton(edit->GetButton(), GDK_BUTTON_PRESS, wxPoint(3, 3));
    EXPECT_EQ(f->Count(VGN_EDITBUTTON), 0);
    realinput::SendButton(edit->GetButton(), GDK_BUTTON_RELEASE, wxPoint(3, 3));
    guitest::Yield(10);
    EXPECT_EQ(f->Count(VGN_EDITBUTTON, -1, 4, 2), 1);
    EXPECT_FALSE(edit->IsDroppedDown());
}

TEST(GridInputUi, DraggingADividerSizesTheColumn)
{
    for (bool fullDrag : {false, true}) {
        SCOPED_TRACE(fullDrag);
        FrameHolder f;
        Fixture(f.frame, 3);
        CVirtualGridCtrl& grid = *f->grid;
        grid.SetColumnsFullDrag(fullDrag);
        // Column 1's divider at x = 130.
        realinput::SendButton(&grid, GDK_BUTTON_PRESS, wxPoint(129, 8));
        // The press was at 129, so this is a drag of 21 px: 90 + 21 = 111. The mask marks the left
        // button as still held, as in a real drag.
        realinput::MovePointer(&grid, wxPoint(150, 8), GDK_BUTTON1_MASK);
        guitest::Yield(10);
        ASSERT_TRUE(grid.IsSizing());
        if (fullDrag) {
            EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 111);
        } else {
            // Without full drag the column keeps its width until the release, and a line shows
            // where its edge would go: 40 + 111 = 151.
            EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 90);
            ASSERT_NE(grid.GetSizingLine(), nullptr);
            EXPECT_TRUE(grid.GetSizingLine()->IsShown());
            EXPECT_EQ(grid.GetSizingLine()->GetPosition().x, 151);
        }
        realinput::MovePointer(&grid, wxPoint(160, 8), GDK_BUTTON1_MASK);
        realinput::SendButton(&grid, GDK_BUTTON_RELEASE, wxPoint(160, 8));
        guitest::Yield(10);
        EXPECT_FALSE(grid.IsSizing());
        // The width counts from the press, not from the last move: 160 - 129 = 31, and 90 + 31 =
        // 121.
        EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 121);
        // With full drag there may be no sizing line at all, so it is checked only if it exists.
        if (grid.GetSizingLine()) {
            EXPECT_FALSE(grid.GetSizingLine()->IsShown());
        }
        EXPECT_EQ(grid.GetCellRect(CCellPos(3, 0)).left, 40 + 121 + 90);
    }
}

TEST(GridInputUi, DoubleClickOnADividerFitsTheWidestText)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    f->texts[{1, 3}] = "a rather longer text than fits";
    f->texts[{2, 3}] = "short";
    // x = 309 is the last pixel of column 3, and y = 8 lies in the 17 px header.
    realinput::DoubleClick(&grid, wxPoint(309, 8));
    guitest::Yield(10);
    // The text in row 1 is the longest in the column, so its bounds decide the fitted width. They
    // are not limited by the column's width.
    const int widest = grid.GetCellTextBounds(CCellPos(3, 1)).Width();
    EXPECT_EQ(grid.GetColumn(3)->GetWidth(), widest + 1);
    // Shows that the text did not fit the original 90 px, so the column really had to grow.
    EXPECT_GT(widest, 90);
}

TEST(GridInputUi, RaisedHeaderClicks)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    grid.GetHeader().SetFlat(false);
    f->log.clear();
    // x = 200 lies inside column 2 (130-220), far enough from its edges to count as a header click
    // and not as the start of sizing.
    realinput::Click(&grid, wxPoint(200, 8));
    guitest::Yield(10);
    EXPECT_EQ(f->Count(VGN_HEADERCLICKING), 1);
    EXPECT_EQ(f->Count(VGN_HEADERCLICK), 1);
    // The press alone gives VGN_HEADERCLICKING. Released at y = 100, outside the header, it gives
    // no VGN_HEADERCLICK, so the running totals become 2 and 1, and the grid must leave its
    // clicking state all the same.
    realinput::SendButton(&grid, GDK_BUTTON_PRESS, wxPoint(200, 8));
    realinput::MovePointer(&grid, wxPoint(200, 100), GDK_BUTTON1_MASK);
    realinput::SendButton(&grid, GDK_BUTTON_RELEASE, wxPoint(200, 100));
    guitest::Yield(10);
    EXPECT_EQ(f->Count(VGN_HEADERCLICKING), 2);
    EXPECT_EQ(f->Count(VGN_HEADERCLICK), 1);
    EXPECT_FALSE(grid.IsHeaderClicking());
}

TEST(GridInputUi, TitleTipsForCutOffTexts)
{
    FrameHolder f;
    Fixture(f.frame, 3);
    CVirtualGridCtrl& grid = *f->grid;
    f->texts[{1, 3}] = "a text far too long for ninety pixels";
    f->texts[{1, 4}] = "fits";
    CTitleTip* tip = grid.GetTitleTip();
    // A text that fits comes first, to show that hovering alone brings up no tip.
    realinput::MovePointer(&grid, Centre(grid, CCellPos(4, 1)));
    guitest::Yield(10);
    EXPECT_FALSE(tip->IsShown());
    realinput::MovePointer(&grid, Centre(grid, CCellPos(3, 1)));
    guitest::Yield(10);
    ASSERT_TRUE(tip->IsShown());
    EXPECT_EQ(tip->GetText(), "a text far too long for ninety pixels");
    // The hover rectangle: the cell plus two pixels right and one below.
    const GridRect cell = grid.GetCellRect(CCellPos(3, 1));
    EXPECT_EQ(tip->GetHoverRect(), wxRect(cell.left, cell.top, cell.Width() + 3, cell.Height() + 1));
    // A click on the tip reaches the cell below.
    realinput::Click(tip->GetWindow(), wxPoint(4, 4));
    guitest::Yield(30);
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 1));
    // Leaving the cell hides the tip.
    realinput::MovePointer(&grid, Centre(grid, CCellPos(3, 1)));
    guitest::Yield(10);
    ASSERT_TRUE(tip->IsShown());
    // Cell (1, 2) has no text, so no other tip can take the place of the hidden one.
    realinput::MovePointer(&grid, Centre(grid, CCellPos(1, 2)));
    guitest::Yield(10);
    EXPECT_FALSE(tip->IsShown());
}

TEST(GridInputUi, GrowingTheWindowShowsMoreRowsAndNewRanges)
{
    FrameHolder f(wxSize(300, 100));
    Fixture(f.frame, 40);
    CVirtualGridCtrl& grid = *f->grid;
    // Both values are taken before the resize for comparison. With 40 rows, the larger window
    // still cannot show them all, so neither is limited by the row count.
    const int rowsBefore = grid.GetVisSize().y;
    const int pageBefore = grid.GetVScrollPage();
    grid.SetSize(wxSize(420, 300));
    guitest::Yield(30);
    EXPECT_GT(grid.GetVisSize().y, rowsBefore);
    EXPECT_GT(grid.GetVScrollPage(), pageBefore);
    // The page counts whole rows, while the visible size below also counts a partly shown one. A
    // height of 100 gives 100 / 17 = 5 and 116 / 17 = 6; a height of 51 gives 3 for both.
    EXPECT_EQ(grid.GetVScrollPage(), grid.GetGridRect().Height() / 17);
    EXPECT_EQ(grid.GetVisSize().y, (grid.GetGridRect().Height() + 16) / 17);
}
