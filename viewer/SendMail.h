#pragma once
// Mail from the viewer: the checks of the "Send Mail" dialog's fields and
// the hand-over of one message with its attachment to the desktop's mail
// program (xdg-email). The viewer has no mail server of its own.
#include "platform/StringList.h"

#include <functional>

namespace viewer {

// The body of a mail that carries an item.
inline constexpr const char* kMailAttachmentType = "MAIL ATTACHEMENT:";

inline constexpr const char* kMailNotInstalled =
    "E-mail MAPI is not installed on your systems.\nPlease contact technicle support for help.";
inline constexpr const char* kMailFailed =
    "E-mail MAPI Error.\nMail was not sent.\nPlease make sure that you are connected to the internet.";

// The address when it holds an at sign and a dot (anywhere), else "".
wxString ValidateAddress(const wxString& address);

struct MailMessage
{
    wxString loginId, from, to, cc, subject, attachment, messageType;
};

// The message of the first check the fields fail, in the dialog's order
// (login, copy recipient, sender, recipient); "" when all pass. An empty
// copy recipient passes.
wxString CheckMailFields(const MailMessage& message);

// The attachment as a native path: a catalog path ("x.jpg", "Data\x.jpg")
// lies in homeFolder's "Data" folder (homeFolder a native folder ending in
// "/"), an absolute native path stays; "" when it would leave the folder.
wxString CompleteAttachment(const wxString& homeFolder, const wxString& attachment);

// The mail program's arguments: subject, copy recipient, the body (the
// message type), the attachment, then the recipient.
StringList MailProgramArguments(const MailMessage& message);

enum class MailOutcome
{
    Handed,        // the mail program took the message
    NotInstalled,  // no mail program (xdg-email missing, or it found none)
    Failed,        // the mail program failed
};

// Starts the mail program with the message; `done` runs from the event loop
// once it has ended, at once when it cannot start.
void SendMailMessage(const MailMessage& message, std::function<void(MailOutcome)> done);

// The message for the reader after a send; "" when it was handed over.
wxString MailOutcomeMessage(MailOutcome outcome);

}  // namespace viewer
