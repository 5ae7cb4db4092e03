// The selected row's caption shows in the highlight colour while the grid
// (or its editor) has the keyboard focus: needs the display to itself.
#include "tests/platform/ui/PropertyGridFrame.h"
#include "tests/support/GuiTest.h"

#include <wx/button.h>
#include <wx/settings.h>

TEST(PropertyGridFocus, TheSelectedCaptionIsHighlightedOnlyWhileTheGridHasTheFocus)
{
    gridtest::GridFrame f;
    wxPGProperty* row = f.grid->AddRow(f.grid->AddCategory("Heading row"), "Caption", "value");
    auto* other = new wxButton(f.frame, wxID_ANY, "elsewhere", wxPoint(0, 210));
    f.frame->SetSize(320, 300);
    f.frame->Show();
    ASSERT_TRUE(guitest::WaitFor([&] { return f.frame->IsShownOnScreen(); }));
    f.grid->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return platform::RowRenderer::GridHasFocus(f.grid); }, 3000));
    EXPECT_EQ(gridtest::PixelAfterRender(f.grid, row, 0, wxPGCellRenderer::Selected, wxPoint(1, 1)),
              wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    other->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return !platform::RowRenderer::GridHasFocus(f.grid); }, 3000));
    EXPECT_EQ(gridtest::PixelAfterRender(f.grid, row, 0, wxPGCellRenderer::Selected, wxPoint(1, 1)),
              wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}
