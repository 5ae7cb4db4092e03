// The grid's decisions without a window: cursor moves, keys, clicks, column
// sizing, header clicks, the editing cycle and where the editor goes.
#include "orders/GridEditLayout.h"
#include "tests/orders/GridFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using gridtest::TestGrid;

namespace {

// A fixed column 0 (40 px), columns 1 to 4 of 90 px of which column 2
// refuses the focus; 30 rows of 17 px under a 17 px header, 11 visible.
void Fixture(TestGrid& grid, int rows = 30)
{
    // The column edges end up at x = 40, 130, 220, 310 and 400. The mouse positions in the tests
    // below are worked out from these.
    grid.AddColumn("", 40, 0);
    for (int i = 0; i < 4; ++i)
        grid.AddColumn("", 90, 0);
    grid.GetColumn(2)->SetTabStop(false);
    grid.SetFixedCount(1);
    grid.SetRowCount(rows);
}

// Names each cell after its place, so a test can tell which cell a text came from: row 2, column 3
// gives "r2c3". Requests with a further mask bit are left unanswered.
long Texts(NMVGRIDCELL& r)
{
    if (r.hdr.code == VGN_GETCELLINFO && r.mask == VGCI_TEXT)
        r.text = wxString::Format("r%dc%d", r.row, r.col);
    return 0;
}

} // namespace

TEST(GridInput, CursorMovesAskEachCandidate)
{
    struct Case
    {
        const char* what;
        int move;
        CCellPos from, expected;
    };
    // Positions are written column first. A page is 10 rows, one less than the 11 visible, so page
    // down from row 5 gives 15 and from row 25 stops at 29. Column 2 is stepped over and the fixed
    // column 0 is not entered. When "next" finds no further cell it returns the focused cell,
    // which is (1, 0) here, and not the cell it started from.
    const Case cases[] = {
        {"left at the first scrolling column", GCM_LEFT, {1, 5}, {1, 5}},
        {"left over a refusing column", GCM_LEFT, {3, 5}, {1, 5}},
        {"right over a refusing column", GCM_RIGHT, {1, 5}, {3, 5}},
        {"right at the end", GCM_RIGHT, {4, 5}, {4, 5}},
        {"up", GCM_UP, {1, 5}, {1, 4}},
        {"up at the top", GCM_UP, {1, 0}, {1, 0}},
        {"down", GCM_DOWN, {1, 5}, {1, 6}},
        {"down at the bottom", GCM_DOWN, {1, 29}, {1, 29}},
        {"page up", GCM_PAGEUP, {1, 15}, {1, 5}},
        {"page up near the top", GCM_PAGEUP, {1, 4}, {1, 0}},
        {"page down", GCM_PAGEDOWN, {1, 5}, {1, 15}},
        {"page down near the end", GCM_PAGEDOWN, {1, 25}, {1, 29}},
        {"home", GCM_HOME, {4, 5}, {1, 5}},
        {"end", GCM_END, {1, 5}, {4, 5}},
        {"first cell", GCM_FIRSTCELL, {3, 5}, {1, 0}},
        {"last cell", GCM_LASTCELL, {1, 5}, {4, 29}},
        {"nearest: itself", GCM_NEAREST, {3, 7}, {3, 7}},
        {"nearest: toward the focus column", GCM_NEAREST, {2, 3}, {1, 3}},
        {"first in table", GCM_FIRSTINTABLE, {4, 9}, {1, 0}},
        {"next in the row", GCM_NEXT, {1, 5}, {3, 5}},
        {"next wraps to the next row", GCM_NEXT, {4, 5}, {1, 6}},
        {"next at the end: the focused cell", GCM_NEXT, {4, 29}, {1, 0}},
        {"previous in the row", GCM_PREV, {3, 5}, {1, 5}},
        {"previous wraps back", GCM_PREV, {1, 5}, {4, 4}},
        {"previous at the start", GCM_PREV, {1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGrid grid;
        Fixture(grid);
        // The "nearest" cases and "next at the end" depend on where the focus is, so the starting
        // focus is checked before they run.
        ASSERT_EQ(grid.GetCellFocused(), CCellPos(1, 0));
        EXPECT_EQ(grid.GetCursorCell(c.from, c.move), c.expected);
    }
}

TEST(GridInput, NearestLooksBetweenTheCellAndTheFocus)
{
    TestGrid grid;
    Fixture(grid);
    // The focus now lies to the right, so the same start in column 2 that gave column 1 in the
    // previous test has to give column 3.
    grid.SetCellFocused(CCellPos(4, 8), true, false);
    // Column 2 refuses: searching from it toward column 4 finds column 3.
    EXPECT_EQ(grid.GetCursorCell(CCellPos(2, 3), GCM_NEAREST), CCellPos(3, 3));
    // A whole refusing column and no other way: the focus stays.
    for (int i = 1; i <= 4; ++i)
        grid.GetColumn(i)->SetTabStop(i == 4);
    EXPECT_EQ(grid.GetCursorCell(CCellPos(2, 8), GCM_NEAREST), CCellPos(4, 8));
    // Refuses by row through the notification, where the column's tab stop refuses by column. Both
    // have to be respected by the search.
    grid.owner.answer = [](NMVGRIDCELL& r) {
        if (r.hdr.code == VGN_ACCEPTFOCUS && r.row == 5)
            r.accept = false;
        return 0L;
    };
    // Row 5 refused in column 4: rows from it toward the focused row 8.
    EXPECT_EQ(grid.GetCursorCell(CCellPos(4, 5), GCM_NEAREST), CCellPos(4, 6));
}

TEST(GridInput, KeysMoveTheFocus)
{
    struct Case
    {
        const char* what;
        CCellPos start;
        int key;
        bool ctrl;
        int options;
        CCellPos expected;
    };
    // The option values differ by single bits: 0x2B adds the tab option to 0x29, and 0x28 lacks
    // the keyboard option. "tab wraps" goes from the last column of row 2 to column 1 of row 3,
    // since column 0 is fixed.
    const Case cases[] = {
        {"right skips the refusing column", {1, 2}, GK_RIGHT, false, 0x29, {3, 2}},
        {"left", {3, 2}, GK_LEFT, false, 0x29, {1, 2}},
        {"down", {1, 2}, GK_DOWN, false, 0x29, {1, 3}},
        {"up", {1, 2}, GK_UP, false, 0x29, {1, 1}},
        {"home", {4, 2}, GK_HOME, false, 0x29, {1, 2}},
        {"ctrl+home", {4, 7}, GK_HOME, true, 0x29, {1, 0}},
        {"end", {1, 2}, GK_END, false, 0x29, {4, 2}},
        {"ctrl+end", {1, 2}, GK_END, true, 0x29, {4, 29}},
        {"page down", {1, 0}, GK_PAGEDOWN, false, 0x29, {1, 10}},
        {"page up", {1, 12}, GK_PAGEUP, false, 0x29, {1, 2}},
        {"tab without its option", {1, 2}, GK_TAB, false, 0x29, {1, 2}},
        {"tab", {1, 2}, GK_TAB, false, 0x2B, {3, 2}},
        {"tab wraps", {4, 2}, GK_TAB, false, 0x2B, {1, 3}},
        {"no keyboard option", {1, 2}, GK_DOWN, false, 0x28, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGrid grid;
        Fixture(grid);
        grid.SetOptions(c.options);
        grid.SetCellFocused(c.start, false, true);
        grid.KeyDown(c.key, c.ctrl);
        EXPECT_EQ(grid.GetCellFocused(), c.expected);
        // A key that moves the focus also has to select the new cell. Where the focus stays, the
        // selection is not checked.
        if (c.expected != c.start) {
            EXPECT_TRUE(grid.GetCellSelected());
        }
    }
}

TEST(GridInput, PageKeysMoveByTheVisibleRowsLessOne)
{
    // The height is the 17 px header and exactly three rows, so a page is 2 rows: page down goes
    // from row 0 to row 2, page up from row 4 to row 2.
    TestGrid grid(400, 17 + 3 * 17);
    Fixture(grid, 5);
    ASSERT_EQ(grid.GetVisSize().y, 3);
    grid.KeyDown(GK_PAGEDOWN, false);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 2));
    grid.SetCellFocused(CCellPos(1, 4), true, true);
    // Row 4 is the last of three visible rows, so the view starts at row 2.
    EXPECT_EQ(grid.GetVisOrigin().y, 2);
    grid.KeyDown(GK_PAGEUP, false);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 2));
}

TEST(GridInput, MovingTheFocusScrollsItIntoView)
{
    // Under the header 183 px remain, enough for 10 whole rows of 17 px. Showing row 20 completely
    // therefore puts row 11 at the top.
    TestGrid grid(300, 200);
    Fixture(grid);
    grid.SetCellFocused(CCellPos(1, 20), true, true);
    EXPECT_EQ(grid.GetVisOrigin().y, 11); // the row ends just above the bottom
    EXPECT_TRUE(grid.IsCellVisible(CCellPos(1, 20), false));
    grid.SetCellFocused(CCellPos(4, 20), true, true);
    // Column 4 ends at x = 400 and the client is 300 wide, so the view moves by 100 px.
    EXPECT_EQ(grid.GetHScrollPos(), 100); // its right edge at the client's
    EXPECT_TRUE(grid.IsCellVisible(CCellPos(4, 20), false));
    grid.SetCellFocused(CCellPos(1, 3), true, true);
    // Moving up scrolls only until the row is the first one under the header, and going back to
    // column 1 undoes the horizontal scroll.
    EXPECT_EQ(grid.GetVisOrigin().y, 3);
    EXPECT_EQ(grid.GetHScrollPos(), 0);
}

TEST(GridInput, WithoutSelectionUpAndDownScrollTheView)
{
    TestGrid grid(400, 17 + 3 * 17);
    Fixture(grid, 10);
    // With selection off there is no cell to move, so the arrow keys shift the view by one row per
    // press instead.
    grid.SetAllowSelect(false);
    grid.KeyDown(GK_DOWN, false);
    EXPECT_EQ(grid.GetVisOrigin().y, 1);
    grid.KeyDown(GK_DOWN, false);
    EXPECT_EQ(grid.GetVisOrigin().y, 2);
    grid.KeyDown(GK_UP, false);
    EXPECT_EQ(grid.GetVisOrigin().y, 1);
}

TEST(GridInput, ClicksFocusCellsAndBelowTheRowsUnselect)
{
    // The five rows end at y = 17 + 5 * 17 = 102, so in a client 300 px high the press at y = 250
    // is below them.
    TestGrid grid(400, 300);
    Fixture(grid, 5);
    grid.focused = true;
    ASSERT_TRUE(grid.MouseDown(140, 17 + 2 * 17 + 5)); // column 2 refuses: nearest toward column 1
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(1, 2));
    EXPECT_TRUE(grid.GetCellSelected());
    grid.MouseDown(230, 17 + 5);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 0));
    EXPECT_EQ(grid.GetClickPos(), CCellPos(3, 0));
    grid.MouseDown(230, 250); // below the last row
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 0));
    // A press below the rows takes the selection away but leaves the focused cell, so the keyboard
    // can go on from there.
    EXPECT_FALSE(grid.GetCellSelected());
    // With this setting the same press ends with the cell selected.
    grid.SetAlwaysSelected(true);
    grid.MouseDown(230, 250);
    EXPECT_TRUE(grid.GetCellSelected());
    // Without the mouse option clicks leave the focus.
    grid.SetOptions(0x21);
    grid.MouseDown(60, 17 + 5);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 0));
    // A grid that cannot take the keyboard focus ignores the click.
    grid.SetOptions(0x29);
    grid.focused = false;
    grid.canFocus = false;
    // The grid asks for the keyboard focus first and gives up on the press when it does not get
    // it, so the focused cell stays where it was.
    EXPECT_FALSE(grid.MouseDown(60, 17 + 5));
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 0));
}

TEST(GridInput, CheckBoxClicksTellTheOwner)
{
    TestGrid grid;
    Fixture(grid, 3);
    grid.focused = true;
    grid.SetCheckBoxes(true);
    grid.GetColumn(3)->SetCheckKind(1);
    grid.owner.log.clear();
    // Four pixels into column 3 and into row 1, which is on the check box. The owner is told and
    // the focus moves, but the click position is left empty, unlike after a click on ordinary cell
    // content.
    grid.MouseDown(230 + 4, 17 + 17 + 4);
    EXPECT_EQ(grid.owner.Count(VGN_CHECKCLICK), 1);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 1));
    EXPECT_EQ(grid.GetClickPos(), CCellPos());
    // Forty pixels into the column is past the box, so the count must stay at 1.
    grid.MouseDown(230 + 40, 17 + 4);
    EXPECT_EQ(grid.owner.Count(VGN_CHECKCLICK), 1);
}

TEST(GridInput, DividerDragSizesTheColumn)
{
    for (bool fullDrag : {false, true}) {
        SCOPED_TRACE(fullDrag);
        TestGrid grid;
        Fixture(grid, 3);
        grid.focused = true;
        grid.SetColumnsFullDrag(fullDrag);
        // Column 3 begins at x = 220, so a minimum width of 30 holds the divider at 250 however
        // far left the mouse goes.
        grid.GetColumn(3)->SetMinWidth(30);
        // Column 3's divider at x = 310.
        grid.MouseDown(309, 5);
        ASSERT_TRUE(grid.IsSizing());
        // The press was 1 px left of the divider and that distance is kept during the drag: the
        // mouse at 329 puts the line at 330, which makes the column 330 - 220 = 110 wide. With
        // full drag the width follows at once, otherwise it waits for the release.
        grid.MouseMove(329, 5);
        EXPECT_EQ(grid.GetSizingLineX(), 330);
        EXPECT_EQ(grid.GetColumn(3)->GetWidth(), fullDrag ? 110 : 90);
        grid.MouseMove(200, 5); // held at the minimum width
        EXPECT_EQ(grid.GetSizingLineX(), 250);
        grid.MouseMove(349, 5);
        grid.MouseUp(349, 5);
        EXPECT_FALSE(grid.IsSizing());
        // Released at 349, the divider lands on 350 and the width is 350 - 220 = 130. The header
        // section has to end at the same 350.
        EXPECT_EQ(grid.GetColumn(3)->GetWidth(), 130);
        EXPECT_EQ(grid.GetHeader().GetSections().GetSection(3)->GetBoundsRect().right, 350);
        // The inverted line is drawn and taken away in pairs.
        EXPECT_EQ(grid.sizingLines, fullDrag ? 0 : 6);
    }
}

TEST(GridInput, DoubleClickOnADividerFitsTheWidestVisibleText)
{
    TestGrid grid;
    Fixture(grid, 4);
    grid.focused = true;
    grid.owner.answer = [](NMVGRIDCELL& r) {
        if (r.hdr.code == VGN_GETCELLINFO && r.mask == VGCI_TEXT && r.col == 3)
            r.text = r.row == 2 ? "twelve chars" : "short";
        return 0L;
    };
    // The longest text in column 3 is the 12 characters of row 2, at 7 px each, and one pixel is
    // added: 85.
    grid.MouseDoubleClick(309, 5);
    EXPECT_EQ(grid.GetColumn(3)->GetWidth(), 7 * 12 + 1);
    // The maximum brings the right edge of column 1 to 40 + 20 = 60, which is why the next double
    // click is at x = 59. Its four-character texts would need 29 px, so the fit is held at 20.
    grid.GetColumn(1)->SetMaxWidth(20);
    grid.owner.answer = Texts;
    grid.MouseDoubleClick(59, 5);
    EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 20);
}

TEST(GridInput, HeaderClicks)
{
    TestGrid grid;
    Fixture(grid, 2);
    grid.focused = true;
    // Flat: at once, without asking first.
    grid.owner.log.clear();
    // x = 80 lies in column 1 and y = 5 in the header. A flat header reports the click on the
    // press itself.
    grid.MouseDown(80, 5);
    EXPECT_EQ(grid.owner.Count(VGN_HEADERCLICKING), 0);
    EXPECT_EQ(grid.owner.Count(VGN_HEADERCLICK), 1);
    // Raised: asked on the press, clicked on a release inside.
    grid.GetHeader().SetFlat(false);
    grid.owner.log.clear();
    grid.MouseDown(80, 5);
    EXPECT_EQ(grid.owner.Count(VGN_HEADERCLICKING), 1);
    EXPECT_TRUE(grid.IsSectionPressed(grid.GetHeader().GetSections().GetSection(1)));
    grid.MouseMove(85, 6);
    grid.MouseUp(85, 6);
    EXPECT_EQ(grid.owner.Count(VGN_HEADERCLICK), 1);
    // Released outside: no click.
    grid.MouseDown(80, 5);
    // Dragging out of the section gives up the pressed look, and the release out there must leave
    // the count at 1.
    grid.MouseMove(300, 100);
    EXPECT_FALSE(grid.IsSectionPressed(nullptr));
    grid.MouseUp(300, 100);
    EXPECT_EQ(grid.owner.Count(VGN_HEADERCLICK), 1);
    // A column that allows no clicks is refused by default.
    grid.GetColumn(1)->SetAllowClick(false);
    grid.MouseDown(80, 5);
    // The press is refused before it starts a header click, so the release that follows has
    // nothing to complete.
    EXPECT_FALSE(grid.IsHeaderClicking());
    grid.MouseUp(80, 5);
    EXPECT_EQ(grid.owner.Count(VGN_HEADERCLICK), 1);
}

TEST(GridInput, TypingOpensTheEditorAndEnterAppliesTheOwnersText)
{
    TestGrid grid;
    Fixture(grid, 3);
    grid.SetAllowEdit(true);
    // Changes the text being stored, which shows that the grid takes over the owner's version. The
    // other requests are passed to Texts, so the cell has the text "r0c1" before the edit.
    grid.owner.answer = [](NMVGRIDCELL& r) {
        if (r.hdr.code == VGN_SETCELLTEXT)
            r.text = "[" + r.text + "]";
        return Texts(r);
    };
    EXPECT_TRUE(grid.CharTyped('x'));
    ASSERT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.GetEditCell(), CCellPos(1, 0));
    // The typed character replaces the cell's text instead of being added to it.
    EXPECT_EQ(grid.Editor()->text, "x");
    EXPECT_FALSE(grid.IsFocusRectShown());
    grid.SetEditing(false);
    EXPECT_FALSE(grid.GetEditing());
    EXPECT_EQ(grid.owner.Count(VGN_SETCELLTEXT), 1);
    // After the edit is applied, the text in the owner's record is put back into the editor.
    EXPECT_EQ(grid.Editor()->text, "[x]");
    EXPECT_EQ(grid.GetEditCell(), CCellPos());
    // Character 9 is the tab, a control character, which must not open the editor.
    EXPECT_FALSE(grid.CharTyped(9));
    grid.SetAllowEdit(false);
    EXPECT_FALSE(grid.CharTyped('y'));
}

TEST(GridInput, EditsThatAreNotApplied)
{
    struct Case
    {
        const char* what;
        std::function<void(TestGrid&)> end;
    };
    // The read-only switches are thrown after the editor has opened, so these cases show that the
    // permission is looked at when the edit is applied and not only at its start. The last two end
    // the edit without asking to apply it.
    const Case cases[] = {
        {"read-only grid", [](TestGrid& g) { g.SetReadOnly(true); g.SetEditing(false); }},
        {"read-only column", [](TestGrid& g) { g.GetColumn(1)->SetReadOnly(true); g.SetEditing(false); }},
        {"cancelled", [](TestGrid& g) { g.CancelEdit(); }},
        {"editing switched off", [](TestGrid& g) { g.SetAllowEdit(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGrid grid;
        Fixture(grid, 3);
        grid.SetAllowEdit(true);
        grid.CharTyped('q');
        ASSERT_TRUE(grid.GetEditing());
        c.end(grid);
        EXPECT_FALSE(grid.GetEditing());
        // No edit may reach the owner, although "q" was typed in every case.
        EXPECT_EQ(grid.owner.Count(VGN_SETCELLTEXT), 0);
    }
}

TEST(GridInput, AFocusChangeAppliesTheEditFirst)
{
    TestGrid grid;
    Fixture(grid, 3);
    grid.SetAllowEdit(true);
    grid.CharTyped('7');
    std::vector<CCellPos> applied;
    grid.owner.answer = [&](NMVGRIDCELL& r) {
        if (r.hdr.code == VGN_SETCELLTEXT)
            applied.emplace_back(r.col, r.row);
        return 0L;
    };
    // Presses in column 3, row 1, while cell (1, 0) is still being edited.
    grid.MouseDown(230, 17 + 17 + 5);
    ASSERT_EQ(applied.size(), 1u);
    // The text has to be stored under the old cell. If the focus moved before the edit was
    // applied, the typed 7 would go to (3, 1).
    EXPECT_EQ(applied[0], CCellPos(1, 0));
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 1));
    EXPECT_FALSE(grid.GetEditing());
}

TEST(GridInput, AlwaysEditReopensOnEachCellAndKeepsTheEditorOpen)
{
    TestGrid grid;
    Fixture(grid, 3);
    grid.owner.answer = Texts;
    // Switches on editing as well and opens the editor at once on the focused cell, without a key
    // being typed.
    grid.SetAlwaysEdit(true);
    EXPECT_TRUE(grid.GetAllowEdit());
    ASSERT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.Editor()->text, "r0c1");
    grid.SetCellFocused(CCellPos(3, 2), true, true);
    ASSERT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.GetEditCell(), CCellPos(3, 2));
    EXPECT_EQ(grid.Editor()->text, "r2c3");
    // The request to stop applies the edit, but the editor opens again. Together with the focus
    // change before it, that makes the two stored texts counted below.
    grid.SetEditing(false);
    EXPECT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.owner.Count(VGN_SETCELLTEXT), 2);
    // Cancelling reloads the cell's text.
    grid.Editor()->text = "typed";
    // A cancel in this mode cannot close the editor, so it drops the typed text by loading the
    // cell's text again.
    grid.CancelEdit();
    EXPECT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.Editor()->text, "r2c3");
}

TEST(GridInput, AnOwnerThatThrowsKeepsTheEditorOpenWithItsText)
{
    TestGrid grid;
    Fixture(grid, 3);
    grid.SetAllowEdit(true);
    grid.CharTyped('z');
    grid.owner.answer = [](NMVGRIDCELL& r) -> long {
        if (r.hdr.code == VGN_SETCELLTEXT)
            throw std::runtime_error("refused");
        return 0;
    };
    // The exception does not come out of this call. The grid stays in editing with the typed text
    // and gives the editor the focus once, so the user can correct the entry.
    grid.SetEditing(false);
    EXPECT_TRUE(grid.GetEditing());
    EXPECT_EQ(grid.Editor()->text, "z");
    EXPECT_EQ(grid.Editor()->focusCalls, 1);
}

TEST(GridInput, DoubleClickEditsOnlyACellThatHadTheFocus)
{
    TestGrid grid;
    Fixture(grid, 3);
    grid.SetAllowEdit(true);
    grid.focused = true;
    // A double click arrives as a press and then the double press.
    const int x = 230, y = 17 + 17 + 5;
    // The first press moves the focus to the cell, so the double click that follows only belongs
    // to a selection. In the second pair the press finds the cell focused already, and the double
    // click opens the editor.
    grid.MouseDown(x, y);
    grid.MouseDoubleClick(x, y);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(3, 1));
    EXPECT_FALSE(grid.GetEditing());
    grid.MouseDown(x, y);
    grid.MouseDoubleClick(x, y);
    EXPECT_TRUE(grid.GetEditing());
}

TEST(GridInput, TheEditorIsCutBackToTheScrollingArea)
{
    struct Case
    {
        GridRect edit, expected;
    };
    const GridRect fixed(0, 17, 40, 200), header(0, 0, 300, 17);
    // The fixed columns end at x = 40 and the header at y = 17, and edges short of these are moved
    // up to them. An editor lying wholly behind the fixed columns, from -60 to 29, gets both edges
    // at 40: its width becomes zero and does not turn negative.
    const Case cases[] = {
        {{40, 17, 129, 33}, {40, 17, 129, 33}},
        {{32, 17, 121, 33}, {40, 17, 121, 33}},
        {{-60, 17, 29, 33}, {40, 17, 40, 33}},
        {{40, 10, 129, 26}, {40, 17, 129, 26}},
        {{40, -5, 129, 11}, {40, 17, 129, 17}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorClipRect(c.edit, fixed, header), c.expected);
}

TEST(GridInput, DropListGeometry)
{
    struct Case
    {
        int items, widest;
        GridRect expected;
    };
    // A cell (40, 17)-(130, 34); items 15 px high; 8 items at most.
    const Case cases[] = {
        {0, 0, {29, 33, 129, 54}},      // 100 wide, one item and 6 high
        {3, 50, {39, 33, 129, 84}},     // the cell's width, 3 items and 6
        {3, 120, {9, 33, 129, 84}},     // the widest item
        {10, 50, {39, 33, 129, 153}},   // 8 items, no 6 added
        {8, 50, {39, 33, 129, 153}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DropListBounds(GridRect(40, 17, 130, 34), c.widest, 15, c.items, 8), c.expected) << c.items;
    // A limit of zero items still leaves room for one: 33 + 15 + 6 = 54, although there are five.
    EXPECT_EQ(DropListBounds(GridRect(40, 17, 130, 34), 50, 15, 5, 0), GridRect(39, 33, 129, 54));
}
