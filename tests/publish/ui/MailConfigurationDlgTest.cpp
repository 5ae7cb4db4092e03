// "E-Mail Method Configuration": what it shows for the settings it is given,
// its checks in their order, and what OK gives back.
#include "publish/MailEncodings.h"
#include "publish/ui/MailConfigurationDlg.h"
#include "tests/support/GuiTest.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

// Runs the dialog once with the answer and the messages it should show.
template<class... Then>
int RunDialog(CMailConfigurationDlg& dialog, std::function<int(CMailConfigurationDlg&)> answer, const Then&... then)
{
    int result = 0;
    // The dialog's own answer comes first, followed by the messages in then, which open while that
    // answer is still running.
    guitest::WithDialogs([&] { result = dialog.ShowModal(); }, Answer<CMailConfigurationDlg>(answer), then...);
    return result;
}

// Sets the two texts OK asks for that are empty in a fresh dialog. The port already has 25, so
// this is enough with the method "None"; with another method a user name is needed too.
void FillRequired(CMailConfigurationDlg& d)
{
    d.m_addressEdit->SetValue("seller@example.com");
    d.m_hostEdit->SetValue("mail.example.com");
}

}  // namespace

TEST(MailConfiguration, FreshSettingsShowTheDefaults)
{
    CMailConfigurationDlg dialog;
    RunDialog(dialog, [](CMailConfigurationDlg& d) {
        EXPECT_EQ(d.GetTitle(), "E-Mail Method Configuration");
        EXPECT_EQ(d.m_portEdit->GetValue(), "25");
        EXPECT_EQ(d.m_authenticationList->GetStringSelection(), "None");
        EXPECT_EQ(d.m_encodingList->GetStringSelection(), "Western European (ISO)");
        // The address list may stay empty on a machine that cannot tell its
        // addresses; where it is filled, any address comes first.
        if (d.m_boundIpList->GetCount() > 0) {
            EXPECT_EQ(d.m_boundIpList->GetStringSelection(), "ANY_IP_ADDRESS");
            EXPECT_EQ(d.m_boundIpList->GetString(0), "ANY_IP_ADDRESS");
        }
        // With the method "None" there is nobody to log in, so both boxes and their labels are
        // greyed.
        for (int id : {CMailConfigurationDlg::IDC_USERNAME, CMailConfigurationDlg::IDC_PASSWORD,
                       CMailConfigurationDlg::IDC_USERNAME_LABEL, CMailConfigurationDlg::IDC_PASSWORD_LABEL})
            EXPECT_FALSE(d.FindWindow(id)->IsEnabled()) << id;
        EXPECT_FALSE(d.m_mimeBox->GetValue() || d.m_htmlBox->GetValue() || d.m_autodialBox->GetValue());
        // The lists in their order, each entry carrying its index.
        EXPECT_EQ(d.m_authenticationList->GetCount(), 4u);
        const char* const methods[] = {"None", "CRAM MD5", "AUTH LOGIN", "LOGIN PLAIN"};
        for (unsigned i = 0; i < 4; ++i)
            EXPECT_EQ(d.m_authenticationList->GetString(i), methods[i]);
        EXPECT_EQ(d.m_encodingList->GetCount(), g_mailEncodings.size());
        // The list follows the table's order, so a selected index can be used as an index into
        // g_mailEncodings.
        for (unsigned i = 0; i < g_mailEncodings.size(); ++i)
            EXPECT_EQ(d.m_encodingList->GetString(i), g_mailEncodings[i].friendlyName);
        return wxID_CANCEL;
    });
    EXPECT_EQ(g_mailEncodings.size(), 23u);
    EXPECT_STREQ(g_mailEncodings[12].charset, "ks_c_5601");
    // Two entries share one friendly name. The test of the lists coming back needs this pair at 16
    // and 20.
    EXPECT_STREQ(g_mailEncodings[16].friendlyName, g_mailEncodings[20].friendlyName);
}

TEST(MailConfiguration, TheChecksInTheirOrder)
{
    struct Case
    {
        const char* port;
        const char* address;
        const char* host;
        int authentication;
        const char* username;
        const char* message;  // "" accepted
    };
    // Each row passes the checks before the one it is meant for: port, address, host, then user
    // name. The first row is wrong in several ways and still gets the port message alone. "25x"
    // has its own text because it is no number at all, 32000 and 1 are the accepted limits, and
    // the last row shows that a missing password is not refused.
    const Case cases[] = {
        {"0", "", "", 0, "", "Please enter an integer between 1 and 32000."},
        {"40000", "a@x.org", "h", 0, "", "Please enter an integer between 1 and 32000."},
        {"25x", "a@x.org", "h", 0, "", "Please enter an integer."},
        {"32000", "", "", 2, "", "Please specify a valid email address"},
        {"25", "a@x.org", "", 2, "", "Please specify a valid SMTP host"},
        {"25", "a@x.org", "h", 2, "", "Please specify a valid username"},
        {"25", "a@x.org", "h", 1, "", "Please specify a valid username"},
        {"32000", "a@x.org", "h", 0, "", ""},
        {"1", "a@x.org", "h", 3, "u1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port + std::string(" ") + c.message);
        CMailConfigurationDlg dialog;
        auto answer = [&](CMailConfigurationDlg& d) {
            d.m_portEdit->SetValue(c.port);
            d.m_addressEdit->SetValue(c.address);
            d.m_hostEdit->SetValue(c.host);
            d.m_authenticationList->SetSelection(c.authentication);
            // SetSelection sends no event, so the handler that goes with a new choice is called by
            // hand.
            d.OnAuthenticationChange();
            d.m_usernameEdit->SetValue(c.username);
            const int pressed = Press(d, wxID_OK);
            EXPECT_EQ(pressed, *c.message ? 0 : wxID_OK);
            // A refused OK leaves the dialog open, so the answer has to end it with Cancel or
            // ShowModal would not return.
            return *c.message ? wxID_CANCEL : pressed;
        };
        // The message is listed just for the refused cases; an accepted one has to close without
        // showing any box.
        const int result = *c.message ? RunDialog(dialog, answer, ExpectMessageBox(c.message)) : RunDialog(dialog, answer);
        if (*c.message)
            continue;
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(dialog.m_port, atoi(c.port));
        EXPECT_EQ(dialog.m_authentication, c.authentication);
        EXPECT_EQ(dialog.m_username, c.username);
    }
}

TEST(MailConfiguration, ListsComeBackByTheirText)
{
    CMailConfigurationDlg dialog;
    // The second "Turkish (Windows)" is stored by its name ...
    RunDialog(dialog, [](CMailConfigurationDlg& d) {
        FillRequired(d);
        // Picks the second of the two entries with the same name, so that the way back by name can
        // be told from one by index: 20 goes in and 16 comes out below.
        d.m_encodingList->SetSelection(20);
        d.m_authenticationList->SetSelection(2);
        d.OnAuthenticationChange();
        EXPECT_TRUE(d.m_usernameEdit->IsEnabled());
        // Needed for OK, as method 2 asks for a user name.
        d.m_usernameEdit->SetValue("u1");
        d.m_passwordEdit->SetValue("p1");
        return Press(d, wxID_OK);
    });
    EXPECT_EQ(dialog.m_encodingFriendly, "Turkish (Windows)");
    EXPECT_EQ(dialog.m_charset, "windows-1254");
    EXPECT_EQ(dialog.m_authentication, 2);
    EXPECT_EQ(dialog.m_password, "p1");
    // The entry for any address is a text for the list alone; the member stays empty.
    EXPECT_EQ(dialog.m_boundIp, "") << "any address is stored as empty";

    // ... and comes back as the first entry of that name. A local address
    // the machine does not have leaves "any" chosen, stored empty again.
    CMailConfigurationDlg again;
    again.m_encodingFriendly = dialog.m_encodingFriendly;
    again.m_charset = dialog.m_charset;
    again.m_authentication = 3;
    again.m_username = "u1";
    // An address from a range set aside for documentation, which a test machine is not expected to
    // have.
    again.m_boundIp = "203.0.113.77";
    RunDialog(again, [](CMailConfigurationDlg& d) {
        EXPECT_EQ(d.m_encodingList->GetSelection(), 16);
        EXPECT_EQ(d.m_authenticationList->GetStringSelection(), "LOGIN PLAIN");
        // The boxes are enabled at the opening from the stored method, with no call of the handler
        // by the test.
        EXPECT_TRUE(d.m_passwordEdit->IsEnabled());
        if (d.m_boundIpList->GetCount() > 0) {
            EXPECT_EQ(d.m_boundIpList->GetStringSelection(), "ANY_IP_ADDRESS");
        }
        FillRequired(d);
        return Press(d, wxID_OK);
    });
    // Although entry 16 is now chosen instead of 20, the charset is the same after the round trip.
    EXPECT_EQ(again.m_charset, "windows-1254");
    EXPECT_EQ(again.m_boundIp, "");

    // A local address the machine has is kept.
    CMailConfigurationDlg loopback;
    loopback.m_boundIp = "127.0.0.1";
    RunDialog(loopback, [](CMailConfigurationDlg& d) {
        if (d.m_boundIpList->GetCount() > 0) {
            EXPECT_EQ(d.m_boundIpList->GetStringSelection(), "127.0.0.1");
        }
        FillRequired(d);
        return Press(d, wxID_OK);
    });
    // Both results are allowed: the address where the list was filled and held it, empty where the
    // machine could not tell its addresses.
    EXPECT_TRUE(loopback.m_boundIp == "127.0.0.1" || loopback.m_boundIp.empty()) << loopback.m_boundIp;
}

TEST(MailConfiguration, HtmlTicksMimeWhichMayBeClearedAgain)
{
    CMailConfigurationDlg dialog;
    RunDialog(dialog, [](CMailConfigurationDlg& d) {
        FillRequired(d);
        d.m_htmlBox->SetValue(true);
        // Setting a box from code sends no click, so the handler is called after each change. It
        // works one way: ticking HTML ticks MIME, and clearing HTML does not touch it.
        d.OnHtmlClicked();
        EXPECT_TRUE(d.m_mimeBox->GetValue());
        d.m_mimeBox->SetValue(false);
        d.m_htmlBox->SetValue(false);
        d.OnHtmlClicked();
        EXPECT_FALSE(d.m_mimeBox->GetValue()) << "clearing HTML leaves MIME as it is";
        d.m_htmlBox->SetValue(true);
        d.OnHtmlClicked();
        // MIME is cleared after the last call of the handler, and OK takes the pair as it stands,
        // HTML on and MIME off, without ticking MIME again.
        d.m_mimeBox->SetValue(false);
        d.m_autodialBox->SetValue(true);
        return Press(d, wxID_OK);
    });
    EXPECT_EQ(dialog.m_html, 1);
    EXPECT_EQ(dialog.m_mime, 0);
    EXPECT_EQ(dialog.m_autodial, 1);
}

TEST(MailConfiguration, CancelKeepsTheMembers)
{
    CMailConfigurationDlg dialog;
    // Values other than the defaults, so the test can see both that the boxes are filled from the
    // members and that the members outlast Cancel.
    dialog.m_host = "old.example.com";
    dialog.m_port = 587;
    EXPECT_EQ(RunDialog(dialog, [](CMailConfigurationDlg& d) {
                  EXPECT_EQ(d.m_hostEdit->GetValue(), "old.example.com");
                  EXPECT_EQ(d.m_portEdit->GetValue(), "587");
                  // Changes the box alone; the members would take the new text on OK, which is not
                  // pressed here.
                  d.m_hostEdit->SetValue("new.example.com");
                  return wxID_CANCEL;
              }),
              wxID_CANCEL);
    EXPECT_EQ(dialog.m_host, "old.example.com");
    EXPECT_EQ(dialog.m_port, 587);
}
