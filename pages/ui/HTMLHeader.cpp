/*
 * Edits the header and footer HTML in two multi-line boxes. The caller sets the two text members
 * before ShowModal, which loads them into the boxes; OK stores the boxes back unchecked and ends
 * the dialog with wxID_OK.
 */
#include "pages/ui/HTMLHeader.h"
#include "catalog/ui/ButtonTips.h"

#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CHTMLHeader::CHTMLHeader(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Edit HTML Header and Footer ")
{
    auto* top = platform::BeginDialog(this, "Set HTML Header and Footer",
                                      "These tags will appear on all your HTML generated pages.");
    top->Add(new wxStaticText(this, wxID_ANY, "Header:"), 0, wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    m_headerEdit = new wxTextCtrl(this, IDC_HEADER, wxString(), wxDefaultPosition, wxSize(420, 110), wxTE_MULTILINE);
    // Both boxes have proportion 1, so they share any extra height equally.
    top->Add(m_headerEdit, 1, wxALL | wxEXPAND, platform::kDialogBorder);
    top->Add(new wxStaticText(this, wxID_ANY, "Footer:"), 0, wxLEFT | wxRIGHT, platform::kDialogBorder);
    m_footerEdit = new wxTextCtrl(this, IDC_FOOTER, wxString(), wxDefaultPosition, wxSize(420, 110), wxTE_MULTILINE);
    top->Add(m_footerEdit, 1, wxALL | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    // A double click on OK takes the texts as a click does.
    FindWindow(wxID_OK)->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnOK(); });
}

int CHTMLHeader::ShowModal()
{
    // The two texts are loaded as a pair: with only a footer set, the header box is cleared. When
    // both are empty, the boxes keep what they hold.
    if (!m_header.empty() || !m_footer.empty()) {
        m_headerEdit->ChangeValue(m_header);
        m_footerEdit->ChangeValue(m_footer);
    }
    return wxDialog::ShowModal();
}

void CHTMLHeader::OnOK()
{
    // The members change only here, so they keep their earlier texts until OK is pressed.
    m_header = m_headerEdit->GetValue();
    m_footer = m_footerEdit->GetValue();
    platform::EndDialog(this, wxID_OK);
}
