/*
 * Lets the user pick one of six layouts for an item and keeps the choice in m_selectedStyle, the
 * read-only box and the item's "Style" record. OnInitDialog loads the record into the box; a style
 * button updates the text, stores it and opens a preview, while a reset stores without a preview.
 * Records are reached through two wrappers that do nothing without an owner, so the choice for a
 * new item lives only in m_selectedStyle and the box.
 */
#include "items/ui/DisplayStyle.h"
#include "platform/ui/DialogKit.h"

#include "items/ItemEntry.h"
#include "items/ItemSheetHost.h"
#include "items/ui/DisplayPreview.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
const char* const kStyleCaptions[] = {
    "Style: 1\nPicture on the right",
    "Style 2:\nPicture on the left",
    "Style 3:\nPicture on the Right\nlong frame",
    "Style 4:\nPicture on the left\nwith comment",
    "Style 5:\nCenter Picture",
    "Style 6:\nPicture on the left 2",
};
const wxString kDefaultStyle = "Default Style";
const wxString kStyleKey = "Style";
}

DisplayStyle::DisplayStyle(wxWindow* parent, RecordList& records) : wxPanel(parent, wxID_ANY), m_records(records)
{
    SetName("Display Style");
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this,
                                     "Select the display style for this item by clicking one of the buttons below");
    auto* grid = new wxGridSizer(2, 3, 8, 8);
    for (int k = 1; k <= 6; ++k) {
        // Ids run on from IDC_STYLE1: k = 3 gets id 1128 and the caption at index 2, so the
        // captions must stay in style order.
        auto* button = new wxButton(box->GetStaticBox(), IDC_STYLE1 + k - 1, kStyleCaptions[k - 1]);
        grid->Add(button, 1, wxEXPAND);
        // k is captured by value, so each button keeps its own number after the loop has moved on.
        button->Bind(wxEVT_BUTTON, [this, k](wxCommandEvent&) { OnStyle(k); });
    }
    box->Add(grid, 1, wxEXPAND | wxALL, 6);
    platform::FitGroupTitle(box);
    top->Add(box, 1, wxEXPAND | wxALL, 6);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    auto* reset = new wxButton(this, IDC_RESET, "Reset Display to Default");
    reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnResetDisplay(); });
    bottom->Add(reset, 0, wxRIGHT, 12);
    bottom->AddStretchSpacer();
    bottom->Add(new wxStaticText(this, wxID_ANY, "Selected:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_selectedBox = new wxTextCtrl(this, IDC_SELECTED, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    // These are the seven texts the page itself can choose, and the box is fitted to them.
    std::vector<wxString> styles{kDefaultStyle};
    for (int k = 1; k <= 6; ++k)
        styles.push_back(wxString::Format("Style %d", k));
    platform::FitFieldToTexts(m_selectedBox, styles);
    bottom->Add(m_selectedBox, 0);
    top->Add(bottom, 0, wxEXPAND | wxALL, 6);
    SetSizer(top);
}

void DisplayStyle::OnInitDialog()
{
    m_bInitialised = true;
    // An item without an owner or without a stored style gives an empty string here and is shown
    // as "Default Style".
    m_selectedStyle = GetRecordValue(m_owner, kStyleKey);
    if (m_selectedStyle.empty())
        m_selectedStyle = kDefaultStyle;
    ShowSelected();
    if (g_pItemSheetHost)
        g_pItemSheetHost->SetItemSheetStartPage(2);
}

void DisplayStyle::OnStyle(int k)
{
    m_selectedStyle = wxString::Format("Style %d", k);
    ShowSelected();
    SetRecordValue(m_owner, kStyleKey, m_selectedStyle);
    PreviewStyle();
}

void DisplayStyle::OnResetDisplay()
{
    m_selectedStyle = kDefaultStyle;
    ShowSelected();
    SetRecordValue(m_owner, kStyleKey, " ");
}

void DisplayStyle::OnOK()
{
    // The box is the source here, so OnInitDialog must have run: before the first ShowSelected the
    // box is empty, and the stored style would be replaced with empty text.
    m_selectedStyle = m_selectedBox->GetValue();
    SetRecordValue(m_owner, kStyleKey, m_selectedStyle);
}

void DisplayStyle::PreviewStyle()
{
    // The preview lays out the view's current item: the item being edited.
    // An item still being entered (no owner) is not that item.
    if (m_selectedStyle == kDefaultStyle || m_owner.empty() || !g_pItemSheetHost)
        return;
    const wxString page = g_pItemSheetHost->WriteStylePreview(m_selectedStyle, "<BODY>");
    if (page.empty())
        return;
    // m_backgroundEditable keeps its 0, so the colour picker and Apply Changes are disabled in
    // this preview.
    CDisplayPreview preview(this);
    preview.m_url = page;
    preview.ShowModal();
}

wxString DisplayStyle::GetRecordValue(const wxString& owner, const wxString& key)
{
    // Without an owner every item's line would match.
    return owner.empty() ? wxString() : m_records.GetRecordValue(owner, key, itementry::kPropertyMatch);
}

wxString DisplayStyle::SetRecordValue(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner.empty() ? wxString() : m_records.SetRecordValue(owner, key, value, itementry::kPropertyMatch);
}

void DisplayStyle::ShowSelected()
{
    // ChangeValue sets the text without sending a text event, which SetValue would do.
    m_selectedBox->ChangeValue(m_selectedStyle);
}
