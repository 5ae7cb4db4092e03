// The header and column model: synchronization, numbering, bounds, clamps
// and the divider hit test.
#include "tests/orders/GridFixture.h"

#include <gtest/gtest.h>

using gridtest::TestGrid;

namespace {

// Edges come in the order left, top, right, bottom, and right and bottom lie just past the
// section: neighbours of 90 px are 0 to 90 and 90 to 180.
GridRect Bounds(const CGridHeaderSection* s)
{
    return s->GetBoundsRect();
}

// Columns added while the header follows nothing, so that a later
// synchronization starts from an empty header.
void AddUnsynchronized(TestGrid& grid, int count, int width)
{
    // Both switches go off before the first column is added; with them on, adding columns creates
    // sections at once, as the AddColumn tests show.
    grid.GetHeader().SetFullSynchronizing(false);
    grid.GetHeader().SetSynchronized(false);
    for (int i = 0; i < count; ++i) {
        CGridColumn* c = grid.GetColumns().Add();
        c->SetWidth(width);
        c->SetCaption(wxString::Format("C%d", i));
        // Alignments cycle through 0, 1 and 2, so a test of three columns sees a different value
        // in each section.
        c->SetAlignment(i % 3);
    }
}

} // namespace

TEST(GridModel, SynchronizingAnEmptyHeaderGivesOneSectionPerColumn)
{
    TestGrid grid;
    AddUnsynchronized(grid, 3, 90);
    // This guards the premise: with sections already present, the call below would not show that
    // it builds them itself.
    ASSERT_EQ(grid.GetHeader().GetSections().GetCount(), 0);
    // The explicit call works although synchronizing is switched off. Sections built here also
    // take the caption and alignment of their column, which the next test shows is not so for
    // columns added through AddColumn.
    grid.GetHeader().SynchronizeSections();
    const CGridHeaderSections& s = grid.GetHeader().GetSections();
    ASSERT_EQ(s.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Bounds(s.GetSection(i)), GridRect(90 * i, 0, 90 * i + 90, 17));
        EXPECT_EQ(s.GetSection(i)->GetCaption(), wxString::Format("C%d", i));
        EXPECT_EQ(s.GetSection(i)->GetAlignment(), i % 3);
        EXPECT_EQ(s.GetSection(i)->GetColumnIndex(), i);
    }
    EXPECT_EQ(grid.GetHeader().GetHeight(), 17);
}

TEST(GridModel, AddColumnLeavesTheSectionCaptionEmptyUnlessCaptionsSynchronize)
{
    TestGrid grid;
    EXPECT_EQ(grid.AddColumn("Price", 90, 1), 0);
    EXPECT_EQ(grid.AddColumn("Size", 70, 2), 1);
    const CGridHeaderSections& s = grid.GetHeader().GetSections();
    ASSERT_EQ(s.GetCount(), 2);
    EXPECT_EQ(grid.GetColumn(0)->GetCaption(), "Price");
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), 90);
    EXPECT_EQ(grid.GetColumn(1)->GetAlignment(), 2);
    // The section stays at its defaults, an empty caption and alignment 0, although the column
    // already holds "Price" and 1.
    EXPECT_EQ(s.GetSection(0)->GetCaption(), "");
    EXPECT_EQ(s.GetSection(1)->GetAlignment(), 0);
    // The section still follows the column's width.
    EXPECT_EQ(Bounds(s.GetSection(1)), GridRect(90, 0, 160, 17));

    // Switching this on copies captions and alignments into existing sections immediately, without
    // a call to SynchronizeSections.
    grid.GetHeader().SetSynchronizeCaptions(true);
    EXPECT_EQ(s.GetSection(0)->GetCaption(), "Price");
    EXPECT_EQ(s.GetSection(1)->GetCaption(), "Size");
    EXPECT_EQ(s.GetSection(1)->GetAlignment(), 2);
}

TEST(GridModel, HiddenColumnKeepsAZeroWidthSectionThatNoHitTestFinds)
{
    TestGrid grid;
    for (int i = 0; i < 3; ++i)
        grid.AddColumn("", 90, 0);
    // Hiding keeps the section in the list, so section and column indexes stay equal. Its bounds
    // shrink to nothing: the sections now span 0 to 90, 90 to 90 and 90 to 180.
    grid.GetColumn(1)->SetVisible(false);
    const CGridHeaderSections& s = grid.GetHeader().GetSections();
    ASSERT_EQ(s.GetCount(), 3);
    EXPECT_EQ(s.GetSection(1)->GetWidth(), 0);
    EXPECT_FALSE(s.GetSection(1)->GetVisible());
    EXPECT_EQ(Bounds(s.GetSection(2)), GridRect(90, 0, 180, 17));
    CGridHeaderSection* found = nullptr;
    // x = 90 is the left edge of both the empty section 1 and section 2; the hit test must pass
    // over the empty one.
    ASSERT_TRUE(s.FindSectionAt(90, 5, found));
    EXPECT_EQ(found, s.GetSection(2));
    // The divider at x = 90 belongs to column 0, never to the hidden one.
    ASSERT_TRUE(s.FindResizeSection(89, 5, found));
    EXPECT_EQ(found->GetResizeColumnIndex(), 0);
    // y = 30 lies below the 17 px header, so this asks the grid body. Column 2 starts at 90
    // because the hidden column takes no room there either.
    EXPECT_EQ(grid.GetColumnAt(120, 30), 2);
}

// Column indexes go to the sections without sub-sections, counted from left to right. Giving a top
// section sub-sections therefore shifts the sections to its right, until a synchronization removes
// those that no longer have a column.
TEST(GridModel, TitleRowOverColumnsAsThePriceTableBuildsIt)
{
    const int n = 4;
    TestGrid grid(600, 200);
    for (int i = 0; i < n; ++i)
        grid.AddColumn("", 90, 1);
    CGridHeaderSections& top = grid.GetHeader().GetSections();
    ASSERT_EQ(top.GetCount(), n);
    CGridHeaderSection* title = top.GetSection(0);
    title->SetCaption("Price Table Setup");
    for (int i = 0; i < n; ++i) {
        CGridHeaderSection* sub = title->AddSubSection();
        sub->SetCaption(wxString::Format("H%d", i));
        sub->SetAlignment(2);
    }
    // The sub-sections take the columns; the former top sections are pushed
    // beyond the last column, laid out right of it with their stored widths.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(title->GetSections().GetSection(i)->GetColumnIndex(), i);
    ASSERT_EQ(top.GetCount(), n);
    for (int i = 1; i < n; ++i) {
        SCOPED_TRACE(i);
        // With n = 4 the sub-sections hold indexes 0 to 3, so top section 1 gets 4 and spans 360
        // to 450. Having no sub-sections, it fills both levels, 2 * 17 = 34 px.
        EXPECT_EQ(top.GetSection(i)->GetColumnIndex(), n + i - 1);
        EXPECT_EQ(Bounds(top.GetSection(i)), GridRect(90 * (n + i - 1), 0, 90 * (n + i), 34));
    }
    EXPECT_EQ(grid.GetHeader().GetHeight(), 34);
    EXPECT_EQ(grid.GetHeader().GetMaxLevel(), 1);

    // Synchronizing deletes the three sections with indexes 4 to 6, which leaves the title alone
    // at the top level.
    grid.GetHeader().SynchronizeSections();
    ASSERT_EQ(top.GetCount(), 1);
    EXPECT_EQ(Bounds(title), GridRect(0, 0, 90 * n, 17));
    // A section with sub-sections reports the column of its last one, here 3, while its bounds
    // cover all four columns.
    EXPECT_EQ(title->GetColumnIndex(), n - 1);
    EXPECT_EQ(title->GetCaption(), "Price Table Setup");
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const CGridHeaderSection* sub = title->GetSections().GetSection(i);
        EXPECT_EQ(Bounds(sub), GridRect(90 * i, 17, 90 * i + 90, 34));
        EXPECT_EQ(sub->GetCaption(), wxString::Format("H%d", i));
        EXPECT_EQ(sub->GetLevel(), 1);
    }
    EXPECT_EQ(grid.GetHeader().GetHeight(), 34);
    EXPECT_EQ(grid.GetGridRect().top, 34);
    // Level -1 asks for the lowest section over the column; level 0 asks for the one in the top
    // row, which is the title for column 0.
    EXPECT_EQ(grid.GetHeaderSection(2, -1), title->GetSections().GetSection(2));
    EXPECT_EQ(grid.GetHeaderSection(0, 0), title);
}

TEST(GridModel, RemovingColumnsDeletesSectionsBeyondThemParentsIncluded)
{
    TestGrid grid;
    for (int i = 0; i < 4; ++i)
        grid.AddColumn("", 50, 0);
    // Two top sections: one over columns 0 and 1, one over 2 and 3.
    CGridHeaderSections& top = grid.GetHeader().GetSections();
    // Two sub-sections take columns 0 and 1, so the three other top sections move to 2, 3 and 4.
    // The synchronization drops the one at 4, leaving three at the top.
    top.GetSection(0)->AddSubSection();
    top.GetSection(0)->AddSubSection();
    grid.GetHeader().SynchronizeSections();
    ASSERT_EQ(top.GetCount(), 3);
    // This section stands at index 2 and now spreads over columns 2 and 3, pushing its right
    // neighbour to 4, where the next synchronization removes it.
    CGridHeaderSection* second = top.GetSection(1);
    second->AddSubSection();
    second->AddSubSection();
    grid.GetHeader().SynchronizeSections();
    ASSERT_EQ(top.GetCount(), 2);
    EXPECT_EQ(second->GetSections().GetCount(), 2);

    // Each deletion takes the last sub-section with it. Once both are gone their parent goes too,
    // so the pointer second must not be used after these two calls.
    grid.GetColumns().Delete(3);
    grid.GetColumns().Delete(2);
    EXPECT_EQ(top.GetCount(), 1);
    EXPECT_EQ(top.GetSection(0)->GetSections().GetCount(), 2);
    // Indexes outside the collection are ignored, and the count stays at 2.
    grid.GetColumns().Delete(-1);
    grid.GetColumns().Delete(9);
    EXPECT_EQ(grid.GetColumns().GetCount(), 2);
}

// Each row applies setters to a fresh grid and returns the value read back. Out-of-range values
// are pulled to the nearest limit rather than refused, and lowering a limit also pulls down a
// value already stored. The row limits fit 2147483647 / height - 2, for example 126322567 - 2 at
// height 17 and 21474836 - 2 at height 100; height 0 gives 2147483645. The fixed count stays below
// the number of columns, so three columns allow 2 and none allow 0.
TEST(GridModel, ValuesAreClampedSilently)
{
    struct Case
    {
        const char* what;
        std::function<int(TestGrid&)> run;
        int expected;
    };
    const Case cases[] = {
        {"width below min", [](TestGrid& g) { auto* c = g.GetColumns().Add(); c->SetMinWidth(10); c->SetWidth(5); return c->GetWidth(); }, 10},
        {"max width above limit", [](TestGrid& g) { auto* c = g.GetColumns().Add(); c->SetMaxWidth(20000); return c->GetMaxWidth(); }, 10000},
        {"width above max", [](TestGrid& g) { auto* c = g.GetColumns().Add(); c->SetMaxWidth(50); c->SetWidth(80); return c->GetWidth(); }, 50},
        {"min above max", [](TestGrid& g) { auto* c = g.GetColumns().Add(); c->SetMaxWidth(50); c->SetMinWidth(70); return c->GetMinWidth(); }, 50},
        {"min raises width", [](TestGrid& g) { auto* c = g.GetColumns().Add(); c->SetMinWidth(100); return c->GetWidth(); }, 100},
        {"negative rows", [](TestGrid& g) { g.SetRowCount(-5); return g.GetRowCount(); }, 0},
        {"rows beyond the limit", [](TestGrid& g) { g.SetRowCount(2147483647); return g.GetRowCount(); }, 126322565},
        {"row limit at height 17", [](TestGrid& g) { return g.GetRows().GetMaxCount(); }, 126322565},
        {"row limit at height 0", [](TestGrid& g) { g.SetRowHeight(0); return g.GetRows().GetMaxCount(); }, 2147483645},
        {"higher rows lower the count", [](TestGrid& g) { g.SetRowCount(126322565); g.SetRowHeight(100); return g.GetRowCount(); }, 21474834},
        {"negative row height", [](TestGrid& g) { g.SetRowHeight(-3); return g.GetRowHeight(); }, 0},
        {"fixed count with three columns", [](TestGrid& g) { for (int i = 0; i < 3; ++i) g.AddColumn("", 20, 0); g.SetFixedCount(5); return g.GetFixedCount(); }, 2},
        {"fixed count without columns", [](TestGrid& g) { g.SetFixedCount(5); return g.GetFixedCount(); }, 0},
        {"negative fixed count", [](TestGrid& g) { g.AddColumn("", 20, 0); g.AddColumn("", 20, 0); g.SetFixedCount(-2); return g.GetFixedCount(); }, 0},
        {"fixed count follows removed columns", [](TestGrid& g) { for (int i = 0; i < 4; ++i) g.AddColumn("", 20, 0); g.SetFixedCount(3); g.GetColumns().Delete(3); return g.GetFixedCount(); }, 2},
        {"negative section height", [](TestGrid& g) { g.GetHeader().SetSectionHeight(-1); return g.GetHeader().GetSectionHeight(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new grid for each row keeps the limits and columns set by one case out of the next.
        TestGrid grid;
        EXPECT_EQ(c.run(grid), c.expected);
    }
}

// The reach to the left of the divider depends on the section's own width: 1 px at 8, 3 px at 15
// and 19, 7 px at 90. The reach to the right depends on the next width: 0 px at 9, 2 px at 19, 4
// px at 20 and 90. For widths 15 and 20 the divider is at 40 + 15 = 55, and x from 52 to 59 hits
// it.
TEST(GridModel, DividerZoneFollowsTheSectionAndTheNextColumnWidths)
{
    struct Case
    {
        int width, nextWidth;
        int firstHit, lastHit; // relative to the section's right edge
    };
    const Case cases[] = {
        {15, 20, -3, 4}, {15, 90, -3, 4}, {90, 90, -7, 4}, {8, 90, -1, 4},
        {90, 19, -7, 2}, {90, 9, -7, 0},  {19, 9, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " then " << c.nextWidth);
        TestGrid grid;
        // A first column of 40 px gives the tested section a neighbour on both sides.
        grid.AddColumn("", 40, 0);
        grid.AddColumn("", c.width, 0);
        grid.AddColumn("", c.nextWidth, 0);
        const int right = 40 + c.width;
        CGridHeaderSection* found = nullptr;
        // The scan runs past both ends of the widest zone, -7 to 4, so a zone that is too wide
        // fails as well as one that is too narrow.
        for (int x = right - 10; x <= right + 8; ++x) {
            const bool hit = grid.GetHeader().GetSections().FindResizeSection(x, 5, found);
            const bool expected = x - right >= c.firstHit && x - right <= c.lastHit;
            if (expected) {
                EXPECT_TRUE(hit && found->GetColumnIndex() == 1) << "x - right = " << x - right;
            } else {
                // A hit alone is not wrong here, since a neighbour's divider may be close: with
                // width 8, x = right - 10 is 38, next to the divider at 40. So the index is
                // compared too, after hit, because found may be null on a miss.
                EXPECT_FALSE(hit && found->GetColumnIndex() == 1) << "x - right = " << x - right;
            }
        }
    }
}

TEST(GridModel, FixedSizeColumnsAndNoSizingRefuseTheDivider)
{
    TestGrid grid;
    grid.AddColumn("", 50, 0);
    grid.AddColumn("", 50, 0);
    CGridHeaderSection* found = nullptr;
    EXPECT_TRUE(grid.GetHeader().GetSections().FindResizeSection(49, 5, found));
    grid.GetColumn(0)->SetFixedSize(true);
    EXPECT_FALSE(grid.GetHeader().GetSections().FindResizeSection(49, 5, found));
    // A miss clears the result, so the section found by the earlier call does not linger.
    EXPECT_EQ(found, nullptr);
    grid.GetColumn(0)->SetFixedSize(false);
    grid.SetColumnsSizing(false);
    EXPECT_FALSE(grid.GetHeader().GetSections().FindResizeSection(49, 5, found));
    // A section beyond the columns can always be sized (64 px by default).
    grid.GetHeader().GetSections().Add();
    // The columns end at 100 and the extra section at 164, so x = 163 is just inside its divider,
    // even with column sizing still switched off.
    EXPECT_TRUE(grid.GetHeader().GetSections().FindResizeSection(163, 5, found));
}

TEST(GridModel, SectionSettersDoNotRepaintButColumnSettersDo)
{
    TestGrid grid;
    grid.AddColumn("", 50, 0);
    CGridHeaderSection* section = grid.GetHeader().GetSections().GetSection(0);
    // Adding the column may have raised the counter, so it starts again from zero.
    grid.invalidations = 0;
    section->SetCaption("New");
    section->SetAlignment(2);
    section->SetWordWrap(true);
    section->SetWidth(80);
    // These two column settings change how the column behaves, and they do not repaint either.
    grid.GetColumn(0)->SetAllowClick(false);
    grid.GetColumn(0)->SetFixedSize(true);
    EXPECT_EQ(grid.invalidations, 0);
    EXPECT_EQ(section->GetCaption(), "New");
    grid.GetColumn(0)->SetCaption("Other");
    EXPECT_GT(grid.invalidations, 0);
    // An unchanged value tells nobody.
    grid.invalidations = 0;
    grid.GetColumn(0)->SetCaption("Other");
    // 50 is expected to count as unchanged, so the 80 given to the section above has not reached
    // the column.
    grid.GetColumn(0)->SetWidth(50);
    EXPECT_EQ(grid.invalidations, 0);
}

TEST(GridModel, ASectionBeyondTheColumnsPassesItsWidthToItsLastSubSection)
{
    TestGrid grid;
    grid.AddColumn("", 50, 0);
    CGridHeaderSection* beyond = grid.GetHeader().GetSections().Add();
    CGridHeaderSection* a = beyond->AddSubSection();
    CGridHeaderSection* b = beyond->AddSubSection();
    a->SetWidth(30);
    b->SetWidth(40);
    // The parent's width is the sum of its sub-sections, 30 + 40.
    EXPECT_EQ(beyond->GetWidth(), 70);
    beyond->SetWidth(100);
    EXPECT_EQ(b->GetStoredWidth(), 76);
    // The first sub-section keeps its 30 px and the last holds 76, so the parent reads back 106
    // rather than the 100 passed in.
    EXPECT_EQ(beyond->GetWidth(), 106);
}

TEST(GridModel, AutoHeightsFollowFontAndImages)
{
    TestGrid grid;
    grid.fontHeight = 15;
    grid.GetHeader().SetAutoHeight(true);
    EXPECT_EQ(grid.GetHeader().GetSectionHeight(), 19);
    // An image list without images counts as none.
    grid.imageCount = 0;
    grid.GetHeader().SetImages(gridtest::FakeImages());
    EXPECT_EQ(grid.GetHeader().GetSectionHeight(), 19);
    grid.imageCount = 2;
    grid.imageHeight = 20;
    // Passing null in between makes the next call a change from no list to a list, so the height
    // is worked out again from the new image sizes.
    grid.GetHeader().SetImages(nullptr);
    grid.GetHeader().SetImages(gridtest::FakeImages());
    // The image part, 23, now exceeds the font part, 19, and the larger one decides.
    EXPECT_EQ(grid.GetHeader().GetSectionHeight(), 23); // 20 + 2 + 1 (no grid colour)
    grid.GetHeader().SetFlat(false);
    // A header that is not flat needs one pixel more, 23 + 1.
    EXPECT_EQ(grid.GetHeader().GetSectionHeight(), 24);

    grid.GetRows().SetAutoHeight(true);
    EXPECT_EQ(grid.GetRowHeight(), 17); // font 15 + top indent 2
    grid.SetCheckBoxes(true);
    EXPECT_EQ(grid.GetRowHeight(), 17); // check 16 + 1 for the horizontal lines
    grid.fontHeight = 10;
    grid.SetGridLines(false);
    // The font now needs 10 + 2 = 12, less than the 16 of the check box, and without grid lines
    // the extra pixel is gone.
    EXPECT_EQ(grid.GetRowHeight(), 16);
}

TEST(GridModel, FlatLooksOfHeaderAndFixedColumnsGoTogether)
{
    TestGrid grid;
    grid.AddColumn("", 50, 0);
    grid.AddColumn("", 50, 0);
    grid.GetFixed().SetFlat(false);
    // The link works both ways: changing the fixed columns changes the header, and the call below
    // changes them back through the header.
    EXPECT_FALSE(grid.GetHeader().GetFlat());
    grid.GetHeader().SetFlat(true);
    EXPECT_TRUE(grid.GetFixed().GetFlat());
    grid.GetFixed().SetColor(GridRGB(1, 2, 3));
    EXPECT_FALSE(grid.GetFixed().GetGridColor());
    grid.InitColour(GridRGB(9, 9, 9));
    grid.GetFixed().SetGridColor(true);
    // Following the grid colour replaces the (1, 2, 3) set before with the grid's own colour.
    EXPECT_EQ(grid.GetFixed().GetColor(), GridRGB(9, 9, 9));
    EXPECT_TRUE(grid.GetFixed().GetGridColor());
}

TEST(GridModel, AssignCopiesColumnsOwnedByTheNewCollection)
{
    TestGrid grid;
    // This collection belongs to no grid, so the owner and grid checked below must come from the
    // collection that receives the copy.
    CGridColumns other;
    CGridColumn* c = other.Add();
    c->SetCaption("Copied");
    c->SetWidth(33);
    c->SetReadOnly(true);
    grid.GetColumns().Assign(other);
    ASSERT_EQ(grid.GetColumns().GetCount(), 1);
    EXPECT_EQ(grid.GetColumn(0)->GetCaption(), "Copied");
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), 33);
    EXPECT_TRUE(grid.GetColumn(0)->GetReadOnly());
    EXPECT_EQ(grid.GetColumn(0)->GetOwner(), &grid.GetColumns());
    EXPECT_EQ(grid.GetColumn(0)->GetGrid(), &grid);
    // Assigning also brings the header in line, with one section for the one column.
    EXPECT_EQ(grid.GetHeader().GetSections().GetCount(), 1);
    // Indexes on either side of the range give null instead of failing.
    EXPECT_EQ(grid.GetColumn(-1), nullptr);
    EXPECT_EQ(grid.GetColumn(1), nullptr);
}
