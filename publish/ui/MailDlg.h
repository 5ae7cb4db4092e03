#pragma once
// "E-Mail items as attachments to your clients.": the user writes the
// recipients, the subject and the message, adds files to the item's file
// and sends the mail through the SMTP server of the mail settings, which
// the dialog reads from the profile when it is made and writes back when it
// closes. A send runs in a progress window that can stop it; its failures
// are told with the server's reason, a success shows nothing and the dialog
// stays open for the next mail.
#include "publish/MailMessage.h"
#include "publish/MailSettings.h"

#include <wx/dialog.h>

#include <memory>

class wxTextCtrl;

class CMailDlg : public wxDialog
{
public:
    enum
    {
        IDD = 102,
        IDC_TO = 1000,
        IDC_CC = 1001,
        IDC_BCC = 1002,
        IDC_SUBJECT = 1003,
        IDC_MESSAGE = 1004,
        IDC_ATTACHMENT = 1005,
        IDC_SELECT_FILE = 1006,
        IDC_SEND_MAIL = 1007,
        IDC_SET_MAIL_SERVER = 1008,
    };
    // The header line that every message carries.
    static const char* const kProgramHeader;

    explicit CMailDlg(wxWindow* parent = nullptr);
    ~CMailDlg() override;

    int ShowModal() override;
    bool TransferDataToWindow() override;
    // Reads the boxes; false, with the focus on To, when To is empty.
    bool TransferDataFromWindow() override;

    void OnSelectFile();
    void OnSetMailServer();
    void OnSendMail();
    // Writes the settings to the profile (every close).
    void OnDestroy();

    // The message of the boxes and the settings, before its parts are made
    // again for the send.
    std::unique_ptr<mail::Message> BuildMessage() const;
    static wxString GetFileExtension(const wxString& path) { return mail::GetFileExtension(path); }
    static wxString GetContentType(const wxString& extension) { return mail::GetContentType(extension); }

    wxString m_to;
    wxString m_cc;
    wxString m_bcc;
    wxString m_subject;
    wxString m_message;
    wxString m_attachment;
    mail::MailSettings m_settings;

    wxTextCtrl* m_toEdit = nullptr;
    wxTextCtrl* m_ccEdit = nullptr;
    wxTextCtrl* m_bccEdit = nullptr;
    wxTextCtrl* m_subjectEdit = nullptr;
    wxTextCtrl* m_messageEdit = nullptr;
    wxTextCtrl* m_attachmentEdit = nullptr;

private:
    // The files of the attachment box; false, after telling the user, when
    // one of them does not exist.
    bool AttachmentFiles(std::vector<wxString>& files);
    bool m_settingsWritten = false;
};
