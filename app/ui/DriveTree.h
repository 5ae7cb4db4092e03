#pragma once
// The creator's application object and its document, the owner of the open
// catalog and the user's profile values.
#include "app/ui/CommandIds.h"
#include "catalog/Catalog.h"
#include "catalog/Profile.h"
#include "orders/Cart.h"
#include "platform/StringList.h"

#include <wx/app.h>

#include <memory>

class CMainFrame;
class CDriveView;
class wxFileHistory;
class wxSplashScreen;
namespace platform { class SingleInstance; }

class CDriveTreeDoc
{
public:
    CDriveTreeDoc();
    ~CDriveTreeDoc();
    CDriveTreeDoc(const CDriveTreeDoc&) = delete;
    CDriveTreeDoc& operator=(const CDriveTreeDoc&) = delete;

    // The open catalog, for the whole run; the view shows it, dialogs and
    // page writers are handed it.
    catalog::Catalog m_catalog;
    catalog::Profile m_profile;
    // The test cart the preview pages fill: kept for the run, whatever
    // catalog is open, and never saved.
    orders::ShoppingCart m_cart;
};

class CDriveTreeApp : public wxApp
{
public:
    static const wxString kInstanceName;
    static const wxString kRegistryKey;
    static const wxString kSplashFile;
    static const wxString kFirstRunMessage;
    static const wxString kNoBrowserMessage;
    static const wxString kPluginDownloadAddress;
    static constexpr int kSplashMilliseconds = 3000;
    static constexpr int kRecentFiles = 4;

    CDriveTreeApp();
    ~CDriveTreeApp() override;

    bool OnInit() override;
    int OnExit() override;
    // The creator always ends with exit code 1, also when the start-up ends
    // early (a second copy).
    int OnRun() override;

    bool InitInstance();
    int ExitInstance();

    // Commands.
    void OnAppAbout(wxCommandEvent&);
    void OnHelpContents(wxCommandEvent&);
    void OnHelpShortcutKeys(wxCommandEvent&);
    void OnHelpMerging(wxCommandEvent&);
    void OnHelpGlossary(wxCommandEvent&);
    void OnInternetBrowser(wxCommandEvent&);
    void OnLatestOnlineHelp(wxCommandEvent&);
    void OnRunDosView(wxCommandEvent&);
    void OnShowTipOfTheDay(wxCommandEvent&);
    void OnFilePrintSetup(wxCommandEvent&);

    // Binds the application's commands (menus and keys, Ctrl+B included) on
    // the application object.
    void BindCommands();

    // Used by the item pages for web links and the 3D plug-in check.
    static void OpenUrlInBrowser(const wxString& address);
    static void OpenPluginDownloadPage();

    // Shows the tip of the day when the user wants it at start-up.
    void ShowTipAtStartup();
    static void ShowTipAtStartup(const StringList& arguments,
                                 const wxString& tipsFile = wxString());

    // Start-up steps that need only the main view.
    // The user guide's folder in the program's resources; the help command
    // is that folder followed directly by the topic's page.
    static wxString BuildHelpCommandLine();
    static const wxString kHelpContents;
    // Opens a help topic with the desktop's default application, or in the
    // program's own help window when no application opens it.
    static void StartHelp(const wxString& helpCommandLine, const wxString& topic);
    // The progress window of long jobs keeps its place in the profile,
    // "Settings" X and Y.
    static void KeepProgressPositionInProfile();
    // A catalog named on the command line is read as Open would read it.
    static void ProcessCommandLine(const StringList& arguments, CDriveView& view);
    // False for an embedded or automation start.
    static bool WantsSplash(const StringList& arguments);
    // The framework's recent-file list, "File1" (the newest) to "File4"; it
    // is read at start-up and never written back.
    static void LoadRecentFileList(wxFileHistory& history);
    // First-run message and folders, then the welcome dialog.
    static void FirstRunAndWelcome(CDriveView& view);
    static void ActOnWelcome(int result, CDriveView& view);

    wxString m_helpCommandLine;
    std::unique_ptr<wxFileHistory> m_pRecentFileList;

private:
    CDriveTreeDoc* m_document = nullptr;
    std::unique_ptr<platform::SingleInstance> m_instance;
    bool m_bEndAtOnce = false;
};

extern CDriveTreeApp* g_pApp;
extern CDriveTreeDoc* g_pDocument;
// The folder the program was started in; the first-run folders lie below it.
extern wxString g_installFolder;
