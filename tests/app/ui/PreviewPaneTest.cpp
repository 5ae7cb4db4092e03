// The preview pane in the main window: selecting an item writes its item page
// and shows it, the zoom commands and links write it again, the program's own
// links are caught only when the user clicks them, and Back and Forward move
// through the pages while search results have been shown.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/CommandIds.h"
#include "app/ui/CommandTable.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "pages/ItemPreviewPage.h"
#include "pages/ui/HTImage.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/support/FakePrograms.h"
#include "tests/support/TestEnv.h"

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/webview.h>

#include <functional>

namespace {

constexpr int kGoBack = 32917;
constexpr int kGoForward = 32918;

using guitest::WaitFor;

class PreviewPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<WithCreatorApp>();
        frame = app->Frame();
        view = frame->m_pView;
        pane = frame->m_pPane;
        folder = testenv::NewFolder("pictures");
        pane->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& e) {
            loaded = e.GetURL();
            e.Skip();
        });
        guitest::Yield(50);
    }
    void TearDown() override
    {
        app.reset();
        g_pDocument->m_catalog.m_settingsRecords.clear();
    }

    wxString Picture(const wxString& name, int width, int height)
    {
        const wxString path = folder + "/" + name;
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 200, 40, 40);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_JPEG));
        return path;
    }
    wxTreeItemId Item(const wxString& sub, const wxString& path)
    {
        return view->AddItem("Rings", sub, path, "", "gold", "A ring");
    }
    void Record(const wxString& sub, const wxString& path, const wxString& key, const wxString& value)
    {
        g_pDocument->m_catalog.m_settingsRecords.push_back("Rings" + sub + path + "\tRE\t" + key + "\t" + value);
    }
    wxString Page(const char* name = "htmView.html")
    {
        return wxString::FromUTF8(testenv::ReadFile(pane->GetTempFolder() + "/" + name));
    }
    // The menu command as the user sends it through the frame.
    void Command(int command)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(command));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    // Back and Forward are buttons of the main tool bar.
    bool Enabled(int command)
    {
        wxAuiToolBar* bar = frame->GetToolBar(CMainFrame::Main);
        bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        return bar->GetToolEnabled(CmdId(command));
    }
    // A link of the page clicked by the user, as the browser reports it.
    bool Click(const wxString& url)
    {
        wxWebViewEvent event(wxEVT_WEBVIEW_NAVIGATING, pane->GetWebView()->GetId(), url, "");
        event.SetEventObject(pane->GetWebView());
        pane->GetWebView()->HandleWindowEvent(event);
        return event.IsAllowed();
    }
    bool Loaded(const wxString& name)
    {
        if (!loaded.EndsWith(name))
            return false;
        loaded.clear();
        return true;
    }
    // The size the page gives the picture, "W HEIGHT=E".
    wxString ShownSize()
    {
        const wxString page = Page();
        const int at = page.Find("<td  WIDTH=\"");
        if (at < 0)
            return wxString();
        const wxString rest = page.Mid(static_cast<size_t>(at) + 12);
        return rest.Left(static_cast<size_t>(rest.Find('"')));
    }

    std::unique_ptr<WithCreatorApp> app;
    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
    HTImage* pane = nullptr;
    wxString folder;
    wxString loaded;
};

}  // namespace

TEST_F(PreviewPane, SelectingAnItemWritesItsPageAndKeepsThePreviousOne)
{
    const wxString first = Picture("first.jpg", 400, 300);
    const wxString second = Picture("second.jpg", 200, 100);
    Record("Gold", first, "ItemPrice", "$10");
    Record("Gold", first, "ItemHeading", "First ring");
    Record("Silver", second, "Style", "Style 3");
    const wxTreeItemId a = Item("Gold", first);
    const wxTreeItemId b = Item("Silver", second);
    const wxString intro = Page();

    view->SelectItem(a);
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); }));
    const wxString firstPage = Page();
    EXPECT_EQ(Page("htmViewx.html"), intro);
    EXPECT_TRUE(firstPage.StartsWith("<html> <head> <title>ltest</title>"));
    EXPECT_TRUE(firstPage.Contains("<font size=-1>Rings - Gold</font>")) << firstPage;
    EXPECT_TRUE(firstPage.Contains("<td  WIDTH=\"200 HEIGHT=150\"><a href=\"@@@1" + first + "\">"));
    EXPECT_TRUE(firstPage.Contains("<b>$10</B>"));
    EXPECT_TRUE(firstPage.Contains("First ring"));
    EXPECT_TRUE(firstPage.Contains("addcart2.jpg"));
    EXPECT_EQ(view->m_currentOwnerPrefix, "RingsGold" + first);
    EXPECT_EQ(view->m_shownItemPath, first);
    EXPECT_EQ(view->m_pictureWidthText, "200");
    EXPECT_TRUE(view->m_hintText.empty());

    view->SelectItem(b);
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); }));
    EXPECT_EQ(Page("htmViewx.html"), firstPage);
    const wxString styled = Page();
    // The styled layout's zoom links are closed, and it has no price.
    EXPECT_TRUE(styled.Contains("ZoomIn.bmp\" BORDER=0 height=24 width=105></a><a href=\"ZoomOut\">")) << styled;
    EXPECT_FALSE(styled.Contains("addcart"));

    // Selecting the picture shown already leaves the page as it is.
    testenv::WriteFile(pane->GetTempFolder() + "/htmView.html", "kept");
    view->OpenItem(b);
    EXPECT_EQ(Page(), "kept");
    view->OpenItem(a);
    EXPECT_NE(Page(), "kept");
}

TEST_F(PreviewPane, ZoomCommandsAndLinksStopAtTheirLimits)
{
    const wxString big = Picture("big.jpg", 1000, 1200);
    view->SelectItem(Item("Gold", big));
    ASSERT_EQ(ShownSize(), "500 HEIGHT=600");

    // The menu command, then the page's link clicked by the user.
    Command(ID_ZOOM_IN);
    EXPECT_EQ(ShownSize(), "700 HEIGHT=840");
    EXPECT_TRUE(Page().Contains("To move the item to another folder"));
    EXPECT_FALSE(Click("file://" + pane->GetTempFolder() + "/ZoomIn"));
    EXPECT_EQ(ShownSize(), "800 HEIGHT=900");  // both capped
    Command(ID_ZOOM_IN);
    EXPECT_EQ(ShownSize(), "800 HEIGHT=900");
    EXPECT_DOUBLE_EQ(view->m_zoomFactor, 0.9);

    // From 0.9 the steps of 0.2 fall a little short in binary: 0.5 and 0.3
    // come out just below, and the whole parts follow.
    const char* const out[] = {"700 HEIGHT=840", "499 HEIGHT=599", "299 HEIGHT=359", "299 HEIGHT=359"};
    for (const char* size : out) {
        EXPECT_FALSE(Click("file://" + pane->GetTempFolder() + "/ZoomOut"));
        EXPECT_EQ(ShownSize(), size);
    }
    EXPECT_NEAR(view->m_zoomFactor, 0.3, 1e-9);
    EXPECT_TRUE(Page().Contains("You may also press Shift + X"));
}

TEST_F(PreviewPane, OwnLinkNamesCountOnlyWhenTheUserClicksThem)
{
    const wxString picture = Picture("ring.jpg", 100, 100);
    view->SelectItem(Item("Gold", picture));
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); }));
    const wxString temp = pane->GetTempFolder();

    struct Case { const char* link; bool redisplayed; };
    const Case links[] = {{"@@@1/pics/ring.jpg", true}, {"@@@2/pics/ring.jpg", true},
                          {"addcart2", true},           {"addcart", true},
                          {"ZoomIn", true},              {"ZoomOut", true}};
    for (const Case& c : links) {
        loaded.clear();
        EXPECT_FALSE(Click("file://" + temp + "/" + c.link)) << c.link;
        // The page is shown again.
        EXPECT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << c.link;
    }

    // A page the program opens is shown even when its path holds link names.
    const wxString named = testenv::NewFolder("ZoomInaddcart@@@1Change") + "/Change.html";
    testenv::WriteFile(named, "<html><head><title>ltest</title></head><body>named</body></html>");
    const int caught = pane->m_caughtLinks;
    pane->ShowFile(named);
    ASSERT_TRUE(WaitFor([&] { return Loaded("/Change.html"); }));
    EXPECT_EQ(pane->m_caughtLinks, caught);
    EXPECT_FALSE(pane->m_changePending);
}

TEST_F(PreviewPane, BackAndForwardAroundSearchResults)
{
    EXPECT_FALSE(Enabled(kGoBack));
    EXPECT_FALSE(Enabled(kGoForward));
    const wxString picture = Picture("ring.jpg", 100, 100);
    view->SelectItem(Item("Gold", picture));
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); }));

    // Search results are shown as the second preview page.
    testenv::WriteFile(pane->GetTempFolder() + "/htmViewx.html",
                       "<html><head><title>ltest</title></head><body>results</body></html>");
    g_bSearchShown = 1;
    pane->ShowPreviewPageX();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmViewx.html"); }));
    EXPECT_TRUE(Enabled(kGoBack));
    EXPECT_TRUE(Enabled(kGoForward));

    // Whichever pane has the focus, the frame brings the commands to the pane.
    view->SetFocus();
    Command(kGoBack);
    ASSERT_TRUE(WaitFor([&] { return pane->GetWebView()->GetCurrentURL().EndsWith("/htmView.html"); }));
    ASSERT_TRUE(WaitFor([&] { return pane->GetWebView()->CanGoForward(); }));
    pane->GetWebView()->SetFocus();
    Command(kGoForward);
    ASSERT_TRUE(WaitFor([&] { return pane->GetWebView()->GetCurrentURL().EndsWith("/htmViewx.html"); }));
    EXPECT_EQ(pane->m_caughtLinks, 0);

    // Results belong to the catalog they were found in: opening a catalog
    // takes Back and Forward away again.
    const wxString file = folder + "/rings.mox";
    ASSERT_EQ(view->SaveCatalogFile(file), 1);
    ASSERT_TRUE(Enabled(kGoBack));
    view->LoadCatalogFile(file);
    EXPECT_FALSE(Enabled(kGoBack));
    EXPECT_FALSE(Enabled(kGoForward));
}

TEST_F(PreviewPane, ItemsOpenByTheKindOfTheirFileName)
{
    FakePrograms fake;
    fake.Add("xdg-open");
    // A dot in a folder name says nothing of the file's kind.
    const wxString dotted = testenv::NewFolder("ann.lee");
    auto file = [&](const wxString& name) {
        const wxString path = dotted + "/" + name;
        testenv::WriteFile(path, name.EndsWith(".html") ? "<html><head><title>ltest</title></head><body>x</body></html>"
                                                        : "plain bytes");
        return path;
    };
    auto opened = [&] {
        const std::string got = fake.Recorded("xdg-open");
        std::remove((fake.Folder() + "/xdg-open.args").fn_str());
        return got;
    };
    auto url = [](const wxString& path) { return wxFileSystem::FileNameToURL(wxFileName(path)).utf8_string(); };
    const wxString movie = file("clip.avi"), letter = file("letter.doc");
    // What the pane's engine shows itself stays in the pane; the rest goes to
    // the desktop's application for its kind.
    struct Case { wxString path; const char* kind; };
    const Case cases[] = {{file("notes.txt"), "PICTURE"}, {movie, "PLUGIN"}, {letter, "PLUGIN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.utf8_string());
        view->SelectItem(Item("Files", c.path));
        if (c.path.EndsWith(".txt") || !pane->CanShowFile(c.path)) {
            ASSERT_TRUE(WaitFor([&] { return !fake.Recorded("xdg-open").empty(); }));
            EXPECT_EQ(opened(), "1\n" + c.path.utf8_string() + "\n");
        } else {
            ASSERT_TRUE(WaitFor([&] { return Loaded(c.path.AfterLast('/')); }));
        }
        EXPECT_EQ(view->m_displayKind, c.kind);
    }

    view->SelectItem(Item("Files", file("page.html")));
    ASSERT_TRUE(WaitFor([&] { return Loaded("/page.html"); }));

    // The first PDF of a run goes to the web browser, the later ones to the
    // pane or the reader.
    const wxString first = file("price list.pdf"), second = file("terms.PDF");
    view->m_displayKind = "PICTURE";
    view->SelectItem(Item("Files", first));
    ASSERT_TRUE(WaitFor([&] { return !fake.Recorded("xdg-open").empty(); }));
    EXPECT_EQ(opened(), "1\n" + url(first) + "\n");
    EXPECT_EQ(view->m_displayKind, "PICTURE");
    view->SelectItem(Item("Files", second));
    if (pane->CanShowFile(second)) {
        ASSERT_TRUE(WaitFor([&] { return Loaded("/terms.PDF"); }));
    } else {
        ASSERT_TRUE(WaitFor([&] { return !fake.Recorded("xdg-open").empty(); }));
        EXPECT_EQ(opened(), "1\n" + second.utf8_string() + "\n");
    }
    EXPECT_EQ(view->m_displayKind, "PLUGIN");

    // Kinds nobody here opens, and a file that went.
    const struct
    {
        wxString path;
        const char* message;
    } refused[] = {
        {file("sheet.xls"),
         "Sorry, you can not open this type of file within MOX. Please use the file's native application to file"},
        {file("README"), "Sorry, you can not open this type of file within MOX. "
                         "Please use the file's native application to open the file."},
        {dotted + "/gone.jpg", "Sorry, this file is missing or may have been renamed by another user."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.path.utf8_string());
        const wxTreeItemId item = Item("Files", r.path);
        wxTEST_DIALOG(view->SelectItem(item), wxExpectModal<CAlertDialog>(r.message));
    }
    // A presentation show is taken and left alone.
    wxTEST_DIALOG(view->SelectItem(Item("Files", file("show.pps"))), ExpectNoDialog());
    EXPECT_TRUE(opened().empty());
}
