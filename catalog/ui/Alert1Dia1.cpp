#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CAlertDialog::CAlertDialog()
    : wxDialog(platform::DialogParent(), IDD, "A Friendly Reminder", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_text = new wxStaticText(this, IDC_MESSAGE, wxString(), wxDefaultPosition, wxSize(360, -1));
    top->Add(m_text, 1, wxALL | wxEXPAND, 12);
    platform::AddButtonRow(this, top, {{wxID_OK, "Click Here to Continue", wxART_INFORMATION, 200,
                                        buttontips::kContinue}});
    SetSizer(top);
    // There is no Cancel button, yet Escape (like the close box) dismisses the
    // message, even one too long to be confirmed.
    platform::EscapeCancels(this);
    Bind(wxEVT_BUTTON, &CAlertDialog::OnOk, this, wxID_OK);
}

int CAlertDialog::ShowModal()
{
    m_text->SetLabelText(m_message);
    m_text->Wrap(360);
    GetSizer()->SetSizeHints(this);
    CentreOnScreen();
    return wxDialog::ShowModal();
}

void CAlertDialog::OnOk(wxCommandEvent&)
{
    // The message is bound with a 500-character limit; longer text cannot be
    // confirmed with the button (Escape still closes).
    if (m_message.length() > kMaxMessage) {
        wxMessageBox(wxString::Format("Please enter no more than %zu characters.", kMaxMessage),
                     wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
                     wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    platform::EndDialog(this, wxID_OK);
}

void CAlertDialog::Show(const wxString& message)
{
    CAlertDialog dlg;
    dlg.m_message = message;
    dlg.ShowModal();
}

wxString CAlertDialog::FileErrorText(const wxString& path, const wxString& reason)
{
    if (reason.empty())
        return path;
    return reason.Contains(path) ? reason : path + "\n" + reason;
}

void CAlertDialog::ShowFileError(const wxString& path, const wxString& reason)
{
    Show(FileErrorText(path, reason));
}
