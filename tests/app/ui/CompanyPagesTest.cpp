// The About Us and return policy pages and the payment options, each reached
// through its menu command in the main window.
#include "design/ui/CreditCards.h"
#include "pages/ui/HTImage.h"
#include "pages/ui/InformationDia.h"
#include "platform/ui/DialogKit.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"

#include <wx/checkbox.h>

#include <algorithm>
#include <utility>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/webview.h>

using guitest::Answer;
using guitest::Press;

namespace {

// Fixture for the company page tests. Each test sends a menu command, answers the dialog it opens,
// then checks the catalog, the document's settings records or the page shown in the preview pane.
class CompanyPages : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Notes the address of each page that finishes loading, so a test can wait for a load that
        // ends after the command has returned.
        g_pPreviewPane->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& e) {
            loaded = e.GetURL();
            // Skip passes the event on, so other handlers of the load still get it.
            e.Skip();
        });
    }
    void TearDown() override
    {
        // Background choices are written as settings records in the document. They are dropped
        // while the base fixture is still up.
        g_pDocument->m_catalog.m_settingsRecords.clear();
        FrameTest::TearDown();
    }
    // Returns a reference, so a test can seed the title as well as read it. Any kind other than
    // About Us means the return policy.
    wxString& Title(pages::CompanyPageKind kind)
    {
        return kind == pages::kAboutUsPage ? view->m_catalog.m_aboutUsTitle : view->m_catalog.m_returnPolicyTitle;
    }
    wxString& Text(pages::CompanyPageKind kind)
    {
        return kind == pages::kAboutUsPage ? view->m_catalog.m_aboutUsText : view->m_catalog.m_returnPolicyText;
    }
    // The edit command of each page, paired with the page it must open.
    static constexpr std::pair<int, pages::CompanyPageKind> kEdits[] = {{32963, pages::kAboutUsPage},
                                                                       {32964, pages::kReturnPolicyPage}};
    // Looks by type among the direct children only. The result is null when the dialog has no
    // header, so callers test it before use.
    static platform::DialogHeader* Header(wxWindow& dialog)
    {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* header = dynamic_cast<platform::DialogHeader*>(child))
                return header;
        return nullptr;
    }
    // Holds the last address loaded. A test clears it before sending a command, or an earlier load
    // would satisfy the wait.
    wxString loaded;
};

}  // namespace

TEST_F(CompanyPages, CommandsSitInTheLookUpMenu)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* lookUp = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Look Up")));
    ASSERT_TRUE(lookUp);
    wxMenu* sub = nullptr;
    // FindItem searches nested menus too and puts the menu that holds the entry in sub. A sub
    // other than lookUp therefore proves that the edit commands sit one level down.
    ASSERT_TRUE(lookUp->FindItem(CmdId(32963), &sub));
    ASSERT_TRUE(sub);
    EXPECT_NE(sub, lookUp);
    EXPECT_TRUE(sub->FindChildItem(CmdId(32964)));
    const wxMenuItemList& items = lookUp->GetMenuItems();
    // A submenu's label belongs to the entry that opens it, so that entry is found through its
    // submenu pointer.
    const auto entry = std::find_if(items.begin(), items.end(), [&](wxMenuItem* i) { return i->GetSubMenu() == sub; });
    ASSERT_NE(entry, items.end());
    EXPECT_EQ((*entry)->GetItemLabel(), "Edit General Company Info");
    // FindChildItem does not look into submenus, so the two display commands must stand directly
    // in Look Up.
    EXPECT_EQ(lookUp->FindChildItem(CmdId(32965))->GetItemLabel(), "Display the About Us Page");
    EXPECT_EQ(lookUp->FindChildItem(CmdId(32966))->GetItemLabel(), "Display the Returns Policy Page");
    wxMenu* format = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Format")));
    ASSERT_TRUE(format);
    EXPECT_EQ(format->FindChildItem(CmdId(32958))->GetItemLabel(), "Order Payment Options");
    for (int id : {32958, 32963, 32964, 32965, 32966})
        EXPECT_TRUE(IsCommandHandled(id)) << id;
}

TEST_F(CompanyPages, SaveKeepsTheTextsAndCancelLeavesThem)
{
    view->m_chooseCompanyBackground = nullptr;
    for (const auto& [command, kind] : kEdits) {
        SCOPED_TRACE(command);
        Title(kind) = "Old title";
        // The markup and the line break must come through the edit control unchanged.
        Text(kind) = "Old <b>text</b>\nline two";
        // The lambda runs while the dialog is open, and what it returns becomes the dialog's
        // result.
        guitest::WithDialogs([&] { Command(command); }, Answer<CInformationDia>([&](CInformationDia& d) {
            EXPECT_EQ(d.GetTitle(), "General Company Information");
            platform::DialogHeader* header = Header(d);
            EXPECT_TRUE(header && header->GetHeaderTitle() == "Gerneral Catalog Information Page Setup." &&
                        header->GetDescription() == "Select your items for this page below");
            EXPECT_EQ(d.m_pageKind, kind);
            EXPECT_EQ(d.m_titleEdit->GetValue(), "Old title");
            EXPECT_EQ(d.m_bodyEdit->GetValue(), "Old <b>text</b>\nline two");
            // Without the background picture dialog there is nothing to preview.
            EXPECT_FALSE(d.FindWindow(CInformationDia::IDC_PREVIEW)->IsEnabled());
            // Both fields are changed before the cancel, so a dialog that wrote its fields back
            // anyway would fail the checks below.
            d.m_titleEdit->SetValue("Changed");
            d.m_bodyEdit->SetValue("Dropped");
            return wxID_CANCEL;
        }));
        EXPECT_EQ(Title(kind), "Old title");
        EXPECT_EQ(Text(kind), "Old <b>text</b>\nline two");

        guitest::WithDialogs([&] { Command(command); }, Answer<CInformationDia>([](CInformationDia& d) {
            d.m_titleEdit->SetValue("New title");
            d.m_bodyEdit->SetValue("<p>New</p>\ntext");
            return Press(d, wxID_OK);
        }));
        EXPECT_EQ(Title(kind), "New title");
        EXPECT_EQ(Text(kind), "<p>New</p>\ntext");
    }
    // Each command edits its own page.
    EXPECT_EQ(view->m_catalog.m_aboutUsTitle, "New title");
    EXPECT_EQ(view->m_catalog.m_returnPolicyTitle, "New title");
}

TEST_F(CompanyPages, PreviewKeepsTheBackgroundEvenWhenTheTextsAreCancelled)
{
    // The record has tab-separated fields: the third names the page's background, RetTxtBG for the
    // return policy and AbTxtUSBG for About Us, and the fourth is the picture path.
    g_pDocument->m_catalog.m_settingsRecords.push_back("GENCOINFO\tRE\tRetTxtBG\t/pics/old.gif");
    wxString seenPicture, seenBody;
    bool accept = true;
    // The picture goes both ways: it arrives with the current path and leaves with the chosen one.
    // The return value says whether the choice was accepted.
    view->m_chooseCompanyBackground = [&](wxWindow*, wxString& picture, const wxString& body) {
        seenPicture = picture;
        seenBody = body;
        picture = "/pics/new wall.jpg";
        return accept;
    };
    Title(pages::kReturnPolicyPage) = "Returns";
    guitest::WithDialogs([&] { Command(32964); }, Answer<CInformationDia>([](CInformationDia& d) {
        EXPECT_TRUE(d.FindWindow(CInformationDia::IDC_PREVIEW)->IsEnabled());
        d.m_bodyEdit->SetValue("Within <i>30</i> days");
        Press(d, CInformationDia::IDC_PREVIEW);
        return wxID_CANCEL;
    }));
    EXPECT_EQ(seenPicture, "/pics/old.gif");
    // The preview is built from what the dialog's fields hold, not from the saved text, which is
    // still empty here.
    EXPECT_EQ(seenBody, "<H4>Returns</H4><p><p>Within <i>30</i> days");
    // The existing record is updated rather than a second one added, and this happens although the
    // texts were cancelled.
    EXPECT_EQ(RecordsOf("GENCOINFO"), (StringList{"GENCOINFO\tRE\tRetTxtBG\t/pics/new wall.jpg"}));
    EXPECT_EQ(Text(pages::kReturnPolicyPage), "");

    // The background dialog's Cancel keeps the old picture; About Us has its own.
    accept = false;
    guitest::WithDialogs([&] { Command(32964); }, Answer<CInformationDia>([](CInformationDia& d) {
        Press(d, CInformationDia::IDC_PREVIEW);
        return wxID_CANCEL;
    }));
    accept = true;
    guitest::WithDialogs([&] { Command(32963); }, Answer<CInformationDia>([](CInformationDia& d) {
        Press(d, CInformationDia::IDC_PREVIEW);
        return Press(d, wxID_OK);
    }));
    // The return policy already has a picture by now, so the empty path shows that About Us does
    // not borrow it. Its own record is then added behind the other.
    EXPECT_EQ(seenPicture, "");
    EXPECT_EQ(RecordsOf("GENCOINFO"), (StringList{"GENCOINFO\tRE\tRetTxtBG\t/pics/new wall.jpg",
                                                  "GENCOINFO\tRE\tAbTxtUSBG\t/pics/new wall.jpg"}));
}

TEST_F(CompanyPages, DisplayShowsThePageInThePane)
{
    // Markup in the title and the text goes into the page as it is, without escaping.
    view->m_catalog.m_aboutUsTitle = "About <i>Us</i>";
    view->m_catalog.m_aboutUsText = "Since 1990.\n<b>Family run</b>";
    g_pDocument->m_catalog.m_settingsRecords.push_back("GENCOINFO\tRE\tAbTxtUSBG\t/pics/my wall.jpg");
    const wxString before = view->m_displayKind;

    loaded.clear();
    Command(32965);
    EXPECT_EQ(mainview::ShownPreviewPage(view),
              "<html><body bgcolor=\"#FFFFFF\" background=\"file:///pics/my wall.jpg\"><H4>About <i>Us</i></H4>"
              "<p><p>Since 1990.\n<b>Family run</b></html>");
    // The load finishes later than the command, so the test waits for it.
    ASSERT_TRUE(guitest::WaitFor([&] { return loaded.EndsWith("/htmView.html"); }));
    EXPECT_EQ(view->m_displayKind, before);

    // Without texts or a picture: a white page with an empty heading.
    loaded.clear();
    Command(32966);
    // With no record the background attribute is still written, with nothing after the file
    // prefix.
    EXPECT_EQ(mainview::ShownPreviewPage(view),
              "<html><body bgcolor=\"#FFFFFF\" background=\"file:///\"><H4></H4><p><p></html>");
    ASSERT_TRUE(guitest::WaitFor([&] { return loaded.EndsWith("/htmView.html"); }));
}

TEST_F(CompanyPages, PaymentOptionsGoThroughTheDialog)
{
    // Each flag belongs to the check box with the same index: only box 1 starts ticked, and
    // ticking box 6 sets the seventh flag.
    view->m_profile.m_paymentMethods = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    view->m_profile.m_vatTax = "0.05";
    guitest::WithDialogs([&] { Command(32958); }, Answer<CCreditCards>([](CCreditCards& d) {
        EXPECT_FALSE(d.FindWindow(CCreditCards::IDC_BACK)->IsEnabled());
        EXPECT_TRUE(d.Box(1)->GetValue());
        EXPECT_EQ(d.m_vatEdit->GetValue(), "0.05");
        d.Box(6)->SetValue(true);
        d.m_vatEdit->SetValue("500");
        // The tax rate alert opens inside this press and is answered by the second expectation
        // below. A result of 0 means that the dialog did not close.
        EXPECT_EQ(Press(d, wxID_OK), 0);  // refused, the dialog stays
        d.m_vatEdit->SetValue("8");
        return Press(d, wxID_OK);
    }), wxExpectModal<CAlertDialog>("Error:  The Tax Rate Field is too big.\n\nPlease reenter and try again"));
    EXPECT_EQ(view->m_profile.m_paymentMethods, (std::array<int, 10>{0, 1, 0, 0, 0, 0, 1, 0, 0, 0}));
    // The rate is typed as a percentage and stored as a fraction with six decimals: 8 becomes
    // 0.080000.
    EXPECT_EQ(view->m_profile.m_vatTax, "0.080000");

    // Cancel changes nothing.
    guitest::WithDialogs([&] { Command(32958); }, Answer<CCreditCards>([](CCreditCards& d) {
        d.Box(0)->SetValue(true);
        d.m_vatEdit->SetValue("9");
        return wxID_CANCEL;
    }));
    // The ticked box 0 and the typed 9 are both dropped, so the values of the earlier OK remain.
    EXPECT_EQ(view->m_profile.m_paymentMethods, (std::array<int, 10>{0, 1, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(view->m_profile.m_vatTax, "0.080000");
}
