#pragma once
// "Send Mail": one message with one attachment, handed to the desktop's
// mail program. The reader's login, sender and copy recipient always start
// from the remembered values; recipient and subject only when the caller
// left them empty. The remembered values are saved before anything is sent.
#include "viewer/SendMail.h"
#include "viewer/ViewerProfile.h"

#include <wx/dialog.h>

class CRegistry;
class wxTextCtrl;

class CSendMailDialog : public wxDialog
{
public:
    enum {
        IDD = 214,
        IDC_TO = 1000,
        IDC_CC = 1001,
        IDC_SUBJECT = 1003,
        IDC_LOGIN = 1016,
        IDC_ATTACHMENT = 1020,
        IDC_FROM = 1021,
        IDC_MESSAGE_TYPE = 9002,
    };

    // remembered: the reader's remembered mail values (loaded again when
    // the dialog starts, saved through registry on send); homeFolder: where
    // a catalog path of the attachment is completed ("Data" in it).
    CSendMailDialog(viewer::ViewerProfile& remembered, CRegistry& registry, const wxString& homeFolder,
                    wxWindow* parent = nullptr);
    int ShowModal() override;
    void OnInitDialog();
    // "Send Mail": the checks, then the remembered values and the send.
    void SendOrderByMapi();
    wxTextCtrl* Box(int id) const;

    wxString m_loginId, m_from, m_to, m_cc, m_subject, m_attachment, m_messageType;

private:
    viewer::ViewerProfile& m_remembered;
    CRegistry& m_registry;
    wxString m_homeFolder;
};
