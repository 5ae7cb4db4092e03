// "Page Header Text" and "Select the style for the current page.": what
// they open with, what their text properties and style buttons hand back,
// and the plain functions the page design tool calls.
#include "design/ui/PageHeaderDia.h"
#include "design/PageStyles.h"
#include "design/ui/PageStlye.h"
#include "items/ui/ColorPicker.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

wxString Edit(wxDialog& d, int id) { return wxDynamicCast(d.FindWindow(id), wxTextCtrl)->GetValue(); }

// Answers the text properties dialog: checks what it opened with, then
// sets a size, ticks bold and picks a colour, and presses OK.
Answer<CColorPickerDia> Properties(const wxString& size, long color, bool anyBoxTicked, const wxString& newSize,
                                   const wxColour& newColor, int result = wxID_OK)
{
    // Captures by value, since the lambda runs after this function has returned and its arguments
    // are gone.
    return Answer<CColorPickerDia>([=](CColorPickerDia& d) {
        EXPECT_EQ(d.GetTitle(), "Change Header Text Properties.");
        EXPECT_EQ(d.GetSizeBox()->GetValue(), size);
        // GetRGB packs red into the lowest byte: pure red is 255, green 65280 and blue 16711680.
        // These are the numbers found in the stored property texts.
        EXPECT_EQ(static_cast<long>(d.GetPicker()->GetColour().GetRGB()), color);
        bool ticked = false;
        for (int id : {CColorPickerDia::IDC_NORMAL, CColorPickerDia::IDC_BOLD, CColorPickerDia::IDC_ITALIC,
                       CColorPickerDia::IDC_UNDERLINE})
            ticked = ticked || d.GetBox(id)->GetValue();
        // Checks whether any box is ticked, not which. A text with "norm" opens with none ticked,
        // the normal box included.
        EXPECT_EQ(ticked, anyBoxTicked);
        if (result != wxID_OK)
            return result;
        d.GetSizeBox()->SetValue(newSize);
        // Setting a box from code sends no event, so the normal box is cleared by hand instead of
        // relying on a handler. Italic and underline stay as they were, which is how "BI" survives
        // an edit.
        d.GetBox(CColorPickerDia::IDC_NORMAL)->SetValue(false);
        d.GetBox(CColorPickerDia::IDC_BOLD)->SetValue(true);
        d.GetPicker()->SetColour(newColor);
        return Press(d, wxID_OK);
    });
}

}  // namespace

TEST(PageHeaderDia, AHeaderWithoutPropertiesStartsFromTheDefaultOnes)
{
    CPageHeaderDia dialog;
    dialog.m_headerText = "Summer rings";
    // Red 0x99, green 0x66, blue 0x33 in the same packing as the picker's colour. It is an unusual
    // value, so seeing it in the properties dialog proves where it came from.
    dialog.m_pageBackground = 0x336699;
    wxTEST_DIALOG(dialog.ShowModal(), Answer<CPageHeaderDia>([](CPageHeaderDia& d) {
                      EXPECT_EQ(d.GetTitle(), "Page Header Text");
                      EXPECT_EQ(d.m_header->GetHeaderTitle(), "Add or change the header text for this page.");
                      EXPECT_EQ(d.m_header->GetDescription(), "Please type the header text below");
                      EXPECT_EQ(Edit(d, CPageHeaderDia::IDC_HEADER_TEXT), "Summer rings");
                      // The fields after HC are the size, the style letters and the colour. This
                      // is the text used when the header brings none.
                      EXPECT_EQ(d.m_propertyText, "HC|5|norm|0000FF");
                      // "0000FF" reads as colour 0: the page background stands in.
                      wxTEST_DIALOG(Press(d, CPageHeaderDia::IDC_TEXT_PROPERTIES),
                                    Properties("5", 0x336699, false, "3", wxColour(255, 0, 0)));
                      // Size 3, bold, and red as the decimal number 255. The edited text holds the
                      // same value; it stays empty as long as the properties were not confirmed.
                      EXPECT_EQ(d.m_propertyText, "HC|3|B|255");
                      EXPECT_EQ(d.m_editedPropertyText, "HC|3|B|255");
                      wxDynamicCast(d.FindWindow(CPageHeaderDia::IDC_HEADER_TEXT), wxTextCtrl)->SetValue("Autumn");
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(dialog.m_headerText, "Autumn");
    EXPECT_EQ(dialog.m_propertyText, "HC|3|B|255");
}

TEST(PageHeaderDia, AStoredHeaderKeepsItsPropertiesUnlessTheyAreEdited)
{
    wxString text, properties;
    // OK without touching the properties keeps the stored ones.
    wxTEST_DIALOG(EXPECT_TRUE(RunPageHeaderDialog(nullptr, "Rings\tHC|4|BI|65280", -1, 0, text, properties)),
                  Answer<CPageHeaderDia>([](CPageHeaderDia& d) {
                      EXPECT_EQ(Edit(d, CPageHeaderDia::IDC_HEADER_TEXT), "Rings");
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(text, "Rings");
    EXPECT_EQ(properties, "HC|4|BI|65280");

    // Cancel in the properties changes nothing; OK there takes the new ones.
    wxTEST_DIALOG(EXPECT_TRUE(RunPageHeaderDialog(nullptr, "Rings\tHC|4|BI|65280", -1, 0, text, properties)),
                  Answer<CPageHeaderDia>([](CPageHeaderDia& d) {
                      wxTEST_DIALOG(Press(d, CPageHeaderDia::IDC_TEXT_PROPERTIES),
                                    Properties("4", 65280, true, "", wxColour(), wxID_CANCEL));
                      EXPECT_EQ(d.m_propertyText, "HC|4|BI|65280");
                      // Empty after a cancelled edit, which is what tells an untouched header from
                      // an edited one.
                      EXPECT_EQ(d.m_editedPropertyText, "");
                      wxTEST_DIALOG(Press(d, CPageHeaderDia::IDC_TEXT_PROPERTIES),
                                    Properties("4", 65280, true, "6", wxColour(0, 0, 255)));
                      // A second edit starts from the first one's result.
                      wxTEST_DIALOG(Press(d, CPageHeaderDia::IDC_TEXT_PROPERTIES),
                                    Properties("6", 0xFF0000, true, "6", wxColour(0, 0, 255)));
                      return Press(d, wxID_OK);
                  }));
    // The helper ticks bold, which was ticked already, and leaves italic alone, so the style is
    // still BI. 16711680 is 0xFF0000 in decimal.
    EXPECT_EQ(properties, "HC|6|BI|16711680");

    // Cancel of the header dialog hands nothing back.
    text = properties = "unchanged";
    // The marker text set above would be overwritten by any write, even an empty one, so it shows
    // that a cancelled dialog leaves both strings alone.
    wxTEST_DIALOG(EXPECT_FALSE(RunPageHeaderDialog(nullptr, "Rings", -1, 0, text, properties)),
                  Answer<CPageHeaderDia>([](CPageHeaderDia&) { return wxID_CANCEL; }));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(properties, "unchanged");
}

TEST(PageHeaderDia, ColourZeroOnADefaultBackgroundOpensAsOne)
{
    CPageHeaderDia dialog;
    wxTEST_DIALOG(dialog.ShowModal(), Answer<CPageHeaderDia>([](CPageHeaderDia& d) {
                      wxTEST_DIALOG(Press(d, CPageHeaderDia::IDC_TEXT_PROPERTIES),
                                    Properties("5", 1, false, "", wxColour(), wxID_CANCEL));
                      return wxID_CANCEL;
                  }));
}

TEST(PageHeaderDia, TableModeHasNoTextProperties)
{
    wxString text, properties;
    wxTEST_DIALOG(RunPageHeaderDialog(nullptr, "Prices", -1, 1, text, properties),
                  Answer<CPageHeaderDia>([](CPageHeaderDia& d) {
                      EXPECT_EQ(d.GetTitle(), "Edit Table Header");
                      EXPECT_EQ(d.m_header->GetHeaderTitle(), "Add or change the header text for this table.");
                      // The button is still in the dialog, just disabled, so FindWindow has a
                      // window to return.
                      EXPECT_FALSE(d.FindWindow(CPageHeaderDia::IDC_TEXT_PROPERTIES)->IsEnabled());
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(text, "Prices");
}

TEST(PageStlye, EachButtonGivesItsStyleAndItemCount)
{
    // Entry k - 1 belongs to style k: its button id and its number of items. The ids do not follow
    // the style numbers, as style 4 is 1122 and style 5 is 1108, so they are listed and not
    // computed.
    const std::pair<int, int> expected[] = {{1104, 2}, {1105, 4}, {1106, 4}, {1122, 4}, {1108, 3}, {1123, 2},
                                            {1124, 3}, {1125, 4}, {1128, 5}, {1129, 4}, {1130, 5}, {1115, 4},
                                            {1126, 6}, {1131, 6}, {1132, 5}, {1119, 8}, {1127, 12}, {1133, 4}};
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        // Style and count start fresh for each button, so that no result of the pass before can
        // satisfy the checks.
        wxString style;
        int count = 0;
        wxTEST_DIALOG(EXPECT_TRUE(RunPageStyleDialog(nullptr, style, count)),
                      Answer<CPageStlye>([&](CPageStlye& d) {
                          EXPECT_EQ(d.m_header->GetHeaderTitle(), "Page Style");
                          EXPECT_EQ(wxDynamicCast(d.FindWindow(expected[k - 1].first), wxButton)->GetLabel(),
                                    wxString::Format("%d", k));
                          // A style button puts the choice in the text box and leaves the dialog
                          // open; the caller's variables are checked after OK.
                          Press(d, expected[k - 1].first);
                          EXPECT_EQ(Edit(d, CPageStlye::IDC_SELECTED_PAGE), wxString::Format("Style %d", k));
                          return Press(d, wxID_OK);
                      }));
        EXPECT_EQ(style, wxString::Format("Style %d", k));
        EXPECT_EQ(count, expected[k - 1].second);
    }
}

TEST(PageStlye, EachButtonPicturesItsStylesPlaces)
{
    wxString style;
    int count = 0;
    wxTEST_DIALOG(RunPageStyleDialog(nullptr, style, count), Answer<CPageStlye>([](CPageStlye& d) {
                      for (int k = 1; k <= CPageStlye::kStyleCount; ++k) {
                          SCOPED_TRACE(k);
                          auto* button = wxDynamicCast(d.FindWindow(CPageStlye::ButtonId(k)), wxButton);
                          EXPECT_TRUE(button->GetBitmap().IsOk());
                          const wxImage picture = button->GetBitmap().ConvertToImage();
                          // The pixel checks below rely on the picture having the same size as the
                          // one SlotInPicture measures in.
                          EXPECT_EQ(picture.GetSize(), CPageStlye::kPictureSize);
                          const auto colourAt = [&](int x, int y) {
                              return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
                          };
                          std::vector<wxRect> places;
                          for (int slot = 1; slot <= pagestyles::SlotCount(k); ++slot) {
                              const wxRect place = CPageStlye::SlotInPicture(k, slot);
                              EXPECT_FALSE(place.IsEmpty()) << slot;
                              // The middle of a place is sampled, clear of anything drawn along
                              // its edge.
                              const wxPoint centre = place.GetPosition() + place.GetSize() / 2;
                              EXPECT_EQ(colourAt(centre.x, centre.y), CPageStlye::kSlotColour) << slot;
                              places.push_back(place);
                          }
                          // Everywhere else inside its border the page is paper.
                          int notPaper = 0;
                          // Starts at 1 and stops one pixel early on each side, which leaves out
                          // the page's border.
                          for (int y = 1; y < picture.GetHeight() - 1; ++y)
                              for (int x = 1; x < picture.GetWidth() - 1; ++x) {
                                  bool inPlace = false;
                                  for (const wxRect& place : places)
                                      inPlace = inPlace || place.Contains(x, y);
                                  // Stray pixels are counted and checked once after the loops, so
                                  // a wrong picture gives one failure with a number instead of one
                                  // for each pixel.
                                  if (!inPlace && colourAt(x, y) != CPageStlye::kPagePaper)
                                      ++notPaper;
                              }
                          EXPECT_EQ(notPaper, 0);
                          EXPECT_TRUE(button->GetToolTipText().StartsWith(wxString::Format("Style %d", k)));
                      }
                      return wxID_CANCEL;
                  }));
}

TEST(PageStlye, OkWithoutAChoiceKeepsThePagesStyleAndCancelChangesNothing)
{
    wxString style = "Style 9";
    int count = 5;
    wxTEST_DIALOG(EXPECT_TRUE(RunPageStyleDialog(nullptr, style, count)), Answer<CPageStlye>([](CPageStlye& d) {
                      EXPECT_EQ(Edit(d, CPageStlye::IDC_SELECTED_PAGE), "Style 9");
                      // The page came in with a style, so OK is open at once and hands back the
                      // same style and count.
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(style, "Style 9");
    EXPECT_EQ(count, 5);

    wxTEST_DIALOG(EXPECT_FALSE(RunPageStyleDialog(nullptr, style, count)), Answer<CPageStlye>([](CPageStlye& d) {
                      // A style is really chosen before the cancel; without that the check would
                      // not show that the choice is dropped.
                      Press(d, CPageStlye::ButtonId(17));
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(style, "Style 9");
    EXPECT_EQ(count, 5);

    // A page without a style: OK waits for a style button.
    style.clear();
    count = 0;
    wxTEST_DIALOG(RunPageStyleDialog(nullptr, style, count), Answer<CPageStlye>([](CPageStlye& d) {
                      EXPECT_FALSE(d.FindWindow(wxID_OK)->IsEnabled());
                      // Pressing the disabled button gives 0, so the dialog is still running and
                      // the style button can be pressed next.
                      EXPECT_EQ(Press(d, wxID_OK), 0);
                      Press(d, CPageStlye::ButtonId(17));
                      EXPECT_TRUE(d.FindWindow(wxID_OK)->IsEnabled());
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(style, "Style 17");
    // Twelve is the count of style 17 in the table of the button test, so it came from the button
    // and not from the zero passed in.
    EXPECT_EQ(count, 12);
}
