/*
 * Edits one header line and, behind a button, its size, style and colour. The stored header comes
 * in as text, tab and properties; OnInitDialog splits it at the first tab, showing the left part
 * in the edit and keeping the right part in m_propertyText. OnTextProperties runs the colour
 * picker on those properties, OnOK replaces m_headerText with the bare text, and
 * RunPageHeaderDialog hands the two parts back separately. The input members are read when
 * ShowModal starts, so they must be set between construction and that call.
 */
#include "design/ui/PageHeaderDia.h"

#include "items/ui/ColorPicker.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPageHeaderDia::CPageHeaderDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Page Header Text")
{
    m_header = new platform::DialogHeader(this, "Add or change the header text for this page.",
                                          "Please type the header text below", platform::kHeaderSky, 20);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Header Text:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
             platform::kControlGap);
    m_edit = new wxTextCtrl(this, IDC_HEADER_TEXT, wxString(), wxDefaultPosition, wxSize(320, -1));
    row->Add(m_edit, 1, wxEXPAND | wxRIGHT, platform::kControlGap);
    auto* properties = new wxButton(this, IDC_TEXT_PROPERTIES, "Text Properties...");
    platform::StyleButton(properties, wxART_EDIT, 0, wxString());
    row->Add(properties);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(row, 0, wxEXPAND | wxALL, platform::kDialogBorder);
    platform::AddButtonRow(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, 0, "Save the page header and exit"},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 0, "Exit without saving the changes."}});
    SetSizerAndFit(top);

    properties->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTextProperties(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

int CPageHeaderDia::ShowModal()
{
    // Not done in the constructor, because the caller sets the header, mode and background only
    // after it has run.
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CPageHeaderDia::OnInitDialog()
{
    // A table header gets its text edited only: with the button disabled, properties already
    // stored pass through unchanged.
    if (m_mode >= 1) {
        m_header->ShowMessage("Add or change the header text for this table.", "Please type the header text below",
                              platform::kHeaderSky);
        FindWindow(IDC_TEXT_PROPERTIES)->Disable();
        SetTitle("Edit Table Header");
    }
    // For "Tools", a tab and "HC|12|0|255", the edit shows "Tools" and "HC|12|0|255" is kept.
    // Without a tab the whole string is text.
    const int tab = m_headerText.Find('\t');
    m_edit->ChangeValue(tab == wxNOT_FOUND ? m_headerText : m_headerText.Left(tab));
    // A stored header keeps its properties when only its text is edited.
    if (tab != wxNOT_FOUND)
        m_propertyText = m_headerText.Mid(tab + 1);
}

void CPageHeaderDia::OnTextProperties()
{
    const int tab = m_headerText.Find('\t');
    if (tab != wxNOT_FOUND)
        m_propertyText = m_headerText.Mid(tab + 1);
    CColorPickerDia dialog(this);
    // With no properties yet, the picker opens on its own starting values.
    if (!m_propertyText.empty()) {
        dialog.m_sizeText = GetTextSize();
        const long color = GetTextColor();
        // A colour of 0 or less counts as none and gives way to the page background.
        dialog.m_color = color < 1 ? m_pageBackground : color;
        dialog.m_style = GetTextStyle();
    }
    dialog.m_caption = "Change Header Text Properties.";
    if (dialog.ShowModal() != wxID_OK)
        return;
    BuildTextProperties(dialog.m_size, dialog.m_style, dialog.m_color);
    m_editedPropertyText = m_propertyText;
    // Later edits start from these properties, not the stored ones.
    if (tab != wxNOT_FOUND)
        m_headerText = m_headerText.Left(tab + 1) + m_propertyText;
}

void CPageHeaderDia::OnOK()
{
    // From here on m_headerText holds no tab or properties, so the caller has to take those from
    // m_propertyText.
    m_headerText = m_edit->GetValue();
    platform::EndDialog(this, wxID_OK);
}

bool RunPageHeaderDialog(wxWindow* parent, const wxString& storedHeader, long pageBackground, int mode,
                         wxString& headerText, wxString& propertyText)
{
    CPageHeaderDia dialog(parent);
    dialog.m_headerText = storedHeader;
    dialog.m_pageBackground = pageBackground;
    dialog.m_mode = mode;
    // On cancel both output strings stay as the caller had them.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    headerText = dialog.m_headerText;
    propertyText = dialog.m_propertyText;
    return true;
}
