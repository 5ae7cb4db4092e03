/*
 * Edits one text format through members that the caller sets before ShowModal and reads after OK.
 * OnInitDialog copies the members into the controls, and OnOK reads the colour, size and style
 * back. The size members also follow the size box while the dialog is open, whereas m_style is
 * rebuilt in OnOK alone. Normal and Bold exclude each other; Italic and Underline are free.
 */
#include "items/ui/ColorPicker.h"

#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CColorPickerDia::CColorPickerDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Text Properties")
{
    auto* grid = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap * 2);
    grid->Add(new wxStaticText(this, wxID_ANY, "Color:"), 0, wxALIGN_CENTER_VERTICAL);
    m_picker = new wxColourPickerCtrl(this, IDC_COLOR, *wxBLACK);
    m_picker->SetName("color");
    grid->Add(m_picker);
    grid->Add(new wxStaticText(this, wxID_ANY, "Size:"), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString sizes;
    // OnSizeChosen works out the size from the position of the line, so the entries must stay 1,
    // 2, 3 and so on without a gap.
    for (int i = 1; i <= 8; ++i)
        sizes.Add(wxString::Format("%d", i));
    m_sizeBox = new wxComboBox(this, IDC_SIZE, wxString(), wxDefaultPosition, wxDefaultSize, sizes);
    // Wide enough for the longest size text and the list's arrow: at the
    // width of its one-digit entries the box showed neither.
    // Two digits to spare: before the box is on screen the toolkit
    // under-reports its padding.
    const int sizeText = GetTextExtent(wxString('0', kSizeTextLength + 2)).x;
    // Turns the width of the text into the width of the whole control, with its arrow; -1 leaves
    // the height to the toolkit.
    m_sizeBox->SetMinSize(wxSize(m_sizeBox->GetSizeFromTextSize(sizeText).x, -1));
    grid->Add(m_sizeBox);

    auto* styles = new wxBoxSizer(wxHORIZONTAL);
    m_normal = new wxCheckBox(this, IDC_NORMAL, "Normal");
    m_bold = new wxCheckBox(this, IDC_BOLD, "Bold");
    m_italic = new wxCheckBox(this, IDC_ITALIC, "Italic");
    m_underline = new wxCheckBox(this, IDC_UNDERLINE, "Underline");
    for (wxCheckBox* box : {m_normal, m_bold, m_italic, m_underline})
        styles->Add(box, 0, wxRIGHT, platform::kControlGap * 2);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL, platform::kDialogBorder);
    top->Add(styles, 0, wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK", wxART_TICK_MARK, 0, buttontips::kContinue},
                                       {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 0, buttontips::kCancel}});
    SetSizerAndFit(top);

    m_sizeBox->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSizeChosen(); });
    m_sizeBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnSizeTyped(); });
    m_normal->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnNormal(); });
    m_bold->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnBold(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

wxCheckBox* CColorPickerDia::GetBox(int id) const
{
    // Gives null when the id is unknown or belongs to a control that is not a check box.
    return wxDynamicCast(FindWindow(id), wxCheckBox);
}

int CColorPickerDia::ShowModal()
{
    // Run before the modal loop each time, so that members set after construction reach the
    // controls.
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CColorPickerDia::OnInitDialog()
{
    // Changes the member itself, so black, which is 0, becomes 1 (red 1, green 0, blue 0) and
    // stays so even after Cancel.
    if (m_color < 1)
        m_color = 1;
    m_picker->SetColour(wxColour(static_cast<unsigned long>(m_color)));
    if (!m_caption.empty())
        SetTitle(m_caption);
    // ChangeValue sends no text event, so m_size keeps its old value until the user changes the
    // box or presses OK.
    if (!m_sizeText.empty())
        m_sizeBox->ChangeValue(m_sizeText);
    // Contains is a case-sensitive search: "BI" ticks Bold and Italic, while "norm" ticks nothing.
    m_normal->SetValue(m_style.Contains("N"));
    m_bold->SetValue(m_style.Contains("B"));
    m_italic->SetValue(m_style.Contains("I"));
    m_underline->SetValue(m_style.Contains("U"));
}

int CColorPickerDia::ReadSize(const wxString& text)
{
    // "12pt" has two leading digits and gives 12; "pt12" has none and gives 0. The cut to seven
    // characters keeps the number at 9999999 or less, which fits an int on the usual platforms.
    const wxString read = text.Left(kSizeTextLength);
    size_t digits = 0;
    while (digits < read.length() && wxIsdigit(read[digits]))
        ++digits;
    long size = 0;
    if (digits == 0 || !read.Left(digits).ToLong(&size))
        return 0;
    return static_cast<int>(size);
}

void CColorPickerDia::ReadSizeBox()
{
    m_size = ReadSize(m_sizeBox->GetValue());
    m_sizeText = wxString::Format("%d", m_size);
}

void CColorPickerDia::OnSizeChosen()
{
    const int line = m_sizeBox->GetSelection();
    if (line == wxNOT_FOUND)
        return;
    m_size = line + 1;
    m_sizeText = wxString::Format("%d", m_size);
}

void CColorPickerDia::OnSizeTyped()
{
    ReadSizeBox();
}

void CColorPickerDia::OnNormal()
{
    // SetValue sends no check box event, so the two handlers do not call each other. Unticking
    // does nothing here, which allows both boxes to be clear.
    if (m_normal->GetValue())
        m_bold->SetValue(false);
}

void CColorPickerDia::OnBold()
{
    if (m_bold->GetValue())
        m_normal->SetValue(false);
}

wxString CColorPickerDia::BuildStyle(const wxString& oldStyle, bool normal, bool bold, bool italic, bool underline)
{
    wxString style;
    // Bold wins if both are passed as true. In this branch and the next the old style is dropped
    // whole.
    if (bold) {
        style = "B";
    } else if (normal) {
        style = "N";
    } else {
        // A letter the user has just unticked must not come back from the
        // old style, nor a kept one stand twice.
        style = oldStyle;
        for (const char* letter : {"N", "B", "I", "U"})
            style.Replace(letter, "");
    }
    // Added last, so the order is fixed: all three ticked gives "BIU". With neither Bold nor
    // Normal, an old "NU" is stripped to nothing and Italic makes it "I", while "norm" becomes
    // "normI".
    if (italic)
        style += "I";
    if (underline)
        style += "U";
    return style;
}

void CColorPickerDia::OnOK()
{
    // GetRGB packs the colour with red in the lowest byte, the form OnInitDialog hands to
    // wxColour: pure blue is 0xFF0000.
    m_color = static_cast<long>(m_picker->GetColour().GetRGB());
    // Read once more so that both size members match the box even if it was never touched; "12pt"
    // leaves "12" in m_sizeText, an empty box "0".
    ReadSizeBox();
    m_style = BuildStyle(m_style, m_normal->GetValue(), m_bold->GetValue(), m_italic->GetValue(),
                         m_underline->GetValue());
    platform::EndDialog(this, wxID_OK);
}
