/*
 * Builds the dialog that edits the title and text of one company page and carries the data between
 * its controls and public members. The caller sets the texts, the page kind and the background
 * chooser, then calls ShowModal, which fills the controls. The texts go back into the members when
 * the user saves. The background picture takes another path: the preview reads it from the records
 * and writes it back there.
 */
#include "pages/ui/InformationDia.h"
#include "catalog/ui/ButtonTips.h"

#include "catalog/SettingsRecords.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CInformationDia::kHeaderTitle = "Gerneral Catalog Information Page Setup.";

CInformationDia::CInformationDia(wxWindow* parent, RecordList& records)
    : wxDialog(platform::DialogParent(parent), IDD, "General Company Information", wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_records(&records)
{
    auto* top = platform::BeginDialog(this, kHeaderTitle, "Select your items for this page below");
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Type the title text for this type of page and press the Tab key to continue."),
             0, wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    m_titleEdit = new wxTextCtrl(this, IDC_TITLE);
    top->Add(m_titleEdit, 0, wxALL | wxEXPAND, platform::kDialogBorder);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Enter additional information in the text box below.\n You may use plan text or "
                              "HTML tags to create this company information page.  "),
             0, wxLEFT | wxRIGHT, platform::kDialogBorder);
    m_bodyEdit = new wxTextCtrl(this, IDC_BODY, wxString(), wxDefaultPosition, wxSize(460, 220),
                                wxTE_MULTILINE);
    top->Add(m_bodyEdit, 1, wxALL | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{IDC_PREVIEW, "Preview\nPage", wxART_FIND, platform::kItemHover},
                            {wxID_OK, "Save and Exit", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, &CInformationDia::OnSave, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CInformationDia::OnPreviewPage, this, IDC_PREVIEW);
}

int CInformationDia::ShowModal()
{
    // The constructor made the controls empty, so the texts set since then are copied in here.
    // ChangeValue sends no text event, unlike SetValue.
    m_titleEdit->ChangeValue(m_titleText);
    m_bodyEdit->ChangeValue(m_bodyText);
    // The chooser is a public member set after construction, so whether a preview is possible is
    // first known here.
    FindWindow(IDC_PREVIEW)->Enable(bool(m_chooseBackground));
    return wxDialog::ShowModal();
}

void CInformationDia::OnSave(wxCommandEvent&)
{
    // The members must change before the dialog ends, as the caller reads them once ShowModal
    // returns.
    m_titleText = m_titleEdit->GetValue();
    m_bodyText = m_bodyEdit->GetValue();
    platform::EndDialog(this, wxID_OK);
}

void CInformationDia::OnPreviewPage(wxCommandEvent&)
{
    if (!m_chooseBackground)
        return;
    // The preview shows the texts as they are being edited, so the user sees
    // the page that saving would give.
    wxString picture = pages::CompanyBackground(*m_records, m_pageKind);
    const wxString body = pages::CompanyPageBody(m_titleEdit->GetValue(), m_bodyEdit->GetValue());
    // The chooser changes a local copy of the picture, so nothing reaches the records unless it
    // answers true.
    if (m_chooseBackground(this, picture, body))
        pages::StoreCompanyBackground(*m_records, m_pageKind, picture);
}
