// The grid without a window: properties, geometry, the owner's record,
// visible range and scrolling.
#include "tests/orders/GridFixture.h"

#include <gtest/gtest.h>

using gridtest::TestGrid;

namespace {

// Five columns (the first fixed, 40 px; then four of 90 px), rows of 17 px.
void Shape(TestGrid& grid, int rows)
{
    // Without scrolling the columns start at x = 0, 40, 130, 220 and 310 and end at 400. Row r
    // starts at y = 17 + 17 * r, below the header. The numbers in the tests below follow from
    // this.
    grid.AddColumn("", 40, 0);
    for (int i = 0; i < 4; ++i)
        grid.AddColumn("", 90, 0);
    grid.SetFixedCount(1);
    grid.SetRowCount(rows);
}

} // namespace

TEST(VirtualGrid, SelectionAndEditingSettersFollowEachOther)
{
    struct Case
    {
        const char* what;
        std::function<void(TestGrid&)> run;
        bool rowSelect, allowEdit, allowSelect;
    };
    // Row selection and editing exclude each other: switching one on switches the other off, and
    // switching row selection off turns editing on, even though it is off by default. Forbidding
    // selection ends editing and brings row selection, which stays on when selection is allowed
    // again.
    const Case cases[] = {
        {"defaults", [](TestGrid&) {}, false, false, true},
        {"row select on", [](TestGrid& g) { g.SetRowSelect(true); }, true, false, true},
        {"row select off again", [](TestGrid& g) { g.SetRowSelect(true); g.SetRowSelect(false); }, false, true, true},
        {"allow edit on", [](TestGrid& g) { g.SetRowSelect(true); g.SetAllowEdit(true); }, false, true, true},
        {"allow select off", [](TestGrid& g) { g.SetAllowEdit(true); g.SetAllowSelect(false); }, true, false, false},
        {"allow select back on", [](TestGrid& g) { g.SetAllowSelect(false); g.SetAllowSelect(true); }, true, false, true},
        {"always edit", [](TestGrid& g) { g.SetRowSelect(true); g.SetAlwaysEdit(true); }, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGrid grid;
        c.run(grid);
        EXPECT_EQ(grid.GetRowSelect(), c.rowSelect);
        EXPECT_EQ(grid.GetAllowEdit(), c.allowEdit);
        EXPECT_EQ(grid.GetAllowSelect(), c.allowSelect);
    }
}

TEST(VirtualGrid, AlwaysSelectedSetsCellSelectedBothWays)
{
    TestGrid grid;
    Shape(grid, 3);
    grid.SetAlwaysSelected(true);
    EXPECT_TRUE(grid.GetCellSelected());
    grid.SetAlwaysSelected(false);
    EXPECT_FALSE(grid.GetCellSelected());
    grid.SetAllowEdit(true);
    grid.SetAlwaysEdit(true);
    // Always-edit cannot outlast editing itself, so switching editing off clears it too.
    grid.SetAllowEdit(false);
    EXPECT_FALSE(grid.GetAlwaysEdit());
}

TEST(VirtualGrid, OptionsKeepMouseSelectionWithRowSizing)
{
    // Bit 0x10 brings bit 0x08 with it, so 0x10 is stored as 0x18. Without bit 0x10 the value is
    // stored as given, as 0x21 shows.
    const std::pair<int, int> cases[] = {{0x10, 0x18}, {0x11, 0x19}, {0x29, 0x29}, {0x21, 0x21}, {0x3B, 0x3B}};
    for (const auto& [given, stored] : cases) {
        TestGrid grid;
        grid.SetOptions(given);
        EXPECT_EQ(grid.GetOptions(), stored) << given;
    }
}

TEST(VirtualGrid, RectanglesOfCellsFocusAndEditor)
{
    struct Case
    {
        const char* what;
        std::function<void(TestGrid&)> setUp;
        CCellPos cell;
        GridRect cellRect, editRect, focusRect;
    };
    // The editor loses one pixel at the right and one at the bottom to the grid lines, or only the
    // right one with vertical lines alone. A check box moves its left edge by 16 px (40 to 56), an
    // image by 18 (to 58), both by 34 (to 74). With row selection the focus rectangle runs on to
    // the end of the last column, 400, less any scrolling.
    const Case cases[] = {
        {"plain", [](TestGrid&) {}, {1, 0}, {40, 17, 130, 34}, {40, 17, 129, 33}, {40, 17, 130, 34}},
        {"second row", [](TestGrid&) {}, {2, 1}, {130, 34, 220, 51}, {130, 34, 219, 50}, {130, 34, 220, 51}},
        {"fixed cell", [](TestGrid&) {}, {0, 2}, {0, 51, 40, 68}, {0, 51, 39, 67}, {}},
        {"scrolled 8 px", [](TestGrid& g) { g.HScroll(GSB_LINEDOWN); }, {1, 0}, {32, 17, 122, 34}, {32, 17, 121, 33}, {32, 17, 122, 34}},
        {"scrolled 3 rows", [](TestGrid& g) { g.VScroll(GSB_THUMBPOSITION, 3); }, {1, 3}, {40, 17, 130, 34}, {40, 17, 129, 33}, {40, 17, 130, 34}},
        {"no grid lines", [](TestGrid& g) { g.SetGridLines(false); }, {1, 0}, {40, 17, 130, 34}, {40, 17, 130, 34}, {40, 17, 130, 34}},
        {"vertical lines only", [](TestGrid& g) { g.SetGridStyle(GS_VERTLINE); }, {1, 0}, {40, 17, 130, 34}, {40, 17, 129, 34}, {40, 17, 130, 34}},
        {"check box", [](TestGrid& g) { g.SetCheckBoxes(true); g.GetColumn(1)->SetCheckKind(1); }, {1, 0}, {40, 17, 130, 34}, {56, 17, 129, 33}, {56, 17, 130, 34}},
        {"check box highlighted", [](TestGrid& g) { g.SetCheckBoxes(true); g.GetColumn(1)->SetCheckKind(1); g.SetImageHighlight(true); }, {1, 0}, {40, 17, 130, 34}, {56, 17, 129, 33}, {40, 17, 130, 34}},
        {"image", [](TestGrid& g) { g.imageCount = 1; g.SetImageList(gridtest::FakeImages()); g.owner.answer = [](NMVGRIDCELL& r) { if (r.hdr.code == VGN_GETCELLINFO && r.mask == VGCI_IMAGE) r.image = 0; return 0L; }; }, {1, 0}, {40, 17, 130, 34}, {58, 17, 129, 33}, {58, 17, 130, 34}},
        {"check and image", [](TestGrid& g) { g.SetCheckBoxes(true); g.GetColumn(1)->SetCheckKind(3); g.imageCount = 1; g.SetImageList(gridtest::FakeImages()); g.owner.answer = [](NMVGRIDCELL& r) { if (r.hdr.code == VGN_GETCELLINFO && r.mask == VGCI_IMAGE) r.image = 0; return 0L; }; }, {1, 0}, {40, 17, 130, 34}, {74, 17, 129, 33}, {74, 17, 130, 34}},
        {"row select", [](TestGrid& g) { g.SetRowSelect(true); }, {1, 0}, {40, 17, 130, 34}, {40, 17, 129, 33}, {40, 17, 400, 34}},
        {"row select scrolled", [](TestGrid& g) { g.SetRowSelect(true); g.HScroll(GSB_LINEDOWN); }, {1, 0}, {32, 17, 122, 34}, {32, 17, 121, 33}, {32, 17, 392, 34}},
        {"header hidden", [](TestGrid& g) { g.SetShowHeader(false); }, {1, 0}, {40, 0, 130, 17}, {40, 0, 129, 16}, {40, 0, 130, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGrid grid(300, 200);
        Shape(grid, 20);
        c.setUp(grid);
        // The focus is set without scrolling the cell into view: in the 8 px case the cell still
        // starts at 32, partly under the fixed column that ends at 40.
        grid.SetCellFocused(c.cell, false, false);
        EXPECT_EQ(grid.GetCellRect(c.cell), c.cellRect);
        EXPECT_EQ(grid.GetEditRect(c.cell), c.editRect);
        // An empty expected rectangle marks a cell that takes no focus, here the one in the fixed
        // column.
        if (!c.focusRect.IsEmpty()) {
            EXPECT_EQ(grid.GetCellFocused(), c.cell);
            EXPECT_EQ(grid.GetFocusRect(), c.focusRect);
        }
    }
}

TEST(VirtualGrid, ColumnRectanglesAtTheEnds)
{
    TestGrid empty;
    EXPECT_EQ(empty.GetColumnRect(0), GridRect(0, 0, 0, 200));
    TestGrid grid;
    Shape(grid, 2);
    // Indexes outside the columns give rectangles of zero width: at the left edge for -1, and at
    // the end of the last column for 5.
    EXPECT_EQ(grid.GetColumnRect(-1), GridRect(0, 0, 0, 200));
    EXPECT_EQ(grid.GetColumnRect(5), GridRect(400, 0, 400, 200));
    EXPECT_EQ(grid.GetColumnRect(4), GridRect(310, 0, 400, 200));
    // The fixed area starts below the header and reaches the bottom of the window, not just the
    // last of the two rows.
    EXPECT_EQ(grid.GetFixedRect(), GridRect(0, 17, 40, 200));
    EXPECT_EQ(grid.GetHeaderRect(), GridRect(0, 0, 400, 17));
}

TEST(VirtualGrid, HitTestsSkipEmptyColumnsAndRowsPastTheEnd)
{
    TestGrid grid(300, 200);
    Shape(grid, 3);
    // With no width, column 2 can never be hit: x = 129 is still column 1 and x = 130 already
    // column 3. The later columns move 90 px to the left.
    grid.GetColumn(2)->SetWidth(0);
    struct Case
    {
        int x, y;
        CCellPos cell;
    };
    // Right and bottom edges belong to the next cell. Three rows end at 17 + 3 * 17 = 68, so y =
    // 68 misses, as does y = 16 in the header.
    const Case cases[] = {
        {0, 17, {0, 0}},    {39, 33, {0, 0}},   {40, 34, {1, 1}},  {129, 50, {1, 1}},  {130, 20, {3, 0}},
        {219, 67, {3, 2}},  {220, 20, {4, 0}},  {309, 20, {4, 0}}, {310, 20, {-1, -1}}, {50, 68, {-1, -1}}, {50, 16, {-1, -1}},
        {-1, 20, {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
    grid.HScroll(GSB_LINEDOWN);
    // After scrolling 8 px, column 1 covers 32 to 122, but the part below 40 lies under the fixed
    // column. So x = 10 still hits column 0, and x = 123 is in column 3.
    EXPECT_EQ(grid.GetCellAt(40, 20), CCellPos(1, 0));
    EXPECT_EQ(grid.GetCellAt(123, 20), CCellPos(3, 0));
    EXPECT_EQ(grid.GetCellAt(10, 20), CCellPos(0, 0));
    // A row height of 0 leaves no row to hit, so the answer is -1 whatever the point.
    grid.SetRowHeight(0);
    EXPECT_EQ(grid.GetRowAt(50, 20), -1);
}

TEST(VirtualGrid, VisibleRangeFollowsTheScrollPositions)
{
    TestGrid grid(300, 200);
    Shape(grid, 20);
    EXPECT_EQ(grid.GetVisOrigin(), CCellPos(1, 0));
    // Partly visible cells count. The 260 px beside the fixed column hold two full columns and
    // part of a third.
    EXPECT_EQ(grid.GetVisSize(), CCellPos(3, 11)); // 183 px: ten rows and a part
    // At 95 px column 1 (90 px wide) is fully hidden, and column 2 starts 5 px under the fixed
    // edge. Columns 2 to 4 then reach x = 305, so three of them are visible.
    grid.HScroll(GSB_THUMBTRACK, 95);
    EXPECT_EQ(grid.GetHScrollPos(), 95);
    EXPECT_EQ(grid.GetVisOrigin().x, 2);
    EXPECT_EQ(grid.GetVisSize().x, 3);
    grid.HScroll(GSB_THUMBTRACK, 90);
    EXPECT_EQ(grid.GetVisOrigin().x, 2); // column 1 ends right at the fixed edge
    grid.VScroll(GSB_THUMBTRACK, 15);
    EXPECT_EQ(grid.GetVScrollPos(), 10); // the last page starts at row 10
    EXPECT_EQ(grid.GetVisOrigin().y, 10);
    EXPECT_EQ(grid.GetVisSize().y, 10);
    // Removing the rows must also pull the origin back from row 10, or it would point past the
    // end.
    grid.SetRowCount(0);
    EXPECT_EQ(grid.GetVisSize().y, 0);
    EXPECT_EQ(grid.GetVisOrigin().y, 0);
}

TEST(VirtualGrid, ScrollBarRangesAndSteps)
{
    TestGrid grid(300, 200);
    Shape(grid, 30);
    // The vertical range counts rows, with the last index as its maximum and only whole rows in a
    // page. The horizontal range counts pixels of the scrolling columns: 4 * 90 = 360, with a page
    // of 300 - 40 = 260.
    EXPECT_EQ(grid.GetVScrollMax(), 29);
    EXPECT_EQ(grid.GetVScrollPage(), 10);
    EXPECT_EQ(grid.GetHScrollMax(), 360);
    EXPECT_EQ(grid.GetHScrollPage(), 260);
    struct Case
    {
        bool vertical;
        int code, start, expected;
    };
    // Positions stop at maximum - page + 1: 29 - 10 + 1 = 20 for rows and 360 - 260 + 1 = 101 for
    // pixels. At the other end they stop at 0, so a line up from 5 px gives 0 and not -3. A
    // horizontal line step is 8 px.
    const Case cases[] = {
        {true, GSB_LINEDOWN, 0, 1},   {true, GSB_LINEUP, 0, 0},    {true, GSB_LINEUP, 5, 4},
        {true, GSB_PAGEDOWN, 0, 20},  {true, GSB_PAGEUP, 15, 0},   {true, GSB_PAGEDOWN, 20, 20},
        {true, GSB_ENDSCROLL, 7, 7},  {false, GSB_LINEDOWN, 0, 8}, {false, GSB_LINEUP, 5, 0},
        {false, GSB_PAGEDOWN, 0, 100}, {false, GSB_PAGEDOWN, 50, 101}, {false, GSB_PAGEUP, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << " " << c.code << " from " << c.start);
        if (c.vertical) {
            // The thumb code sets the starting position; the code under test then moves on from
            // there.
            grid.VScroll(GSB_THUMBPOSITION, c.start);
            grid.VScroll(c.code);
            EXPECT_EQ(grid.GetVScrollPos(), c.expected);
            EXPECT_EQ(grid.GetVisOrigin().y, c.expected);
        } else {
            grid.HScroll(GSB_THUMBPOSITION, c.start);
            grid.HScroll(c.code);
            EXPECT_EQ(grid.GetHScrollPos(), c.expected);
        }
    }
    TestGrid emptyGrid;
    EXPECT_EQ(emptyGrid.GetVScrollMax(), 0);
    EXPECT_EQ(emptyGrid.GetVScrollPage(), 0);
    EXPECT_EQ(emptyGrid.GetHScrollPage(), 0);
}

TEST(VirtualGrid, GrowingTheWindowShowsMoreRowsAndNewRanges)
{
    // 68 px leave 51 below the header, exactly three rows, so the visible count and the page agree
    // here. After growing they differ, 11 against 10, because of the row cut off at the bottom.
    TestGrid grid(300, 68);
    Shape(grid, 30);
    EXPECT_EQ(grid.GetVisSize().y, 3);
    EXPECT_EQ(grid.GetVScrollPage(), 3);
    grid.SetClientArea(500, 200);
    grid.SizeChanged();
    EXPECT_EQ(grid.GetVisSize().y, 11);
    EXPECT_EQ(grid.GetVScrollPage(), 10);
    // The page of 500 - 40 = 460 px is now larger than the 360 px of scrolling columns, so all
    // four are visible.
    EXPECT_EQ(grid.GetHScrollPage(), 460);
    EXPECT_EQ(grid.GetVisSize().x, 4);
}

TEST(VirtualGrid, AnOwnerThatAnswersNothingGetsTheDefaults)
{
    TestGrid grid;
    Shape(grid, 3);
    grid.GetColumn(3)->SetTabStop(false);
    grid.GetColumn(2)->SetReadOnly(true);
    grid.GetColumn(4)->SetEditStyle(2);
    const CCellPos cell(1, 1);
    EXPECT_EQ(grid.GetCellText(cell), "");
    EXPECT_EQ(grid.GetCellImage(cell), -1);
    EXPECT_EQ(grid.GetCheckKind(cell), 0);
    // Without an answer the column decides: the fixed column, a column without a tab stop and an
    // index past the end are refused.
    EXPECT_TRUE(grid.AcceptFocus(cell));
    EXPECT_FALSE(grid.AcceptFocus(CCellPos(0, 1)));
    EXPECT_FALSE(grid.AcceptFocus(CCellPos(3, 1)));
    EXPECT_FALSE(grid.AcceptFocus(CCellPos(7, 1)));
    // The cell does not count as read-only, although editing is off by default in this grid: the
    // two settings are separate.
    EXPECT_FALSE(grid.IsCellReadOnly(cell));
    EXPECT_TRUE(grid.IsCellReadOnly(CCellPos(2, 0)));
    EXPECT_TRUE(grid.IsCellReadOnly(CCellPos(0, 0)));
    EXPECT_EQ(grid.GetEditStyle(CCellPos(4, 0)), 2);
    EXPECT_EQ(grid.GetCellTextIndent(cell), (GridPoint{6, 2}));
    EXPECT_EQ(grid.GetCellImageIndent(cell), (GridPoint{2, 1}));
    grid.SetReadOnly(true);
    EXPECT_TRUE(grid.IsCellReadOnly(cell));
    // Unusable cells are refused without asking.
    grid.owner.log.clear();
    grid.GetColumn(1)->SetVisible(false);
    // Cleared after the column is hidden, so that the counts cover only the two calls below.
    grid.owner.log.clear();
    EXPECT_FALSE(grid.AcceptFocus(cell));
    EXPECT_TRUE(grid.IsCellReadOnly(cell));
    EXPECT_EQ(grid.owner.Count(VGN_ACCEPTFOCUS) + grid.owner.Count(VGN_GETREADONLY), 0);
}

TEST(VirtualGrid, FieldsANotificationDoesNotMentionKeepTheirLastValue)
{
    TestGrid grid;
    Shape(grid, 3);
    wxString seenText;
    int seenImage = 99;
    // The mask tells a text request from an image request, as both arrive under the same code.
    grid.owner.answer = [&](NMVGRIDCELL& r) {
        if (r.hdr.code == VGN_GETCELLINFO && r.mask == VGCI_TEXT)
            r.text = "stale text";
        if (r.hdr.code == VGN_GETCELLINFO && r.mask == VGCI_IMAGE)
            r.image = 7;
        if (r.hdr.code == VGN_ACCEPTFOCUS) {
            seenText = r.text;
            seenImage = r.image;
        }
        return 0L;
    };
    grid.GetCellText(CCellPos(1, 2));
    grid.GetCellImage(CCellPos(1, 2));
    // One record serves all notifications, so this reference still shows the state after the next
    // call.
    NMVGRIDCELL& record = grid.GetRecord();
    EXPECT_EQ(record.col, 1);
    EXPECT_EQ(record.row, 2);
    // Asking about the focus sets the code but leaves text, image and mask from the earlier
    // requests. An owner must not take these for values of the cell it is asked about.
    grid.AcceptFocus(CCellPos(3, 0));
    EXPECT_EQ(seenText, "stale text");
    EXPECT_EQ(seenImage, 7);
    EXPECT_EQ(record.mask, VGCI_IMAGE);
    EXPECT_EQ(record.hdr.code, VGN_ACCEPTFOCUS);
    // The text is emptied before each text request.
    grid.owner.answer = nullptr;
    // The owner is silent now, so text left in the record would come back as this cell's text if
    // it were not emptied.
    EXPECT_EQ(grid.GetCellText(CCellPos(1, 1)), "");
}

TEST(VirtualGrid, HeaderImagesAreAskedOnlyWithImagesAndKeptInRange)
{
    TestGrid grid;
    Shape(grid, 1);
    CGridHeaderSection* section = grid.GetHeader().GetSections().GetSection(2);
    grid.owner.log.clear();
    // Without header images the answer is -1 and the owner is not asked at all.
    EXPECT_EQ(grid.GetHeaderImage(section), -1);
    EXPECT_EQ(grid.owner.Count(VGN_GETHEADERIMAGE), 0);
    grid.imageCount = 3;
    grid.GetHeader().SetImages(gridtest::FakeImages());
    EXPECT_EQ(grid.GetHeaderImage(section), 2); // the default: its column index
    // Three images allow indexes 0 to 2. An answer of 3 is turned into -1 instead of being passed
    // on to the drawing.
    grid.owner.answer = [](NMVGRIDCELL& r) {
        if (r.hdr.code == VGN_GETHEADERIMAGE)
            r.image = 3;
        return 0L;
    };
    EXPECT_EQ(grid.GetHeaderImage(section), -1);
    EXPECT_EQ(grid.owner.Count(VGN_GETHEADERIMAGE), 2);
}

TEST(VirtualGrid, CheckKindsAreAskedOnlyWithCheckBoxes)
{
    TestGrid grid;
    Shape(grid, 2);
    grid.GetColumn(1)->SetCheckKind(2);
    // The kind set on the column has no effect until the grid's check boxes are switched on.
    EXPECT_EQ(grid.GetCheckKind(CCellPos(1, 0)), 0);
    grid.SetCheckBoxes(true);
    EXPECT_EQ(grid.GetCheckKind(CCellPos(1, 0)), 2);
    EXPECT_EQ(grid.GetCheckKind(CCellPos(9, 0)), 0);
    // The box takes the first 16 px of the cell, which is where the editor's shift from 40 to 56
    // comes from.
    EXPECT_EQ(grid.GetCheckRect(CCellPos(1, 0)), GridRect(40, 17, 56, 33));
    EXPECT_TRUE(grid.GetCheckRect(CCellPos(2, 0)).IsEmpty());
    EXPECT_EQ(grid.GetCheckState(CCellPos(1, 0)), 0);
}

TEST(VirtualGrid, FocusStartsOnTheFirstAcceptableCell)
{
    TestGrid grid;
    grid.AddColumn("", 40, 0);
    grid.AddColumn("", 40, 0);
    grid.AddColumn("", 40, 0);
    grid.GetColumn(1)->SetTabStop(false);
    grid.SetFixedCount(1);
    grid.SetRowCount(4);
    // The focus settles without any call to set it: column 0 is fixed and column 1 has no tab
    // stop, so column 2 is the first to accept it. Being focused does not yet make the cell
    // selected.
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(2, 0));
    EXPECT_FALSE(grid.GetCellSelected());
    grid.SetCellSelected(true);
    EXPECT_TRUE(grid.GetCellSelected());
    grid.SetCol(1); // refused: the focus stays
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(2, 0));
}
