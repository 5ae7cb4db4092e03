#pragma once
// The creator's main window: nine dockable tool bars, a status bar with two
// text panes, and the splitter with the catalog tree on the left and the
// preview pane on the right. It also names scanned page files and hands them
// to item entry, and offers to save the catalog when it closes.
#include "app/Globals.h"
#include "app/ScanNaming.h"
#include "app/WindowPlacement.h"
#include "app/ui/CommandTable.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

#include <wx/aui/auibar.h>
class wxSplitterWindow;
class CDriveView;
class CDriveTreeDoc;
class HTImage;
class CRichTipWindow;

// The status panes by their indicator ids.
enum FramePaneId
{
    ID_MOX_IMAGE_PANE = 61204,
    ID_MOX_WORKING_PANE = 61205,
};

// A dockable tool bar that can be turned between across and down.
class CToolBar : public wxAuiToolBar
{
public:
    using wxAuiToolBar::wxAuiToolBar;
    using wxAuiToolBar::SetOrientation;
};

// The yes/no question of the close prompt (YES gives true).
bool AskYesNo(const wxString& text);

class CMainFrame : public wxFrame
{
public:
    // The menus, bars, keys and the frame's binds are made from the rows.
    explicit CMainFrame(CDriveTreeDoc& document, std::span<const cmd::CommandRow> commands = cmd::CommandTable());
    ~CMainFrame() override;

    // The nine bars in the order they are declared.
    using Bar = cmd::Bar;
    using enum cmd::Bar;
    CToolBar* GetToolBar(Bar bar) const { return m_toolBars[bar]; }
    wxAuiManager& GetAuiManager() { return m_mgr; }
    bool IsToolBarShown(wxAuiToolBar* bar);

    // A command the frame leaves unhandled is offered to the views, so the
    // tree's commands work while the preview pane has the focus and the reverse.
    bool TryAfter(wxEvent& event) override;

    // Window placement in the framework profile section "Version 1.5".
    int LoadWindowPlacement();
    void SaveWindowPlacement();

    // Shows or hides More Tools, Delete Items and Insert Items; with the fourth
    // flag the Main bar goes to the top dock.
    void ApplyToolBarChoices(int moreTools, int deleteItems, int insertItems, int mainOnTop);
    void ToggleToolBar(wxAuiToolBar* bar);
    void DockMainBar(bool onTop);
    void AddRecentFileMenu(const wxString& text);

    void OnToggleItemList();
    void OnAppExit();
    void OnSelectScannerSource();
    void OnScanNewDocument();
    // The scanner asks for the next page's file, and tells when it is written.
    wxString FileXferReady();
    void FileXferDone(const wxString& path);

    // The Main bar's tips: a title and its explanation by command number.
    bool GetMainBarTip(int command, wxString& title, wxString& body) const;
    // The mouse over the Main bar (bar coordinates) shows the tip of the
    // button under it; leaving the bar or clicking hides it.
    void OnMainBarHover(const wxPoint& position);
    void HideMainBarTip();
    // The command whose tip shows, 0 when none; and its title and body.
    int ShownMainBarTip() const;
    wxString ShownMainBarTipText() const;

    // Files dropped onto the window.
    void DropFiles(const wxArrayString& names);
    // The two status panes, from the main view's update handlers.
    void UpdateStatusPanes();

    wxSplitterWindow* m_pSplitter = nullptr;
    CDriveView* m_pView = nullptr;
    HTImage* m_pPane = nullptr;

    // The document whose catalog the frame shows; it outlives the frame.
    CDriveTreeDoc& m_document;
    // Scan state: the page naming and the chosen scanner.
    CScanNaming m_scan;
    wxString m_scanSource;

    // What the last LoadWindowPlacement applied.
    WindowPlacement m_appliedPlacement;

    // Item entry for dropped and scanned files (the main view's by default).
    std::function<int(const wxString&)> m_enterItemForFile;
    std::function<void(const wxString&)> m_addItemWithProperties;

private:
    bool OnCreate();
    void OnCreateClient();
    bool CreateToolBars();
    CToolBar* CreateBar(Bar bar, const wxString& caption);
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void BindCommands();
    void OnMoveOrSize();
    void OnShown();
    void SaveSplitterSizes();

    std::span<const cmd::CommandRow> m_commands;
    wxAuiManager m_mgr;
    std::array<CToolBar*, BarCount> m_toolBars{};
    wxRect m_normalRect;
    int m_lastTreeWidth = kDefaultTreeWidth;
    bool m_bTreeWidthSet = false;
    wxRect m_placeOnShow; // the stored placement, until the window shows
    int m_placeTries = 0;  // moves made to put the window back there
    wxString m_statusText[2];
    std::map<int, int> m_commandIds; // wx id -> command of the menu and the bars
    std::map<int, std::pair<wxString, wxString>> m_richTips; // wx id -> title, body
    CRichTipWindow* m_pRichTip = nullptr;
    int m_hoverTool = 0;
};

extern CMainFrame* g_pMainFrame;
extern wxAuiToolBar* g_pMainToolBar;
extern wxAuiToolBar* g_pMoreToolsBar;
extern wxAuiToolBar* g_pDeleteItemsBar;
extern wxAuiToolBar* g_pInsertItemsBar;
extern wxAuiToolBar* g_pShoppingCartBar;

