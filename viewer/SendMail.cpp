/*
 * Checks the fields of a mail, turns them into a command line for xdg-email and reports how the
 * hand-over ended. The fields should pass CheckMailFields first, because SendMailMessage does not
 * check them again.
 */
#include "viewer/SendMail.h"

#include "platform/Launch.h"
#include "viewer/ItemOpening.h"
#include "viewer/PublishedCatalog.h"

namespace viewer {

namespace {

const char* const kMailProgram = "xdg-email";
// xdg-email's exit code when no mail program is set up.
constexpr int kNoMailProgram = 3;

wxString BadFormat(const char* field)
{
    return wxString("The ") + field + " email has a bad format.\nPlease enter this feild again.";
}

}  // namespace

// Only a rough test: "a.b@c" passes, "a@b" does not.
wxString ValidateAddress(const wxString& address)
{
    return address.Contains("@") && address.Contains(".") ? address : wxString();
}

// The login and sender are checked here but are not among the arguments given to the mail program.
wxString CheckMailFields(const MailMessage& m)
{
    if (m.loginId.empty())
        return "Please enter your LOGIN ID\nin order to send e-mail!";
    if (!m.cc.empty() && ValidateAddress(m.cc).empty())
        return BadFormat("CC:");
    if (ValidateAddress(m.from).empty())
        return BadFormat("From:");
    if (ValidateAddress(m.to).empty())
        return BadFormat("To:");
    return wxString();
}

wxString CompleteAttachment(const wxString& homeFolder, const wxString& attachment)
{
    // A leading slash marks a native path, which needs no resolving.
    if (attachment.StartsWith("/"))
        return attachment;
    return ResolveItemFile(homeFolder, IsAbsoluteCatalogPath(attachment) ? attachment : StripDataPrefix(attachment),
                           false);
}

StringList MailProgramArguments(const MailMessage& m)
{
    StringList arguments{"--utf8"};
    if (!m.subject.empty())
        arguments.insert(arguments.end(), {"--subject", m.subject});
    if (!m.cc.empty())
        arguments.insert(arguments.end(), {"--cc", m.cc});
    arguments.insert(arguments.end(), {"--body", m.messageType.empty() ? wxString(kMailAttachmentType) : m.messageType});
    if (!m.attachment.empty())
        arguments.insert(arguments.end(), {"--attach", m.attachment});
    // The recipient is a plain argument without an option name, so it follows all the options.
    arguments.push_back(m.to);
    return arguments;
}

// The callback is copied into the exit handler because the program ends after this function has
// returned. Exit code 0 gives Handed, 3 gives NotInstalled and any other code Failed. When the
// program is not found, the callback runs before this function returns.
void SendMailMessage(const MailMessage& message, std::function<void(MailOutcome)> done)
{
    if (platform::FindProgram(kMailProgram).empty()) {
        done(MailOutcome::NotInstalled);
        return;
    }
    const bool started = platform::StartProgram(kMailProgram, MailProgramArguments(message), [done](int code) {
        done(code == 0 ? MailOutcome::Handed : code == kNoMailProgram ? MailOutcome::NotInstalled : MailOutcome::Failed);
    });
    if (!started)
        done(MailOutcome::NotInstalled);
}

wxString MailOutcomeMessage(MailOutcome outcome)
{
    switch (outcome) {
    case MailOutcome::NotInstalled: return kMailNotInstalled;
    case MailOutcome::Failed: return kMailFailed;
    // Handed ends up here, as success needs no message.
    default: return wxString();
    }
}

}  // namespace viewer
