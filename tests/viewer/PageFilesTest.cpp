/*
 * Checks how the viewer names, writes and picks its pages and what a click or a title in its pane
 * means. Names, texts and addresses are compared directly, while the writing tests work in real
 * folders and read the files back, because encoding, file type and permissions show only on disk.
 * A PageRing keeps its position between calls, so each ring test starts a new one and the order of
 * its calls matters. The pane tests feed addresses and titles to the classifiers with the viewer's
 * rules, and partly with the default rules to show where the two differ.
 */
#include "viewer/PageFiles.h"

#include "pages/PaneLinks.h"
#include "platform/TempFolder.h"
#include "tests/support/TestEnv.h"
#include "viewer/ItemPage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace viewer;

// The ring has eleven names, 0 to 10. Asking for the next page moves first and then returns the
// name, so a new ring hands out page 1 first, page 0 on the eleventh call and page 1 again on the
// twelfth.
TEST(PageRing, TwelvePagesWrapFromTenToZero)
{
    PageRing ring;
    EXPECT_EQ(ring.CurrentPageFileName(), "/htmView0.html");
    std::vector<wxString> names;
    for (int i = 0; i < 12; ++i)
        names.push_back(ring.NextPageFileName());
    const std::vector<wxString> expected{"/htmView1.html", "/htmView2.html", "/htmView3.html", "/htmView4.html",
                                         "/htmView5.html", "/htmView6.html", "/htmView7.html", "/htmView8.html",
                                         "/htmView9.html", "/htmView10.html", "/htmView0.html", "/htmView1.html"};
    EXPECT_EQ(names, expected);
    // Asking for the current name does not move the ring, so it agrees with the last name handed
    // out and with Index().
    EXPECT_EQ(ring.CurrentPageFileName(), "/htmView1.html");
    EXPECT_EQ(ring.Index(), 1);
}

TEST(PageRing, GoingBackStopsAtZeroAndNeverWraps)
{
    PageRing ring;
    // Page 0 is the lower end: going back from there, on a new ring or after a few steps, returns
    // page 0 again and not page 10.
    EXPECT_EQ(ring.PreviousPageFileName(), "/htmView0.html");
    ring.NextPageFileName();
    ring.NextPageFileName();
    EXPECT_EQ(ring.PreviousPageFileName(), "/htmView1.html");
    EXPECT_EQ(ring.PreviousPageFileName(), "/htmView0.html");
    EXPECT_EQ(ring.PreviousPageFileName(), "/htmView0.html");
    // Forward again from where going back left it.
    EXPECT_EQ(ring.NextPageFileName(), "/htmView1.html");
}

TEST(FramesetFiles, ExactTexts)
{
    EXPECT_EQ(NavigationPageText(), "<html></html>");
    // The blank and the number sign go into the frame addresses unchanged. The folder has no
    // closing slash; the page names bring their own, as the names of the ring do.
    const wxString folder = "/tmp/a b#c/mox-preview-X";
    // The main frame points at the fixed name htmViewx.html and not at a name of the ring, so the
    // frameset text depends on nothing but the folder.
    EXPECT_EQ(FramesetPageText(folder),
              "<html><frameset rows=\"43,637*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\" cols=\"*\">"
              "<frame name=\"topFrame\" scrolling=\"NO\" noresize src=\"/tmp/a b#c/mox-preview-X/myNav.html\">"
              "<frame name=\"mainFrame\" src=\"/tmp/a b#c/mox-preview-X/htmViewx.html\">"
              "</frameset><noframes><body bgcolor=\"#FFFFFF\"></body></noframes></html>");
}

TEST(PageFileWriting, PrivateFolderPageIsLatin1WithReferences)
{
    const wxString folder = platform::PrivateTempFolder();
    // Makes sure the page goes into a folder of its own and not straight into the common temporary
    // folder.
    ASSERT_NE(folder, platform::TempFolder());
    const wxString path = folder + "/htmView3.html";
    wxString reason;
    ASSERT_TRUE(WritePageFile(path, wxString::FromUTF8("<p>caf\xC3\xA9 \xE2\x82\xAC</p>"), &reason)) << reason;
    // The accented letter exists in Latin-1 and becomes the single byte E9. The euro sign does
    // not, so it is written as a reference with its decimal code: hexadecimal 20AC is 8364.
    EXPECT_EQ(testenv::ReadFile(path), "<p>caf\xE9 &#8364;</p>");
    // Writing a page a second time replaces it. The new text has 12 bytes and the old one 19, so a
    // remainder would show.
    ASSERT_TRUE(WritePageFile(path, "<p>again</p>", &reason)) << reason;
    EXPECT_EQ(testenv::ReadFile(path), "<p>again</p>");
}

TEST(PageFileWriting, SharedFolderNeverWritesThroughAPlantedLink)
{
    // A folder others could write to: a link planted at a page's name.
    const wxString shared = testenv::NewFolder("shared");
    const wxString victim = testenv::NewFolder("victim") + "/precious.txt";
    testenv::WriteFile(victim, "keep me");
    const wxString page = shared + "/htmView1.html";
    // The link has to exist before the page is written, otherwise the checks below would pass
    // without showing anything.
    ASSERT_EQ(symlink(victim.fn_str(), page.fn_str()), 0);
    wxString reason;
    ASSERT_TRUE(WritePageFile(page, "<html></html>", &reason)) << reason;
    EXPECT_EQ(testenv::ReadFile(victim), "keep me");
    struct stat info {};
    // Looks at the name itself. A plain stat would follow a link that was still there and describe
    // the file behind it.
    ASSERT_EQ(lstat(page.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // Only the owner may read and write the page, whatever the file behind the link allowed.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(testenv::ReadFile(page), "<html></html>");

    // The copy over the list page takes the same care.
    const wxString list = shared + "/htmViewx.html";
    ASSERT_EQ(symlink(victim.fn_str(), list.fn_str()), 0);
    EXPECT_TRUE(CopyPageFile(page, list));
    EXPECT_EQ(testenv::ReadFile(victim), "keep me");
    EXPECT_EQ(testenv::ReadFile(list), "<html></html>");
    // An empty name on either side is refused with false.
    EXPECT_FALSE(CopyPageFile("", list));
    EXPECT_FALSE(CopyPageFile(page, ""));
}

TEST(PageFileWriting, UnwritableFolderGivesAReason)
{
    wxString reason;
    // A folder that does not exist is not created; the write fails and says why.
    EXPECT_FALSE(WritePageFile(testenv::NewFolder("w") + "/missing/htmView1.html", "x", &reason));
    EXPECT_FALSE(reason.empty());
}

TEST(StartPage, ChoiceByFolderModeAndTitleScreen)
{
    const wxString t = "/tmp/p";
    // A title screen comes first, with one exception: at the root, once the intro page was shown,
    // the address is empty. Without a title screen a folder gives the frameset in frameset mode,
    // otherwise htmViewx.html after the intro page and htmView.html before it.
    struct Case
    {
        const char* folder;
        bool intro, title, frameset;
        const char* expected;
    };
    const Case cases[] = {
        // From the root: never the frameset; nothing once the intro was shown.
        {"/", false, false, false, "file:///tmp/p/htmView.html"},
        {"/", false, false, true, "file:///tmp/p/htmView.html"},
        {"/", true, false, false, ""},
        {"/", true, true, true, ""},
        {"/", false, true, true, "file:///cat/Title.htm"},
        // From a folder.
        {"/home/ann/shop/", false, false, false, "file:///tmp/p/htmView.html"},
        {"/home/ann/shop/", true, false, false, "file:///tmp/p/htmViewx.html"},
        {"/home/ann/shop/", true, false, true, "file:///tmp/p/HTMLFRAME.html"},
        {"/home/ann/shop/", false, false, true, "file:///tmp/p/HTMLFRAME.html"},
        {"/home/ann/shop/", false, true, true, "file:///cat/Title.htm"},
        {"/home/ann/shop", true, true, false, "file:///cat/Title.htm"},
    };
    for (const Case& c : cases) {
        StartPageState state;
        state.currentFolder = c.folder;
        state.tempFolder = t;
        state.introPageShown = c.intro;
        state.hasTitleScreen = c.title;
        // Set for the rows without a title screen too, which shows that the flag decides and not
        // whether a path is there.
        state.titleScreenPath = "/cat/Title.htm";
        state.framesetMode = c.frameset;
        EXPECT_EQ(StartPageAddress(state), c.expected)
            << c.folder << " intro " << c.intro << " title " << c.title << " frameset " << c.frameset;
    }
}

TEST(ViewerPaneRules, LinkNamesInOrderAndPosition)
{
    struct Case
    {
        const char* address;
        PaneLink link;
    };
    // The address of addcart2 also contains addcart, so the longer name has to win or two pieces
    // would be added as one. Behind the three at signs the digit makes that choice, and what
    // follows it may be an item's path.
    const Case cases[] = {
        {"file:///t/ZoomIn", PaneLink::ZoomIn},
        {"file:///t/ZoomOut", PaneLink::ZoomOut},
        {"file:///t/Change", PaneLink::Change},
        {"file:///t/addcart2", PaneLink::AddTwo},
        {"file:///t/addcart", PaneLink::AddOne},
        {"file:///t/@@@1/cat/Data/a.jpg", PaneLink::AddOne},
        {"file:///t/@@@2", PaneLink::AddTwo},
        {"file:///t/PageIndex", PaneLink::PageIndex},
        {"file:///t/FirstPage", PaneLink::FirstPage},
        {"file:///t/NextPage", PaneLink::NextPage},
        {"file:///t/PrevPage", PaneLink::PrevPage},
        {"file:///t/LastPage", PaneLink::LastPage},
        // "Change" is tested before the cart: an item path that holds it.
        {"file:///t/@@@1/Change/a.jpg", PaneLink::Change},
        // Case-sensitive.
        {"file:///t/zoomin", PaneLink::None},
        {"file:///t/NEXTPAGE", PaneLink::None},
        // Positions: a name at 0 or 1 is no link; "@@@" counts from 1.
        {"ZoomIn", PaneLink::None},
        {"xZoomIn", PaneLink::None},
        {"xyZoomIn", PaneLink::ZoomIn},
        {"@@@1a.jpg", PaneLink::None},
        {"x@@@1a.jpg", PaneLink::AddOne},
        {"file:///t/page.html", PaneLink::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyPaneLink(c.address, ViewerPaneRules()), c.link) << c.address;
}

TEST(ViewerPaneRules, NamesCountOnlyBehindThePageFolder)
{
    const wxString folder = "file:///tmp/Changes/NextPage/";
    // The search starts behind the folder, whose own name contains both Change and NextPage. A
    // name that begins exactly at this position still counts, as addcart shows.
    const size_t from = folder.length();
    EXPECT_EQ(ClassifyPaneLink(folder + "htmView1.html", ViewerPaneRules(), from), PaneLink::None);
    EXPECT_EQ(ClassifyPaneLink(folder + "addcart", ViewerPaneRules(), from), PaneLink::AddOne);
    // Without the folder rule the folder's name would decide.
    EXPECT_EQ(ClassifyPaneLink(folder + "addcart", ViewerPaneRules()), PaneLink::Change);
}

TEST(ViewerPaneRules, TitlesOfTheViewer)
{
    const PaneRules& rules = ViewerPaneRules();
    // The viewer's own page names are ignored whichever way the flag is set, while the flag turns
    // an ordinary title from Ignore into LeaveChanged.
    for (const char* own : {"htmView.html", "HTMLFRAME.html", "ltest"}) {
        EXPECT_EQ(ClassifyPaneTitle(own, false, rules), PaneTitle::Ignore) << own;
        EXPECT_EQ(ClassifyPaneTitle(own, true, rules), PaneTitle::Ignore) << own;
    }
    // The file kind need not end the title; a description may follow it. Upper case is accepted as
    // well, unlike in the link names.
    EXPECT_EQ(ClassifyPaneTitle("ring.jpg (JPEG Image, 10 x 10 pixels)", false, rules), PaneTitle::OpenPicture);
    EXPECT_EQ(ClassifyPaneTitle("RING.BMP", false, rules), PaneTitle::OpenPicture);
    EXPECT_EQ(ClassifyPaneTitle("scan.tif", false, rules), PaneTitle::OpenPicture);
    // Kinds the viewer does not take as pictures, and a kind at position 0 or 1.
    EXPECT_EQ(ClassifyPaneTitle("ring.png", false, rules), PaneTitle::Ignore);
    EXPECT_EQ(ClassifyPaneTitle("a.jpg", false, rules), PaneTitle::Ignore);
    EXPECT_EQ(ClassifyPaneTitle("Some page", true, rules), PaneTitle::LeaveChanged);
    EXPECT_EQ(ClassifyPaneTitle("Some page", false, rules), PaneTitle::Ignore);
    // The creator's pane keeps its own: the frameset's title is a page there.
    EXPECT_EQ(ClassifyPaneTitle("HTMLFRAME.html", true), PaneTitle::LeaveChanged);
    // The default rules take a kind as a picture that the viewer's rules ignore.
    EXPECT_EQ(ClassifyPaneTitle("ring.png", false), PaneTitle::OpenPicture);
}
