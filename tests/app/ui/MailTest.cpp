// E-Mail Selected Items as Attachments, through the frame: the mail dialog
// and its server settings answered as a user does, the mail sent to a real
// SMTP server on 127.0.0.1 that the test starts.
#include "app/ui/CommandIds.h"
#include "catalog/AppProfile.h"
#include "pages/PageText.h"
#include "platform/SecretStore.h"
#include "platform/SettingsStore.h"
#include "publish/ui/MailConfigurationDlg.h"
#include "publish/ui/MailDlg.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/SmtpTestServer.h"

#include <wx/base64.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

using guitest::Answer;
using guitest::Press;

namespace {

// The answers a test gives in the server settings dialog. The defaults let a test write just the
// leading values: {server.Port(), 3} sets the port and the login method and keeps u1 and p1.
struct ServerChoice
{
    int port = 0;
    // The login test pairs 0 with an empty mechanism name, 1 with CRAM-MD5, 2 with LOGIN and 3
    // with PLAIN, so reordering the list in the dialog breaks that table.
    int authentication = 0;  // position in "Authentication Method:"
    wxString username = "u1";
    wxString password = "p1";
};

// Starts a test with a catalog of one item, selected and backed by a real picture file, so that
// the mail command finds something to attach.
class Mail : public FrameTest
{
protected:
    void SetUp() override
    {
        // Comes before the base set-up. The login test below expects the password in the store's
        // own file, which a desktop keyring would keep elsewhere.
        UseNoSecretService();
        FrameTest::SetUp();
        picture = folder + "/cat.jpg";
        // A real JPEG, because the send test compares the file's bytes with the decoded
        // attachment. A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(wxImage(24, 16).SaveFile(picture, wxBITMAP_TYPE_JPEG));
        ASSERT_TRUE(view->AddItem("Pets", "Cats", picture, "cat.jpg", "cat", "A cat").IsOk());
        view->SelectItem(view->FindItemHandle("cat.jpg"));
        guitest::Yield(20);
    }

    // The mail of the sample: filled in, sent, the dialog closed.
    static std::function<int(CMailDlg&)> Write(std::function<void(CMailDlg&)> more = {})
    {
        // The extra step is captured by value, since the returned handler runs after this function
        // has ended. It is called once the boxes are filled, so it can overwrite a box or press a
        // button.
        return [more](CMailDlg& d) {
            d.m_toEdit->SetValue("a@example.com; b@example.com");
            d.m_bccEdit->SetValue("c@example.com");
            d.m_subjectEdit->SetValue("Hi");
            d.m_messageEdit->SetValue("Hello");
            if (more)
                more(d);
            // Leaves by Cancel, as the sending is done by a button press inside the handler and
            // not by closing the dialog.
            return wxID_CANCEL;
        };
    }
    static Answer<CMailConfigurationDlg> Configure(const ServerChoice& choice)
    {
        // Copies the choice, because callers pass a temporary and the handler runs later.
        return Answer<CMailConfigurationDlg>([choice](CMailConfigurationDlg& d) {
            d.m_nameEdit->SetValue("Acme Sales");
            d.m_addressEdit->SetValue("seller@example.com");
            d.m_hostEdit->SetValue("127.0.0.1");
            d.m_portEdit->SetValue(wxString::Format("%d", choice.port));
            d.m_authenticationList->SetSelection(choice.authentication);
            // SetSelection sends no event in wxWidgets, so the dialog's reaction to a new method
            // is called by hand, before the user name and password are entered.
            d.OnAuthenticationChange();
            d.m_usernameEdit->SetValue(choice.username);
            d.m_passwordEdit->SetValue(choice.password);
            return Press(d, wxID_OK);
        });
    }
    // Sets the server once through the dialog's own button, without sending.
    void SetServer(const ServerChoice& choice)
    {
        // The expectations are met in the order given. The settings dialog opens while the handler
        // of the mail dialog is still inside Press, so it comes second although it closes first.
        guitest::WithDialogs([&] { Command(ID_EMAIL_SELECTED_ITEMS); }, Answer<CMailDlg>([](CMailDlg& d) {
                                 Press(d, CMailDlg::IDC_SET_MAIL_SERVER);
                                 return wxID_CANCEL;
                             }),
                             Configure(choice));
    }
    // Writes the sample mail and presses Send Mail; more expectations (the
    // messages the send shows) follow the dialog.
    template<class... Then>
    void SendSample(std::function<void(CMailDlg&)> before, const Then&... then)
    {
        // Three steps run inside the one mail dialog: the sample texts are filled in, then the
        // caller's step runs, then Send Mail is pressed. A caller can therefore replace a sample
        // value before it is sent.
        guitest::WithDialogs([&] { Command(ID_EMAIL_SELECTED_ITEMS); }, Answer<CMailDlg>(Write([before](CMailDlg& d) {
                                 if (before)
                                     before(d);
                                 Press(d, CMailDlg::IDC_SEND_MAIL);
                             })),
                             then...);
    }

    // Gives the body of the first MIME part with the given type, or an empty string if the type
    // does not occur. The type is matched as a prefix.
    static std::string Part(const std::string& data, const std::string& type)
    {
        const size_t at = data.find("Content-Type: " + type);
        if (at == std::string::npos)
            return std::string();
        // A blank line ends the part's headers; the 4 steps over its two line ends. The body then
        // runs up to the next boundary, so "\r\n\r\nHello\r\n--" gives "Hello".
        const size_t body = data.find("\r\n\r\n", at) + 4;
        return data.substr(body, data.find("\r\n--", body) - body);
    }
    static std::string Decoded(const std::string& base64)
    {
        // Mail wraps base64 into lines, and wxBase64Decode in its default strict mode accepts no
        // line breaks, so they are taken out first.
        std::string flat;
        for (char c : base64)
            if (c != '\r' && c != '\n')
                flat += c;
        const wxMemoryBuffer bytes = wxBase64Decode(flat);
        // The length is passed along, because a picture holds zero bytes that would end a C string
        // early.
        return std::string(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    wxString picture;
};

}  // namespace

TEST_F(Mail, TheCommandSitsInTheToolsMenu)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* tools = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Tools")));
    ASSERT_TRUE(tools);
    wxMenuItem* entry = tools->FindChildItem(CmdId(ID_EMAIL_SELECTED_ITEMS));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetItemLabelText(), "E-Mail Selected Items as Attachments");
    EXPECT_TRUE(IsCommandHandled(ID_EMAIL_SELECTED_ITEMS));
    // A fresh update event reports itself as not enabled, so a true result below needs a handler
    // that enabled the command.
    wxUpdateUIEvent update(CmdId(ID_EMAIL_SELECTED_ITEMS));
    frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetEnabled());
}

TEST_F(Mail, TheDialogOpensWithTheSelectedItemsFile)
{
    guitest::WithDialogs([&] { Command(ID_EMAIL_SELECTED_ITEMS); }, Answer<CMailDlg>([&](CMailDlg& d) {
                             EXPECT_EQ(d.GetTitle(), "E-Mail items as attachments to your clients.");
                             EXPECT_EQ(d.m_attachmentEdit->GetValue(), picture);
                             EXPECT_EQ(d.m_toEdit->GetValue(), "");
                             // Nothing has been configured yet, so the dialog must hold the
                             // default settings.
                             EXPECT_EQ(d.m_settings, mail::MailSettings());
                             return wxID_CANCEL;
                         }));
    // Without an item there is nothing to send.
    const wxTreeItemId category = view->GetItemParent(view->GetItemParent(view->FindItemHandle("cat.jpg")));
    ASSERT_EQ(view->GetItemText(category), "Pets");
    view->SelectItem(category);
    guitest::WithDialogs([&] { Command(ID_EMAIL_SELECTED_ITEMS); },
                         wxExpectModal<CAlertDialog>("Please select an item to e-mail and try again.\n"));
    // The second way to have no item: no current row at all, where the case above had a category
    // row selected.
    view->m_currentItem = wxTreeItemId();
    guitest::WithDialogs([&] { Command(ID_EMAIL_SELECTED_ITEMS); },
                         wxExpectModal<CAlertDialog>("Please select an item to e-mail and try again.\n"));
}

TEST_F(Mail, EachLoginMethodSendsTheMail)
{
    SmtpTestServer server;
    ASSERT_GT(server.Port(), 0);
    const std::string cat = testenv::ReadFile(picture);
    struct Case
    {
        int authentication;
        const char* mechanism;
    };
    // The method number doubles as the round number. One server serves the whole loop and keeps
    // its mails, so after method 2 it must hold 2 + 1 = 3 of them.
    const Case cases[] = {{0, ""}, {1, "CRAM-MD5"}, {2, "LOGIN"}, {3, "PLAIN"}};
    size_t logins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authentication);
        SetServer({server.Port(), c.authentication});
        SendSample({});
        server.ExpectLoginAfterSend(c.mechanism, logins);
        const auto mails = server.Mails();
        ASSERT_EQ(mails.size(), static_cast<size_t>(c.authentication + 1));
        const SmtpTestServer::Mail& mail = mails.back();
        EXPECT_EQ(mail.from, "seller@example.com");
        // These are the envelope's recipients, To first and Bcc after it. The blind copy must be
        // here to be delivered, and must be absent from the message text checked below.
        EXPECT_EQ(mail.recipients, (std::vector<std::string>{"a@example.com", "b@example.com", "c@example.com"}));
        const std::string& data = mail.data;
        EXPECT_NE(data.find("X-Program: CSTMPMessageTester\r\n"), std::string::npos) << data;
        EXPECT_NE(data.find("Subject: Hi\r\n"), std::string::npos);
        EXPECT_NE(data.find("From: Acme Sales <seller@example.com>\r\n"), std::string::npos);
        EXPECT_NE(data.find("Reply-To: Acme Sales <seller@example.com>\r\n"), std::string::npos);
        EXPECT_EQ(data.find("c@example.com"), std::string::npos) << "a blind copy names nobody";
        EXPECT_EQ(Part(data, "text/text"), "Hello");
        // The item's file once, though the pane shows it too.
        EXPECT_EQ(Count(data, "Content-Type: image/jpg"), 1u);
        EXPECT_EQ(Decoded(Part(data, "image/jpg")), cat);
    }
    // The password is in the program's own file, not in the settings.
    const std::string settings = testenv::ReadFile(platform::SettingsStore::DefaultFilePath());
    EXPECT_EQ(settings.find("Password"), std::string::npos);
    // Finding the user name also proves that the right file was read; otherwise the missing
    // password above would show nothing.
    EXPECT_NE(settings.find("Username=text:u1"), std::string::npos) << settings;
    platform::SecretStore store("mail");
    EXPECT_EQ(store.Lookup(), "p1");
    struct stat st{};
    ASSERT_EQ(stat(store.FilePath().fn_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and
    // write and gives group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Mail, RefusalsShowTheServersReply)
{
    {
        SmtpTestServer server({"--refuse-login"});
        // Method 3 makes the client log in, so the refusal comes before any message is handed
        // over. The second block uses method 0 to get past that stage and be refused at the data.
        SetServer({server.Port(), 3});
        SendSample({}, ExpectMessageBox("Couldn't connect to server!, Error:67\n"
                                        "535 5.7.8 Authentication credentials invalid"));
        EXPECT_TRUE(server.Mails().empty());
    }
    {
        SmtpTestServer server({"--refuse-data", "554 5.6.0 Message refused as spam"});
        SetServer({server.Port(), 0});
        SendSample({}, ExpectMessageBox("Couldn't send message!\nResponse:554 5.6.0 Message refused as spam"));
    }
}

TEST_F(Mail, SettingsFirstAndRecipientsRequired)
{
    SmtpTestServer server;
    // Without a server the settings come first, and nothing is sent.
    SendSample({}, ExpectMessageBox("You need to configure your settings first"),
               Answer<CMailConfigurationDlg>([](CMailConfigurationDlg&) { return wxID_CANCEL; }));
    SetServer({server.Port(), 0});
    guitest::WithDialogs([&] { Command(ID_EMAIL_SELECTED_ITEMS); }, Answer<CMailDlg>([](CMailDlg& d) {
                             // Separators and blanks without an address count as empty, though the
                             // box has text in it.
                             d.m_toEdit->SetValue(" ; ");
                             Press(d, CMailDlg::IDC_SEND_MAIL);
                             // OK reads the boxes too.
                             EXPECT_EQ(Press(d, wxID_OK), 0);
                             return wxID_CANCEL;
                         }),
                         ExpectMessageBox("To: address is empty !"), ExpectMessageBox("To: address is empty !"));
    EXPECT_TRUE(server.Mails().empty());
}

TEST_F(Mail, EveryAddedFileIsAPartAndAMissingOneStopsTheSend)
{
    SmtpTestServer server;
    SetServer({server.Port(), 0});
    const wxString second = folder + "/second file.pdf";
    testenv::WriteFile(second, "%PDF-1.4 second");
    // The file dialog opens during this step, before Send Mail is pressed, and ChooseFile answers
    // it with the second file.
    SendSample([](CMailDlg& d) { Press(d, CMailDlg::IDC_SELECT_FILE); }, mainview::ChooseFile(second));
    auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(Count(mails[0].data, "Content-Type: image/jpg"), 1u);
    EXPECT_EQ(Decoded(Part(mails[0].data, "application/pdf")), "%PDF-1.4 second");
    EXPECT_NE(mails[0].data.find("filename=\"second file.pdf\""), std::string::npos);

    const wxString gone = folder + "/gone.gif";
    // The first file in the list exists and the second does not. The mail must not go out with
    // just the part that was found, so the server still has the one mail from before.
    SendSample([&](CMailDlg& d) { d.m_attachmentEdit->SetValue(picture + ", " + gone); },
               ExpectMessageBox("The file \"" + gone + "\" to attach cannot be found.\nThe mail was not sent."));
    EXPECT_EQ(server.Mails().size(), 1u);
}

TEST_F(Mail, SendingTwiceSendsTwiceAndTheSettingsAreWrittenAtClose)
{
    SmtpTestServer server;
    SetServer({server.Port(), 0});
    guitest::WithDialogs([&] { Command(ID_EMAIL_SELECTED_ITEMS); }, Answer<CMailDlg>(Write([&](CMailDlg& d) {
                             Press(d, CMailDlg::IDC_SEND_MAIL);
                             Press(d, CMailDlg::IDC_SEND_MAIL);
                             // A success shows nothing and keeps the texts.
                             EXPECT_EQ(d.m_subjectEdit->GetValue(), "Hi");
                             // Changed in the open dialog's memory. The profile still holds the
                             // server's port on the next line and gets 2626 when the dialog
                             // closes, even though it closes by Cancel.
                             d.m_settings.port = 2626;
                             EXPECT_EQ(appprofile::GetProfileInt("Settings", "Port", 0), server.Port());
                         })));
    EXPECT_EQ(server.Mails().size(), 2u);
    EXPECT_EQ(appprofile::GetProfileInt("Settings", "Port", 0), 2626);
}
