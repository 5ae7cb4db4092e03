/*
 * Tests program start and the commands that reach outside programs. The start-up tests call static
 * steps of CDriveTreeApp on a view whose catalog commands only write to a log, so no catalog is
 * read and no file chooser opens. FirstRunAndWelcome() sets up the working folders on a first run
 * and shows the welcome dialog, whose result ActOnWelcome() turns into a view command or a changed
 * setting. The shell tests put fake programs on the search path and compare the arguments these
 * record.
 */
#include "catalog/AppProfile.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/DriveTree.h"
#include "app/ui/CommandTable.h"
#include "app/ui/DriveView.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/Introduction.h"
#include "app/ui/MainFrm.h"
#include "platform/SettingsStore.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FakePrograms.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/bmpbuttn.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>

#include <sys/stat.h>

namespace {

// A main view that notes which catalog commands the start-up runs.
class RecordingView : public CDriveView
{
public:
    using CDriveView::CDriveView;
    // The path goes into the log with the name, so a test sees which file was asked for as well as
    // that a load was asked for.
    int LoadCatalogFile(const wxString& path) override
    {
        calls.push_back("LoadCatalogFile " + path);
        return 1;
    }
    void OnCatalogWizard() override { calls.push_back("OnCatalogWizard"); }
    void OnDeleteImageList() override { calls.push_back("OnDeleteImageList"); }
    void OnFileOpen() override { calls.push_back("OnFileOpen"); }

    StringList calls;
};

// The view is a child of a plain frame, so destroying the frame in TearDown() removes the view too
// and it needs no delete of its own.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "t");
        m_view = new RecordingView(m_frame, *g_pDocument);
        g_installFolder = "/opt/moxaria";
    }
    void TearDown() override { m_frame->Destroy(); }

    wxFrame* m_frame = nullptr;
    RecordingView* m_view = nullptr;
};

}

// Answers the welcome dialog by pressing one of its controls, as a user
// would; wxID_OK presses OK alone.
template<>
class wxExpectModal<CIntroduction> : public wxExpectModalBase<CIntroduction>
{
public:
    explicit wxExpectModal(std::vector<int> presses) : m_presses(std::move(presses)) {}

protected:
    int OnInvoked(CIntroduction* dlg) const override
    {
        EXPECT_EQ(dlg->m_result, 0) << "the welcome result starts at 0";
        // Clears the return code first, so that the value handed back below comes from the
        // controls pressed here and not from an earlier state.
        dlg->SetReturnCode(wxID_NONE);
        for (int id : m_presses) {
            wxWindow* control = dlg->FindWindow(id);
            // An ASSERT cannot be used in a function that returns a value, so a missing control is
            // reported and then skipped.
            EXPECT_TRUE(control) << id;
            if (!control)
                continue;
            // Setting a radio button from code sends no event, so the click is sent as well;
            // without it the dialog would not learn of the choice.
            if (auto* radio = wxDynamicCast(control, wxRadioButton)) {
                radio->SetValue(true);
                wxCommandEvent click(wxEVT_RADIOBUTTON, id);
                click.SetEventObject(radio);
                radio->ProcessWindowEvent(click);
            } else {
                dialogdriver::Press(*dlg, id);
            }
        }
        return dlg->GetReturnCode();
    }

private:
    std::vector<int> m_presses;
};

TEST_F(StartupTest, FirstRunMessageComesBeforeTheWelcomeDialog)
{
    // A first run with the introduction on and restoring off, so that both dialogs appear and the
    // change of m_bRestoreLast to 1 can be seen.
    m_view->m_profile.m_bFirstInstall = 1;
    m_view->m_profile.m_bShowIntro = 1;
    m_view->m_profile.m_bRestoreLast = 0;
    wxTEST_DIALOG(CDriveTreeApp::FirstRunAndWelcome(*m_view),
                  wxExpectModal<CAlertDialog>(
                      "This is your first time running the Moxaria.\n\nPlease read your user "
                      "manual (Help on MOX in the Help menu) to access all features of this product. To start the creation "
                      "process quickly, use the Wizard feature."),
                  wxExpectModal<CIntroduction>({wxID_OK}));
    // The working folders lie below the user's documents and exist from now on.
    const wxString work = testenv::Root() + "/home/Moxaria";
    EXPECT_EQ(m_view->m_profile.m_docPath, work + "/SavedList");
    EXPECT_EQ(m_view->m_profile.m_imagePath, work + "/Images");
    EXPECT_EQ(m_view->m_profile.m_catePath, work + "/DiskCache");
    EXPECT_EQ(m_view->m_profile.m_catalogFolder, work + "/DiskCache");
    // Bulk entry lists the picture folder, not the temporary files.
    EXPECT_EQ(m_view->m_profile.m_scanImagePath, work + "/Images");
    // The scan code reads these globals and not the profile, so the first run has to set both to
    // the same folder.
    EXPECT_EQ(g_scanImagePath, work + "/Images");
    EXPECT_EQ(g_scanFolder, work + "/Images");
    for (const char* folder : {"/SavedList", "/Images", "/DiskCache"})
        EXPECT_TRUE(wxFileName::DirExists(work + folder)) << folder;
    EXPECT_EQ(m_view->m_profile.m_bRestoreLast, 1);
    // Start-up is over.
    EXPECT_EQ(m_view->OnUpdateWorkingPane(), "Ready");
    // OK alone does nothing: the dialog is offered again next time.
    EXPECT_EQ(m_view->m_profile.m_bShowIntro, 1);
    // OK alone leaves the result at 0, and for 0 no catalog command is run.
    EXPECT_TRUE(m_view->calls.empty());
}

TEST_F(StartupTest, LaterRunsShowNoFirstRunMessage)
{
    m_view->m_profile.m_bFirstInstall = 0;
    m_view->m_profile.m_bShowIntro = 1;
    // A folder the user already has: only a first run may replace it with the default.
    m_view->m_profile.m_docPath = "/home/me/lists";
    wxTEST_DIALOG(CDriveTreeApp::FirstRunAndWelcome(*m_view),
                  wxExpectModal<CIntroduction>({wxID_OK}));
    EXPECT_EQ(m_view->m_profile.m_docPath, "/home/me/lists");

    // With both flags at 0 the start goes through without a dialog.
    m_view->m_profile.m_bShowIntro = 0;
    wxTEST_DIALOG(CDriveTreeApp::FirstRunAndWelcome(*m_view), ExpectNoDialog());
}

TEST_F(StartupTest, WelcomeChoicesRunTheirCommands)
{
    struct Case
    {
        std::vector<int> presses;
        StringList calls;
        int showIntro;
    };
    // Each command button closes the dialog by itself. The no-show option is a radio button that
    // keeps it open, so that case needs OK as a second press.
    const std::vector<Case> cases = {
        {{CIntroduction::IDC_WIZARD}, {"OnCatalogWizard"}, 1},
        {{CIntroduction::IDC_NEWLIST}, {"OnDeleteImageList"}, 1},
        {{CIntroduction::IDC_PREVIOUS}, {"LoadCatalogFile /home/me/shop.mox"}, 1},
        {{CIntroduction::IDC_ANOTHER}, {"OnFileOpen"}, 1},
        {{CIntroduction::IDC_NOSHOW, wxID_OK}, {}, 0},
        {{wxID_OK}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses.front());
        m_view->calls.clear();
        // Set again for every case, because the no-show case leaves it at 0 and the dialog would
        // then not appear for the next one.
        m_view->m_profile.m_bShowIntro = 1;
        m_view->m_catalog.m_catalogFileName = "/home/me/shop.mox";
        wxTEST_DIALOG(CDriveTreeApp::FirstRunAndWelcome(*m_view),
                      wxExpectModal<CIntroduction>(c.presses));
        EXPECT_EQ(m_view->calls, c.calls);
        EXPECT_EQ(m_view->m_profile.m_bShowIntro, c.showIntro);
    }
}

TEST_F(StartupTest, WelcomeResultsTable)
{
    // Results 1 to 4 stand for one command each, and 5 only switches the introduction off. 0, 6
    // and -1 show that other values change nothing.
    const std::vector<std::pair<int, StringList>> cases = {
        {0, {}},
        {1, {"OnCatalogWizard"}},
        {2, {"OnDeleteImageList"}},
        {3, {"LoadCatalogFile C:\\Untitled.mox"}},
        {4, {"OnFileOpen"}},
        {5, {}},
        {6, {}},
        {-1, {}},
    };
    for (const auto& [result, calls] : cases) {
        SCOPED_TRACE(result);
        m_view->calls.clear();
        m_view->m_profile.m_bShowIntro = 1;
        m_view->m_catalog.m_catalogFileName = "C:\\Untitled.mox";
        CDriveTreeApp::ActOnWelcome(result, *m_view);
        EXPECT_EQ(m_view->calls, calls);
        EXPECT_EQ(m_view->m_profile.m_bShowIntro, result == 5 ? 0 : 1);
    }
}

TEST_F(StartupTest, PreviousCatalogWithoutARememberedNameOffersTheFileChooser)
{
    // Names of fewer than three characters count as no remembered catalog. Lengths 0, 1 and 2 lead
    // to the file chooser, while "a.m" with three is loaded further down.
    for (const wxString& name : {wxString(), wxString("a"), wxString("ab")}) {
        m_view->calls.clear();
        m_view->m_profile.m_bShowIntro = 1;
        m_view->m_catalog.m_catalogFileName = name;
        // A marker value: opening the chooser alone must not touch the last path.
        m_view->m_profile.m_lastCatalogPath = "kept";
        wxTEST_DIALOG(CDriveTreeApp::FirstRunAndWelcome(*m_view),
                      wxExpectModal<CIntroduction>({CIntroduction::IDC_PREVIOUS}));
        EXPECT_EQ(m_view->calls, StringList{"OnFileOpen"}) << name;
        EXPECT_EQ(m_view->m_profile.m_lastCatalogPath, "kept");
    }
    m_view->calls.clear();
    m_view->m_catalog.m_catalogFileName = "a.m";
    // 3 is the result for the previous catalog. Here the name is long enough, so it is loaded and
    // also stored as the last path.
    CDriveTreeApp::ActOnWelcome(3, *m_view);
    EXPECT_EQ(m_view->calls, StringList{"LoadCatalogFile a.m"});
    EXPECT_EQ(m_view->m_profile.m_lastCatalogPath, "a.m");
}

TEST_F(StartupTest, RadioThenOkInTheRealDialogTurnsTheIntroductionOff)
{
    CIntroduction dlg;
    // Runs the dialog in its own modal loop, unlike the tests above, where an expectation takes
    // the place of that loop.
    EXPECT_EQ(dialogdriver::RunModal(dlg,
                                     [](wxDialog& d) {
                                         auto* radio = wxDynamicCast(
                                             d.FindWindow(CIntroduction::IDC_NOSHOW), wxRadioButton);
                                         radio->SetValue(true);
                                         wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
                                         click.SetEventObject(radio);
                                         radio->ProcessWindowEvent(click);
                                         EXPECT_TRUE(d.IsModal()) << "the radio keeps it open";
                                         dialogdriver::Press(d, wxID_OK);
                                     }),
              wxID_OK);
    // OK closes the dialog without overwriting the 5 that the radio button set before it.
    EXPECT_EQ(dlg.m_result, 5);
}

TEST_F(StartupTest, WelcomeDialogTexts)
{
    CIntroduction dlg;
    EXPECT_EQ(dlg.GetTitle(), "Welcome to the Moxaria 2.0");
    const std::vector<std::pair<int, wxString>> labels = {
        {CIntroduction::IDC_WIZARD, "Start creating your catalog using the\nCatalog Wizard"},
        {CIntroduction::IDC_NEWLIST, "Create a new item list"},
        {CIntroduction::IDC_PREVIOUS, "Open a previous catalog item list"},
        {CIntroduction::IDC_ANOTHER, "Open another catalog item list from your\nhard disk"},
        {CIntroduction::IDC_NOSHOW, "Do not show this introduction in the future."},
        {wxID_OK, "OK"},
    };
    for (const auto& [id, text] : labels) {
        wxWindow* w = dlg.FindWindow(id);
        ASSERT_TRUE(w) << id;
        EXPECT_EQ(w->GetLabel(), text);
        // The radio button does not close the dialog, so the tooltip about continuing is not
        // expected on it.
        if (id != CIntroduction::IDC_NOSHOW) {
            EXPECT_EQ(w->GetToolTipText(), "Click this button to continue") << id;
        }
    }
    wxWindow* picture = dlg.FindWindow(CIntroduction::IDC_PICTURE);
    ASSERT_TRUE(picture);
    // The picture is there to be looked at; being disabled, it takes neither clicks nor the
    // keyboard focus.
    EXPECT_FALSE(picture->IsEnabled());
    auto* radio = wxDynamicCast(dlg.FindWindow(CIntroduction::IDC_NOSHOW), wxRadioButton);
    ASSERT_TRUE(radio);
    // Neither the option nor the result may be set beforehand, or OK alone would no longer mean 0.
    EXPECT_FALSE(radio->GetValue());
    EXPECT_EQ(dlg.m_result, 0);
}

TEST_F(StartupTest, AboutDialog)
{
    CAboutDlg about;
    EXPECT_EQ(about.GetTitle(), "About Moxaria (MOX) E-Catalog Creation Software");
    auto* link = wxDynamicCast(about.FindWindow(CAboutDlg::IDC_LINK), wxHyperlinkCtrl);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetURL(), CAboutDlg::kMakerSite);
    wxWindow* picture = about.FindWindow(CAboutDlg::IDC_PICTURE);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->IsEnabled());
    EXPECT_EQ(dialogdriver::RunModal(about, [](wxDialog& d) { dialogdriver::Press(d, wxID_OK); }),
              wxID_OK);
}

TEST_F(StartupTest, CatalogNamedOnTheCommandLineIsRead)
{
    // A bare file name is resolved against the current folder, so the view gets a full path.
    const wxString cwd = wxGetCwd();
    CDriveTreeApp::ProcessCommandLine({"shop.mox"}, *m_view);
    EXPECT_EQ(m_view->calls, StringList{"LoadCatalogFile " + cwd + "/shop.mox"});

    m_view->calls.clear();
    // The switch is passed over, the first file name is taken with its blanks intact, and the
    // second file name is ignored.
    CDriveTreeApp::ProcessCommandLine({"-Embedding", "/tmp/my lists/a b.mox", "other.mox"},
                                      *m_view);
    EXPECT_EQ(m_view->calls, StringList{"LoadCatalogFile /tmp/my lists/a b.mox"});

    m_view->calls.clear();
    CDriveTreeApp::ProcessCommandLine({}, *m_view);
    // A leading slash does not decide by itself: "/Automation" is a switch and opens nothing,
    // while "/tmp/my lists/a b.mox" above is a file.
    CDriveTreeApp::ProcessCommandLine({"/Automation"}, *m_view);
    EXPECT_TRUE(m_view->calls.empty());
}

TEST(Startup, EmbeddedOrAutomationStartWantsNoSplash)
{
    // A file name on the command line does not keep the splash away; only the two switches do.
    EXPECT_TRUE(CDriveTreeApp::WantsSplash({}));
    EXPECT_TRUE(CDriveTreeApp::WantsSplash({"shop.mox"}));
    EXPECT_FALSE(CDriveTreeApp::WantsSplash({"-Embedding"}));
    EXPECT_FALSE(CDriveTreeApp::WantsSplash({"/Automation"}));
}

TEST(ShellCommands, HelpTopicsOpenTheUserGuideWithTheDefaultApplication)
{
    FakePrograms fake;
    fake.Add("xdg-open");
    const wxString help = CDriveTreeApp::BuildHelpCommandLine();
    // The topic is appended to this text directly, so it has to end with a slash.
    EXPECT_TRUE(help.EndsWith("/resources/help/")) << help;
    for (const wxString& topic : {CDriveTreeApp::kHelpContents, wxString("shortcuts.html"), wxString("merging.html"),
                                 wxString("glossary.html")}) {
        SCOPED_TRACE(topic.ToStdString());
        // Each topic is a page of the guide, and every link of a page leads
        // to another page that is there.
        const wxString page = wxString::FromUTF8(testenv::ReadFile(help + topic));
        EXPECT_TRUE(page.Contains("<h1>")) << page;
        // Removes the record of the previous round, so that an old one cannot pass for a new
        // start.
        std::remove((fake.Folder() + "/xdg-open.args").fn_str());
        CDriveTreeApp::StartHelp(help, topic);
        // A record holds the number of arguments and then one argument per line: here 1 and the
        // full path of the page.
        EXPECT_EQ(fake.Recorded("xdg-open"), "1\n" + std::string((help + topic).utf8_str()) + "\n");
    }
    const wxString contents = wxString::FromUTF8(testenv::ReadFile(help + CDriveTreeApp::kHelpContents));
    // Walks through the links of the contents page. The text href=" has six characters, so at + 6
    // is where the target begins, and it ends before the next quote; searching on from at + 1
    // moves past the link just read.
    for (size_t at = contents.find("href=\""); at != wxString::npos; at = contents.find("href=\"", at + 1)) {
        const wxString target = contents.Mid(at + 6).BeforeFirst('"');
        EXPECT_TRUE(wxFileName::FileExists(help + target)) << target;
    }
}

TEST(ShellCommands, MissingHelpFileIsIgnoredSilently)
{
    FakePrograms fake;
    fake.Add("xdg-open");
    // The folder does not exist, so the opener must not be started and no message may appear.
    wxTEST_DIALOG(CDriveTreeApp::StartHelp(testenv::Root() + "/nowhere/ehelp/", "cate.chm"),
                  ExpectNoDialog());
    EXPECT_FALSE(fake.Ran("xdg-open"));
}

TEST(ShellCommands, WebLinksAndPluginPageOpenInTheBrowser)
{
    FakePrograms fake;
    fake.Add("xdg-open");
    // The blank, the question mark and the semicolon would be split or acted on by a shell. The
    // recorded count of 1 shows that the address arrives as a single, unchanged argument.
    CDriveTreeApp::OpenUrlInBrowser("http://shop.test/a b?x=1;y");
    EXPECT_EQ(fake.Recorded("xdg-open"), "1\nhttp://shop.test/a b?x=1;y\n");
    std::remove((fake.Folder() + "/xdg-open.args").fn_str());
    CDriveTreeApp::OpenPluginDownloadPage();
    EXPECT_EQ(fake.Recorded("xdg-open"),
              "1\n" + std::string(CDriveTreeApp::kPluginDownloadAddress.utf8_str()) + "\n");
}

TEST(Startup, RecentFileListOfFourIsRead)
{
    appprofile::SetRegistryKey(CDriveTreeApp::kRegistryKey);
    // Writes one entry more than the list holds, so that the limit of four is tested too.
    for (int i = 1; i <= 5; ++i)
        appprofile::WriteProfileString("Recent File List", wxString::Format("File%d", i),
                                       wxString::Format("/lists/%d.mox", i));
    platform::SettingsStore store;
    wxString first;
    // Reads back through the store under the full key, which fixes where the profile functions put
    // their values.
    ASSERT_TRUE(store.ReadText("Software\\Tamberline\\MOX\\Version 2.0\\DriveTree\\Recent File List",
                               "File1", first));
    EXPECT_EQ(first, "/lists/1.mox");

    wxFileHistory history(CDriveTreeApp::kRecentFiles);
    CDriveTreeApp::LoadRecentFileList(history);
    ASSERT_EQ(history.GetCount(), 4u);
    // File1 must stay at the top. A wxFileHistory puts each added file first, so adding the
    // entries in plain order would turn the list round.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(history.GetHistoryFile(i), wxString::Format("/lists/%d.mox", i + 1));
}


TEST(ShellCommands, CtrlBStartsTheCompanionProgramOnce)
{
    FakePrograms fake;
    // Its runs file gets a line per start, so a second start shows.
    fake.Add("DosView");
    {
        // The inner block ends the application before the runs file is read, so a start made while
        // closing would be counted as well.
        WithCreatorApp app;
        int commandsSeen = 0;
        // Counts the command and passes it on with Skip(), so that the program's own handler still
        // starts the companion.
        app.Frame()->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { ++commandsSeen; e.Skip(); },
                          CmdId(ID_RUN_DOSVIEW));
        // B without Ctrl and Ctrl with another letter must both leave the companion alone; 0 means
        // that no command was set off.
        EXPECT_EQ(app.PressKey('B', false), 0);
        EXPECT_EQ(app.PressKey('J', true), 0);
        EXPECT_FALSE(fake.Ran("DosView"));

        EXPECT_EQ(app.PressKey('B', true), CmdId(ID_RUN_DOSVIEW));
        EXPECT_EQ(commandsSeen, 1);
        // The bare name, no arguments, found on the search path.
        EXPECT_EQ(fake.Recorded("DosView"), "0\n");
    }
    // One line for one start: a key press handled twice would leave two.
    EXPECT_EQ(testenv::ReadFile(fake.Folder() + "/DosView.runs"), "started\n");
}

TEST(ShellCommands, CtrlBWithoutTheCompanionProgramIsSilent)
{
    FakePrograms fake;
    // The search path now holds only the fake folder, to which no DosView was added, so the start
    // has to fail.
    wxSetEnv("PATH", fake.Folder());
    WithCreatorApp app;
    // The key still sets off its command; only the failed start goes unreported.
    wxTEST_DIALOG(EXPECT_NE(app.PressKey('B', true), 0), ExpectNoDialog());
}

namespace {
void Click(CMainFrame* frame, int command)
{
    wxCommandEvent click(wxEVT_MENU, CmdId(command));
    frame->ProcessWindowEvent(click);
}
}

TEST(ShellCommands, HelpWithoutABrowserShowsTheGuideInTheProgramsOwnWindow)
{
    FakePrograms fake;
    // The desktop's opener finds no program for the page.
    fake.Add("xdg-open", true, 3);
    WithCreatorApp app;
    // The help commands take the guide's folder from this member, so it is set before the first
    // click.
    static_cast<CDriveTreeApp*>(wxTheApp)->m_helpCommandLine = CDriveTreeApp::BuildHelpCommandLine();
    // The two commands that show index.html have the shortcuts page between them, so each click
    // has to change the page and none can pass on what the one before it left.
    const std::pair<int, const char*> cases[] = {
        {ID_HELP_CONTENTS, "/index.html"},
        {ID_HELP_SHORTCUTKEYS, "/shortcuts.html"},
        {ID_LATEST_ONLINE_HELP, "/index.html"},
    };
    for (const auto& [command, page] : cases) {
        SCOPED_TRACE(command);
        std::remove((fake.Folder() + "/xdg-open.args").fn_str());
        Click(app.Frame(), command);
        // The window opens only after the desktop's opener has failed, so the test waits for it.
        // The page name is copied into a variable of the lambda because C++17 does not let a
        // lambda capture a structured binding directly.
        ASSERT_TRUE(guitest::WaitFor([page = page] {
            return CHelpWindow::Find() && CHelpWindow::Find()->GetOpenedPage().EndsWith(page);
        }, 20000));
        EXPECT_TRUE(CHelpWindow::Find()->IsShown());
        // The desktop was asked first.
        EXPECT_TRUE(fake.Ran("xdg-open"));
    }
    // The help window is closed by hand and the event loop gets a turn to delete it. A window left
    // over would be found by later tests that expect none.
    CHelpWindow::Find()->Destroy();
    guitest::Yield(20);
    EXPECT_FALSE(CHelpWindow::Find());
}

TEST(ShellCommands, LatestOnlineHelpOpensTheShippedGuide)
{
    FakePrograms fake;
    fake.Add("xdg-open");
    WithCreatorApp app;
    const wxString help = CDriveTreeApp::BuildHelpCommandLine();
    static_cast<CDriveTreeApp*>(wxTheApp)->m_helpCommandLine = help;
    Click(app.Frame(), ID_LATEST_ONLINE_HELP);
    // This command opens the guide from the local help folder and not a web address.
    EXPECT_EQ(fake.Recorded("xdg-open"), "1\n" + std::string((help + "index.html").utf8_str()) + "\n");
    // The browser showed it: no window of our own.
    guitest::Yield(200);
    // The wait comes first because a window opened after a failed start would appear late;
    // checking at once could miss it.
    EXPECT_FALSE(CHelpWindow::Find());
}

TEST(ShellCommands, AccessInternetBrowserSaysSoWhenThereIsNone)
{
    FakePrograms fake;
    // Both ways to a browser are closed: the search path leads only to the still empty fake
    // folder, and BROWSER is not set.
    wxSetEnv("PATH", fake.Folder());
    wxUnsetEnv("BROWSER");
    WithCreatorApp app;
    wxTEST_DIALOG(Click(app.Frame(), ID_INTERNET_BROWSER), wxExpectModal<CAlertDialog>(CDriveTreeApp::kNoBrowserMessage));
    // Added while the application is running: the browser is looked up at each click, so the
    // second click finds it.
    fake.Add("x-www-browser");
    wxTEST_DIALOG(Click(app.Frame(), ID_INTERNET_BROWSER), ExpectNoDialog());
    // Started with no arguments, so the browser opens on its own start page.
    EXPECT_EQ(fake.Recorded("x-www-browser"), "0\n");
}

TEST(ShellCommands, CommandNumbersMapToWxIds)
{
    // wxWidgets ids must fit a signed 16-bit range, up to 32767, and command numbers such as 32917
    // lie above it. CmdId() maps them into that range, and 32766 passes through unchanged. Code
    // that sends or binds a command has to use the mapped number.
    const std::vector<std::pair<int, int>> cases = {
        {ID_APP_ABOUT, 27664},      {ID_HELP_CONTENTS, 12785},
        {ID_HELP_SHORTCUTKEYS, 2882}, {ID_RUN_DOSVIEW, 12788},
        {ID_TIP_OF_THE_DAY, 105},   {ID_SHOW_TIP_OF_THE_DAY, 2907},
        {ID_FILE_PRINT_SETUP, 27606}, {32766, 32766},
    };
    for (const auto& [command, id] : cases)
        EXPECT_EQ(CmdId(command), id) << command;
}
