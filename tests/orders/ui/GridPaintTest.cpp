// The grid window as its owner sees it: the notifications of the price
// table's shape and what a paint puts into a bitmap, pixel by pixel.
#include "tests/orders/ui/GridFrame.h"

#include <wx/settings.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

using gridui::FrameHolder;
using gridui::Pixel;

namespace {

wxColour Sys(wxSystemColour c)
{
    return wxSystemSettings::GetColour(c);
}

bool Same(const wxColour& a, const wxColour& b)
{
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

::testing::AssertionResult ColourIs(const wxImage& image, int x, int y, const wxColour& expected)
{
    const wxColour got = Pixel(image, x, y);
    if (Same(got, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.GetAsString(wxC2S_HTML_SYNTAX)
                                         << ", expected " << expected.GetAsString(wxC2S_HTML_SYNTAX);
}

// Gives the grid the keyboard focus inside its window, or takes it away.
void FocusGrid(gridui::GridFrame* frame, bool focused)
{
    if (focused)
        frame->grid->SetFocus();
    else
        frame->other->SetFocus();
    guitest::Yield(20);
    ASSERT_EQ(frame->grid->IsFocused(), focused);
}

const wxColour kEven(255, 255, 242), kOdd(244, 220, 176);

} // namespace

TEST(GridPaint, PriceTableShapeAndItsNotifications)
{
    FrameHolder f;
    f->BuildPriceTable(3, 3);
    CVirtualGridCtrl& grid = *f->grid;
    ASSERT_EQ(grid.GetHeader().GetSections().GetCount(), 1);
    EXPECT_EQ(grid.GetHeader().GetHeight(), 34);
    EXPECT_EQ(grid.GetCellFocused(), CCellPos(0, 0));
    EXPECT_TRUE(grid.GetCellSelected());
    EXPECT_TRUE(grid.GetAllowEdit());
    EXPECT_GT(f->Count(VGN_ACCEPTFOCUS), 0);
    for (const auto& l : f->log)
        EXPECT_EQ(l.code == VGN_ACCEPTFOCUS || l.code == VGN_GETCHECKKIND || l.code == VGN_GETCELLINFO ||
                      l.code == VGN_GETREADONLY,
                  true)
            << "unexpected notification " << l.code << " while building";

    f->texts[{1, 2}] = "4.50";
    f->log.clear();
    f->Render();
    // Every cell drawn once, its text asked once; colours twice for every
    // cell but the focused one, which is never offered.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            EXPECT_EQ(f->Count(VGN_DRAWCELL, -1, c, r), 1);
            EXPECT_EQ(f->Count(VGN_GETCELLINFO, VGCI_TEXT, c, r), 1);
            EXPECT_EQ(f->Count(VGN_GETCELLINFO, VGCI_IMAGE, c, r), 1);
            EXPECT_EQ(f->Count(VGN_GETCELLINFO, VGCI_COLORS, c, r), c == 0 && r == 0 ? 0 : 2);
        }
    // Fields a notification does not set keep what the last one left: the
    // cell drawn after (2, 1) still carries its text into VGN_DRAWCELL.
    bool sawStale = false;
    for (size_t i = 1; i < f->log.size(); ++i) {
        const gridui::Logged& l = f->log[i];
        if (l.code == VGN_DRAWCELL && l.col == 0 && l.row == 2) {
            EXPECT_EQ(l.text, "4.50");
            sawStale = true;
        }
    }
    EXPECT_TRUE(sawStale);
    EXPECT_EQ(f->Count(VGN_GETHEADERIMAGE), 0);
}

TEST(GridPaint, OwnerColoursAndGridLines)
{
    FrameHolder f;
    f->BuildPriceTable(3, 3);
    FocusGrid(f.frame, false);
    const wxImage image = f->Render();
    CVirtualGridCtrl& grid = *f->grid;
    const wxColour line = ToWx(grid.GetGridLineColor(0));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (c == 0 && r == 0)
                continue;
            SCOPED_TRACE(testing::Message() << c << "," << r);
            const GridRect rect = grid.GetCellRect(CCellPos(c, r));
            EXPECT_TRUE(ColourIs(image, rect.left + 2, rect.top + 1, r % 2 ? kOdd : kEven));
            // The line pixels are never filled.
            EXPECT_TRUE(ColourIs(image, rect.right - 1, rect.top + 5, line));
            EXPECT_TRUE(ColourIs(image, rect.left + 20, rect.bottom - 1, line));
        }
    // Right of the last column and below the last row: the window colour.
    const GridRect last = grid.GetCellRect(CCellPos(2, 2));
    EXPECT_TRUE(ColourIs(image, last.right + 10, last.top + 3, Sys(wxSYS_COLOUR_WINDOW)));
    EXPECT_TRUE(ColourIs(image, last.left + 10, last.bottom + 10, Sys(wxSYS_COLOUR_WINDOW)));
}

TEST(GridPaint, FocusedCellWithAndWithoutTheKeyboardFocus)
{
    FrameHolder f;
    f->BuildPriceTable(3, 3);
    CVirtualGridCtrl& grid = *f->grid;
    const GridRect focus = grid.GetCellRect(CCellPos(0, 0));
    FocusGrid(f.frame, true);
    wxImage image = f->Render();
    EXPECT_TRUE(ColourIs(image, focus.left + 3, focus.top + 3, Sys(wxSYS_COLOUR_HIGHLIGHT)));
    FocusGrid(f.frame, false);
    image = f->Render();
    EXPECT_TRUE(ColourIs(image, focus.left + 3, focus.top + 3, Sys(wxSYS_COLOUR_BTNFACE)));
    // Not selected: a plain cell even with the focus.
    grid.SetAlwaysSelected(false);
    grid.SetCellSelected(false);
    FocusGrid(f.frame, true);
    image = f->Render();
    EXPECT_TRUE(ColourIs(image, focus.left + 3, focus.top + 3, Sys(wxSYS_COLOUR_WINDOW)));
}

TEST(GridPaint, DottedLinesKeepTheirPhaseWhileScrolling)
{
    FrameHolder f(wxSize(200, 120));
    CVirtualGridCtrl& grid = *f->grid;
    for (int i = 0; i < 4; ++i)
        grid.AddColumn("", 90, 0);
    grid.SetRowCount(4);
    grid.SetGridStyle(GS_HORZLINE | GS_VERTLINE | GS_DOTTED);
    const wxColour line = ToWx(grid.GetGridLineColor(0));
    const wxColour back = Sys(wxSYS_COLOUR_WINDOW);
    ASSERT_FALSE(Same(line, back));
    for (int scroll : {0, 1}) {
        SCOPED_TRACE(scroll);
        grid.HScroll(GSB_THUMBPOSITION, scroll);
        ASSERT_EQ(grid.GetHScrollPos(), scroll);
        const wxImage image = f->Render();
        const GridRect cell = grid.GetCellRect(CCellPos(0, 1));
        // A vertical line at the cell's right edge, a horizontal one at its bottom.
        for (int y = cell.top + 2; y < cell.top + 8; ++y) {
            const int x = cell.right - 1;
            const bool dot = ((x + y + scroll) & 1) == 1;
            EXPECT_TRUE(ColourIs(image, x, y, dot ? line : back));
        }
        for (int x = cell.left + 2; x < cell.left + 8; ++x) {
            const int y = cell.bottom - 1;
            const bool dot = ((x + y + scroll) & 1) == 1;
            EXPECT_TRUE(ColourIs(image, x, y, dot ? line : back));
        }
    }
}

TEST(GridPaint, CheckBoxesAndTheReservedSpace)
{
    FrameHolder f;
    CVirtualGridCtrl& grid = *f->grid;
    for (int i = 0; i < 3; ++i)
        grid.AddColumn("", 90, 0);
    grid.SetRowCount(2);
    grid.SetCheckBoxes(true);
    grid.GetColumn(1)->SetCheckKind(3);
    grid.GetColumn(2)->SetCheckKind(1);
    FocusGrid(f.frame, false);
    const wxColour under(255, 0, 255);
    const wxImage image = f->Render(under);
    const GridRect reserved = grid.GetCellRect(CCellPos(1, 1));
    // Kind 3: nothing drawn in the check box's place, the rest filled.
    for (int x = reserved.left; x < reserved.left + 16; x += 3)
        EXPECT_TRUE(ColourIs(image, x, reserved.top + 4, under));
    EXPECT_TRUE(ColourIs(image, reserved.left + 17, reserved.top + 1, kOdd));
    // Kind 1: the box is drawn over the cell's background.
    const GridRect boxed = grid.GetCellRect(CCellPos(2, 1));
    EXPECT_TRUE(ColourIs(image, boxed.left, boxed.top + 8, kOdd));
    int drawn = 0;
    for (int x = boxed.left + 1; x < boxed.left + 15; ++x)
        for (int y = boxed.top + 1; y < boxed.top + 15; ++y)
            if (!Same(Pixel(image, x, y), kOdd) && !Same(Pixel(image, x, y), under))
                ++drawn;
    EXPECT_GT(drawn, 10);
    EXPECT_EQ(grid.GetEditRect(CCellPos(2, 1)).left, boxed.left + 16);
}

TEST(GridPaint, CellsOfFixedColumnsAndTheHeader)
{
    FrameHolder f;
    CVirtualGridCtrl& grid = *f->grid;
    for (int i = 0; i < 3; ++i)
        grid.AddColumn("", 90, 0);
    grid.SetFixedCount(1);
    grid.SetRowCount(3);
    grid.GetFixed().SetColor(GridRGB(10, 120, 10));
    f->answer = [](NMVGRIDCELL& r) {
        // An owner that draws cell (2, 2) itself.
        if (r.hdr.code == VGN_DRAWCELL && r.col == 2 && r.row == 2) {
            r.dc->SetPen(*wxTRANSPARENT_PEN);
            r.dc->SetBrush(*wxBLUE_BRUSH);
            r.dc->DrawRectangle(r.rect.left, r.rect.top, r.rect.Width(), r.rect.Height());
            r.defaultDrawing = false;
        }
        return 0L;
    };
    const wxImage image = f->Render();
    const GridRect fixedCell = grid.GetCellRect(CCellPos(0, 1));
    EXPECT_EQ(fixedCell.left, 0);
    // The owner's stripes apply to fixed cells too: they are offered.
    EXPECT_TRUE(ColourIs(image, fixedCell.left + 3, fixedCell.top + 3, kOdd));
    const GridRect own = grid.GetCellRect(CCellPos(2, 2));
    EXPECT_TRUE(ColourIs(image, own.right - 3, own.bottom - 3, *wxBLUE));
    // Header sections in the button face.
    EXPECT_TRUE(ColourIs(image, 45, 8, Sys(wxSYS_COLOUR_BTNFACE)));
    // Under the last row, below the fixed column: the fixed colour.
    EXPECT_TRUE(ColourIs(image, 10, grid.GetCellRect(CCellPos(0, 2)).bottom + 5, wxColour(10, 120, 10)));
}

TEST(GridPaint, LongTextsAreCutAtTheirLimit)
{
    FrameHolder f;
    CVirtualGridCtrl& grid = *f->grid;
    grid.AddColumn("", 90, 0);
    grid.SetRowCount(1);
    f->texts[{0, 0}] = wxString('x', 600);
    wxClientDC dc(&grid);
    dc.SetFont(grid.GetFont());
    const GridRect bounds = grid.GetCellTextBounds(CCellPos(0, 0));
    EXPECT_EQ(bounds.Width(), 6 + dc.GetTextExtent(wxString('x', 511)).x + 6);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(grid.GetFontHeight(), dc.GetTextExtent("^j").y);
}
