/*
 * Drives the viewer's window through a small sample catalog and checks the HTML pages it writes,
 * the page on show and what clicked links do. RingShop describes the catalog, Publish and Start
 * bring it into the viewer, and then Select or ShowRingPage takes the next numbered htmView file.
 * Results are read from the page files in temp, from the browser's address and from the pane's
 * counters of caught links and vetoed navigations. Pages load asynchronously, so a test waits for
 * one before it acts on it. The ring position carries over within a test, so the order of
 * selections decides the expected file names.
 */
#include "viewer/ui/ViewerFrame.h"

#include "catalog/Catalog.h"
#include "catalog/ui/Alert1Dia1.h"
#include "pages/ui/HTImage.h"
#include "platform/TempFolder.h"
#include "platform/ui/CommandBinding.h"
#include "tests/support/CommandProbe.h"
#include "tests/support/GuiTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/TestEnv.h"
#include "tests/viewer/ui/ViewerUiFixture.h"
#include "viewer/PageFiles.h"
#include "viewer/ui/ViewerCommandTable.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/splitter.h>
#include <wx/webview.h>

#include <functional>

namespace {

using guitest::WaitFor;

using viewertest::FindNode;
using viewertest::Shop;

// Adds one helper to the shared viewer fixture. Pages it writes take ring positions just as item
// pages do, so a test that mixes both has to read the ring after the call rather than assume a
// file name.
class ViewerPagesTest : public viewertest::ViewerUiTest
{
protected:
    // Writes a page into the next ring file and has the pane show it.
    void ShowRingPage(const wxString& body, const wxString& title = "ltest")
    {
        CViewerPages& pages = frame->Pages();
        // Asking for the next name also moves the ring on, so ShowCurrentPage below shows this
        // same file. The name starts with a slash: it can be appended to temp as it is, while
        // Showing takes it without the slash, hence Mid(1).
        const wxString name = pages.m_ring.NextPageFileName();
        // The file must be complete before the pane is told to show it.
        testenv::WriteFile(temp + name,
                           ("<html><head><title>" + title + "</title></head><body>" + body + "</body></html>")
                               .ToStdString());
        pages.ShowCurrentPage();
        // A fatal assertion in a helper returns from the helper alone; the calling test carries
        // on, and its own waits then fail as well.
        ASSERT_TRUE(WaitFor([&] { return Showing(name.Mid(1)); })) << Url();
    }
};

// The body tag expected for an item without colours of its own. The trailing space counts, because
// the text is joined to what follows and compared literally.
const wxString kBody = "<body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";

Shop RingShop()
{
    Shop shop;
    // Plain has no fields, so its page must leave out heading, price and cart link. Full fills the
    // fields that the tests look for in the page, and Brochure is a document instead of a picture.
    shop.items = {
        {"Rings", "Gold", "plain.jpg", "Plain", {}},
        {"Rings", "Gold", "full.jpg", "Full",
         {{"ItemHeading", "Gold ring"}, {"ItemPrice", "9.99"}, {"ItemNumber", "R-7"}, {"ItemDesc", "Solid gold"},
          {"b1", "round"}}},
        {"Rings", "Silver", "brochure.pdf", "Brochure", {{"ItemPrice", "1"}}},
    };
    // One item per layout, numbered 1 to 6, so that "Styled 3" has the field value "Style 3" and
    // the picture s3.jpg.
    for (int style = 1; style <= 6; ++style)
        shop.items.push_back({"Styles", "All", wxString::Format("s%d.jpg", style), wxString::Format("Styled %d", style),
                              {{"Style", wxString::Format("Style %d", style)}, {"ItemHeading", "Head"}}});
    // Carries an FX field, unlike the other items. Tests that select Red expect its page to have
    // bgcolor #ff0000 in place of the white in kBody.
    shop.items.push_back({"Colours", "Own", "red.jpg", "Red",
                          {{"FX", "HC|5|norm|0\tSC|4|norm|0\tST|2|norm|0\tBT|2|norm|0\tPT|2|norm|0\tRF|1|norm|0\t"
                                  "CM|1|norm|0\tBO|1|norm|0\tBP|2|norm|0\tBG|2| |255\n"}}});
    // Runs after the last push_back so that no item is left out. The description is visible on the
    // page: Plain's must contain "Bottom text of Plain".
    for (viewertest::ShopItem& item : shop.items) {
        item.keywords = "keywords";
        item.description = "Bottom text of " + item.label;
    }
    return shop;
}

}  // namespace

TEST_F(ViewerPagesTest, StartUpFilesAndTheStartPage)
{
    Start(RingShop().Publish("shop"));
    // The pages go into a folder of the viewer's own, not straight into the platform's temporary
    // folder.
    EXPECT_NE(temp, platform::TempFolder());
    EXPECT_EQ(Page("myNav.html"), "<html></html>");
    const wxString frameset = Page("HTMLFRAME.html");
    EXPECT_EQ(frameset, viewer::FramesetPageText(temp));
    EXPECT_FALSE(frameset.Contains("file://"));
    EXPECT_TRUE(frameset.Contains("src=\"" + temp + "/myNav.html\""));
    // This frame names a fixed file. Item pages are copied to htmViewx.html as well as to their
    // ring file, so the frameset text need not change when the item does.
    EXPECT_TRUE(frameset.Contains("src=\"" + temp + "/htmViewx.html\""));
    // Run from a folder, without formatted pages or an introduction: the print page.
    EXPECT_TRUE(WaitFor([&] { return Url() == "file://" + temp + "/htmView.html"; })) << Url();
    EXPECT_TRUE(frame->IsItemListShown());
}

TEST_F(ViewerPagesTest, FormattedPagesStartOnTheFramesetAndToggleTheTree)
{
    Shop shop = RingShop();
    // A page list is what makes this catalog one with formatted pages; RingShop alone has none and
    // starts without the frameset.
    shop.pageList = {"00001:  S4|Style 1", "00001:     Rings\tGold\tData\\plain.jpg\t\t\t"};
    const wxString folder = shop.Publish("framed");
    Start(folder);
    EXPECT_TRUE(frame->FramesetMode());
    EXPECT_TRUE(frame->Pages().m_framesetMode);
    EXPECT_FALSE(frame->IsItemListShown());
    ASSERT_TRUE(WaitFor([&] { return Showing("HTMLFRAME.html"); })) << Url();
    // Its frames are the program's own pages: nothing is caught or vetoed.
    guitest::Yield(200);
    // Nothing can be waited for when the expected result is that nothing happens, so the pause
    // above gives a stray navigation time to be counted first.
    EXPECT_EQ(Pane()->m_caughtLinks, 0);
    EXPECT_EQ(Pane()->m_vetoedNavigations, 0);
    // A second catalog with formatted pages toggles the tree back.
    ASSERT_TRUE(frame->ReadCatalog(folder + viewer::kCopyFileName));
    // The same catalog read again flips the list from hidden to shown, but frameset mode stays
    // true: the mode follows the catalog, while the tree is toggled.
    EXPECT_TRUE(frame->IsItemListShown());
    EXPECT_TRUE(frame->FramesetMode());
}

TEST_F(ViewerPagesTest, PictureItemsWriteConsecutiveRingFiles)
{
    const wxString shop = RingShop().Publish("shop");
    // Deleted before the viewer starts, so that selecting Brochure further down leads to the
    // missing-file message.
    wxRemoveFile(shop + "Data/brochure.pdf");
    Start(shop);
    const wxString data = "file://" + frame->State().catalogFolder + "Data/";
    const wxString folder = frame->State().catalogFolder;

    Select("Plain");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView1.html"); })) << Url();
    const wxString plain = Page("htmView1.html");
    EXPECT_TRUE(plain.StartsWith("<html> <head> <title>ltest</title> <text=\"#000000\" bgcolor=\"#666666\"> </head> "
                                 "<table WIDTH=\"100%\" BGCOLOR=\"#3366FF\" ><tr><td><font color=\"#FFFFFF\">"
                                 "<font size=-1>Rings - Gold</font></font></td></tr> </table><br>" +
                                 kBody + "<a href=\"ZoomIn\"><img SRC=\"" + data + "ZoomIn.bmp\""))
        << plain;
    // The picture is itself a cart link: @@@1 followed by the picture's path. The pane recognises
    // such a link by its start, as the link test below shows with @@@1/x/Data/a.jpg.
    EXPECT_TRUE(plain.Contains("<a href=\"@@@1" + folder + "Data/plain.jpg\"><img SRC=\"" + folder +
                               "Data/plain.jpg\" BORDER=0 height=56 WIDTH=70> </a>"))
        << plain;
    EXPECT_TRUE(plain.Contains("<td><font color=\"#000000\">Bottom text of Plain</font></td><td></font></td></tr></table>"));
    // Plain has neither a heading nor an item number, so the heading table and the cart link must
    // be absent, not merely empty.
    EXPECT_FALSE(plain.Contains("<table COLS=1"));
    EXPECT_FALSE(plain.Contains("addcart"));
    EXPECT_EQ(Page("htmViewx.html"), plain);
    EXPECT_EQ(frame->Pages().m_itemPathBuffer, folder + "Data/plain.jpg");
    // The key joins category, subcategory and path without separators, and keeps the backslash of
    // the stored path. The path buffer above holds the same file with a forward slash, so the two
    // cannot be compared directly.
    EXPECT_EQ(frame->Pages().m_pageItemKey, "RingsGold" + folder + "Data\\plain.jpg");

    Select("Full");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView2.html"); })) << Url();
    const wxString full = Page("htmView2.html");
    // The heading table is 70 wide, the same width as the picture in the page.
    EXPECT_TRUE(full.Contains("<table COLS=1 BGCOLOR=\"#FFFFFF\" WIDTH=70 ><tr><td><font color=\"#0000FF\">"
                              "<font size=-1>Gold ring</font></font></td></tr> </table>"));
    // The b1 field follows the description as a list entry inside the same font element.
    EXPECT_TRUE(full.Contains("<font color=#000000>Solid gold<br><FONT FACE=\"Arial\" SIZE=1><LI>round</LI></FONT>"))
        << full;
    EXPECT_TRUE(full.Contains("<td VALIGN=bottom><font color=\"#FF0000\"><B>9.99</B></font></td></tr></table>"));
    EXPECT_TRUE(full.Contains("<a href=\"addcart\"><img SRC=\"" + data + "addcart1.jpg\" height=17 width=67></td>"
                              "<td VALIGN=bottom><font color=\"#FF0000\">R-7</font></td></tr></table>"))
        << full;
    EXPECT_EQ(Page("htmViewx.html"), full);

    // A document item writes no item page (here its file is missing).
    guitest::WithDialogs([&] { Select("Brochure"); }, guitest::Answer<CAlertDialog>([](CAlertDialog& d) {
                             EXPECT_EQ(d.m_message,
                                       "Sorry, this file is missing or may have been renamed by another user.");
                             return wxID_OK;
                         }));
    guitest::Yield(50);
    // Still 2 after Full, so the document used up no ring file. The numbering in the style loop
    // depends on this.
    EXPECT_EQ(frame->Pages().m_ring.Index(), 2);

    // One table cell from each layout, in style order: style 1 is found at index 0. A page built
    // with the wrong layout would lack its mark.
    const char* const styleMarks[] = {"<TD WIDTH=\"60%\" VALIGN=\"TOP\">",
                                      "<TD WIDTH=\"50%\" VALIGN=\"TOP\" HEIGHT=350>",
                                      "<TD WIDTH=\"38%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=26>",
                                      "<TD WIDTH=\"35%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=20>",
                                      "<TD VALIGN=\"TOP\" COLSPAN=3 HEIGHT=26>",
                                      "<TD WIDTH=\"47%\" VALIGN=\"TOP\" HEIGHT=288>"};
    for (int style = 1; style <= 6; ++style) {
        Select(wxString::Format("Styled %d", style));
        // Plain and Full took files 1 and 2, so style 1 lands in htmView3.html and style 6 in
        // htmView8.html.
        const wxString name = wxString::Format("htmView%d.html", style + 2);
        ASSERT_TRUE(WaitFor([&] { return Showing(name); })) << Url();
        const wxString page = Page(name);
        EXPECT_TRUE(page.Contains(styleMarks[style - 1])) << style;
        EXPECT_TRUE(page.Contains("<FONT FACE=\"Arial\" Size=5 color=\"000000\">Head</FONT>")) << page;
        EXPECT_TRUE(page.Contains("HEIGHT=56 WIDTH=70")) << style;
        EXPECT_FALSE(page.Contains("<table BORDER=1 CELLSPACING=0 COLS=2>")) << style;
        EXPECT_EQ(Page("htmViewx.html"), page);
    }

    // The item's own background colour.
    Select("Red");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView9.html"); })) << Url();
    EXPECT_TRUE(Page("htmView9.html").Contains("<body text=\"#000000\" bgcolor=\"#ff0000\""));

    // The ring wraps: the eleventh page goes to page file 10, the next to 0.
    Select("Plain");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView10.html"); })) << Url();
    Select("Full");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView0.html"); })) << Url();
    // The copy must follow the ring through the wrap as well, where file 0 is written for the
    // first time.
    EXPECT_EQ(Page("htmView0.html"), Page("htmViewx.html"));
    // The title band shows the item title once per selection.
    EXPECT_TRUE(frame->Pages().m_itemTitle.empty());
}

TEST_F(ViewerPagesTest, DefaultBackgroundAndACatalogWithoutCart)
{
    Shop shop = RingShop();
    // Turning the cart off removes the cart link but not the price; both are checked on Full's
    // page below.
    shop.cart = false;
    // Just the file name of this path survives: the page refers to Data/back%231.jpg in the
    // catalog folder. The # has to be written as %23, since in an address it would start a
    // fragment and cut the name short.
    shop.moreRecords = {"GENREC\tRE\tDefaultBG\t/pics/back#1.jpg"};
    Start(shop.Publish("nocart"));
    EXPECT_FALSE(frame->State().cartEnabled);
    Select("Full");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView1.html"); })) << Url();
    const wxString page = Page("htmView1.html");
    // Published beside the catalog; its stored path reaches the page as a native one.
    EXPECT_TRUE(page.Contains("<body text=\"#000000\" background=\"" + frame->State().catalogFolder +
                              "Data/back%231.jpg\" link="))
        << page;
    EXPECT_TRUE(page.Contains("<B>9.99</B>"));
    EXPECT_FALSE(page.Contains("addcart"));
    // The item's own colour cancels the default picture.
    Select("Red");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView2.html"); })) << Url();
    EXPECT_TRUE(Page("htmView2.html").Contains("<body text=\"#000000\" bgcolor=\"#ff0000\""));
}

TEST_F(ViewerPagesTest, GoBackStepsTheRingBack)
{
    Start(RingShop().Publish("shop"));
    Select("Plain");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView1.html"); })) << Url();
    Select("Full");
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView2.html"); })) << Url();
    // The Standard bar's button, as a click on it.
    frame->ShowStandardBar();
    guitest::Yield(20);
    wxAuiToolBar* bar = frame->ToolBar(yolcmd::Standard);
    // Tool states are normally refreshed in idle time. Doing it here makes sure the button
    // reflects the two pages already shown before the click lands on it.
    bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    realinput::ClickTool(bar, CmdId(yolcmd::ID_GO_BACK));
    ASSERT_TRUE(WaitFor([&] { return Showing("htmView1.html"); })) << Url();
    // Page file 0 was never written; going back still names it, and stays at 0.
    Command(yolcmd::ID_GO_BACK);
    // The click went from 2 to 1 and this command from 1 to 0. The next one must stay at 0: going
    // forward wraps from 10 to 0, but going back does not wrap to 10.
    EXPECT_EQ(frame->Pages().m_ring.Index(), 0);
    Command(yolcmd::ID_GO_BACK);
    EXPECT_EQ(frame->Pages().m_ring.Index(), 0);
}

TEST_F(ViewerPagesTest, EachLinkReachesItsCommand)
{
    Start(RingShop().Publish("shop"));
    struct Case
    {
        const char* href;
        int command;  // 0: the link has no command of the frame
        PaneLink link;
    };
    // Two spellings lead to the same cart link: addcart and @@@1 both give AddOne, addcart2 and
    // @@@2 both give AddTwo. The @@@ form may have a path after it or nothing.
    const Case cases[] = {
        {"ZoomIn", yolcmd::ID_ZOOM_IN, PaneLink::ZoomIn},
        {"ZoomOut", yolcmd::ID_ZOOM_OUT, PaneLink::ZoomOut},
        {"PageIndex", yolcmd::ID_SHOW_PAGE_AT_INDEX, PaneLink::PageIndex},
        {"FirstPage", yolcmd::ID_FIRST_PAGE, PaneLink::FirstPage},
        {"NextPage", yolcmd::ID_NEXT_PAGE, PaneLink::NextPage},
        {"PrevPage", yolcmd::ID_PREVIOUS_PAGE, PaneLink::PrevPage},
        {"LastPage", yolcmd::ID_LAST_PAGE, PaneLink::LastPage},
        {"addcart", 0, PaneLink::AddOne},
        {"addcart2", 0, PaneLink::AddTwo},
        {"@@@1/x/Data/a.jpg", 0, PaneLink::AddOne},
        {"@@@2", 0, PaneLink::AddTwo},
    };
    wxString body;
    // The ids are l0, l1 and so on, matching the index into cases, so that the loop below can
    // click each link by its position.
    for (size_t i = 0; i < std::size(cases); ++i)
        body << "<a id='l" << i << "' href='" << cases[i].href << "'>" << cases[i].href << "</a> ";
    ShowRingPage(body);
    // Read once, before any click. The links must not move the ring, so the same name is expected
    // after every case.
    const wxString current = frame->Pages().m_ring.CurrentPageFileName().Mid(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Created before the click and destroyed at the end of the pass, so that it counts hits
        // for this case alone. It stays empty for the cart links, which have no frame command.
        std::unique_ptr<CommandProbe> probe;
        if (c.command)
            probe = std::make_unique<CommandProbe>(frame, c.command);
        // The counter is never reset during the test, so each click is measured against the value
        // just before it.
        const int caught = Pane()->m_caughtLinks;
        ClickLinkById(wxString::Format("l%zu", i));
        ASSERT_TRUE(WaitFor([&] { return Pane()->m_caughtLinks == caught + 1; })) << c.href;
        EXPECT_EQ(Pane()->m_lastLink, c.link) << c.href;
        if (probe) {
            EXPECT_EQ(probe->Hits(), 1) << c.href;
        }
        // The page stays (zoom and cart show the current page again).
        ASSERT_TRUE(WaitFor([&] { return Showing(current); })) << c.href << " " << Url();
    }
    // A caught link is handled by the pane and counted apart from a navigation refused for its
    // target, so this stays 0 after all the clicks.
    EXPECT_EQ(Pane()->m_vetoedNavigations, 0);
}

TEST_F(ViewerPagesTest, ChangeArmsTheStepBack)
{
    Start(RingShop().Publish("shop"));
    ShowRingPage("<a id='change' href='Change'>change</a> <a id='next' href='next.html'>next</a>");
    const wxString first = frame->Pages().m_ring.CurrentPageFileName().Mid(1);
    // An ordinary page beside the ring files but not part of the ring, so leaving it is the
    // pending step back at work and not a ring command.
    testenv::WriteFile(temp + "/next.html", "<html><head><title>Next page</title></head><body>n</body></html>");
    ClickLinkById("change");
    ASSERT_TRUE(WaitFor([&] { return Pane()->m_caughtLinks == 1; }));
    EXPECT_EQ(Pane()->m_lastLink, PaneLink::Change);
    EXPECT_TRUE(Pane()->m_changePending);
    // The next ordinary page is left again at once.
    ClickLinkById("next");
    // Wait for the flag first. The page with the links is still on show right after the click, so
    // checking for it alone could succeed before next.html had loaded at all.
    ASSERT_TRUE(WaitFor([&] { return !Pane()->m_changePending; })) << Url();
    ASSERT_TRUE(WaitFor([&] { return Showing(first); })) << Url();
}

TEST_F(ViewerPagesTest, NamesInTheTemporaryFolderFireNothing)
{
    // A temporary folder whose name holds link names.
    const wxString odd = testenv::NewFolder("ChangeZoomIn@@@1NextPage");
    // Must be set before Start, because the viewer's temporary folder is created under it. Each
    // page address then contains Change, ZoomIn, @@@1 and NextPage, and would fire if links were
    // searched for in the whole address.
    wxSetEnv("TMPDIR", odd);
    Shop shop = RingShop();
    // Formatted pages bring in the frameset, so the addresses of its frames are put to the test as
    // well as that of the main page.
    shop.pageList = {"00001:  S4|Style 1"};
    Start(shop.Publish("framed"));
    // Without this the test could pass for the wrong reason, with pages in a folder whose name
    // holds no link names.
    ASSERT_TRUE(temp.StartsWith(odd)) << temp;
    ASSERT_TRUE(WaitFor([&] { return Showing("HTMLFRAME.html"); })) << Url();
    guitest::Yield(200);
    // Clicked: an ordinary page of the folder.
    ShowRingPage("<a id='next' href='plain.html'>next</a>");
    testenv::WriteFile(temp + "/plain.html", "<html><head><title>ltest</title></head><body>p</body></html>");
    ClickLinkById("next");
    ASSERT_TRUE(WaitFor([&] { return Showing("plain.html"); })) << Url();
    EXPECT_EQ(Pane()->m_caughtLinks, 0);
    EXPECT_FALSE(Pane()->m_changePending);
    EXPECT_EQ(Pane()->m_vetoedNavigations, 0);
}

TEST_F(ViewerPagesTest, PageScriptsDoNotRun)
{
    Start(RingShop().Publish("shop"));
    // Tries two ways of running code, a script element and an error handler on a picture that does
    // not exist. Either would change the title from "quiet", and the script would also change the
    // paragraph.
    ShowRingPage("<p id='p'>still</p><script>document.title = 'script ran';"
                 "document.getElementById('p').textContent = 'changed';</script>"
                 "<img src='missing.png' onerror=\"document.title = 'handler ran'\">",
                 "quiet");
    guitest::Yield(200);
    EXPECT_EQ(Pane()->GetWebView()->GetCurrentTitle(), "quiet");
    wxString text;
    // The program itself can still run a script in the page, and uses that here to read the
    // paragraph. Blocking page scripts must not take this away.
    ASSERT_TRUE(Pane()->GetWebView()->RunScript("document.getElementById('p').textContent", &text));
    EXPECT_EQ(text, "still");
}

TEST_F(ViewerPagesTest, PagesMayLoadOnlyTheProgramsFoldersAndTheWeb)
{
    Start(RingShop().Publish("shop"));
    // A folder that is neither the viewer's temporary folder nor the catalog's.
    const wxString outside = testenv::NewFolder("outside") + "/secret.html";
    testenv::WriteFile(outside, "<html><head><title>secret</title></head><body>s</body></html>");
    const wxString inCatalog = frame->State().catalogFolder + "about.html";
    testenv::WriteFile(inCatalog, "<html><head><title>about</title></head><body>a</body></html>");
    // Two links that must be refused, one to a file elsewhere and one to a data: address that
    // names no file, and one into the catalog folder that must open.
    ShowRingPage("<a id='out' href='file://" + outside + "'>out</a>"
                 "<a id='data' href='data:text/html,hello'>data</a>"
                 "<a id='cat' href='file://" + inCatalog + "'>catalog</a>");
    const wxString current = frame->Pages().m_ring.CurrentPageFileName().Mid(1);
    ClickLinkById("out");
    ASSERT_TRUE(WaitFor([&] { return Pane()->m_vetoedNavigations == 1; }));
    ClickLinkById("data");
    ASSERT_TRUE(WaitFor([&] { return Pane()->m_vetoedNavigations == 2; }));
    guitest::Yield(100);
    // The veto counter shows that the navigation was refused; this shows that the page also
    // stayed, after a pause in which a wrongly allowed load could have appeared.
    EXPECT_TRUE(Showing(current)) << Url();
    ClickLinkById("cat");
    ASSERT_TRUE(WaitFor([&] { return Showing("about.html"); })) << Url();
    // Opening the catalog page leaves the count at 2, which is also the base for the frame check
    // below.
    EXPECT_EQ(Pane()->m_vetoedNavigations, 2);

    // A frame a page holds is held to the same limit.
    ShowRingPage("<iframe src='file://" + outside + "'></iframe>");
    ASSERT_TRUE(WaitFor([&] { return Pane()->m_vetoedNavigations == 3; }));
}

TEST_F(ViewerPagesTest, PictureLinkInFramesetModeOpensTheItem)
{
    Shop shop = RingShop();
    shop.pageList = {"00001:  S4|Style 1"};
    Start(shop.Publish("framed"));
    ASSERT_TRUE(WaitFor([&] { return Showing("HTMLFRAME.html"); })) << Url();
    const wxString picture = frame->State().catalogFolder + "Data/full.jpg";
    ShowRingPage("<a id='pic' href='file://" + picture + "'>picture</a>");
    // Taken after ShowRingPage, which moves the ring itself; the click must then add exactly one
    // more page.
    const int index = frame->Pages().m_ring.Index();
    ClickLinkById("pic");
    // Vetoed, so the browser never shows the bare picture; its item page follows.
    ASSERT_TRUE(WaitFor([&] { return frame->Pages().m_ring.Index() == index + 1; }));
    EXPECT_EQ(frame->Pages().m_itemFile, picture);
    EXPECT_TRUE(Page("htmViewx.html").Contains("<img SRC=\"" + picture + "\""));
}

TEST_F(ViewerPagesTest, BarePictureIsLeftAndOpenedByItsAddress)
{
    Start(RingShop().Publish("shop"));
    const wxString picture = frame->State().catalogFolder + "Data/full.jpg";
    ShowRingPage("<a id='pic' href='file://" + picture + "'>picture</a>");
    const wxString page = frame->Pages().m_ring.CurrentPageFileName().Mid(1);
    const int index = frame->Pages().m_ring.Index();
    // Without the frameset the browser shows the picture; its title makes
    // the pane go back and open the picture, named by its address.
    ClickLinkById("pic");
    ASSERT_TRUE(WaitFor([&] { return frame->Pages().m_ring.Index() == index + 1; }));
    EXPECT_EQ(frame->Pages().m_itemFile, picture);
    // Both outcomes are accepted: the page the pane went back to, or the new item page at the
    // advanced ring position.
    ASSERT_TRUE(WaitFor([&] { return Showing(page) || Url().EndsWith(frame->Pages().m_ring.CurrentPageFileName()); }))
        << Url();
}

TEST_F(ViewerPagesTest, PagesWrittenWhileTheTreeFillsAreNotShownAndLongPathsStayWhole)
{
    Start(RingShop().Publish("shop"));
    // The start page has to be settled first, because the test later proves that nothing was shown
    // by finding this same address again.
    ASSERT_TRUE(WaitFor([&] { return Url() == "file://" + temp + "/htmView.html"; })) << Url();
    // Length comes from several parts, as file systems commonly limit one name to 255 characters.
    // The parts give 120 + 1 + 150 + 1 + 60 + 4 = 336 characters, even before the path of the
    // parent folder.
    const wxString folder = testenv::NewFolder(wxString('d', 120)) + "/" + wxString('e', 150) + "/";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString picture = folder + wxString('p', 60) + ".jpg";
    ASSERT_GT(picture.length(), 299u);
    CViewerPages& pages = frame->Pages();
    // Puts the pages into the state they have while the tree fills, so that the direct call below
    // writes its page without showing it.
    pages.m_captureFirstCategory = true;
    // Stands in the band at the top of the page in place of the category text, and is used up by
    // the write: it must be empty afterwards.
    pages.m_itemTitle = "Hint";
    pages.WriteItemPageFile(picture, picture, "desc", "kw");
    // Written and copied, but the pane keeps its page.
    EXPECT_TRUE(Page("htmView1.html").Contains("<font size=-1>Hint</font>"));
    EXPECT_EQ(Page("htmViewx.html"), Page("htmView1.html"));
    guitest::Yield(100);
    EXPECT_EQ(Url(), "file://" + temp + "/htmView.html");
    // The whole path must come back; a buffer cut at 299 characters or fewer would fail here.
    EXPECT_EQ(pages.m_itemPathBuffer, picture);
    EXPECT_EQ(pages.m_itemDescription, "desc");
    EXPECT_EQ(pages.m_itemKeywords, "kw");
    EXPECT_TRUE(pages.m_itemTitle.empty());
    pages.m_captureFirstCategory = false;
}
