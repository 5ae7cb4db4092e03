#include "app/ui/DriveTree.h"
#include "catalog/ui/AlertLog.h"
#include "catalog/AppProfile.h"
#include "platform/ResourcePath.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/DriveView.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/Introduction.h"
#include "app/ui/MainFrm.h"
#include "app/ui/TipDlg.h"
#include "catalog/ui/Alert1Dia1.h"
#include "platform/Launch.h"
#include "platform/Pacing.h"
#include "platform/UserFolders.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/PagePrint.h"
#include "platform/ui/ProgressWnd.h"
#include "platform/ui/SingleInstance.h"

#include "app/ui/CommandTable.h"

#include <wx/cmdline.h>
#include <wx/evtloop.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/splash.h>

CDriveTreeApp* g_pApp = nullptr;
CDriveTreeDoc* g_pDocument = nullptr;
wxString g_installFolder;

const wxString CDriveTreeApp::kInstanceName = "TAMBERLINE-088FA840-B10D-11DZ-BC36-106067709674";
const wxString CDriveTreeApp::kRegistryKey = "Tamberline\\MOX\\Version 2.0";
const wxString CDriveTreeApp::kSplashFile = "setup.bmp";
const wxString CDriveTreeApp::kFirstRunMessage =
    wxString("This is your first time running the Moxaria.\n\n") +
    "Please read your user manual (Help on MOX in the Help menu) to access all features of this product. " +
    "To start the creation process quickly, use the Wizard feature.";
const wxString CDriveTreeApp::kHelpContents = "index.html";
const wxString CDriveTreeApp::kNoBrowserMessage =
    "No web browser was found on this computer. Install one, or name the program that starts it in the "
    "BROWSER environment variable.";
const wxString CDriveTreeApp::kPluginDownloadAddress =
    "https://www.tamberline.example/3dviewer-plugin";

CDriveTreeDoc::CDriveTreeDoc() = default;

CDriveTreeDoc::~CDriveTreeDoc()
{
    if (g_pDocument == this)
        g_pDocument = nullptr;
}

namespace {

// Shows the splash picture, a bare file name looked up in the current
// folder; no picture, no splash.
wxSplashScreen* ShowSplash()
{
    wxBitmap picture;
    {
        wxLogNull quiet;
        if (!wxFileName::FileExists(CDriveTreeApp::kSplashFile) ||
            !picture.LoadFile(CDriveTreeApp::kSplashFile, wxBITMAP_TYPE_BMP))
            return nullptr;
    }
    auto* splash = new wxSplashScreen(picture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0,
                                      nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxBORDER_SIMPLE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR);
    // No event loop runs yet: let the splash paint once before the pause.
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    splash->Update();
    loop.YieldFor(wxEVT_CATEGORY_UI);
    return splash;
}

}

void CDriveTreeApp::LoadRecentFileList(wxFileHistory& history)
{
    for (int i = static_cast<int>(history.GetMaxFiles()); i >= 1; --i) {
        const wxString file =
            appprofile::GetProfileString("Recent File List", wxString::Format("File%d", i));
        if (!file.empty())
            history.AddFileToHistory(file);
    }
}

namespace {

StringList Arguments(const wxCmdLineArgsArray& argv, int argc)
{
    StringList args;
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    return args;
}

}

CDriveTreeApp::CDriveTreeApp()
{
    // The framework profile lives below the application's name.
    SetAppName("DriveTree");
    SetAppDisplayName("DriveTree");
}

CDriveTreeApp::~CDriveTreeApp() = default;

bool CDriveTreeApp::OnInit()
{
    m_bEndAtOnce = !InitInstance();
    return true;
}

int CDriveTreeApp::OnExit() { return ExitInstance(); }

int CDriveTreeApp::OnRun()
{
    if (!m_bEndAtOnce)
        wxApp::OnRun();
    return 1;
}

bool CDriveTreeApp::InitInstance()
{
    // One copy per user: a later start asks the first to come forward and
    // ends. While the first is still starting it has published nothing, so
    // nothing comes forward.
    m_instance = std::make_unique<platform::SingleInstance>(kInstanceName);
    if (m_instance->IsAnotherRunning()) {
        m_instance->BringFirstForward();
        m_instance.reset();
        return false;
    }

    wxSplashScreen* splash = ShowSplash();
    platform::Pause(kSplashMilliseconds);

    appprofile::SetRegistryKey(kRegistryKey);
    KeepProgressPositionInProfile();
    m_pRecentFileList = std::make_unique<wxFileHistory>(kRecentFiles);
    LoadRecentFileList(*m_pRecentFileList);

    BindCommands();
    platform::CloseToolTipsWithDialogs();
    // Logged warnings and errors reach the user as every message does.
    delete wxLog::SetActiveTarget(new CAlertLog);

    // The empty document, then the frame with the view and the preview pane
    // (the view loads the profile in its first update).
    m_document = new CDriveTreeDoc;
    g_pDocument = m_document;
    auto* frame = new CMainFrame(*m_document);
    // Every dialog from here on belongs to the main window.
    SetTopWindow(frame);
    CDriveView* view = g_pMainView;
    if (!view) {
        frame->Destroy();
        if (splash)
            splash->Destroy();
        return false;
    }
    ProcessCommandLine(Arguments(argv, argc), *view);

    g_pApp = this;
    frame->LoadWindowPlacement();
    frame->Show();
    platform::WaitUntilOnScreen(frame);
    frame->Update();
    m_instance->PublishWindow(frame);
    view->MarkCatalogUnchanged();
    if (splash)
        splash->Destroy();
    ShowTipAtStartup();

    // The user guide's pages lie in the resources beside the program and
    // open with the desktop's default application (the web browser).
    g_installFolder = view->GetStartFolder();
    m_helpCommandLine = BuildHelpCommandLine();

    FirstRunAndWelcome(*view);
    return true;
}

int CDriveTreeApp::ExitInstance()
{
    m_instance.reset();
    delete m_document;
    m_document = nullptr;
    // The recent-file list is not written back.
    return 1;
}

void CDriveTreeApp::KeepProgressPositionInProfile()
{
    CProgressWnd::SetPositionStore(
        {[](int& x, int& y) {
             x = appprofile::GetProfileInt("Settings", "X", -1);
             y = appprofile::GetProfileInt("Settings", "Y", -1);
             return true;
         },
         [](int x, int y) {
             appprofile::WriteProfileInt("Settings", "X", x);
             appprofile::WriteProfileInt("Settings", "Y", y);
         }});
}

wxString CDriveTreeApp::BuildHelpCommandLine() { return MoxResourcePath("help") + "/"; }

void CDriveTreeApp::StartHelp(const wxString& helpCommandLine, const wxString& topic)
{
    const wxString page = helpCommandLine + topic;
    if (!wxFileName::FileExists(page))
        return;
    // Without a browser to show it, the guide opens in a window of our own.
    platform::OpenWithDefaultApplication(page, [page] { CHelpWindow::ShowPage(page); });
}

void CDriveTreeApp::ProcessCommandLine(const StringList& arguments, CDriveView& view)
{
    for (const wxString& arg : arguments) {
        // Switches ("-Embedding", "/Automation") are not files.
        const bool isSwitch = arg.StartsWith("-") ||
                              (arg.StartsWith("/") && !arg.Mid(1).Contains("/") && !arg.Contains("."));
        if (arg.empty() || isSwitch)
            continue;
        wxFileName name(arg);
        name.MakeAbsolute();
        view.LoadCatalogFile(name.GetFullPath());
        return;  // one document
    }
}

bool CDriveTreeApp::WantsSplash(const StringList& arguments)
{
    for (wxString arg : arguments) {
        arg.MakeLower();
        if (arg == "-embedding" || arg == "/embedding" || arg == "-automation" ||
            arg == "/automation")
            return false;
    }
    return true;
}

void CDriveTreeApp::FirstRunAndWelcome(CDriveView& view)
{
    if (view.m_profile.m_bFirstInstall) {
        CAlertDialog::Show(kFirstRunMessage);
        // The working folders lie below the user's documents, and exist.
        const wxString work = platform::CatalogWorkFolder();
        view.m_profile.m_docPath = work + "/SavedList";
        view.m_profile.m_imagePath = work + "/Images";
        view.m_profile.m_catePath = work + "/DiskCache";
        view.m_profile.m_catalogFolder = work + "/DiskCache";
        // Files to enter in bulk are looked for among the pictures.
        view.m_profile.m_scanImagePath = view.m_profile.m_imagePath;
        g_scanImagePath = g_scanFolder = view.m_profile.m_imagePath;
        for (const wxString& folder : {view.m_profile.m_docPath, view.m_profile.m_imagePath,
                                       view.m_profile.m_catePath})
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        view.m_profile.m_bRestoreLast = 1;
    }
    if (view.m_profile.m_bShowIntro) {
        CIntroduction welcome;
        welcome.ShowModal();
        ActOnWelcome(welcome.m_result, view);
    }
    // Start-up is over: the status bar no longer says the program is working.
    if (view.m_workingText.empty())
        view.SetWorkingText("Ready");
}

void CDriveTreeApp::ActOnWelcome(int result, CDriveView& view)
{
    switch (result) {
    case 1: view.OnCatalogWizard(); break;
    case 2: view.OnDeleteImageList(); break;
    case 3:
        // With no catalog to reopen, the user picks one.
        if (view.m_catalog.m_catalogFileName.length() < 3)
            view.OnFileOpen();
        else
            view.ReopenLastCatalog();
        break;
    case 4: view.OnFileOpen(); break;
    case 5: view.m_profile.m_bShowIntro = 0; break;
    default: break;
    }
}

void CDriveTreeApp::ShowTipAtStartup() { ShowTipAtStartup(Arguments(argv, argc)); }

void CDriveTreeApp::ShowTipAtStartup(const StringList& arguments, const wxString& tipsFile)
{
    if (!WantsSplash(arguments))
        return;
    // Built even when not shown: it keeps the file position and time stamp.
    CTipDlg tip(nullptr, tipsFile);
    if (tip.m_bStartup)
        tip.ShowModal();
}

void CDriveTreeApp::OpenUrlInBrowser(const wxString& address) { platform::OpenUrl(address); }

void CDriveTreeApp::OpenPluginDownloadPage() { platform::OpenUrl(kPluginDownloadAddress); }

void CDriveTreeApp::OnAppAbout(wxCommandEvent&)
{
    CAboutDlg about;
    about.ShowModal();
}

void CDriveTreeApp::OnHelpContents(wxCommandEvent&) { StartHelp(m_helpCommandLine, kHelpContents); }

void CDriveTreeApp::OnHelpShortcutKeys(wxCommandEvent&)
{
    StartHelp(m_helpCommandLine, "shortcuts.html");
}

void CDriveTreeApp::OnHelpMerging(wxCommandEvent&) { StartHelp(m_helpCommandLine, "merging.html"); }

void CDriveTreeApp::OnHelpGlossary(wxCommandEvent&) { StartHelp(m_helpCommandLine, "glossary.html"); }

void CDriveTreeApp::OnInternetBrowser(wxCommandEvent&)
{
    if (!platform::StartBrowser())
        CAlertDialog::Show(kNoBrowserMessage);
}

// The guide shipped with the program is the latest there is.
void CDriveTreeApp::OnLatestOnlineHelp(wxCommandEvent&) { StartHelp(m_helpCommandLine, kHelpContents); }

void CDriveTreeApp::OnRunDosView(wxCommandEvent&) { platform::StartProgram("DosView"); }

void CDriveTreeApp::OnShowTipOfTheDay(wxCommandEvent&)
{
    CTipDlg tip;
    tip.ShowModal();
}

void CDriveTreeApp::OnFilePrintSetup(wxCommandEvent&)
{
    // The desktop's page setup (paper, orientation, the printer it is for),
    // kept for every print of the pane.
    if (g_pPreviewPane)
        g_pPreviewPane->RunPrintCommand(platform::PrintCommand::PageSetup);
}

void CDriveTreeApp::BindCommands()
{
    // Keys such as Ctrl+B come through the frame's accelerators as these
    // same commands, so each command has this one path.
    cmd::BindCommands(this, cmd::Owner::App);
}
