#include "pages/ui/HTImage.h"
#include "platform/ResourcePath.h"
#include "platform/TempFolder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/dcclient.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/msgdlg.h>
#include <wx/webview.h>

#include <functional>

namespace {
using guitest::WaitFor;

// The view beside the pane, as far as the pane sees it: every call it gets,
// in order, as a line of text. Showing the page again is what a view does.
class RecordingHost : public IPaneHost
{
public:
    void OpenItemByType(const wxString& path) override { calls.push_back("open " + path); }
    void OnRefreshDisplay() override
    {
        calls.push_back("refresh");
        if (pane)
            pane->ShowPreviewPage();
    }
    int EnterItemForFile(const wxString& path) override
    {
        calls.push_back("enter " + path);
        return 1;
    }
    void OnZoomIn() override { calls.push_back("zoom in"); }
    void OnZoomOut() override { calls.push_back("zoom out"); }
    void AddToShoppingCart(int link) override { calls.push_back(wxString::Format("cart %d", link)); }
    void OnFilePrint() override { calls.push_back("print"); }

    std::vector<wxString> calls;
    HTImage* pane = nullptr;
};

class HTImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(600, 400));
        pane = new HTImage(frame);
        pane->SetHost(&host);
        host.pane = pane;
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(pane, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        temp = pane->GetTempFolder();
        pane->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& e) {
            loaded = e.GetURL();
            e.Skip();
        });
    }
    void TearDown() override
    {
        frame->Destroy();
        guitest::Yield(10);
    }
    wxString Url() const { return pane->GetWebView()->GetCurrentURL(); }
    // True once the page has been loaded completely since the last call.
    bool Loaded(const wxString& name)
    {
        if (!loaded.EndsWith(name))
            return false;
        loaded.clear();
        return true;
    }
    void WritePage(const wxString& name, const wxString& body, const wxString& title = "ltest")
    {
        testenv::WriteFile(temp + "/" + name,
                           ("<html><head><title>" + title + "</title></head><body>" + body +
                            "</body></html>").ToStdString());
    }
    void Click(const wxString& id)
    {
        EXPECT_TRUE(pane->GetWebView()->RunScript("document.getElementById('" + id + "').click();"));
    }

    wxFrame* frame = nullptr;
    RecordingHost host;
    HTImage* pane = nullptr;
    wxString temp;
    wxString loaded;
};
}

TEST_F(HTImageTest, PreviewPageComesFromTheTemporaryFolder)
{
    EXPECT_EQ(g_pPreviewPane, pane);
    WritePage("htmView.html", "<p>hello</p>");
    pane->ShowPreviewPage();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << Url();
    EXPECT_EQ(Url(), "file://" + temp + "/htmView.html");
    EXPECT_EQ(pane->m_caughtLinks, 0);
    // The page's title is the last thing the pane was told of.
    EXPECT_TRUE(WaitFor([&] { return pane->m_lastAddress == "ltest"; })) << pane->m_lastAddress;

    // A file whose name has blanks is shown too.
    WritePage("my page.html", "<p>x</p>");
    pane->ShowFile(temp + "/my page.html");
    ASSERT_TRUE(WaitFor([&] { return Loaded("my%20page.html"); })) << Url();
    pane->NavigateUrl("file://" + temp + "/htmView.html");
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << Url();
    pane->StopNavigation();
}

TEST_F(HTImageTest, CartLinkIsCaughtWithoutLeavingThePage)
{
    WritePage("htmView.html", "<a id='one' href='addcart'>add</a> <a id='two' href='addcart2'>add 2</a>"
                              " <a id='zoom' href='ZoomIn'>zoom</a>");
    pane->ShowPreviewPage();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << Url();
    std::vector<wxString> navigations;
    pane->GetWebView()->Bind(wxEVT_WEBVIEW_NAVIGATING, [&](wxWebViewEvent& e) {
        navigations.push_back(e.GetURL());
        e.Skip();
    });

    // Each link goes to the view, which then shows its page again.
    struct Case { const char* id; PaneLink link; const char* name; const char* call; };
    const Case cases[] = {{"one", PaneLink::AddOne, "/addcart", "cart 1"},
                          {"two", PaneLink::AddTwo, "/addcart2", "cart 2"},
                          {"zoom", PaneLink::ZoomIn, "/ZoomIn", "zoom in"}};
    int caught = 0;
    for (const Case& c : cases) {
        Click(c.id);
        ASSERT_TRUE(WaitFor([&] { return pane->m_caughtLinks == caught + 1; })) << c.id;
        ++caught;
        ASSERT_FALSE(navigations.empty());
        EXPECT_EQ(pane->m_lastLink, c.link) << c.id;
        EXPECT_TRUE(navigations.front().EndsWith(c.name)) << navigations.front();
        EXPECT_EQ(host.calls, (std::vector<wxString>{c.call, "refresh"}));
        host.calls.clear();
        // The page shown again after the link is the same preview page.
        ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << Url();
        EXPECT_EQ(Url(), "file://" + temp + "/htmView.html");
        navigations.clear();
    }
}

TEST_F(HTImageTest, ChangeLinkOpensItemEntryAndLeavesTheNextPage)
{
    WritePage("htmView.html", "<a id='change' href='Change'>edit</a>");
    WritePage("other.html", "<p>next</p>", "Some page");
    pane->ShowPreviewPage();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << Url();
    // The link asks the view to describe the page's file as an item.
    Click("change");
    ASSERT_TRUE(WaitFor([&] { return pane->m_caughtLinks == 1; }));
    EXPECT_EQ(pane->m_lastLink, PaneLink::Change);
    EXPECT_EQ(host.calls, std::vector<wxString>{"enter file://" + temp + "/Change"});
    EXPECT_TRUE(pane->m_changePending);

    // A preview page's own title keeps the flag; the next other page is left.
    pane->OnTitleChange("htmView.html");
    EXPECT_TRUE(pane->m_changePending);
    pane->ShowFile(temp + "/other.html");
    ASSERT_TRUE(WaitFor([&] { return !pane->m_changePending; })) << Url();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << Url();
}

TEST_F(HTImageTest, PictureTitleSendsThePaneBack)
{
    WritePage("htmView.html", "<p>first</p>");
    WritePage("picture.html", "<p>picture</p>", "/home/ann/pics/RING.JPG");
    pane->ShowPreviewPage();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmView.html"); })) << Url();
    pane->ShowFile(temp + "/picture.html");
    // The page titled with a picture path is left at once. Whether the
    // page shown again announces a new load depends on the browser's cache:
    // wait for the page itself.
    ASSERT_TRUE(WaitFor([&] { return pane->m_lastAddress == "/home/ann/pics/RING.JPG"; }));
    ASSERT_TRUE(WaitFor([&] { return Url().EndsWith("/htmView.html") && !pane->GetWebView()->IsBusy(); }))
        << Url();
    EXPECT_FALSE(pane->m_changePending);
    // The picture goes to the view as an item to open.
    EXPECT_EQ(host.calls, std::vector<wxString>{"open /home/ann/pics/RING.JPG"});
}

TEST_F(HTImageTest, PrintCommandGoesToTheView)
{
    pane->OnPrint();
    EXPECT_EQ(host.calls, std::vector<wxString>{"print"});
}

TEST_F(HTImageTest, PictureSizeOfARealPicture)
{
    const wxString png = MoxResourcePath("intro.png");
    wxClientDC dc(pane);
    const wxSize ppi = dc.GetPPI();
    double width = -1, height = -1;
    ASSERT_TRUE(pane->GetPictureSize(png, width, height));
    EXPECT_DOUBLE_EQ(width, std::lround(360.0 * ppi.x / 96));
    EXPECT_DOUBLE_EQ(height, std::lround(200.0 * ppi.y / 96));
}

TEST_F(HTImageTest, JpegIsMeasuredWhenAWindowRegisteredOnlyPngBefore)
{
    // The tree registers the PNG reader for its icons; pictures of every
    // other kind must still load afterwards.
    const wxString jpeg = temp + "/front.jpg";
    wxImage::CleanUpHandlers();
    wxImage::AddHandler(new wxJPEGHandler);
    ASSERT_TRUE(wxImage(48, 20).SaveFile(jpeg, wxBITMAP_TYPE_JPEG));
    wxImage::CleanUpHandlers();
    wxImage::AddHandler(new wxPNGHandler);
    double width = -1, height = -1;
    ASSERT_TRUE(pane->GetPictureSize(jpeg, width, height));
    wxClientDC dc(pane);
    EXPECT_DOUBLE_EQ(width, std::lround(48.0 * dc.GetPPI().x / 96));
}

TEST_F(HTImageTest, PictureThatCannotBeLoadedIsToldAndLeavesTheSize)
{
    const wxString empty = temp + "/empty.jpg", broken = temp + "/broken.jpg";
    testenv::WriteFile(empty, "");
    testenv::WriteFile(broken, "this is no picture");
    struct Case { wxString path; const char* message; };
    const Case cases[] = {{temp + "/missing.jpg", "Could not read file"},
                          {empty, "File seems to be empty"},
                          {broken, "Running out of Disk Space. Could not load image (hr failure)"}};
    for (const Case& c : cases) {
        double width = 7, height = 9;
        bool ok = true;
        wxTEST_DIALOG(ok = pane->GetPictureSize(c.path, width, height), ExpectMessageBox(c.message));
        EXPECT_FALSE(ok) << c.message;
        EXPECT_EQ(width, 7);
        EXPECT_EQ(height, 9);
    }
}
