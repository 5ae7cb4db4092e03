// "Text Properties": what opening shows, what OK hands back, and that Cancel
// hands back what opening made of the values.
#include "items/ui/ColorPicker.h"
#include "tests/support/GuiTest.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>

using guitest::Answer;
using guitest::Press;

namespace {

// The state of the four style boxes, in the order in which Ticked and the case table below fill it
// by position.
struct Ticks
{
    bool normal, bold, italic, underline;
};

Ticks Ticked(CColorPickerDia& d)
{
    return {d.GetBox(CColorPickerDia::IDC_NORMAL)->GetValue(), d.GetBox(CColorPickerDia::IDC_BOLD)->GetValue(),
            d.GetBox(CColorPickerDia::IDC_ITALIC)->GetValue(), d.GetBox(CColorPickerDia::IDC_UNDERLINE)->GetValue()};
}

// Clicks a style box as the user does: its value flips, then its event.
void Click(CColorPickerDia& d, int id)
{
    // SetValue on a check box sends no event, so the handler that unticks the opposing boxes would
    // not run without the one sent by hand. The value is flipped first because a real click also
    // changes the box before its event arrives.
    wxCheckBox* box = d.GetBox(id);
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->ProcessWindowEvent(event);
}

// Types into the size box: the text event follows, as typing sends it.
void TypeSize(CColorPickerDia& d, const wxString& text)
{
    // SetValue sends a text event of its own; ChangeValue would not, and the dialog would miss the
    // typing.
    d.GetSizeBox()->SetValue(text);
}

}  // namespace

TEST(ColorPickerDia, OpeningShowsTheValuesHandedIn)
{
    struct Case
    {
        long color;
        const char* style;
        long shownColor;
        Ticks ticks;
    };
    const Case cases[] = {
        {0, "norm", 1, {false, false, false, false}},
        {-1, "", 1, {false, false, false, false}},
        {255, "BIU", 255, {false, true, true, true}},
        {0x123456, "NI", 0x123456, {true, false, true, false}},
        {65280, "Default", 65280, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CColorPickerDia dialog;
        dialog.m_color = c.color;
        dialog.m_style = c.style;
        dialog.m_sizeText = "5";
        dialog.m_caption = "Change Header Properties.";
        // The lambda runs on the open dialog in place of a user, and the identifier it returns
        // closes the dialog. Checks on the controls belong inside it, checks on the handed-back
        // members after it.
        wxTEST_DIALOG(dialog.ShowModal(), Answer<CColorPickerDia>([&](CColorPickerDia& d) {
                          EXPECT_EQ(d.GetTitle(), "Change Header Properties.");
                          EXPECT_EQ(static_cast<long>(d.GetPicker()->GetColour().GetRGB()), c.shownColor);
                          EXPECT_EQ(d.GetSizeBox()->GetValue(), "5");
                          const Ticks t = Ticked(d);
                          EXPECT_EQ(t.normal, c.ticks.normal);
                          EXPECT_EQ(t.bold, c.ticks.bold);
                          EXPECT_EQ(t.italic, c.ticks.italic);
                          EXPECT_EQ(t.underline, c.ticks.underline);
                          return wxID_CANCEL;
                      }));
        // Cancel hands back the values as opening left them.
        EXPECT_EQ(dialog.m_color, c.shownColor);
        // The style returns exactly as passed in, since it is rebuilt from the boxes on OK and not
        // on Cancel.
        EXPECT_EQ(dialog.m_style, c.style);
        EXPECT_EQ(dialog.m_sizeText, "5");
    }
    // With no caption set the dialog falls back to its own title, and the size box stays empty.
    CColorPickerDia untitled;
    wxTEST_DIALOG(untitled.ShowModal(), Answer<CColorPickerDia>([](CColorPickerDia& d) {
                      EXPECT_EQ(d.GetTitle(), "Text Properties");
                      EXPECT_EQ(d.GetSizeBox()->GetValue(), "");
                      return wxID_CANCEL;
                  }));
}

TEST(ColorPickerDia, OkRebuildsTheStyleFromTheBoxes)
{
    struct Case
    {
        const char* in;
        std::vector<int> clicks;
        const char* out;
    };
    using D = CColorPickerDia;
    // OK keeps the text that is not a style letter and puts the ticked letters behind it: "norm"
    // with Italic becomes "normI", and "Default" with Underline "DefaultU". Normal excludes the
    // other styles, so ticking it on "B" leaves "N".
    const Case cases[] = {
        {"norm", {D::IDC_ITALIC}, "normI"},
        {"norm", {}, "norm"},
        {"", {D::IDC_BOLD, D::IDC_UNDERLINE}, "BU"},
        {"B", {D::IDC_NORMAL}, "N"},               // Normal clears Bold
        {"N", {D::IDC_BOLD, D::IDC_ITALIC}, "BI"}, // Bold clears Normal
        {"BIU", {}, "BIU"},
        {"BI", {D::IDC_BOLD}, "I"},                // an unticked letter goes
        {"Default", {}, "Default"},
        {"Default", {D::IDC_UNDERLINE}, "DefaultU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " -> " + c.out);
        CColorPickerDia dialog;
        dialog.m_style = c.in;
        // wxTEST_DIALOG is a statement without a value, so the result of ShowModal is caught
        // inside a lambda that is called on the spot.
        const int result = [&] {
            int r = 0;
            wxTEST_DIALOG(r = dialog.ShowModal(), Answer<CColorPickerDia>([&](CColorPickerDia& d) {
                              for (int id : c.clicks)
                                  Click(d, id);
                              return Press(d, wxID_OK);
                          }));
            return r;
        }();
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(dialog.m_style, c.out);
    }
}

TEST(ColorPickerDia, TheSizeIsTheNumberTheBoxStartsWith)
{
    struct Case
    {
        const char* typed;  // nullptr: the list's line 3 chosen
        int size;
        const char* sizeText;
    };
    // The number at the start of the text counts, so "7pt" gives 7, and text without one gives 0.
    // The size text is then written anew from that number, which is why an empty box comes back as
    // "0".
    const Case cases[] = {
        {"12", 12, "12"}, {"4", 4, "4"}, {"7pt", 7, "7"}, {"", 0, "0"}, {"big", 0, "0"},
        {"123456789", 1234567, "1234567"},  // the box is read through seven characters
        {nullptr, 3, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "line 3");
        CColorPickerDia dialog;
        dialog.m_sizeText = "5";
        // Differs from the colour picked below, so the last check fails if OK hands back the
        // opening colour.
        dialog.m_color = 0x00FF00;
        wxTEST_DIALOG(dialog.ShowModal(), Answer<CColorPickerDia>([&](CColorPickerDia& d) {
                          if (c.typed) {
                              TypeSize(d, c.typed);
                          } else {
                              // Index 2 is the third line, which holds "3". SetSelection sends no
                              // event, so the choice is reported to the dialog by hand.
                              d.GetSizeBox()->SetSelection(2);
                              wxCommandEvent chosen(wxEVT_COMBOBOX, CColorPickerDia::IDC_SIZE);
                              chosen.SetEventObject(d.GetSizeBox());
                              chosen.SetInt(2);
                              d.GetSizeBox()->ProcessWindowEvent(chosen);
                          }
                          d.GetPicker()->SetColour(wxColour(10, 20, 30));
                          return Press(d, wxID_OK);
                      }));
        EXPECT_EQ(dialog.m_size, c.size);
        EXPECT_EQ(dialog.m_sizeText, c.sizeText);
        // Blue goes in the high byte, green in the middle and red in the low one: 30 * 65536 + 20
        // * 256 + 10 = 1971210.
        EXPECT_EQ(dialog.m_color, (30 << 16) | (20 << 8) | 10);
    }
}
