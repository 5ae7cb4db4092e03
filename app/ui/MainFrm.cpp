/*
 * Runs the main window: it builds menus, dockable bars, status bar and the splitter with the drive
 * view and preview pane, then routes commands between them. Construction goes from bars to client
 * area to the view's first update, and only then are the frame's events bound. m_commandIds links
 * wx ids back to command numbers for enabling commands and for the Main bar's tips. Window
 * placement passes through m_normalRect and m_placeOnShow, because a restored position may have to
 * be applied again after the window is mapped. Closing saves the layout, offers to save the
 * catalog and removes the preview pages.
 */
#include "app/ui/MainFrm.h"
#include "catalog/ui/Decision.h"

#include "app/ui/ButtonPictures.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/DynMenu.h"
#include "catalog/AppProfile.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/PictureFile.h"
#include "app/ui/ScanDia.h"
#include "catalog/ui/Alert1Dia1.h"
#include "pages/ui/HTImage.h"
#include "platform/TempFolder.h"
#include "platform/ui/Scanner.h"

#include <wx/aui/auibar.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/choicdlg.h>
#include <wx/settings.h>
#include <wx/log.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <map>

CMainFrame* g_pMainFrame = nullptr;
wxAuiToolBar* g_pMainToolBar = nullptr;
wxAuiToolBar* g_pMoreToolsBar = nullptr;
wxAuiToolBar* g_pDeleteItemsBar = nullptr;
wxAuiToolBar* g_pInsertItemsBar = nullptr;
wxAuiToolBar* g_pShoppingCartBar = nullptr;

namespace {
const char* const kPlacementSection = "Version 1.5";
const char* const kSplitterSection = "Splitter";

const wxSize kMainPictureSize(32, 32);

// Passes dropped files on to the frame. The frame owns its drop target, so the plain pointer does
// not outlive it. A drop is reported as accepted even when DropFiles stops early.
class FrameDropTarget : public wxFileDropTarget
{
public:
    explicit FrameDropTarget(CMainFrame* frame) : m_frame(frame) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override
    {
        m_frame->DropFiles(names);
        return true;
    }

private:
    CMainFrame* m_frame;
};

}

// A tip window in the manner of the Main bar's rich tooltips: a centred bold
// red title over a green rule, then the explanation. It never takes the
// mouse or the focus, so the button under it still takes the first click.
class CRichTipWindow : public wxPopupWindow
{
public:
    explicit CRichTipWindow(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE)
    {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        m_title = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTRE_HORIZONTAL);
        m_title->SetForegroundColour(wxColour(0xFF, 0, 0));
        m_title->SetFont(m_title->GetFont().Bold());
        // Only the height of 2 is fixed; the sizer stretches the rule to the width of the tip.
        m_rule = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 2));
        m_rule->SetBackgroundColour(wxColour(0, 0xC0, 0));
        m_body = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL);
        m_body->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_title, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        sizer->Add(m_rule, 0, wxEXPAND | wxALL, 6);
        sizer->Add(m_body, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
        SetSizer(sizer);
    }

    void ShowTip(const wxString& title, const wxString& body, const wxPoint& where)
    {
        // The labels are set before Fit, since the window's size is computed from them, and the
        // size must be known before Position can keep the tip on the screen. The zero size means
        // that there is no anchor area to stay clear of.
        m_title->SetLabel(title);
        m_body->SetLabel(body);
        GetSizer()->Fit(this);
        Position(where, wxSize(0, 0));
        Show();
    }
    wxString GetTitle() const { return m_title->GetLabel(); }
    wxString GetBody() const { return m_body->GetLabel(); }

private:
    wxStaticText* m_title;
    wxWindow* m_rule;
    wxStaticText* m_body;
};

// Blocks until the question is answered. Ending the dialog in any way other than wxID_OK counts as
// no.
bool AskYesNo(const wxString& text)
{
    CDecision question;
    question.m_question = text;
    return question.ShowModal() == wxID_OK;
}

CMainFrame::CMainFrame(CDriveTreeDoc& document, std::span<const cmd::CommandRow> commands)
    : wxFrame(nullptr, wxID_ANY, "Moxaria (MOX) 2.0", wxDefaultPosition, wxSize(1000, 700)),
      m_document(document),
      m_scan(document.m_catalog.m_scanCounter), m_commands(commands)
{
    // Set before anything is built, so code called during construction can already reach the
    // frame.
    g_pMainFrame = this;
    // These look up g_pMainView when they are called, not now: the view is created later, in
    // OnCreateClient. Without a view, no item is entered and the 0 makes DropFiles and
    // OnScanNewDocument stop.
    m_enterItemForFile = [](const wxString& path) {
        return g_pMainView ? g_pMainView->EnterItemForFile(path) : 0;
    };
    m_addItemWithProperties = [](const wxString& path) {
        if (g_pMainView)
            g_pMainView->AddItemWithProperties(path);
    };

    // Maps the wx id of each command placed in a menu group back to its number; CreateBar adds
    // those of the bar buttons. OnUpdateCommand leaves ids missing from this map alone.
    for (const cmd::CommandRow& row : m_commands)
        for (const cmd::MenuPlace& place : row.menus)
            if (place.group)
                m_commandIds[CmdId(row.number)] = row.number;

    OnCreate();
    OnCreateClient();

    // The hooks must be in place before OnInitialUpdate, so that the view can already change the
    // bars and menus during its first update.
    m_pView->m_applyToolBarChoices = [this](int a, int b, int c, int d) { ApplyToolBarChoices(a, b, c, d); };
    m_pView->m_addRecentFileMenu = [this](const wxString& text) { AddRecentFileMenu(text); };
    m_pView->OnInitialUpdate();

    // Taken before the move and size handlers are bound, so there is a normal rectangle to save
    // even if the window never moves.
    m_normalRect = GetRect();
    // OnShown goes first: if this move completes the restored placement, it empties m_placeOnShow,
    // and OnMoveOrSize can record positions again from this same event. Skip lets the default
    // handling go on, which the size handler below needs too for the layout.
    Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
        OnShown();
        OnMoveOrSize();
        e.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { OnMoveOrSize(); e.Skip(); });
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    BindCommands();
}

void CMainFrame::BindCommands()
{
    cmd::BindCommands(this, cmd::Owner::Frame, m_commands);
    // The main view's commands that the frame carries for it.
    cmd::BindCommands(this, cmd::Owner::MainView, m_commands);
}

// Goes through Close rather than Destroy, so that OnClose can save the layout, ask about unsaved
// changes and veto.
void CMainFrame::OnAppExit()
{
    Close();
}

CMainFrame::~CMainFrame()
{
    // The manager has hooked itself into the frame's event handling and must be detached before
    // the frame is destroyed.
    m_mgr.UnInit();
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
    // The bars are children of the frame and go with it, so the shared pointers must not keep
    // their addresses.
    g_pMainToolBar = g_pMoreToolsBar = g_pDeleteItemsBar = g_pInsertItemsBar = g_pShoppingCartBar = nullptr;
}

bool CMainFrame::OnCreate()
{
    m_mgr.SetManagedWindow(this);
    SetMenuBar(cmd::BuildMenuBar(m_commands));
    SetAcceleratorTable(cmd::BuildAccelerators(m_commands));
    if (!CreateToolBars())
        return false;

    wxStatusBar* status = CreateStatusBar(5, wxSTB_DEFAULT_STYLE);
    if (!status)
        return false;
    // Negative widths share what the fixed ones leave: in a bar 1000 pixels wide, the third field
    // gets about 1000 - 565 = 435, less borders.
    const int widths[5] = {175, 350, -1, 20, 20};
    status->SetStatusWidths(5, widths);
    m_statusText[0] = "No current image.";
    m_statusText[1] = "Working...";
    SetStatusText(m_statusText[0], 0);
    SetStatusText(m_statusText[1], 1);

    SetTitle("Moxaria (MOX) 2.0");
    // The frame takes ownership of the drop target.
    SetDropTarget(new FrameDropTarget(this));
    return true;
}

// Builds one bar from the command table's layout for it, and records each button in m_commandIds
// and the bar in m_toolBars. The caller still has to add it to the AUI manager.
CToolBar* CMainFrame::CreateBar(Bar which, const wxString& caption)
{
    auto* bar = new CToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
    // The Main bar's pictures are 32 pixels square, all others 18.
    const wxSize pictureSize = which == Main ? kMainPictureSize : wxSize(18, 18);
    bar->SetToolBitmapSize(pictureSize);
    bar->SetName(caption);
    for (int id : cmd::BarLayout(m_commands, which)) {
        if (id == cmd::kSeparator) {
            bar->AddSeparator();
            continue;
        }
        // An id from the layout that is not a separator must have a row in m_commands, as the
        // row's texts are read straight away.
        const cmd::CommandRow* row = cmd::FindCommand(id, m_commands);
        wxString tip;
        if (which != Main) {
            tip = wxString::FromUTF8(row->tip);
        } else if (*row->tipTitle) {
            // The Main bar's buttons show their own tip window instead.
            wxString body = wxString::FromUTF8(row->tipBody);
            // The table writes line breaks as HTML, but the tip shows plain static text.
            body.Replace("<br>", "\n");
            m_richTips[CmdId(id)] = {wxString::FromUTF8(row->tipTitle), body};
        }
        bar->AddTool(CmdId(id), wxEmptyString, CommandPicture(id, pictureSize), tip);
        m_commandIds[CmdId(id)] = id;
    }
    // Tools added to an AUI bar are laid out and sized only by Realize.
    bar->Realize();
    m_toolBars[which] = bar;
    return bar;
}

bool CMainFrame::CreateToolBars()
{
    CToolBar* mainBar = CreateBar(Main, "Main");
    if (!mainBar) {
        wxLogDebug("Failed to create toolbar\n");
        return false;
    }
    mainBar->SetOrientation(wxVERTICAL);
    // CreateBar has already realized the bar lying flat; after the turn it must be laid out again,
    // or the best size taken below would be that of the old shape.
    mainBar->Realize();
    // Each handler skips its event, because the bar itself needs the mouse events for highlighting
    // and clicking its buttons.
    mainBar->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { OnMainBarHover(e.GetPosition()); e.Skip(); });
    mainBar->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) { HideMainBarTip(); e.Skip(); });
    mainBar->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { HideMainBarTip(); e.Skip(); });
    wxAuiToolBar* fileAccess = CreateBar(FileAccess, "File Access");
    wxAuiToolBar* mark = CreateBar(MarkItems, "Mark Items");
    wxAuiToolBar* rename = CreateBar(RenameMerge, "Rename/Merge");
    wxAuiToolBar* del = CreateBar(DeleteItems, "Delete Items");
    wxAuiToolBar* more = CreateBar(MoreTools, "More Tools");
    wxAuiToolBar* insert = CreateBar(InsertItems, "Insert Items");
    wxAuiToolBar* cart = CreateBar(ShoppingCart, "Shopping Cart");
    CToolBar* view = CreateBar(ViewItems, "View Items");
    view->SetOrientation(wxVERTICAL);
    view->Realize();

    // The pane name is the bar's name, given by CreateBar, so it has to differ from bar to bar.
    // The best size is read here, after the last Realize.
    auto info = [](wxAuiToolBar* bar) {
        return wxAuiPaneInfo().Name(bar->GetName()).Caption(bar->GetName()).ToolbarPane()
            .Gripper().BestSize(bar->GetBestSize());
    };
    // Main on the left and View Items on the right; File Access alone may dock
    // only at the top, where Mark Items, Rename/Merge and Shopping Cart join its
    // row; the three optional bars share one row at the bottom.
    m_mgr.AddPane(mainBar, info(mainBar).Left().Layer(1).Row(0).Position(0));
    m_mgr.AddPane(fileAccess, info(fileAccess).Top().Row(0).Position(0)
                                  .LeftDockable(false).RightDockable(false).BottomDockable(false));
    m_mgr.AddPane(mark, info(mark).Top().Row(0).Position(1));
    m_mgr.AddPane(rename, info(rename).Top().Row(0).Position(2));
    m_mgr.AddPane(cart, info(cart).Top().Row(0).Position(3));
    m_mgr.AddPane(del, info(del).Bottom().Row(0).Position(0));
    m_mgr.AddPane(more, info(more).Bottom().Row(0).Position(1));
    m_mgr.AddPane(insert, info(insert).Bottom().Row(0).Position(2));
    m_mgr.AddPane(view, info(view).Right().Layer(1).Row(0).Position(0));

    // Publishes the bars that other code reaches through globals. The panes are not laid out yet:
    // that waits for the Update in OnCreateClient, when the centre pane exists too.
    g_pMainToolBar = mainBar;
    g_pMoreToolsBar = more;
    g_pDeleteItemsBar = del;
    g_pInsertItemsBar = insert;
    g_pShoppingCartBar = cart;
    return true;
}

void CMainFrame::OnCreateClient()
{
    m_pSplitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxSP_3D | wxSP_LIVE_UPDATE);
    m_pSplitter->SetMinimumPaneSize(20);
    m_pView = new CDriveView(m_pSplitter, m_document);
    m_pPane = new HTImage(m_pSplitter);
    // The pane gets its host before either window is shown in the splitter.
    m_pPane->SetHost(m_pView);
    m_lastTreeWidth = TreeWidthToKeep(
        appprofile::GetProfileInt(kSplitterSection, "Column0", kDefaultTreeWidth), kDefaultTreeWidth);
    m_pSplitter->SplitVertically(m_pView, m_pPane, m_lastTreeWidth);
    // The splitter is narrow until the window gets its size, and a narrow
    // splitter moves the sash in: the kept width is set again once it fits,
    // unless the user has moved the sash by then.
    m_pSplitter->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        if (m_bTreeWidthSet || !m_pSplitter->IsSplit() ||
            m_pSplitter->GetClientSize().x < m_lastTreeWidth + kMinTreeWidth)
            return;
        // Set before the call is queued, so that later size events do not queue it again.
        m_bTreeWidthSet = true;
        // Delayed until the current event is done, so the splitter's own size handling cannot move
        // the sash after it has been set.
        CallAfter([this] {
            if (m_pSplitter->IsSplit())
                m_pSplitter->SetSashPosition(m_lastTreeWidth);
        });
    });
    // This event comes from dragging the sash; from then on the user's width wins over the stored
    // one.
    m_pSplitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& e) {
        m_bTreeWidthSet = true;
        e.Skip();
    });
    m_mgr.AddPane(m_pSplitter, wxAuiPaneInfo().Name("client").CenterPane());
    m_mgr.Update();
    // Comes last because the view, the pane and the layout now exist. The constructor sets the
    // view's hooks only after this returns.
    m_pView->OnDisplayIntroductionScreen();
}

bool CMainFrame::IsToolBarShown(wxAuiToolBar* bar)
{
    return bar && m_mgr.GetPane(bar).IsShown();
}

void CMainFrame::ToggleToolBar(wxAuiToolBar* bar)
{
    if (!bar)
        return;
    wxAuiPaneInfo& pane = m_mgr.GetPane(bar);
    // Changing the pane's data shows nothing by itself; Update applies it to the window.
    pane.Show(!pane.IsShown());
    m_mgr.Update();
}

// Moves the Main bar to the top, lying flat, or back to the left, upright. A bar that was hidden
// stays hidden but is docked in the new place for when it is shown again.
void CMainFrame::DockMainBar(bool onTop)
{
    CToolBar* bar = m_toolBars[Main];
    wxAuiPaneInfo& pane = m_mgr.GetPane(bar);
    const bool shown = pane.IsShown();
    // The pane is taken out of the layout first, so the bar is not turned while it still occupies
    // a dock of the old shape.
    pane.Hide();
    m_mgr.Update();
    bar->SetOrientation(onTop ? wxHORIZONTAL : wxVERTICAL);
    bar->Realize();
    // The best size changes with the orientation, and the manager would otherwise go on using the
    // one stored for the old shape.
    pane.Dockable(true).BestSize(bar->GetBestSize());
    // At the top, CreateToolBars gives row 0 to File Access and its neighbours, so Main takes row
    // 1. On the left, layer 1 lies outside layer 0, so the bar runs past the ends of the top and
    // bottom rows.
    if (onTop)
        pane.Top().Layer(0).Row(1).Position(0);
    else
        pane.Left().Layer(1).Row(0).Position(0);
    pane.Show(shown);
    m_mgr.Update();
}

// Any non-zero value shows the bar. A zero mainOnTop leaves the Main bar where it is rather than
// moving it back to the left.
void CMainFrame::ApplyToolBarChoices(int moreTools, int deleteItems, int insertItems, int mainOnTop)
{
    m_mgr.GetPane(m_toolBars[MoreTools]).Show(moreTools != 0);
    m_mgr.GetPane(m_toolBars[DeleteItems]).Show(deleteItems != 0);
    m_mgr.GetPane(m_toolBars[InsertItems]).Show(insertItems != 0);
    m_mgr.Update();
    if (mainOnTop)
        DockMainBar(true);
}

void CMainFrame::AddRecentFileMenu(const wxString& text)
{
    // The second row, with its empty text, ends the table. Position 20 is limited to the item
    // count by AddPopupMenu: in a first menu of 12 items the popup goes in at 12, the end.
    const DynMenuItem items[] = {{ID_RECENT_FILE1, text}, {0, wxString()}};
    AddPopupMenu(this, 0, 20, "Recent File", items);
}

void CMainFrame::OnToggleItemList()
{
    if (m_pSplitter->IsSplit()) {
        // The sash position has to be read before Unsplit, which discards it.
        m_lastTreeWidth = TreeWidthToKeep(m_pSplitter->GetSashPosition(), m_lastTreeWidth);
        m_pSplitter->Unsplit(m_pView);
    } else {
        // Unsplit hid the tree window, and splitting again expects both windows to be visible.
        m_pView->Show();
        m_pSplitter->SplitVertically(m_pView, m_pPane, m_lastTreeWidth);
    }
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    // Commands of the menu and the bars whose handler is not there yet stay
    // disabled rather than doing nothing when chosen.
    auto it = m_commandIds.find(event.GetId());
    if (it == m_commandIds.end()) {
        event.Skip();
        return;
    }
    event.Enable(IsCommandHandled(it->second));
    // A view that keeps its own state for the command (the pane's Back and
    // Forward) has the last word.
    if (IsCommandHandled(it->second))
        for (wxWindow* view : {static_cast<wxWindow*>(g_pMainView), static_cast<wxWindow*>(g_pPreviewPane)})
            if (view && view->GetEventHandler()->ProcessEventLocally(event))
                break;
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    // Tried on idle as well as on moves, since the window can appear on screen without a further
    // move event.
    OnShown();
    UpdateStatusPanes();
    event.Skip();
}

void CMainFrame::UpdateStatusPanes()
{
    if (!g_pMainView || !GetStatusBar())
        return;
    wxString text;
    // The texts last set are kept in m_statusText, so idle events that bring nothing new do not
    // redraw the status bar. When OnUpdateImagePane returns false, the old text stays.
    if (g_pMainView->OnUpdateImagePane(text) && text != m_statusText[0]) {
        m_statusText[0] = text;
        SetStatusText(text, 0);
    }
    text = g_pMainView->OnUpdateWorkingPane();
    if (text != m_statusText[1]) {
        m_statusText[1] = text;
        SetStatusText(text, 1);
    }
}

void CMainFrame::OnMoveOrSize()
{
    // Until the stored placement is applied, moves are the window manager's.
    if (m_placeOnShow.IsEmpty() && !IsMaximized() && !IsIconized() && !IsFullScreen() &&
        IsUsableNormalSize(GetRect().width, GetRect().height))
        m_normalRect = GetRect();
}

namespace {
// The part of the screen windows may use (without panels and docks).
PlacementRect VisibleArea(const wxWindow* window)
{
    const int n = wxDisplay::GetFromWindow(window);
    // A window that lies on no display is measured against the first one.
    const wxRect a = wxDisplay(n == wxNOT_FOUND ? 0u : unsigned(n)).GetClientArea();
    return {a.x, a.y, a.width, a.height};
}
}

// Restores the size, position and maximised state from the profile, and returns 1 if a stored
// placement was used, else 0. The normal rectangle is made usable and fitted to the screen area
// before it is applied. For a window that is not maximised, the work is finished by OnShown.
int CMainFrame::LoadWindowPlacement()
{
    if (!g_pApp)
        return 0;
    std::array<int, 6> stored;
    stored.fill(-1);
    for (int i = 0; i < 6; ++i) {
        stored[i] = appprofile::GetProfileInt(kPlacementSection, kPlacementEntries[i], -1);
        // -1 marks a missing entry. Reading stops at the first one and leaves the rest at -1.
        if (stored[i] == -1)
            break;
    }
    WindowPlacement current;
    const wxRect r = m_normalRect.IsEmpty() ? GetRect() : m_normalRect;
    current.x1 = r.x;
    current.y1 = r.y;
    // GetRight is the last column inside the rectangle, while x2 is the edge just past it: x 100
    // and width 1000 give GetRight 1099 and x2 1100, the same as x + width in SaveWindowPlacement.
    current.x2 = r.GetRight() + 1;
    current.y2 = r.GetBottom() + 1;
    int iconW = wxSystemSettings::GetMetric(wxSYS_ICON_X, this);
    int iconH = wxSystemSettings::GetMetric(wxSYS_ICON_Y, this);
    // wxWidgets reports -1 for a metric the platform does not provide.
    if (iconW <= 0) iconW = 32;
    if (iconH <= 0) iconH = 32;
    const wxSize screen = wxGetDisplaySize();
    WindowPlacement p;
    const bool stored6 = PlacementFromProfile(stored, current, screen.x, screen.y, iconW, iconH, p);
    m_appliedPlacement = p;
    const PlacementRect area = VisibleArea(this);
    PlacementRect normal;
    if (stored6) {
        // A stored rectangle whose right or bottom edge lies left of or above
        // the kept left or top edge would give no window at all.
        normal = {p.x1, p.y1, p.x2 > p.x1 ? p.x2 - p.x1 : r.width, p.y2 > p.y1 ? p.y2 - p.y1 : r.height};
        if (!IsUsableNormalSize(normal.width, normal.height))
            normal = DefaultNormalRect(area);
    } else {
        // Maximised over a normal rectangle of a usable size, so leaving the
        // maximised state does not shrink the window to its smallest.
        normal = DefaultNormalRect(area);
    }
    normal = ClampToArea(normal, area);
    // Left first, so that the size set below applies to the normal state and not to a maximised
    // window.
    if (IsMaximized())
        Maximize(false);
    SetSize(normal.x, normal.y, normal.width, normal.height);
    m_normalRect = wxRect(normal.x, normal.y, normal.width, normal.height);
    if (IsIconized())
        Iconize(false);
    const bool maximised = ShowStateAtStart(p) == WindowPlacement::kShowMaximized;
    // Comes after SetSize, so the window returns to the restored rectangle when the user leaves
    // the maximised state.
    if (maximised)
        Maximize(true);
    // A window manager places a new window by its own rules when it is first
    // mapped: the stored position is applied again once the window shows.
    m_placeOnShow = maximised ? wxRect() : m_normalRect;
    return stored6 ? 1 : 0;
}

void CMainFrame::OnShown()
{
    // The manager places a new window by its own rules when it maps it, and
    // that may come after GTK reports the window shown: wait until it really
    // is on screen, then put it where it was left (a few tries, in case the
    // manager moves it once more).
    if (m_placeOnShow.IsEmpty() || !IsShownOnScreen() || !platform::IsPlacedOnScreen(this))
        return;
    const wxRect place = m_placeOnShow;
    // The counter goes up only when the earlier tests fail. Starting from 0, it allows three
    // moves, and the fourth pass gives up. Either way m_placeOnShow is emptied, which ends the
    // waiting, and the wanted rectangle becomes the normal one.
    if (IsMaximized() || IsIconized() || platform::FramePosition(this) == place.GetPosition() ||
        ++m_placeTries > 3) {
        m_placeOnShow = wxRect();
        m_normalRect = place;
        return;
    }
    if (GetSize() != place.GetSize())
        SetSize(place.GetSize());
    platform::MoveFrameTo(this, place.GetPosition());
}

// Writes the six values that LoadWindowPlacement reads, under the same entry names. The rectangle
// is the normal one even when the window is maximised or minimised; the state goes separately into
// showCmd and flags.
void CMainFrame::SaveWindowPlacement()
{
    if (!g_pApp)
        return;
    WindowPlacement p;
    if (IsIconized()) {
        p.showCmd = WindowPlacement::kShowMinimized;
        // Remembers that a minimised window was maximised before, which showCmd alone cannot hold.
        if (IsMaximized())
            p.flags = WindowPlacement::kRestoreToMaximized;
    } else if (IsMaximized()) {
        p.showCmd = WindowPlacement::kShowMaximized;
    }
    const wxRect r = m_normalRect.IsEmpty() ? GetRect() : m_normalRect;
    p.x1 = r.x;
    p.y1 = r.y;
    p.x2 = r.x + r.width;
    p.y2 = r.y + r.height;
    const std::array<int, 6> values = p.ToValues();
    for (int i = 0; i < 6; ++i)
        appprofile::WriteProfileInt(kPlacementSection, kPlacementEntries[i], values[i]);
}

void CMainFrame::SaveSplitterSizes()
{
    // Without a split there is no sash to measure, so the width kept by OnToggleItemList when the
    // tree was hidden is written.
    if (m_pSplitter && m_pSplitter->IsSplit())
        m_lastTreeWidth = TreeWidthToKeep(m_pSplitter->GetSashPosition(), m_lastTreeWidth);
    appprofile::WriteProfileInt(kSplitterSection, "Column0", m_lastTreeWidth);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // Done before the question, so the placement is stored even if the close is vetoed.
    SaveWindowPlacement();
    if (g_pMainView && g_pMainView->m_profile.m_bSaveCurrent && g_pMainView->HasUnsavedChanges()) {
        // A no goes on closing and drops the changes. The question appears only if the profile
        // asks for it and there is something unsaved.
        if (AskYesNo("Do you wish to save before existing?")) {
            // A catalog with a name is saved in place; only one without
            // asks for a name.
            g_pMainView->OnFileSave();
            // Unless the changes were written, the window stays open.
            if (g_pMainView->HasUnsavedChanges() && event.CanVeto()) {
                event.Veto();
                return;
            }
        }
    }
    if (g_pPreviewPane)
        g_pPreviewPane->StopNavigation();
    // The preview pages are written for this run only: none stays behind,
    // nor their private folder (unless it fell back to the shared one), and
    // nothing there is the user's to be told about.
    if (g_pMainView) {
        // The view is asked for its folder while it still exists; Destroy below takes it away with
        // the frame.
        const wxString folder = g_pMainView->GetPreviewFolder();
        // The shared folder may hold files of other programs, so there only the two preview pages
        // are deleted, never the folder.
        if (folder != platform::TempFolder()) {
            platform::RemoveFolderTree(folder);
        } else {
            // Keeps wxWidgets from reporting a page that was never written or cannot be removed.
            wxLogNull quiet;
            wxRemoveFile(folder + "/htmView.html");
            wxRemoveFile(folder + "/htmViewx.html");
        }
    }
    SaveSplitterSizes();
    // Deletion is put off until pending events are handled, so it may be called from inside this
    // handler.
    Destroy();
}

// Adds the dropped files in order and stops at the first name that is a folder or does not exist:
// from a.jpg, a folder and b.jpg, only a.jpg is added. The first file must also be accepted by
// m_enterItemForFile, or nothing is added.
void CMainFrame::DropFiles(const wxArrayString& names)
{
    if (!g_pMainView)
        return;
    wxBusyCursor wait;
    for (size_t i = 0; i < names.size(); ++i) {
        // The tests below look at the shortened name, so a path cut at 260 characters normally
        // fails them and ends the drop.
        const wxString name = names[i].Left(260);
        if (wxFileName::DirExists(name) || !wxFileName::FileExists(name))
            break;
        if (i == 0) {
            if (!m_enterItemForFile(name))
                break;
        }
        m_addItemWithProperties(name);
    }
}

void CMainFrame::OnSelectScannerSource()
{
    platform::Scanner scanner;
    const std::vector<platform::ScanDevice> devices = scanner.Devices();
    if (devices.empty()) {
        CAlertDialog::Show("No scanner was found.");
        return;
    }
    wxArrayString labels;
    // The first device is preselected when the remembered one is no longer connected.
    int current = 0;
    for (size_t i = 0; i < devices.size(); ++i) {
        labels.Add(devices[i].Label());
        if (devices[i].name == m_scanSource)
            current = static_cast<int>(i);
    }
    wxSingleChoiceDialog choose(this, "Select the scanner to use:", "Select Source", labels);
    choose.SetSelection(current);
    // The labels were added in the order of devices, so the selection is an index into both.
    if (choose.ShowModal() == wxID_OK)
        m_scanSource = devices[choose.GetSelection()].name;
}

// Starts a numbered series of pages, has an item entered for the first page's path, and only then
// looks for a scanner and asks for the settings. Acquire gets its file names from FileXferReady
// and reports finished pages to FileXferDone.
void CMainFrame::OnScanNewDocument()
{
    const wxString firstPage = m_scan.BeginAcquisition(g_scanFolder, m_document.m_catalog.m_companyName,
                                                          m_document.m_catalog.m_scanCounter);
    if (!m_enterItemForFile(firstPage))
        return;

    platform::Scanner scanner;
    const std::vector<platform::ScanDevice> devices = scanner.Devices();
    if (devices.empty()) {
        CAlertDialog::Show("No scanner was found.");
        return;
    }
    CScanDia dialog(this);
    for (const platform::ScanDevice& d : devices)
        dialog.m_devices.push_back(d.name);
    dialog.m_device = m_scanSource.empty() ? devices.front().name : m_scanSource;
    // The dialog holds a reference to scanner, which is declared before it and so outlives it.
    dialog.m_sourcesOf = [&scanner](const wxString& device) { return scanner.Sources(device); };
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Remembered only after OK, so cancelling keeps the earlier choice for the next scan.
    m_scanSource = dialog.m_device;
    scanner.Acquire(dialog.m_device, dialog.m_source, dialog.m_pages,
                    [this] { return FileXferReady(); },
                    [this](const wxString& path) { FileXferDone(path); });
}

wxString CMainFrame::FileXferReady()
{
    return m_scan.NextPagePath(m_document.m_catalog.m_scanCounter);
}

void CMainFrame::FileXferDone(const wxString& path)
{
    m_addItemWithProperties(path);
    // The catalog takes over the number after the page has been added, and the next FileXferReady
    // passes it on from there.
    m_document.m_catalog.m_scanCounter = m_scan.m_scanNumber;
}

// Returns false and leaves title and body untouched for a command without a rich tip, such as one
// whose row has no tip title.
bool CMainFrame::GetMainBarTip(int command, wxString& title, wxString& body) const
{
    auto it = m_richTips.find(CmdId(command));
    if (it == m_richTips.end())
        return false;
    title = it->second.first;
    body = it->second.second;
    return true;
}

int CMainFrame::ShownMainBarTip() const
{
    // m_hoverTool keeps its last value when the tip is hidden, so it counts only while the tip is
    // visible.
    return m_pRichTip && m_pRichTip->IsShown() ? m_hoverTool : 0;
}

void CMainFrame::OnMainBarHover(const wxPoint& position)
{
    CToolBar* bar = m_toolBars[Main];
    wxAuiToolBarItem* item = bar ? bar->FindToolByPosition(position.x, position.y) : nullptr;
    int command = 0;
    if (item && item->GetKind() != wxITEM_SEPARATOR) {
        auto it = m_commandIds.find(item->GetId());
        command = it == m_commandIds.end() ? 0 : it->second;
    }
    // Mouse moves within the same button leave its tip alone; hiding and showing it each time
    // would flicker.
    if (command == m_hoverTool && ShownMainBarTip())
        return;
    HideMainBarTip();
    wxString title, body;
    if (!command || !GetMainBarTip(command, title, body))
        return;
    // Created on first use and then reused for each button. As a child of the frame it is
    // destroyed with it.
    if (!m_pRichTip)
        m_pRichTip = new CRichTipWindow(this);
    // Beside the button: to its right on an upright bar, below it across.
    const wxRect rect = bar->GetToolRect(item->GetId());
    // The shape is read from the bar's present size, so it also holds after the bar has been
    // docked elsewhere.
    const bool upright = bar->GetSize().y > bar->GetSize().x;
    const wxPoint where = upright ? bar->ClientToScreen(rect.GetTopRight()) + wxPoint(4, 0)
                                  : bar->ClientToScreen(rect.GetBottomLeft()) + wxPoint(0, 4);
    m_hoverTool = command;
    m_pRichTip->ShowTip(title, body, where);
}

void CMainFrame::HideMainBarTip()
{
    if (m_pRichTip && m_pRichTip->IsShown())
        m_pRichTip->Hide();
}

wxString CMainFrame::ShownMainBarTipText() const
{
    return ShownMainBarTip() ? m_pRichTip->GetTitle() + "\n" + m_pRichTip->GetBody() : wxString();
}

// Called after the frame's own handlers have left an event unhandled: menu commands are offered to
// the main view, then to the preview pane. ProcessEventLocally stops at the view; an event passed
// up to its parents would come back here and loop.
bool CMainFrame::TryAfter(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_MENU) {
        wxWindow* views[] = {g_pMainView, g_pPreviewPane};
        for (wxWindow* view : views)
            if (view && view->GetEventHandler()->ProcessEventLocally(event))
                return true;
    }
    return wxFrame::TryAfter(event);
}
