/*
 * Collects the parts of one mail message, remembers them for next time and passes the message on
 * for sending. ShowModal first runs OnInitDialog, which merges the caller's values with the
 * remembered ones and fills the boxes. Send Mail then checks the entry, saves it to the shared
 * profile and the registry, starts the send and closes. A failed check leaves the dialog open with
 * nothing saved. The profile and registry are held by reference and must outlive the dialog.
 */
#include "viewer/ui/SendMailDialog.h"

#include "catalog/ui/Alert1Dia1.h"
#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Ties a dialog member to its box and label, so that building and filling the form can share one
// loop each.
struct MailField
{
    wxString CSendMailDialog::*member;
    int id;
    const char* label;
};

const MailField kFields[] = {
    {&CSendMailDialog::m_loginId, CSendMailDialog::IDC_LOGIN, "Your Login ID:"},
    {&CSendMailDialog::m_from, CSendMailDialog::IDC_FROM, "From:"},
    {&CSendMailDialog::m_to, CSendMailDialog::IDC_TO, "To:"},
    {&CSendMailDialog::m_cc, CSendMailDialog::IDC_CC, "CC:"},
    {&CSendMailDialog::m_subject, CSendMailDialog::IDC_SUBJECT, "Subject:"},
    {&CSendMailDialog::m_attachment, CSendMailDialog::IDC_ATTACHMENT, "Attachment:"},
    {&CSendMailDialog::m_messageType, CSendMailDialog::IDC_MESSAGE_TYPE, "Message Type:"},
};

constexpr int kMailHover = 30;

}  // namespace

CSendMailDialog::CSendMailDialog(viewer::ViewerProfile& remembered, CRegistry& registry, const wxString& homeFolder,
                                 wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Send Mail"), m_remembered(remembered), m_registry(registry),
      m_homeFolder(homeFolder)
{
    wxBoxSizer* top = platform::BeginDialog(this, "Send Order or Item by E-mail.",
                                            "Please enter your Login ID and all e-mail addresses below:",
                                            wxColour(10, 160, 100));
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap);
    grid->AddGrowableCol(1);
    for (const MailField& f : kFields) {
        grid->Add(new wxStaticText(box, wxID_ANY, f.label), 0, wxALIGN_CENTER_VERTICAL);
        auto* text = new wxTextCtrl(box, f.id, wxString(), wxDefaultPosition, FromDIP(wxSize(320, -1)));
        grid->Add(text, 1, wxEXPAND);
    }
    // Shown but not editable, so what is sent is the type OnInitDialog put there.
    Box(IDC_MESSAGE_TYPE)->Disable();
    group->Add(grid, 0, wxEXPAND | wxALL, platform::kControlGap);
    top->Add(group, 0, wxEXPAND | wxALL, platform::kDialogBorder);
    platform::FinishDialog(
        this, top,
        {{wxID_OK, "Send Mail", wxART_TICK_MARK, kMailHover, "Click this button to add the item to the shopping cart."},
         {wxID_CANCEL, "Dont send/Exit", wxART_CROSS_MARK, kMailHover, "Click this button to cancel this process."}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SendOrderByMapi(); }, wxID_OK);
}

// Finds the box among the nested children by id. The cast is unchecked, so only the ids in kFields
// may be passed.
wxTextCtrl* CSendMailDialog::Box(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

int CSendMailDialog::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CSendMailDialog::OnInitDialog()
{
    // A profile that cannot be read keeps the values of this run.
    viewer::LoadMailSettings(m_registry, m_remembered);
    // These three replace whatever the members held, even values set by the caller before
    // ShowModal. The three tests below instead let a caller's recipient, subject or type win. As a
    // send stores its values in the members, a second showing of the same dialog keeps that
    // recipient and subject.
    m_from = m_remembered.m_lastFrom;
    m_loginId = m_remembered.m_lastLogin;
    m_cc = m_remembered.m_lastCc;
    if (m_to.empty())
        m_to = m_remembered.m_lastMailTo;
    if (m_subject.empty())
        m_subject = m_remembered.m_lastSubject;
    if (m_messageType.empty())
        m_messageType = viewer::kMailAttachmentType;
    // Must come before the boxes are filled, so the reader sees the completed path. It runs at
    // each showing and takes its own earlier result as input the next time.
    m_attachment = viewer::CompleteAttachment(m_homeFolder, m_attachment);
    for (const MailField& f : kFields)
        Box(f.id)->ChangeValue(this->*f.member);
}

void CSendMailDialog::SendOrderByMapi()
{
    viewer::MailMessage message;
    message.loginId = Box(IDC_LOGIN)->GetValue();
    message.cc = Box(IDC_CC)->GetValue();
    message.from = Box(IDC_FROM)->GetValue();
    message.to = Box(IDC_TO)->GetValue();
    // Only the login and the three address fields are filled in at this point, so the check can
    // judge nothing else. A text coming back is the message to show; empty means the entry passed.
    const wxString failed = viewer::CheckMailFields(message);
    if (!failed.empty()) {
        CAlertDialog::Show(failed);
        return;
    }
    message.messageType = Box(IDC_MESSAGE_TYPE)->GetValue();
    if (message.messageType.empty())
        message.messageType = viewer::kMailAttachmentType;
    message.subject = Box(IDC_SUBJECT)->GetValue();
    // What the caller set and the start completed: a path typed into the
    // field is not sent.
    message.attachment = m_attachment;

    // Stored before the send starts, since the outcome arrives later: a failed send still leaves
    // the entry ready for another try.
    m_remembered.m_lastMailTo = message.to;
    m_remembered.m_lastFrom = message.from;
    m_remembered.m_lastLogin = message.loginId;
    m_remembered.m_lastCc = message.cc;
    m_remembered.m_lastSubject = message.subject;
    viewer::SaveMailSettings(m_registry, m_remembered);

    m_loginId = message.loginId;
    m_from = message.from;
    m_to = message.to;
    m_cc = message.cc;
    m_subject = message.subject;
    m_messageType = message.messageType;
    // The outcome is told once the mail program has ended: the dialog is
    // gone by then.
    viewer::SendMailMessage(message, [](viewer::MailOutcome outcome) {
        const wxString text = viewer::MailOutcomeMessage(outcome);
        if (!text.empty())
            CAlertDialog::Show(text);
    });
    platform::EndDialog(this, wxID_OK);
}
