// The property grid of the mapping dialogs: its rows, how each edits, finding
// rows by caption, and the rows' drawing by our renderer.
#include "platform/ui/PropertyGrid.h"
#include "tests/platform/ui/PropertyGridFrame.h"
#include "tests/support/GuiTest.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>

using platform::PropertyGrid;
using platform::RowRenderer;
using gridtest::GridFrame;
using gridtest::PixelAfterRender;


// Rows are told apart by the wx property class they get: no list gives a string row, a list with
// typing an editable choice, a list alone a fixed choice.
TEST(PropertyGrid, RowsEditAsTheirFlagsSayAndAreFoundByTheFirstCaption)
{
    GridFrame f;
    wxPGProperty* category = f.grid->AddCategory("Heading row");
    EXPECT_TRUE(category->IsCategory());
    wxPGProperty* text = f.grid->AddRow(category, "Plain", "v");
    // The value "x" is deliberately not among the choices, which only a row with typed text can
    // keep.
    wxPGProperty* typed = f.grid->AddRow(category, "Same", "x", {"a", "b"},
                                         PropertyGrid::kTypedText | PropertyGrid::kDropDown);
    wxPGProperty* fixed = f.grid->AddRow(category, "Same", "b", {"a", "b"}, PropertyGrid::kDropDown);
    EXPECT_TRUE(wxDynamicCast(text, wxStringProperty));
    EXPECT_TRUE(wxDynamicCast(typed, wxEditEnumProperty));
    // wxEditEnumProperty derives from wxEnumProperty, so the test for the base class alone would
    // not tell a fixed row from a typed one.
    EXPECT_FALSE(wxDynamicCast(fixed, wxEditEnumProperty));
    EXPECT_TRUE(wxDynamicCast(fixed, wxEnumProperty));
    EXPECT_EQ(f.grid->RowValue(typed), "x") << "a value outside the list stays";
    EXPECT_EQ(f.grid->RowValue(fixed), "b");
    // Two rows carry this caption; the one added first wins.
    EXPECT_EQ(f.grid->FindRow("Same"), typed);
    EXPECT_EQ(f.grid->FindRow("Heading row"), nullptr) << "a category is no row to find";
    EXPECT_EQ(f.grid->FindRow("none"), nullptr);
    f.grid->SetRowValue(typed, "typed by hand");
    EXPECT_EQ(f.grid->RowValue(typed), "typed by hand");
    f.grid->SetRowReadOnly(text);
    EXPECT_TRUE(text->HasFlag(wxPG_PROP_READONLY));
    // Three rows and one category were added, so the category is not counted.
    EXPECT_EQ(f.grid->Rows().size(), 3u);
    EXPECT_TRUE(category->IsExpanded());
    // Compares addresses: rows and categories share the one renderer object.
    EXPECT_EQ(text->GetCellRenderer(0), &RowRenderer::Get());
    EXPECT_EQ(category->GetCellRenderer(0), &RowRenderer::Get());

    GridFrame noBoxes(false);
    EXPECT_TRUE(noBoxes.grid->HasFlag(wxPG_HIDE_MARGIN));
    EXPECT_FALSE(f.grid->HasFlag(wxPG_HIDE_MARGIN));
}

TEST(PropertyGrid, TheRendererDrawsRowsSelectionAndCategoriesInTheSystemColours)
{
    GridFrame f;
    wxPGProperty* category = f.grid->AddCategory("Heading row");
    wxPGProperty* row = f.grid->AddRow(category, "Caption", "value");
    // Just inside the cell's corner, where background and not text is expected. Red here would
    // mean the cell was not painted.
    const wxPoint corner(1, 1);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    EXPECT_EQ(PixelAfterRender(f.grid, row, 0, 0, corner), window);
    EXPECT_EQ(PixelAfterRender(f.grid, row, 1, 0, corner), window);
    // Selected while the focus is elsewhere: button face (the highlight of a
    // focused grid is checked where tests have the display to themselves).
    ASSERT_FALSE(RowRenderer::GridHasFocus(f.grid));
    // Only the caption column shows the selection, so the two columns are checked with the same
    // flag and differ in colour.
    EXPECT_EQ(PixelAfterRender(f.grid, row, 0, wxPGCellRenderer::Selected, corner), face);
    EXPECT_EQ(PixelAfterRender(f.grid, row, 1, wxPGCellRenderer::Selected, corner), window)
        << "the value cell keeps the window colour";
    // A category has the button face without being selected, unlike a row.
    EXPECT_EQ(PixelAfterRender(f.grid, category, 0, 0, corner), face);
}
