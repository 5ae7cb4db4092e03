/*
 * Runs the mail dialog, from composing a message to sending it. The boxes are copied into the
 * members by TransferDataFromWindow, BuildMessage turns members and settings into a message, and
 * OnSendMail replaces its parts, checks the recipients, renders the text and hands it to the SMTP
 * code. Sending does not close the dialog, so several mails can go out in one run. The server
 * settings live in m_settings: loaded in the constructor, changed through the configuration dialog
 * and written once, at the latest by the destructor. Checks that need no server come first, so a
 * connection is tried only for a complete mail.
 */
#include "publish/ui/MailDlg.h"
#include "publish/SmtpConnection.h"
#include "publish/ui/MailConfigurationDlg.h"

#include "pages/PageText.h"
#include "platform/PathUtil.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/ProgressWnd.h"

#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

const char* const CMailDlg::kProgramHeader = "X-Program: CSTMPMessageTester";

namespace {

// Shows an error icon when error is set, else an exclamation mark. The box is modal to parent, so
// the caller goes on only after the user has closed it.
void Tell(wxWindow* parent, const wxString& message, bool error = false)
{
    wxMessageBox(message, "Mox", wxOK | (error ? wxICON_ERROR : wxICON_EXCLAMATION), parent);
}

}  // namespace

CMailDlg::CMailDlg(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "E-Mail items as attachments to your clients.",
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMINIMIZE_BOX)
{
    // Loaded before the user can press anything, because the send and the configuration dialog
    // both work on this copy and the destructor writes it back.
    m_settings = mail::LoadMailSettings();
    const wxIcon icon = wxArtProvider::GetIcon("mail-send", wxART_FRAME_ICON);
    // The art provider may have no icon of this name; the dialog then keeps its default one.
    if (icon.IsOk())
        SetIcon(icon);

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, platform::kControlGap, platform::kDialogBorder);
    grid->AddGrowableCol(1);
    // Adds a label and its edit as one grid row and returns the edit for its member. The lambda
    // holds references to locals, so it is for use inside the constructor only.
    auto row = [&](const wxString& label, int id) {
        auto* edit = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, FromDIP(wxSize(360, -1)));
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(edit, 1, wxEXPAND);
        return edit;
    };
    m_toEdit = row("&To:", IDC_TO);
    m_ccEdit = row("&CC:", IDC_CC);
    m_bccEdit = row("&BCC:", IDC_BCC);
    m_attachmentEdit = row("&Additional File Attachment:", IDC_ATTACHMENT);
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);

    top->Add(new wxStaticText(this, wxID_ANY, "Enter the subject of your e-mail below:"), 0,
             wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    m_subjectEdit = new wxTextCtrl(this, IDC_SUBJECT);
    top->Add(m_subjectEdit, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    top->Add(new wxStaticText(this, wxID_ANY, "Enter your message here:"), 0, wxLEFT | wxRIGHT | wxTOP,
             platform::kDialogBorder);
    m_messageEdit = new wxTextCtrl(this, IDC_MESSAGE, wxString(), wxDefaultPosition, FromDIP(wxSize(-1, 160)),
                                   wxTE_MULTILINE);
    top->Add(m_messageEdit, 1, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_SELECT_FILE, "Select File"), 0, wxRIGHT, platform::kDialogBorder);
    buttons->AddStretchSpacer();
    buttons->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmapBundle("preferences-system", wxART_BUTTON)),
                 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    buttons->Add(new wxButton(this, IDC_SET_MAIL_SERVER, "Set Mail Server"), 0, wxRIGHT, platform::kDialogBorder);
    buttons->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmapBundle("mail-send", wxART_BUTTON)), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    buttons->Add(new wxButton(this, IDC_SEND_MAIL, "Send Mail"));
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);

    platform::AddButtonRow(this, top, {{wxID_OK}, {wxID_CANCEL}});
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectFile(); }, IDC_SELECT_FILE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetMailServer(); }, IDC_SET_MAIL_SERVER);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSendMail(); }, IDC_SEND_MAIL);
    // OK closes the dialog only when the To box passes the check; otherwise it stays open with the
    // typed text. It does not send anything, that is the work of Send Mail.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (TransferDataFromWindow())
            platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

// Makes sure the settings are written even when nobody called OnDestroy before, whether the dialog
// ended with OK or Cancel.
CMailDlg::~CMailDlg() { OnDestroy(); }

// Writes the settings at most once: the flag is set before the save, so a second call returns at
// once and a failed save is not tried again. A failure is only logged, since the dialog is closing
// anyway.
void CMailDlg::OnDestroy()
{
    if (m_settingsWritten)
        return;
    m_settingsWritten = true;
    if (!mail::SaveMailSettings(m_settings))
        wxLogWarning("The mail settings could not be saved.");
}

int CMailDlg::ShowModal()
{
    // The boxes show the members before anything answers the dialog.
    TransferDataToWindow();
    return wxDialog::ShowModal();
}

// Uses ChangeValue, which, unlike SetValue, sends no text event, so filling the boxes does not
// look like typing.
bool CMailDlg::TransferDataToWindow()
{
    m_toEdit->ChangeValue(m_to);
    m_ccEdit->ChangeValue(m_cc);
    m_bccEdit->ChangeValue(m_bcc);
    m_subjectEdit->ChangeValue(m_subject);
    m_messageEdit->ChangeValue(m_message);
    m_attachmentEdit->ChangeValue(m_attachment);
    return true;
}

// The members are overwritten before the check, so they hold the typed text even when the result
// is false. Both OK and Send Mail go through here, and both stop on false.
bool CMailDlg::TransferDataFromWindow()
{
    m_to = m_toEdit->GetValue();
    m_cc = m_ccEdit->GetValue();
    m_bcc = m_bccEdit->GetValue();
    m_subject = m_subjectEdit->GetValue();
    m_message = m_messageEdit->GetValue();
    m_attachment = m_attachmentEdit->GetValue();
    // A To of separators only names nobody either.
    if (mail::SplitList(m_to).empty()) {
        wxMessageBox("To: address is empty !", "Mox", wxOK, this);
        m_toEdit->SetFocus();
        return false;
    }
    return true;
}

// Appends the chosen file to the attachment box. With "a.pdf" in the box and "b.pdf" picked, the
// box then reads "a.pdf, b.pdf"; an empty box takes the path alone, without a leading separator.
void CMailDlg::OnSelectFile()
{
    // Takes up what was typed since the last transfer; without this the picked path would be added
    // to an older text and the typing lost.
    m_attachment = m_attachmentEdit->GetValue();
    wxFileDialog chooser(this, "Select File", wxString(), wxString(), "All Files (*.*)|*",
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() != wxID_OK)
        return;
    const wxString path = chooser.GetPath();
    m_attachment = m_attachment.empty() ? path : m_attachment + ", " + path;
    m_attachmentEdit->ChangeValue(m_attachment);
}

// Copies the settings into the configuration dialog and, only after OK, back again, so Cancel
// leaves m_settings as it was. A new setting needs a line in both halves. Changes reach the
// profile through OnDestroy, even when this dialog itself is later cancelled.
void CMailDlg::OnSetMailServer()
{
    CMailConfigurationDlg config(this);
    config.m_port = m_settings.port;
    config.m_address = m_settings.address;
    config.m_host = m_settings.host;
    config.m_name = m_settings.name;
    config.m_authentication = m_settings.authenticate;
    config.m_username = m_settings.username;
    config.m_password = m_settings.password;
    config.m_autodial = m_settings.autodial;
    config.m_boundIp = m_settings.boundIp;
    config.m_encodingFriendly = m_settings.encodingFriendly;
    config.m_charset = m_settings.encodingCharset;
    config.m_mime = m_settings.mime;
    config.m_html = m_settings.html;
    if (config.ShowModal() != wxID_OK)
        return;
    m_settings.port = config.m_port;
    m_settings.address = config.m_address;
    m_settings.host = config.m_host;
    m_settings.name = config.m_name;
    m_settings.authenticate = config.m_authentication;
    m_settings.username = config.m_username;
    m_settings.password = config.m_password;
    m_settings.autodial = config.m_autodial;
    m_settings.boundIp = config.m_boundIp;
    m_settings.encodingFriendly = config.m_encodingFriendly;
    m_settings.encodingCharset = config.m_charset;
    m_settings.mime = config.m_mime;
    m_settings.html = config.m_html;
}

// Works from the members, not the boxes, so TransferDataFromWindow has to run first; that call
// also guarantees a To, which is why only the other fields are tested for being empty. The caller
// owns the message.
std::unique_ptr<mail::Message> CMailDlg::BuildMessage() const
{
    auto message = std::make_unique<mail::Message>();
    message->SetMime(m_settings.mime != 0);
    message->SetCharset(m_settings.encodingCharset);
    message->AddRecipients(m_to, mail::kTo);
    if (!m_cc.empty())
        message->AddRecipients(m_cc, mail::kCc);
    if (!m_bcc.empty())
        message->AddRecipients(m_bcc, mail::kBcc);
    if (!m_subject.empty())
        message->SetSubject(m_subject);
    if (!m_message.empty()) {
        if (m_settings.html)
            message->AddHtmlBody(m_message, wxString());
        else
            message->AddTextBody(m_message);
    }
    if (!m_attachment.empty())
        message->AddAttachments(m_attachment);
    message->SetFrom(m_settings.address, m_settings.name);
    message->AddHeaderLine(kProgramHeader);
    return message;
}

// Fills files from the attachment member. An empty box is no error and gives an empty list. For
// "a.pdf, b.pdf", when no single file has that whole name, the text is split and each name is
// checked. On false the list may already hold the names before the absent one, so the caller must
// not use it.
bool CMailDlg::AttachmentFiles(std::vector<wxString>& files)
{
    files.clear();
    const wxString whole = m_attachment.Strip(wxString::both);
    if (whole.empty())
        return true;
    // One file whose name holds a separator stays one file.
    if (wxFileName::FileExists(platform::NativePath(whole))) {
        files.push_back(whole);
        return true;
    }
    for (const wxString& file : mail::SplitList(whole)) {
        if (!wxFileName::FileExists(platform::NativePath(file))) {
            Tell(this, wxString::Format("The file \"%s\" to attach cannot be found.\nThe mail was not sent.", file),
                 true);
            m_attachmentEdit->SetFocus();
            return false;
        }
        files.push_back(file);
    }
    return true;
}

// Takes one mail from the boxes to the server. Each failed check tells the user and returns with
// the dialog still open, so the text can be corrected and sent again.
void CMailDlg::OnSendMail()
{
    if (!TransferDataFromWindow())
        return;
    // A host and a sender address are the least a send needs. After the settings dialog the method
    // returns, so the user has to press Send Mail again.
    if (m_settings.host.empty() || m_settings.address.empty()) {
        wxMessageBox("You need to configure your settings first", "Mox", wxOK, this);
        OnSetMailServer();
        return;
    }
    std::vector<wxString> files;
    if (!AttachmentFiles(files))
        return;

    wxBusyCursor wait;
    std::unique_ptr<mail::Message> message = BuildMessage();
    // Removing at index 0 works until the count reaches zero, as the remaining parts move up. The
    // recipients, subject and other headers from BuildMessage are kept; just the parts are made
    // anew.
    while (message->GetBodyPartCount() > 0)
        message->RemoveBodyPart(0);

    // The text part is added first, and even when the message is empty, so part 0 exists for the
    // content location set below.
    mail::BodyPart text;
    text.text = m_message;
    text.contentType = "text/text";
    message->AddBodyPart(text);
    auto attach = [&](const wxString& file) {
        mail::BodyPart part;
        part.file = file;
        part.contentId = file;
        part.contentType = GetContentType(GetFileExtension(file));
        message->AddBodyPart(part);
    };
    for (const wxString& file : files)
        attach(file);
    // The item the pane shows goes along, unless it is already attached.
    if (!g_previewItemFile.empty()) {
        // Both sides are brought to native form before comparing, so one file written in two ways
        // is not attached twice.
        const wxString shown = platform::NativePath(g_previewItemFile);
        const bool attached = std::any_of(files.begin(), files.end(),
                                          [&](const wxString& file) { return platform::NativePath(file) == shown; });
        if (!attached)
            attach(shown);
    }
    wxString machine = wxGetFullHostName();
    if (machine.empty())
        machine = "localhost";
    message->GetBodyPart(0).contentLocation = "http://" + machine + "/";

    // One unusable address stops the whole mail, before any connection is made, so no recipient
    // gets it while another is left out.
    for (const wxString& address : message->EnvelopeRecipients()) {
        if (!mail::IsUsableAddress(address)) {
            Tell(this, wxString::Format("\"%s\" is not a valid e-mail address.", address), true);
            return;
        }
    }
    std::string data;
    wxString problem;
    // On failure, problem holds the text for the user and nothing has been sent yet.
    if (!message->Render(mail::RenderContext::ForNow(), data, problem)) {
        Tell(this, problem, true);
        return;
    }

    mail::ServerSettings server;
    server.host = m_settings.host;
    server.port = m_settings.port;
    server.authentication = m_settings.authenticate;
    server.username = m_settings.username;
    server.password = m_settings.password;
    server.boundIp = m_settings.boundIp;

    mail::SendResult result;
    {
        // The inner block ends the progress window before any result is told. The disabler is
        // declared later and so destroyed first: the other windows take input again before the
        // progress window goes.
        CProgressWnd progress(this, "Sending Mail");
        progress.SetRange(0, 1, 1);
        progress.SetText("Sending the message to " + m_settings.host + "...");
        progress.SetPos(0);
        // Only the progress window takes input while the mail goes out.
        wxWindowDisabler others(progress.GetWindow());
        // The callback keeps the progress window responsive during the send and returns false once
        // the user has cancelled.
        result = mail::SendMessage(server, m_settings.address, message->EnvelopeRecipients(), data, [&progress] {
            progress.PeekAndPump(true);
            return !progress.Cancelled();
        });
    }
    // The transcript is traced for every outcome but Sent, a cancel included. wxLogTrace shows it
    // only when the "mail" trace mask is enabled.
    if (result.outcome != mail::SendResult::Sent) {
        for (const wxString& line : result.transcript)
            wxLogTrace("mail", "%s", line);
    }
    // Success and a cancel by the user end silently; the other outcomes each show their own
    // message.
    switch (result.outcome) {
    case mail::SendResult::Sent:
    case mail::SendResult::Cancelled:
        break;
    case mail::SendResult::BadInput:
        Tell(this, wxString::Format("\"%s\" cannot be used as a mail server or address.", result.errorText), true);
        break;
    case mail::SendResult::ConnectFailed:
        // The server's own reply is preferred; when there is none, the local error text explains
        // the failure.
        Tell(this,
             wxString::Format("Couldn't connect to server!, Error:%d", result.errorCode) + "\n" +
                 (result.lastResponse.empty() ? result.errorText : result.lastResponse),
             true);
        break;
    case mail::SendResult::SendFailed:
        Tell(this, wxString::Format("Couldn't send message!\nResponse:%s", result.lastResponse), true);
        break;
    }
}
