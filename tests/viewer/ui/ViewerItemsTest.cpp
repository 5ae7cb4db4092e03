// The viewer's item commands as a reader reaches them: opening items of
// every kind, zoom from the keys and the page's links, stepping to the next
// and previous item, the introduction page, the video and the company pages.
#include "catalog/ui/Alert1Dia1.h"
#include "pages/CompanyPage.h"
#include "tests/support/FakePrograms.h"
#include "tests/viewer/ui/ViewerUiFixture.h"
#include "viewer/IntroPage.h"
#include "viewer/ItemStepping.h"
#include "viewer/PageFiles.h"
#include "viewer/ui/ViewerCommandTable.h"

#include <sys/stat.h>

namespace {

using guitest::WaitFor;
using viewertest::Shop;

const wxString kMissing = "Sorry, this file is missing or may have been renamed by another user.";
const wxString kCannotOpen =
    "Sorry, you can not open this type of document within MOX. Please use the document's native program";

// Replaces a text of the published copy, as a hand-edited catalog would
// hold it (the creator never writes such paths).
void EditCopy(const wxString& folder, const std::string& from, const std::string& to)
{
    std::string bytes = testenv::ReadFile(folder + viewer::kCopyFileName);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    testenv::WriteFile(folder + viewer::kCopyFileName, bytes);
}

Shop SteppingShop()
{
    Shop shop;
    shop.items = {
        {"Rings", "Gold", "g1.jpg", "G1", {}},   {"Rings", "Gold", "g2.jpg", "G2", {}},
        {"Rings", "Silver", "s1.jpg", "S1", {}}, {"Rings", "Silver", "notes.txt", "Notes", {}},
        {"Pins", "Brass", "b1.jpg", "B1", {}},   {"Pins", "Brass", "price.pdf", "Price", {}},
    };
    return shop;
}

class ViewerItemsTest : public viewertest::ViewerUiTest
{
protected:
    // The pane has loaded the ring file written last.
    bool ShowingRing() const { return Showing(frame->Pages().m_ring.CurrentPageFileName().Mid(1)); }
    int Ring() const { return frame->Pages().m_ring.Index(); }
    wxString SelectedText() const { return frame->Tree()->GetItemText(frame->Tree()->GetSelection()); }
    double Zoom() const { return frame->Pages().m_view.zoomFactor; }
    void ExpectMessage(const std::function<void()>& action, const wxString& message)
    {
        guitest::WithDialogs(action, guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                                 EXPECT_EQ(d.m_message, message);
                                 return wxID_OK;
                             }));
    }
};

}  // namespace

TEST_F(ViewerItemsTest, EachKindOfItemOpensAsItsClassSays)
{
    FakePrograms fakes;
    fakes.Add("xdg-open");
    // The desktop has a PDF viewer.
    testenv::WriteFile(fakes.Folder() + "/xdg-mime", "#!/bin/sh\necho pdfviewer.desktop\n");
    chmod((fakes.Folder() + "/xdg-mime").fn_str(), 0700);
    Shop shop;
    for (const char* file : {"a.jpg", "notes.txt", "tour.mov", "page.html", "trap.pdf", "price.pdf", "guide.pdf", "sheet.xls",
                             "setup.exe", "gone.jpg", "esc.txt", "abs.jpg"})
        shop.items.push_back({"Docs", "All", file, file, {}});
    const wxString folder = shop.Publish("kinds");
    wxRemoveFile(folder + "Data/gone.jpg");
    // A path that climbs out of the catalog and one of this disk, both to
    // files that exist.
    const wxString outside = testenv::NewFolder("outside") + "/";
    testenv::WriteFile(outside + "esc.txt", "x");
    viewertest::PlaceItemFile(outside + "abs.jpg");
    wxFileName relative(outside + "esc.txt");
    relative.MakeRelativeTo(folder + "Data");
    wxString climb = relative.GetFullPath();
    climb.Replace("/", "\\");
    ASSERT_TRUE(climb.StartsWith("..\\")) << climb;
    EditCopy(folder, "Data\\esc.txt", climb.ToStdString());
    EditCopy(folder, "Data\\abs.jpg", (outside + "abs.jpg").ToStdString());
    // A script named like a document.
    testenv::WriteFile(folder + "Data/trap.pdf", "#!/bin/sh\necho ran\n");
    Start(folder);

    auto opened = [&] {
        const std::string got = fakes.Recorded("xdg-open");
        wxRemoveFile(fakes.Folder() + "/xdg-open.args");
        return got;
    };
    auto arg = [](const wxString& file) { return "1\n" + std::string(file.utf8_str()) + "\n"; };
    const wxString kind = "PLUGIN";

    SelectItem("Docs", "All", "a.jpg");
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
    EXPECT_EQ(frame->Pages().m_view.displayKind, "PICTURE");
    EXPECT_EQ(frame->Pages().m_itemPathBuffer, folder + "Data/a.jpg");
    const int afterPicture = Ring();
    // Open Item again: the picture shown is not written again.
    Key("Shift+A");
    EXPECT_EQ(Ring(), afterPicture);

    SelectItem("Docs", "All", "notes.txt");
    EXPECT_EQ(opened(), arg(folder + "Data/notes.txt"));

    SelectItem("Docs", "All", "tour.mov");
    EXPECT_EQ(frame->Pages().m_view.displayKind, kind);
    // The pane cannot play it here: the desktop's player can.
    if (!Pane()->CanShowFile(folder + "Data/tour.mov")) {
        EXPECT_EQ(opened(), arg(folder + "Data/tour.mov"));
    }

    SelectItem("Docs", "All", "page.html");
    EXPECT_EQ(frame->Pages().m_view.displayKind, kind);
    ASSERT_TRUE(WaitFor([&] { return Showing("page.html"); })) << Url();
    // The item page shown before is no longer in the pane: selecting the
    // picture again shows it again.
    EXPECT_EQ(frame->Pages().m_itemPathBuffer, "");
    SelectItem("Docs", "All", "a.jpg");
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
    EXPECT_EQ(Ring(), afterPicture + 1);

    // The first PDF of the run goes to the browser, the next to the pane or
    // the desktop's viewer; a script is no PDF to open.
    ExpectMessage([&] { SelectItem("Docs", "All", "trap.pdf"); }, kCannotOpen);
    EXPECT_FALSE(fakes.Ran("xdg-open"));
    SelectItem("Docs", "All", "price.pdf");
    EXPECT_EQ(opened(), arg(folder + "Data/price.pdf"));
    EXPECT_EQ(frame->Pages().m_view.displayKind, "PICTURE");
    SelectItem("Docs", "All", "guide.pdf");
    EXPECT_EQ(frame->Pages().m_view.displayKind, kind);
    if (!Pane()->CanShowFile(folder + "Data/guide.pdf")) {
        EXPECT_EQ(opened(), arg(folder + "Data/guide.pdf"));
    }

    ExpectMessage([&] { SelectItem("Docs", "All", "sheet.xls"); }, kCannotOpen);
    ExpectMessage([&] { SelectItem("Docs", "All", "setup.exe"); }, kCannotOpen);
    ExpectMessage([&] { SelectItem("Docs", "All", "gone.jpg"); }, kMissing);
    // Outside the catalog counts as missing.
    ExpectMessage([&] { SelectItem("Docs", "All", "esc.txt"); }, kMissing);
    ExpectMessage([&] { SelectItem("Docs", "All", "abs.jpg"); }, kMissing);
    EXPECT_FALSE(fakes.Ran("xdg-open"));
}

TEST_F(ViewerItemsTest, ZoomFromTheKeysAndThePageLinks)
{
    Shop shop;
    shop.items = {{"Rings", "Gold", "ring.jpg", "Ring", {}}, {"Rings", "Gold", "page.html", "Page", {}}};
    const wxString folder = shop.Publish("zoom");
    Start(folder);
    EXPECT_DOUBLE_EQ(Zoom(), 0.7);
    // The 100 x 80 picture at the factor of the page shown.
    auto shownSize = [&] {
        const double zoom = Zoom();
        return Page(frame->Pages().m_ring.CurrentPageFileName())
            .Contains(wxString::Format("height=%d WIDTH=%d", int(80 * zoom), int(100 * zoom)));
    };
    SelectItem("Rings", "Gold", "Ring");
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
    EXPECT_TRUE(Page(frame->Pages().m_ring.CurrentPageFileName()).Contains("height=56 WIDTH=70"));

    // Three steps in from the keys: 0.9, then 1.1, which the page written by
    // the step brings back to 0.9; each step writes the page again.
    for (int step = 1; step <= 3; ++step) {
        const int before = Ring();
        Key("Shift+Z");
        EXPECT_NEAR(Zoom(), 0.9, 1e-9) << step;
        EXPECT_EQ(Ring(), (before + 1) % 11) << step;
        ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << step << " " << Url();
        EXPECT_TRUE(shownSize()) << step;
        // The zoomed page keeps the item's title band.
        EXPECT_TRUE(Page(frame->Pages().m_ring.CurrentPageFileName()).Contains(">Rings - Gold<")) << step;
    }

    // On a document the factor and size change and no page is written: 1.1,
    // then it stays.
    SelectItem("Rings", "Gold", "Page");
    const int before = Ring();
    const double width = frame->Pages().m_view.pictureWidth;
    Key("Shift+Z");
    EXPECT_NEAR(Zoom(), 1.1, 1e-9);
    Key("Shift+Z");
    EXPECT_NEAR(Zoom(), 1.1, 1e-9);
    EXPECT_EQ(Ring(), before);
    EXPECT_DOUBLE_EQ(frame->Pages().m_view.pictureWidth, width + 400);
    // The menu entries carry the same commands.
    ClickMenu(yolcmd::ID_ZOOM_OUT);
    EXPECT_NEAR(Zoom(), 0.9, 1e-9);
    ClickMenu(yolcmd::ID_ZOOM_IN);
    EXPECT_NEAR(Zoom(), 1.1, 1e-9);
    EXPECT_EQ(Ring(), before);

    // Three steps out from the page's link, from the start: about 0.5, about
    // 0.3 (just below it), then no further change.
    Restart(folder);
    SelectItem("Rings", "Gold", "Ring");
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
    const double out[] = {0.5, 0.3, 0.3};
    for (double expected : out) {
        const int previous = Ring();
        ClickPaneLink("ZoomOut");
        EXPECT_NEAR(Zoom(), expected, 1e-9);
        EXPECT_EQ(Ring(), previous + 1);
        ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
        EXPECT_TRUE(shownSize());
    }
    EXPECT_LT(Zoom(), 0.3);
    Key("Shift+X");
    EXPECT_LT(Zoom(), 0.3);
    ClickPaneLink("ZoomIn");
    EXPECT_NEAR(Zoom(), 0.5, 1e-9);
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
    EXPECT_TRUE(shownSize());
}

TEST_F(ViewerItemsTest, NextAndPreviousImageOverTreePositions)
{
    FakePrograms fakes;
    fakes.Add("xdg-open");
    Start(SteppingShop().Publish("steps"));
    wxAuiToolBar* bar = frame->ToolBar(yolcmd::ViewItems);

    // The first step after start leaves its hint in the title band.
    realinput::ClickTool(bar, CmdId(yolcmd::ID_NEXT_IMAGE));
    guitest::Yield(10);
    EXPECT_EQ(SelectedText(), "G1");
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
    EXPECT_TRUE(Page(frame->Pages().m_ring.CurrentPageFileName()).Contains(viewer::kNextImageHint));

    struct Case
    {
        const char* from;
        int command;
        const char* selected;  // the node selected after the step
        const char* band;      // the new item page's title band; "" = no page
    };
    const int next = yolcmd::ID_NEXT_IMAGE, previous = yolcmd::ID_PREVIOUS_IMAGE;
    for (const Case& c : {
             // Each page names its own folders, not those of the item before.
             Case{"G1", next, "G2", "Rings - Gold"},
             Case{"G2", next, "S1", "Rings - Silver"},
             Case{"S1", previous, "Silver", ""},
             Case{"G2", previous, "G1", "Rings - Gold"},
             Case{"G1", previous, "Gold", ""},
             Case{"Silver", next, "S1", "Rings - Silver"},
             Case{"Rings", next, "G1", "Rings - Gold"},
             // A category before is selected, not opened as a file.
             Case{"Pins", previous, "Rings", ""},
             Case{"Rings", previous, "Rings", ""},
             Case{"B1", previous, "Brass", ""},
             Case{"Gold", next, "G1", "Rings - Gold"},
         }) {
        SCOPED_TRACE(c.from);
        frame->Tree()->SelectItem(viewertest::FindNode(frame->Tree(), c.from));
        guitest::Yield(10);
        const int before = Ring();
        Command(c.command);
        guitest::Yield(10);
        EXPECT_EQ(SelectedText(), c.selected);
        if (*c.band) {
            // Opened once: one page more.
            EXPECT_EQ(Ring(), (before + 1) % 11);
            EXPECT_TRUE(Page(frame->Pages().m_ring.CurrentPageFileName()).Contains(wxString(">") + c.band + "<"));
        } else {
            EXPECT_EQ(Ring(), before);
        }
    }

    // A step to a text item opens it once; the last item of a category has
    // no next: nothing is selected, and the next step starts at the top.
    frame->Tree()->SelectItem(viewertest::FindNode(frame->Tree(), "S1"));
    guitest::Yield(10);
    Command(next);
    EXPECT_EQ(SelectedText(), "Notes");
    EXPECT_FALSE(fakes.Recorded("xdg-open").empty());
    Command(next);
    EXPECT_EQ(SelectedText(), "Notes");
    EXPECT_FALSE(frame->Tree()->CurrentItem().IsOk());
    Command(next);
    EXPECT_EQ(SelectedText(), "G1");

    // The first PDF of the run goes to the browser once; a second opening
    // on the same step would have asked for the PDF viewer.
    wxRemoveFile(fakes.Folder() + "/xdg-open.args");
    frame->Tree()->SelectItem(viewertest::FindNode(frame->Tree(), "B1"));
    guitest::Yield(10);
    Command(next);
    EXPECT_EQ(SelectedText(), "Price");
    EXPECT_EQ(fakes.Recorded("xdg-open"), "1\n" + std::string((frame->State().catalogFolder + "Data/price.pdf").utf8_str()) + "\n");
}

TEST_F(ViewerItemsTest, IntroductionPictureAtStartAndFromItsButton)
{
    Shop shop = SteppingShop();
    shop.options.titleScreen = "Using default";
    const wxString folder = shop.Publish("intro");
    viewertest::PlaceItemFile(folder + "Data/Company.jpg");
    Start(folder);
    // At start: the list page, the ring untouched.
    ASSERT_TRUE(WaitFor([&] { return Showing("htmViewx.html"); })) << Url();
    EXPECT_EQ(Ring(), 0);
    const wxString page = viewer::PicturePageText(folder + "Data/Company.jpg", 100, 80);
    EXPECT_EQ(Page("htmViewx.html"), page);
    for (const char* copy : viewer::kPicturePageCopies)
        EXPECT_EQ(Page(copy), page) << copy;
    EXPECT_TRUE(frame->Pages().m_introPageShown);
    EXPECT_FALSE(frame->Pages().m_startupDone);

    // Later from the button: the next ring file.
    SelectItem("Rings", "Gold", "G1");
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
    realinput::ClickTool(frame->ToolBar(yolcmd::Main), CmdId(yolcmd::ID_INTRODUCTION_PAGE));
    guitest::Yield(10);
    EXPECT_EQ(Ring(), 2);
    EXPECT_EQ(Page("htmView2.html"), page);
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView2.html"); })) << Url();
    // The item page is no longer shown: selecting the item shows it again.
    frame->Tree()->SelectItem(viewertest::FindNode(frame->Tree(), "G2"));
    guitest::Yield(10);
    SelectItem("Rings", "Gold", "G1");
    EXPECT_EQ(Ring(), 4);
}

TEST_F(ViewerItemsTest, TitleScreensPageAndMovie)
{
    struct Case
    {
        const char* titleScreen;  // as the creator's profile names it
        const char* placed;       // the file in the published folder
        const char* copyText;     // replaces the published name; "" = none
        const char* shown;        // "" = nothing is shown
    };
    int run = 0;
    for (const Case& c : {
             Case{"/seller/intro.htm", "Data/intro.htm", "", "Data/intro.htm"},
             // A movie lies in the catalog's root.
             Case{"/seller/show.mov", "show.mov", "", "show.mov"},
             // A name that climbs out is not looked for.
             Case{"/seller/intro.htm", "Data/intro.htm", "\\Data\\..\\..\\intro.htm", ""},
         }) {
        SCOPED_TRACE(c.titleScreen);
        Shop shop = SteppingShop();
        shop.options.titleScreen = c.titleScreen;
        const wxString folder = shop.Publish(wxString::Format("title%d", ++run));
        testenv::WriteFile(folder + c.placed, "<html><head><title>Welcome</title></head><body>hi</body></html>");
        if (*c.copyText)
            EditCopy(folder, "\\Data\\intro.htm", c.copyText);
        if (frame)
            Restart(folder);
        else
            Start(folder);
        EXPECT_EQ(frame->Pages().m_hasTitleScreen, *c.shown != 0);
        EXPECT_EQ(frame->Pages().m_titleScreenPath, *c.shown ? folder + c.shown : wxString());
        EXPECT_EQ(Ring(), 0);
        if (wxString(c.shown).EndsWith(".htm")) {
            ASSERT_TRUE(WaitFor([&] { return Showing("intro.htm"); })) << Url();
            // Again from the button, after an item page.
            SelectItem("Rings", "Gold", "G1");
            ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
            Command(yolcmd::ID_INTRODUCTION_PAGE);
            ASSERT_TRUE(WaitFor([&] { return Showing("intro.htm"); })) << Url();
        }
    }
}

TEST_F(ViewerItemsTest, PlayVideoWithAndWithoutTheVideoFile)
{
    FakePrograms fakes;
    fakes.Add("xdg-open");
    struct Case
    {
        const char* video;  // the creator's video file; "" = none
        const char* media1; // "Data/Media1" as published; nullptr = none
        const char* outcome;
    };
    const char* const script = "#!/bin/sh\necho played\n";
    int run = 0;
    for (const Case& c : {
             Case{"/seller/tour.mov", "x", "pane"},
             Case{"/seller/tour.avi", "x", "player"},
             // A script in its place is never handed to the desktop.
             Case{"/seller/tour.avi", script, "refused"},
             Case{"/seller/tour.mov", nullptr, "message"},
             Case{"", nullptr, "message"},
         }) {
        SCOPED_TRACE(c.video);
        Shop shop = SteppingShop();
        shop.options.videoFile = c.video;
        const wxString folder = shop.Publish(wxString::Format("video%d", ++run));
        if (c.media1)
            testenv::WriteFile(folder + "Data/Media1", c.media1);
        testenv::WriteFile(folder + "Data/tour.mov", "x");
        if (frame)
            Restart(folder);
        else
            Start(folder);
        const wxString outcome = c.outcome;
        if (outcome == "message") {
            ExpectMessage([&] { Command(yolcmd::ID_PLAY_VIDEO); },
                          "Multimedia introduction not present\nfor this catalog.");
        } else if (outcome == "pane") {
            Command(yolcmd::ID_PLAY_VIDEO);
            const wxString movie = folder + "Data/tour.mov";
            EXPECT_TRUE(WaitFor([&] { return Pane()->m_lastAddress.EndsWith(movie) || Url().EndsWith(movie); }))
                << Pane()->m_lastAddress;
        } else if (outcome == "refused") {
            ExpectMessage([&] { Command(yolcmd::ID_PLAY_VIDEO); },
                          "Sorry, Windows Media Player is not installed on this system. Please download the "
                          "lastest version from the net and try again.");
            EXPECT_FALSE(fakes.Ran("xdg-open"));
        } else {
            realinput::ClickTool(frame->ToolBar(yolcmd::Main), CmdId(yolcmd::ID_PLAY_VIDEO));
            EXPECT_EQ(fakes.Recorded("xdg-open"), "1\n" + std::string((folder + "Data/Media1").utf8_str()) + "\n");
            wxRemoveFile(fakes.Folder() + "/xdg-open.args");
        }
    }
}

TEST_F(ViewerItemsTest, CompanyPagesWithAndWithoutBackgrounds)
{
    Shop shop = SteppingShop();
    shop.aboutText = "We sell rings.\nSince 1990.\n";
    shop.returnText = "Thirty days.\n";
    const wxString plain = shop.Publish("plain");
    // The seller's pictures, which publishing names in the Data folder; by
    // hand, one is made to climb out of the catalog.
    shop.moreRecords = {"GENCOINFO\tRE\tAbTxtUSBG\t/seller/pics/about.jpg",
                        "GENCOINFO\tRE\tRetTxtBG\t/seller/pics/returns.jpg"};
    const wxString dressed = shop.Publish("dressed");
    viewertest::PlaceItemFile(dressed + "Data/about.jpg");
    EditCopy(dressed, "Data\\returns.jpg", "..\\..\\returns.jpg");

    Start(plain);
    ExpectMessage([&] { ClickMenu(yolcmd::ID_ABOUT_US); }, "The Ann's Rings E-Catalog.\n");
    EXPECT_FALSE(wxFileName::FileExists(temp + "/htmViewx.html"));
    // Without its background the return policy does nothing at all.
    ClickMenu(yolcmd::ID_RETURN_POLICY);
    EXPECT_FALSE(wxFileName::FileExists(temp + "/htmViewx.html"));

    Restart(dressed);
    ClickMenu(yolcmd::ID_ABOUT_US);
    EXPECT_EQ(Page("htmViewx.html").ToStdString(),
              pages::CompanyPageText(dressed + "Data/about.jpg", "About", "We sell rings.\nSince 1990.\n").ToStdString());
    EXPECT_TRUE(Page("htmViewx.html").Contains("background=\"file://" + dressed + "Data/about.jpg\""));
    ASSERT_TRUE(WaitFor([&] { return Showing("htmViewx.html"); })) << Url();
    EXPECT_EQ(Ring(), 0);
    ClickMenu(yolcmd::ID_RETURN_POLICY);
    EXPECT_EQ(Page("htmViewx.html").ToStdString(), pages::CompanyPageText("", "Returns", "Thirty days.\n").ToStdString());
    EXPECT_FALSE(Page("htmViewx.html").Contains("returns.jpg"));
}

TEST_F(ViewerItemsTest, PictureLinksOfFramedPagesOpenTheirItem)
{
    Shop shop = SteppingShop();
    shop.items[1].records = {{"ItemPrice", "5"}};
    shop.pageList = {"00001:  S4|Style 1", "00001:     Rings\tGold\tData\\g1.jpg\t\t\t"};
    Start(shop.Publish("framed"));
    ASSERT_TRUE(frame->FramesetMode());
    const wxString folder = frame->State().catalogFolder;
    const int before = Ring();
    HTImage* pane = Pane();
    wxWebViewEvent event(wxEVT_WEBVIEW_NAVIGATING, pane->GetWebView()->GetId(), "file://" + folder + "Data/g2.jpg", "");
    event.SetEventObject(pane->GetWebView());
    pane->GetWebView()->HandleWindowEvent(event);
    EXPECT_FALSE(event.IsAllowed());
    guitest::Yield(10);
    // The item page of the picture, once, and its node selected.
    EXPECT_EQ(Ring(), before + 1);
    EXPECT_EQ(frame->Pages().m_itemFile, folder + "Data/g2.jpg");
    EXPECT_EQ(SelectedText(), "G2");
    EXPECT_EQ(frame->Pages().m_pageItemKey, "RingsGold" + folder + "Data\\g2.jpg");
    ASSERT_TRUE(WaitFor([&] { return ShowingRing(); })) << Url();
}
