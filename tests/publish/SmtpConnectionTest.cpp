// Sending through a real SMTP server on 127.0.0.1 that the test starts:
// each login method, refusals with the server's reply, and the transcript
// without the login.
#include "publish/MailMessage.h"
#include "publish/SmtpConnection.h"
#include "tests/support/SmtpTestServer.h"

#include <gtest/gtest.h>

#include <wx/base64.h>

#include <sys/socket.h>
#include <netinet/in.h>

namespace {

// Renders one message that the tests share. It is checked with EXPECT rather than ASSERT because
// gtest's ASSERT macros return without a value and so compile only in void functions; a failed
// render still returns whatever text there is.
std::string SampleData()
{
    mail::Message m;
    m.AddRecipients("a@example.com; b@example.com", mail::kTo);
    m.AddRecipients("c@example.com", mail::kBcc);
    m.SetSubject("Hi");
    m.SetFrom("seller@example.com", "Acme Sales");
    m.AddHeaderLine("X-Program: CSTMPMessageTester");
    mail::BodyPart text;
    // The second line starts with a dot on purpose. SMTP takes a leading dot as a control mark, so
    // the sender has to double it on the wire and the server strips it again; the delivery test
    // compares the whole text and would notice either step missing.
    text.text = "Hello\n.dot line";
    text.contentType = "text/text";
    m.AddBodyPart(text);
    std::string out;
    wxString problem;
    EXPECT_TRUE(m.Render(mail::RenderContext::ForNow(), out, problem)) << problem;
    return out;
}

// The envelope recipients, given to the send apart from the message's own headers, so the Bcc
// address has to be listed here as well. The delivery test expects the server to record them in
// this order.
const std::vector<wxString> kRecipients = {"a@example.com", "b@example.com", "c@example.com"};

mail::ServerSettings Server(int port, int authentication, const wxString& password = "p1")
{
    mail::ServerSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.authentication = authentication;
    s.username = "u1";
    s.password = password;
    return s;
}

// The callback is the send's question whether to go on; answering true each time lets it run to
// its end. StoppingEndsTheSendUnsent passes its own callback instead.
mail::SendResult Send(const mail::ServerSettings& server, const std::string& data)
{
    return mail::SendMessage(server, "seller@example.com", kRecipients, data, [] { return true; });
}

void ExpectNoCredentials(const mail::SendResult& result)
{
    // The password can show up in three forms: as plain text, inside the PLAIN login, and alone in
    // base64 as LOGIN sends it. The PLAIN form is NUL, "u1", NUL, "p1", which makes 6 bytes; the
    // length is passed because a C string would end at the first NUL.
    const std::vector<wxString> secrets = {"p1", wxBase64Encode("\0u1\0p1", 6), wxBase64Encode("p1", 2)};
    for (const wxString& line : result.transcript)
        for (const wxString& secret : secrets)
            EXPECT_FALSE(line.Contains(secret)) << line;
}

// A port on which nothing listens: bound, then closed.
int ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, which asks the system to pick a free one in bind.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t size = sizeof addr;
    // Reads back the port that bind picked. It has to happen before the close, while the socket
    // still has its address.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
    close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace

TEST(SmtpConnection, EachLoginMethodDeliversToEveryRecipient)
{
    // One server takes all the cases in turn, so its records grow from case to case. That is why
    // the counters stand outside the loop and the checks look at the last mail.
    SmtpTestServer server;
    ASSERT_GT(server.Port(), 0);
    const std::string data = SampleData();
    struct Case
    {
        int authentication;
        const char* mechanism;  // the server's record of the login; "" for none
        const char* command;    // what the transcript shows
    };
    const Case cases[] = {
        {mail::kNoLogin, "", ""},
        {mail::kCramMd5, "CRAM-MD5", "> AUTH CRAM-MD5"},
        {mail::kAuthLogin, "LOGIN", "> AUTH LOGIN"},
        {mail::kLoginPlain, "PLAIN", "> AUTH PLAIN"},
    };
    size_t logins = 0;
    size_t mails = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authentication);
        const mail::SendResult result = Send(Server(server.Port(), c.authentication), data);
        ASSERT_EQ(result.outcome, mail::SendResult::Sent) << result.errorText << " " << result.lastResponse;
        EXPECT_TRUE(result.lastResponse.StartsWith("250")) << result.lastResponse;
        server.ExpectLoginAfterSend(c.mechanism, logins);
        // An empty mechanism starts with the terminating NUL, so the case without a login goes to
        // the else branch, where no AUTH line may appear in the transcript at all.
        if (*c.mechanism) {
            const bool shown = std::any_of(result.transcript.begin(), result.transcript.end(),
                                           [&](const wxString& l) { return l.StartsWith(c.command); });
            EXPECT_TRUE(shown) << c.command;
        } else {
            for (const wxString& line : result.transcript)
                EXPECT_FALSE(line.StartsWith("> AUTH")) << line;
        }
        ExpectNoCredentials(result);
        const auto delivered = server.Mails();
        // This has to be an ASSERT: back() below needs a mail to be there. The count goes up by
        // one per case, so a message delivered twice fails here too.
        ASSERT_EQ(delivered.size(), ++mails);
        EXPECT_EQ(delivered.back().from, "seller@example.com");
        EXPECT_EQ(delivered.back().recipients,
                  (std::vector<std::string>{"a@example.com", "b@example.com", "c@example.com"}));
        // The server gets the text as written, a leading dot included.
        EXPECT_EQ(delivered.back().data, data);
    }
}

TEST(SmtpConnection, RefusedLoginIsAConnectFailureWithTheServersReply)
{
    SmtpTestServer server({"--refuse-login"});
    ASSERT_GT(server.Port(), 0);
    // A new message is sent for each login method to the same refusing server; the empty mailbox
    // checked after the loop covers all three.
    for (int method : {mail::kCramMd5, mail::kAuthLogin, mail::kLoginPlain}) {
        const mail::SendResult result = Send(Server(server.Port(), method), SampleData());
        EXPECT_EQ(result.outcome, mail::SendResult::ConnectFailed) << method;
        EXPECT_TRUE(result.lastResponse.StartsWith("535")) << result.lastResponse;
        EXPECT_NE(result.errorCode, 0);
        ExpectNoCredentials(result);
    }
    EXPECT_TRUE(server.Mails().empty());
    // A wrong password is refused the same way by a willing server.
    SmtpTestServer willing;
    // Only the password differs from the settings that succeed in the delivery test, so the 535
    // reply comes from the password check and not from a server told to refuse.
    const mail::SendResult wrong = Send(Server(willing.Port(), mail::kLoginPlain, "nope"), SampleData());
    EXPECT_EQ(wrong.outcome, mail::SendResult::ConnectFailed);
    EXPECT_TRUE(wrong.lastResponse.StartsWith("535")) << wrong.lastResponse;
}

TEST(SmtpConnection, RefusedMessageIsASendFailureWithTheServersReply)
{
    SmtpTestServer server({"--refuse-data", "554 5.6.0 Message refused as spam"});
    ASSERT_GT(server.Port(), 0);
    const mail::SendResult result = Send(Server(server.Port(), mail::kNoLogin), SampleData());
    EXPECT_EQ(result.outcome, mail::SendResult::SendFailed);
    // The reply is compared whole, so the code, the extended status and the text must all reach
    // the caller, with no line ending left on.
    EXPECT_EQ(result.lastResponse, "554 5.6.0 Message refused as spam");
}

TEST(SmtpConnection, NoServerIsAConnectFailure)
{
    const mail::SendResult result = Send(Server(ClosedPort(), mail::kNoLogin), SampleData());
    EXPECT_EQ(result.outcome, mail::SendResult::ConnectFailed);
    EXPECT_NE(result.errorCode, 0);
    EXPECT_FALSE(result.errorText.empty());
}

TEST(SmtpConnection, UnusableHostsAndAddressesAreNotSent)
{
    SmtpTestServer server;
    struct Case
    {
        const char* host;
        const char* from;
        std::vector<wxString> recipients;
        const char* named;
    };
    // Each row spoils one input: a path in the host, no host, a space in the second recipient, a
    // line break in a recipient, and no sender. The line break matters because it would end the
    // RCPT command and start another one. The last column is the offending value, which the result
    // must hand back unchanged as its error text.
    const Case cases[] = {
        {"127.0.0.1/evil", "seller@example.com", kRecipients, "127.0.0.1/evil"},
        {"", "seller@example.com", kRecipients, ""},
        {"127.0.0.1", "seller@example.com", {"a@example.com", "b c@example.com"}, "b c@example.com"},
        {"127.0.0.1", "seller@example.com", {"a@example.com>\r\nRCPT TO:<z@evil"}, "a@example.com>\r\nRCPT TO:<z@evil"},
        {"127.0.0.1", "", kRecipients, ""},
    };
    for (const Case& c : cases) {
        mail::ServerSettings settings = Server(server.Port(), mail::kNoLogin);
        settings.host = c.host;
        const mail::SendResult result =
            mail::SendMessage(settings, c.from, c.recipients, SampleData(), [] { return true; });
        EXPECT_EQ(result.outcome, mail::SendResult::BadInput) << c.host;
        EXPECT_EQ(result.errorText, c.named);
    }
    // In the third row the first recipient is valid, so an empty mailbox also shows that one bad
    // address stops the send for the good ones.
    EXPECT_TRUE(server.Mails().empty());
}

TEST(SmtpConnection, StoppingEndsTheSendUnsent)
{
    SmtpTestServer server;
    int asked = 0;
    // The first call raises the count to 1, and 1 < 1 is false, so the send is told to stop the
    // first time it asks. A count of exactly 1 afterwards shows that it does not ask again once
    // stopped.
    const mail::SendResult result = mail::SendMessage(Server(server.Port(), mail::kNoLogin), "seller@example.com",
                                                      kRecipients, SampleData(), [&] { return ++asked < 1; });
    EXPECT_EQ(result.outcome, mail::SendResult::Cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(server.Mails().empty());
}
