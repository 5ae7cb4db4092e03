// The web link dialog's Test URL, answered as a user would.
#include "items/ui/WebLinkDia.h"
#include "platform/StringList.h"
#include "tests/support/GuiTest.h"

#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

TEST(WebLinkDia, TestUrlShowsTheCompletedAddressAndKeepsTheDialogOpen)
{
    StringList shown;
    CWebLinkDia dlg;
    dlg.m_selectedItem = "/pics/a.jpg";
    // Collects the addresses that Test URL opens, in place of a browser.
    dlg.m_navigate = [&](const wxString& url) { shown.push_back(url); };
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CWebLinkDia>([](CWebLinkDia& d) {
        EXPECT_EQ(d.m_selectedItemEdit->GetValue(), "/pics/a.jpg");
        d.m_urlEdit->SetValue("www.example.org");
        EXPECT_EQ(Press(d, CWebLinkDia::IDC_TEST_URL), 0);
        // An address without a dot brings up the alert that the second expectation answers, and
        // nothing is opened.
        d.m_urlEdit->SetValue("nodot");
        EXPECT_EQ(Press(d, CWebLinkDia::IDC_TEST_URL), 0);
        d.m_urlEdit->SetValue("https://example.org/ring");
        return Press(d, CWebLinkDia::IDC_OK);
    }), wxExpectModal<CAlertDialog>("Bad URL Format, Please try again."));
    EXPECT_EQ(shown, (StringList{"http://www.example.org"}));
    // What is kept is the address as typed.
    EXPECT_EQ(dlg.m_url, "https://example.org/ring");
    EXPECT_EQ(dlg.m_fullUrl, "https://example.org/ring");
}
