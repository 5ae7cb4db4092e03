// Files behind the links of the preview pane, the catalog video and the
// section colours, reached as the user reaches them: the pane's title
// handler, the frame's commands, the dialogs' buttons.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/MainFrm.h"
#include "app/ui/ThumbNail.h"
#include "app/ui/VideoDia.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/SectionColor.h"
#include "platform/ui/CommandBinding.h"
#include "pages/ui/HTImage.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/FakePrograms.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/aui/auibar.h>
#include <wx/clrpicker.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <cstdio>

using guitest::Answer;
using guitest::Press;

namespace {

class PaneLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Put in place before the frame exists, so that no launch made by a test reaches a real
        // desktop application.
        m_fake.Add("xdg-open");
        frame = new CMainFrame(*g_pDocument);
        frame->Show();
        guitest::Yield(50);
        view = g_pMainView;
        // The blanks in the folder name reach every item path, so a path split into words on its
        // way to a program shows up as a wrong argument count.
        m_folder = testenv::NewFolder("items with blanks");
    }
    void TearDown() override
    {
        if (g_pMainFrame)
            g_pMainFrame->Destroy();
        guitest::Yield(20);
    }
    void SendCommand(int command)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(command));
        frame->ProcessWindowEvent(event);
    }
    bool CommandEnabled(int command)
    {
        wxMenuBar* bar = frame->GetMenuBar();
        // Runs the update handlers first; without this IsEnabled would report the state of the
        // last menu update.
        bar->UpdateMenus();
        return bar->IsEnabled(CmdId(command));
    }
    // An item of the catalog whose file exists.
    wxString AddItemFile(const wxString& name)
    {
        const wxString path = m_folder + "/" + name;
        // Pictures are real ones, as the item page measures them; the
        // loader goes by the content, not the name.
        const wxString lower = name.Lower();
        // Compared in lower case so that names such as d.GIF get real picture content too.
        if (lower.EndsWith(".jpg") || lower.EndsWith(".gif") || lower.EndsWith(".bmp"))
            EXPECT_TRUE(wxImage(8, 8).SaveFile(path, wxBITMAP_TYPE_PNG));
        else
            testenv::WriteFile(path, "content");
        EXPECT_TRUE(view->AddItem("Rings", "Gold", path, name, "", "").IsOk());
        return path;
    }
    // Returns what xdg-open was given since the last call and deletes the record, so a second call
    // in a row gives an empty string. Checks with Ran that follow an earlier launch depend on this
    // clearing.
    std::string Opened()
    {
        const std::string recorded = m_fake.Recorded("xdg-open");
        std::remove((m_fake.Folder() + "/xdg-open.args").fn_str());
        return recorded;
    }
    static std::string OneArgument(const wxString& path) { return "1\n" + std::string(path.utf8_str()) + "\n"; }
    wxString SelectedText() { return view->GetSelection().IsOk() ? view->GetItemText(view->GetSelection()) : ""; }

    FakePrograms m_fake;
    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
    wxString m_folder;
    // The item page written since the last ForgetShownPages: its picture.
    std::vector<wxString> ShownPages()
    {
        // Holds one entry at most, as the view keeps just the last picture; two pages written in a
        // row still count as one.
        if (view->m_lastItemPicture.empty())
            return {};
        return {view->m_lastItemPicture};
    }
    void ForgetShownPages() { view->m_lastItemPicture.clear(); }
};

}

TEST_F(PaneLinkTest, PictureLinkShowsItsItemPageAndSelectsTheItem)
{
    const wxString other = AddItemFile("other.jpg");
    const wxString ring = AddItemFile("ring.jpg");
    // Another item is selected first, so that finding the ring selected afterwards proves the link
    // moved the selection.
    view->SelectItem(view->FindItemHandle(other));
    ForgetShownPages();

    // The pane hands the picture it was sent to over to the view.
    ASSERT_TRUE(g_pPreviewPane);
    g_pPreviewPane->OnTitleChange(ring);
    EXPECT_EQ(ShownPages(), (std::vector<wxString>{ring}));
    EXPECT_EQ(view->m_currentItem, view->FindItemHandle(ring));
    EXPECT_EQ(view->GetSelection(), view->FindItemHandle(ring));
    EXPECT_EQ(view->m_linkPath, ring);
    EXPECT_FALSE(m_fake.Ran("xdg-open"));
}

TEST_F(PaneLinkTest, PictureAlreadyOnShowIsKeptUnlessItIsAnUpperCaseGif)
{
    const struct
    {
        // Each case names a file, says whether a catalog page is on show and whether the item page
        // must be written again. b.JPG beside d.GIF shows that upper case alone does not cause it.
        const char* name;
        bool catalogPage;
        bool shownAgain;
    } cases[] = {
        {"a.jpg", false, false},
        {"b.JPG", false, false},
        {"c.bmp", false, false},
        {"d.GIF", false, true},
        // While a catalog page is on show any picture link opens its page.
        {"e.jpg", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = AddItemFile(c.name);
        // Makes the picture count as already on show. The cases share one view, so both fields are
        // set anew for every case, and the last shown page is forgotten before the link is opened.
        view->m_shownPicture = path;
        view->m_displayKind = c.catalogPage ? "CATALOGPAGE" : "PICTURE";
        ForgetShownPages();
        view->OpenItemByType(path);
        EXPECT_EQ(ShownPages().size(), c.shownAgain ? 1u : 0u);
    }
}

TEST_F(PaneLinkTest, OtherFilesOpenWithTheDesktopsApplicationAsOneArgument)
{
    // If a shell ever took the file name below apart, one of its touch words would create this
    // file; its absence is checked at the end.
    const wxString canary = testenv::Root() + "/canary";
    // Blanks, quotes and shell signs stay part of the one argument.
    const wxString tricky = "notes \"quoted\" 'single' ;touch " + canary + " $(touch " + canary + ")";
    const wxString text = AddItemFile(tricky + ".txt");
    const wxString pdf = AddItemFile("price list.pdf");
    const wxString office = AddItemFile("letter.doc");
    ForgetShownPages();
    // The first PDF of a run goes to the web browser by its address.
    const struct
    {
        wxString path;
        // The full record expected from xdg-open, count line included. For the PDF it holds a file
        // address instead of the plain path, which holds only while no other PDF has been opened
        // before it.
        std::string opened;
    } cases[] = {
        {text, OneArgument(text)},
        {pdf, "1\n" + std::string(wxFileSystem::FileNameToURL(wxFileName(pdf)).utf8_str()) + "\n"},
        {office, OneArgument(office)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.ToStdString());
        wxTEST_DIALOG(view->OpenItemByType(c.path), ExpectNoDialog());
        // Reading the record also empties it, so each case sees its own launch only and the
        // refused spreadsheet below can be checked against an empty string.
        EXPECT_EQ(Opened(), c.opened);
        EXPECT_EQ(view->GetSelection(), view->FindItemHandle(c.path));
    }
    // Kinds that have no place here are refused, not handed on.
    const wxString spreadsheet = AddItemFile("stock.ods");
    wxTEST_DIALOG(view->OpenItemByType(spreadsheet),
                  wxExpectModal<CAlertDialog>("Sorry, you can not open this type of document within MOX. "
                                              "Please use the document's native program"));
    EXPECT_EQ(Opened(), "");
    EXPECT_FALSE(wxFileName::Exists(canary));
    EXPECT_TRUE(ShownPages().empty());
}

TEST_F(PaneLinkTest, WebPagesShowInThePane)
{
    const wxString page = AddItemFile("offer.html");
    wxTEST_DIALOG(view->OpenItemByType(page), ExpectNoDialog());
    EXPECT_FALSE(m_fake.Ran("xdg-open"));
    EXPECT_EQ(view->GetSelection(), view->FindItemHandle(page));
    // The 3D plug-in's files are left alone: there is no plug-in here.
    const wxString model = AddItemFile("model.ipx");
    // The page is selected once more, so that an unchanged selection afterwards shows the model
    // file was not followed.
    view->SelectItem(view->FindItemHandle(page));
    wxTEST_DIALOG(view->OpenItemByType(model), ExpectNoDialog());
    EXPECT_FALSE(m_fake.Ran("xdg-open"));
    EXPECT_EQ(view->GetSelection(), view->FindItemHandle(page));
}

TEST_F(PaneLinkTest, MissingFilesAndUnknownKindsAreRefusedWithTheirMessages)
{
    const wxString ring = AddItemFile("ring.jpg");
    view->SelectItem(view->FindItemHandle(ring));
    // The current item must be a real item: with a folder node current, a missing file is passed
    // on without the message expected here.
    view->m_currentItem = view->FindItemHandle(ring);
    ForgetShownPages();

    const wxString missing = m_folder + "/gone.jpg";
    wxTEST_DIALOG(view->OpenItemByType(missing),
                  wxExpectModal<CAlertDialog>("Sorry, This file is missing or may have been renamed by another user."));

    // The kind comes from the file name, not from a dotted folder.
    const wxString dotted = testenv::NewFolder("v1.2.jpg") + "/readme";
    testenv::WriteFile(dotted, "x");
    const wxString refusal =
        "Sorry, you can not open this type of document within MOX. Please use the document's native program";
    wxTEST_DIALOG(view->OpenItemByType(dotted), wxExpectModal<CAlertDialog>(refusal));
    EXPECT_FALSE(m_fake.Ran("xdg-open"));
    EXPECT_TRUE(ShownPages().empty());
    EXPECT_EQ(view->GetSelection(), view->FindItemHandle(ring));

    // No separator at all: not a path, nothing happens.
    wxTEST_DIALOG(view->OpenItemByType("ring.jpg"), ExpectNoDialog());
}

TEST_F(PaneLinkTest, FolderNodeSelectedLetsTheOpenerMeetTheMissingFile)
{
    AddItemFile("ring.jpg");
    // Adding the ring created its category, which now becomes the current node. In this state the
    // check for a missing file is passed over: no message appears and the item page is written for
    // a picture that does not exist.
    view->m_currentItem = view->m_hFirstCategory;
    ASSERT_TRUE(view->IsFolderNode(view->m_currentItem));
    ForgetShownPages();
    const wxString missing = m_folder + "/gone.jpg";
    wxTEST_DIALOG(view->OpenItemByType(missing), ExpectNoDialog());
    EXPECT_EQ(ShownPages(), (std::vector<wxString>{missing}));
}

TEST_F(PaneLinkTest, EmptyTreeOpensNothing)
{
    const wxString path = m_folder + "/loose.txt";
    // The file really exists, so it is the tree without items that stops the opening, not a
    // missing file. The second call shows that even the missing file message stays away.
    testenv::WriteFile(path, "x");
    wxTEST_DIALOG(view->OpenItemByType(path), ExpectNoDialog());
    wxTEST_DIALOG(view->OpenItemByType(m_folder + "/gone.jpg"), ExpectNoDialog());
    EXPECT_FALSE(m_fake.Ran("xdg-open"));
    EXPECT_TRUE(ShownPages().empty());
}

// ---- The catalog video

TEST_F(PaneLinkTest, VideoDialogTakesThePathOnOkOnly)
{
    ASSERT_TRUE(CommandEnabled(ID_VIDEO_FILE_LOCATION));
    const wxString video = m_folder + "/intro clip.wmv";
    view->m_profile.m_videoFile = "/stored/old.wmv";
    wxTEST_DIALOG(SendCommand(ID_VIDEO_FILE_LOCATION), Answer<CVideoDia>([&](CVideoDia& d) {
                      auto* edit = wxDynamicCast(d.FindWindow(CVideoDia::IDC_VIDEO_FILE), wxTextCtrl);
                      EXPECT_EQ(edit->GetValue(), "/stored/old.wmv");
                      // The new path is typed and then cancelled; the stored one must survive,
                      // which shows the dialog works on a copy until OK.
                      edit->SetValue(video);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(view->m_profile.m_videoFile, "/stored/old.wmv");

    wxTEST_DIALOG(SendCommand(ID_VIDEO_FILE_LOCATION), Answer<CVideoDia>([&](CVideoDia& d) {
                      wxDynamicCast(d.FindWindow(CVideoDia::IDC_VIDEO_FILE), wxTextCtrl)->SetValue(video);
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(view->m_profile.m_videoFile, video);

    // An empty box: the catalog has no video.
    wxTEST_DIALOG(SendCommand(ID_VIDEO_FILE_LOCATION), Answer<CVideoDia>([&](CVideoDia& d) {
                      wxDynamicCast(d.FindWindow(CVideoDia::IDC_VIDEO_FILE), wxTextCtrl)->SetValue("");
                      return Press(d, wxID_OK);
                  }));
    EXPECT_TRUE(view->m_profile.m_videoFile.empty());
}

TEST_F(PaneLinkTest, TestVideoPlaysWithTheDefaultPlayerOrInThePane)
{
    const wxString clip = m_folder + "/intro \"final\" cut.wmv";
    testenv::WriteFile(clip, "v");
    // The dialog is never shown; its buttons are pressed directly, and the one box is refilled for
    // each kind of video.
    CVideoDia dialog;
    auto* edit = wxDynamicCast(dialog.FindWindow(CVideoDia::IDC_VIDEO_FILE), wxTextCtrl);

    // The whole path reaches the player as one argument.
    edit->SetValue(clip);
    wxTEST_DIALOG(Press(dialog, CVideoDia::IDC_TEST_VIDEO), ExpectNoDialog());
    EXPECT_EQ(Opened(), OneArgument(clip));

    // QuickTime kinds play in the preview pane.
    const wxString movie = testenv::NewFolder("a.wmv") + "/intro.mov";
    testenv::WriteFile(movie, "v");
    edit->SetValue(movie);
    wxTEST_DIALOG(Press(dialog, CVideoDia::IDC_TEST_VIDEO), ExpectNoDialog());
    // Meaningful because Opened has already removed the record of the first clip.
    EXPECT_FALSE(m_fake.Ran("xdg-open"));

    // An empty box tests nothing; a missing file says so.
    edit->SetValue("");
    wxTEST_DIALOG(Press(dialog, CVideoDia::IDC_TEST_VIDEO), ExpectNoDialog());
    edit->SetValue(m_folder + "/gone.avi");
    wxTEST_DIALOG(Press(dialog, CVideoDia::IDC_TEST_VIDEO),
                  wxExpectModal<CAlertDialog>("Sorry, This file is missing or may have been renamed by another user."));
    EXPECT_FALSE(m_fake.Ran("xdg-open"));
}

TEST_F(PaneLinkTest, CancelledBrowseBringsBackTheStoredVideo)
{
    CVideoDia dialog(nullptr, m_folder + "/stored.wmv");
    auto* stored = wxDynamicCast(dialog.FindWindow(CVideoDia::IDC_VIDEO_FILE), wxTextCtrl);
    // Typed but not confirmed: cancelling the file chooser drops this text and puts back the path
    // the dialog was built with.
    stored->SetValue("/typed/new.avi");
    wxTEST_DIALOG(Press(dialog, CVideoDia::IDC_BROWSE), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    EXPECT_EQ(stored->GetValue(), m_folder + "/stored.wmv");

    // The same with no stored video: the box ends up empty instead of keeping the typed path.
    CVideoDia empty(nullptr, "");
    auto* edit = wxDynamicCast(empty.FindWindow(CVideoDia::IDC_VIDEO_FILE), wxTextCtrl);
    edit->SetValue("/typed/new.avi");
    wxTEST_DIALOG(Press(empty, CVideoDia::IDC_BROWSE), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    EXPECT_EQ(edit->GetValue(), "");
}

// ---- Section colours

TEST_F(PaneLinkTest, SectionColoursKeepOnlyRealColoursAndTheTreeFollows)
{
    // The Rename/Merge tool bar's button reaches it.
    wxAuiToolBar* bar = frame->GetToolBar(CMainFrame::RenameMerge);
    // Brings the tools' enabled state up to date before it is read.
    bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    ASSERT_TRUE(bar->FindTool(CmdId(ID_SET_SEARCH_TABLE_COLORS)));
    EXPECT_TRUE(bar->GetToolEnabled(CmdId(ID_SET_SEARCH_TABLE_COLORS)));
    view->OnInitialUpdate();
    // Colours are kept as one number with red in the lowest byte, and -1 stands for none. 0x336699
    // is therefore red 0x99, green 0x66 and blue 0x33, as the picker must show it.
    view->m_catalog.m_sectionColors = {-1, 0x336699, -1};
    // Called after the direct write above, so that the unsaved changes found at the end come from
    // the dialog.
    view->MarkCatalogUnchanged();
    const auto pick = [](CSectionColor& d, int section, const wxColour& colour) {
        d.GetPicker(section)->SetColour(colour);
    };
    wxTEST_DIALOG(SendCommand(ID_SET_SEARCH_TABLE_COLORS), Answer<CSectionColor>([&](CSectionColor& d) {
                      EXPECT_EQ(d.GetPicker(1)->GetColour(), wxColour(0x99, 0x66, 0x33));
                      // Black (and the darkest reds) mean no colour chosen.
                      pick(d, 0, *wxBLACK);
                      pick(d, 1, wxColour(10, 20, 30));
                      // Pure red 100 gives the number 100, which is still dropped to -1; 101
                      // further down is the first value kept.
                      pick(d, 2, wxColour(100, 0, 0));
                      Press(d, CSectionColor::IDC_APPLY);
                      EXPECT_EQ(view->m_catalog.m_sectionColors,
                                (std::array<long, 3>{-1, 30 * 65536 + 20 * 256 + 10, -1}));
                      // A second Apply in the same dialog. Section 1 is not touched again and must
                      // keep its 10, 20, 30 from the first round.
                      pick(d, 0, wxColour(1, 2, 3));
                      pick(d, 2, wxColour(101, 0, 0));
                      Press(d, CSectionColor::IDC_APPLY);
                      return wxID_CANCEL;
                  }));
    // Applied colours stay whatever closes the dialog.
    EXPECT_EQ(view->m_catalog.m_sectionColors,
              (std::array<long, 3>{3 * 65536 + 2 * 256 + 1, 30 * 65536 + 20 * 256 + 10, 101}));
    // The first section's colour is the one the tree takes as its background.
    EXPECT_EQ(view->GetBackgroundColour(), wxColour(1, 2, 3));

    wxTEST_DIALOG(SendCommand(ID_SET_SEARCH_TABLE_COLORS), Answer<CSectionColor>([&](CSectionColor& d) {
                      Press(d, CSectionColor::IDC_RESET_TREE);
                      return wxID_OK;
                  }));
    // The tree's default colour in the same packing: 134 * 65536 + 211 * 256 + 249 = 8836089.
    EXPECT_EQ(view->m_catalog.m_sectionColors[0], 8836089);
    EXPECT_EQ(view->GetBackgroundColour(), wxColour(249, 211, 134));
    // The colours belong to the catalog: it has changes to save.
    EXPECT_TRUE(view->HasUnsavedChanges());
}

TEST_F(PaneLinkTest, BackgroundPicturesAreKeptAsSettingsRecords)
{
    // Without a picture chooser the buttons wait.
    const auto chooser = view->m_chooseBackgroundPicture;
    EXPECT_TRUE(chooser) << "the view gives the background picture dialog";
    // With no chooser set, both picture buttons must be disabled; the run helper later expects
    // them enabled once a chooser is there again.
    view->m_chooseBackgroundPicture = nullptr;
    wxTEST_DIALOG(SendCommand(ID_SET_SEARCH_TABLE_COLORS), Answer<CSectionColor>([&](CSectionColor& d) {
                      EXPECT_FALSE(d.FindWindow(CSectionColor::IDC_SEARCH_PICTURE)->IsEnabled());
                      EXPECT_FALSE(d.FindWindow(CSectionColor::IDC_INDEX_PICTURE)->IsEnabled());
                      return wxID_OK;
                  }));

    std::vector<wxString> offered;
    wxString answer;
    bool ok = true;
    // Notes the picture it was offered, then replies with answer and ok. Both are captured by
    // reference, so setting them before a run decides what that run gets.
    view->m_chooseBackgroundPicture = [&](wxString& picture) {
        offered.push_back(picture);
        picture = answer;
        return ok;
    };
    // Opens a new dialog for every button press, so each run starts from the stored records and
    // not from what an earlier dialog held.
    const auto run = [&](int button) {
        wxTEST_DIALOG(SendCommand(ID_SET_SEARCH_TABLE_COLORS), Answer<CSectionColor>([&](CSectionColor& d) {
                          EXPECT_TRUE(d.FindWindow(button)->IsEnabled());
                          Press(d, button);
                          return wxID_OK;
                      }));
    };
    answer = "/pics/search back.jpg";
    run(CSectionColor::IDC_SEARCH_PICTURE);
    answer = "/pics/index.jpg";
    run(CSectionColor::IDC_INDEX_PICTURE);
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "SearchBK"), "/pics/search back.jpg");
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "IndexBK"), "/pics/index.jpg");

    // Cancel changes nothing; an empty picture removes the record.
    ok = false;
    answer = "/pics/other.jpg";
    run(CSectionColor::IDC_SEARCH_PICTURE);
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "SearchBK"), "/pics/search back.jpg");
    ok = true;
    answer = "";
    run(CSectionColor::IDC_SEARCH_PICTURE);
    // The line itself is looked for, because the record must be gone and not merely hold an empty
    // value.
    EXPECT_TRUE(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "SearchBK").empty());
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "IndexBK"), "/pics/index.jpg");
    // Clearing a picture that was never set adds no empty record.
    run(CSectionColor::IDC_SEARCH_PICTURE);
    EXPECT_TRUE(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "SearchBK").empty());
    // One entry for each of the five runs. The fourth still offers the search picture, which shows
    // the cancelled third run stored nothing; the fifth offers an empty string because the fourth
    // removed it.
    EXPECT_EQ(offered, (std::vector<wxString>{"", "", "/pics/search back.jpg", "/pics/search back.jpg", ""}));
}

// ---- The "Current Page" thumbnail

TEST_F(PaneLinkTest, ThumbnailShowsTheCatalogPageOfItsFolder)
{
    const wxString folder = testenv::NewFolder("cd cache");
    testenv::WriteFile(folder + "/htmViewx.html", "<html><body>catalog page</body></html>");
    testenv::WriteFile(folder + "/htmView.html", "<html><body>item page</body></html>");
    // Created on the heap and ended with Destroy below, as wx windows are.
    auto* thumbnail = new CThumbNail;
    thumbnail->m_folder = folder;
    // True asks for the catalog page, htmViewx.html, and false for the item page, htmView.html,
    // both from the window's own folder.
    EXPECT_TRUE(thumbnail->ShowCurrentPage(true));
    EXPECT_EQ(thumbnail->m_shownPage, folder + "/htmViewx.html");
    thumbnail->ShowCurrentPage(false);
    EXPECT_EQ(thumbnail->m_shownPage, folder + "/htmView.html");
    EXPECT_EQ(thumbnail->m_bFailed, 0);

    // A folder without the page: marked failed, and later calls do nothing.
    thumbnail->Show();
    const wxString empty = testenv::NewFolder("empty");
    thumbnail->m_folder = empty;
    thumbnail->ShowCurrentPage(true);
    EXPECT_EQ(thumbnail->m_bFailed, 1);
    // The good folder is back, but the failed mark stays set. m_shownPage still names the page of
    // the empty folder, which proves the last call returned without trying; it also shows that the
    // path is noted even when the page is missing.
    thumbnail->m_folder = folder;
    thumbnail->ShowCurrentPage(true);
    EXPECT_EQ(thumbnail->m_shownPage, empty + "/htmViewx.html");
    thumbnail->Destroy();
}
