#include "app/ui/AddToolDia.h"
#include "platform/ResourcePath.h"
#include "app/ui/ButtonPictures.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"
#include "app/ui/DriveViewIds.h"
#include "catalog/AppProfile.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "app/ui/TipDlg.h"
#include "pages/ui/HTImage.h"
#include "platform/TempFolder.h"
#include "tests/app/ui/MainViewFixture.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/DialogDriver.h"
#include "tests/app/ui/FreshDocument.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/aui/auibar.h>
#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <map>

namespace {
// The window placement is kept only once the application has started; the
// tests stand in for it with a non-null pointer that nothing dereferences.
alignas(CDriveTreeApp) unsigned char g_appStandIn[sizeof(CDriveTreeApp)];

// Gives a test a shown frame on the current document. A test that closes it and needs another
// builds one on a fresh document and stores it in the same member.
class MainFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Owned by wxWidgets: a top-level window ends through Destroy or Close and is not deleted
        // by the fixture.
        frame = new CMainFrame(*g_pDocument);
        frame->Show();
        guitest::Yield(50);
    }
    void TearDown() override
    {
        // Cleared before the frame goes, so that nothing run during its destruction finds a
        // pointer to bytes that hold no constructed application.
        g_pApp = nullptr;
        // Asks the global and not the member, because a test may have closed the frame itself,
        // which leaves the member pointing at a dead window.
        if (g_pMainFrame)
            g_pMainFrame->Destroy();
        // Destroy puts off the deletion of a top-level window; the event loop needs a turn to
        // carry it out before the next test.
        guitest::Yield(20);
    }
    bool CommandEnabled(int command)
    {
        wxMenuBar* bar = frame->GetMenuBar();
        bar->UpdateMenus();
        return bar->IsEnabled(CmdId(command));
    }
    // A command sent through the frame's menu event, as a click sends it.
    void SendCommand(int command)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(command));
        frame->ProcessWindowEvent(event);
    }
    // Lists a bar's buttons from left to right in the numbers of the command table, with -1 for a
    // separator, so that one comparison covers order and grouping.
    static std::vector<int> ToolIds(wxAuiToolBar* bar)
    {
        std::vector<int> ids;
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            wxAuiToolBarItem* item = bar->FindToolByIndex(static_cast<int>(i));
            // Undoes the shift that CmdId applies: command 32780 sits in the bar as 2780.
            ids.push_back(item->GetKind() == wxITEM_SEPARATOR ? -1 : item->GetId() + 30000);
        }
        return ids;
    }
    // An unsaved change: an item added to the catalog.
    static void AddAnItem()
    {
        // One entry goes onto each list so that they stay the same length, and the tree gets the
        // item under the same two names.
        g_pMainView->m_catalog.m_itemCategories.push_back("Rings");
        g_pMainView->m_catalog.m_itemSubcategories.push_back("Gold");
        g_pMainView->InsertItemNewCategory("Rings", "Gold", "/pics/a.jpg", "", "", "");
    }
    // Sets closed once the frame is destroyed.
    void WatchClosing(bool& closed)
    {
        CMainFrame* watched = frame;
        // Destroy events travel up from child windows, so the handler checks that the frame itself
        // is going. Skip passes the event on to the other handlers. The pointer is copied because
        // the member may later name another frame.
        frame->Bind(wxEVT_DESTROY, [&closed, watched](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == watched)
                closed = true;
            e.Skip();
        });
    }
    CMainFrame* frame = nullptr;
};
}

TEST_F(MainFrameTest, NineBarsWithTheirCaptionsButtonsAndDocks)
{
    // The ids are given in button order, -1 for a separator; dock is the side on which the bar
    // lies after a first start.
    struct Expect { CMainFrame::Bar bar; const char* caption; std::vector<int> ids; int dock; };
    const Expect expected[] = {
        {CMainFrame::Main, "Main", {32780, 32930, 32787, -1, 32785, 32771, -1, 32781, 32782, -1, 32783,
                                    32812, -1, 32898, 32784, -1, 32786, 32788, 57607, -1, 32917, 32918},
         // Created on the left; a first start's profile (CKMAINBAR on) moves it to the top.
         wxAUI_DOCK_TOP},
        {CMainFrame::FileAccess, "File Access", {32947, -1, 57601, 32782, 57604, -1, 32812, 32799, 32954,
                                                 57607, -1, 32922, 32927, -1, 32936, 32943, -1, 32942},
         wxAUI_DOCK_TOP},
        {CMainFrame::MarkItems, "Mark Items", {32810, 32802, 32808, 32809}, wxAUI_DOCK_TOP},
        {CMainFrame::RenameMerge, "Rename/Merge", {32903, 32919, -1, 32891, 32815, 32856, 42781, -1, 32892,
                                                   32900, 32962}, wxAUI_DOCK_TOP},
        {CMainFrame::DeleteItems, "Delete Items", {32811, 42780, 32771, 42786}, wxAUI_DOCK_BOTTOM},
        {CMainFrame::MoreTools, "More Tools", {32860, 32862, 32865}, wxAUI_DOCK_BOTTOM},
        {CMainFrame::InsertItems, "Insert Items", {32772, 57600}, wxAUI_DOCK_BOTTOM},
        {CMainFrame::ShoppingCart, "Shopping Cart", {32778, 32908, 32909, 32807}, wxAUI_DOCK_TOP},
        {CMainFrame::ViewItems, "View Items", {42793, 32854, 32855, 32805, 32806, 32794, 32795, 32885,
                                               32896}, wxAUI_DOCK_RIGHT},
    };
    // The manager also holds panes that are not tool bars, so the bars are counted by their flag.
    // The count catches a tenth bar, which the table below would not notice.
    int toolbarPanes = 0;
    const wxAuiPaneInfoArray& panes = frame->GetAuiManager().GetAllPanes();
    for (size_t i = 0; i < panes.size(); ++i)
        toolbarPanes += panes[i].IsToolbar();
    EXPECT_EQ(toolbarPanes, 9);
    for (const Expect& e : expected) {
        wxAuiToolBar* bar = frame->GetToolBar(e.bar);
        ASSERT_TRUE(bar) << e.caption;
        wxAuiPaneInfo& pane = frame->GetAuiManager().GetPane(bar);
        EXPECT_EQ(pane.caption, e.caption);
        EXPECT_TRUE(pane.IsShown()) << e.caption;
        EXPECT_EQ(pane.dock_direction, e.dock) << e.caption;
        EXPECT_EQ(ToolIds(bar), e.ids) << e.caption;
    }
    // File Access docks at the top only, the others anywhere.
    wxAuiPaneInfo& fileAccess = frame->GetAuiManager().GetPane(frame->GetToolBar(CMainFrame::FileAccess));
    EXPECT_TRUE(fileAccess.IsTopDockable());
    EXPECT_FALSE(fileAccess.IsLeftDockable() || fileAccess.IsRightDockable() || fileAccess.IsBottomDockable());
    wxAuiPaneInfo& mark = frame->GetAuiManager().GetPane(frame->GetToolBar(CMainFrame::MarkItems));
    EXPECT_TRUE(mark.IsLeftDockable() && mark.IsRightDockable() && mark.IsBottomDockable());
    // The view's code reaches the bars through these globals, so they must name the same objects
    // that the frame hands out.
    EXPECT_EQ(g_pMainToolBar, frame->GetToolBar(CMainFrame::Main));
    EXPECT_EQ(g_pMoreToolsBar, frame->GetToolBar(CMainFrame::MoreTools));
    EXPECT_EQ(g_pDeleteItemsBar, frame->GetToolBar(CMainFrame::DeleteItems));
    EXPECT_EQ(g_pInsertItemsBar, frame->GetToolBar(CMainFrame::InsertItems));
    EXPECT_EQ(g_pShoppingCartBar, frame->GetToolBar(CMainFrame::ShoppingCart));
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) 2.0");
}

TEST_F(MainFrameTest, MainBarTooltipsCarryTitleAndBody)
{
    wxAuiToolBar* bar = frame->GetToolBar(CMainFrame::Main);
    struct Tip { int id; const char* title; const char* body; };
    const Tip tips[] = {
        {32781, "Open Catalog File", "Press this button to open the *.mox catalog file."},
        {32771, "Clear the item list", "Press this button to delete all items from this list.\n"
                "You should save the current catalog data\nbefore pressing this button."},
        {32812, "Transfer Pre-scan Images", "Press this button to tranfer pre-scan images into your item "
                "list.\nThis is useful when working with industrial scanners."},
        {57607, "Preview/Print", "Press this button to print and arrange hard copies of your catalog."},
        {32784, "Edit Predefine Categories", "Press this button to edit the predefine categories.\n"
                "You may insert additional subcategories to the defined folders."},
    };
    for (const Tip& t : tips) {
        wxString title, body;
        // The result tells whether the command has a tip at all; title and body are filled in by
        // reference.
        ASSERT_TRUE(frame->GetMainBarTip(t.id, title, body)) << t.id;
        EXPECT_EQ(title, t.title);
        EXPECT_EQ(body, t.body);
    }
    // Thirteen buttons have a tip; none shows a plain tooltip beside it.
    int withTips = 0;
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
        wxAuiToolBarItem* item = bar->FindToolByIndex(static_cast<int>(i));
        wxString title, body;
        if (item->GetKind() != wxITEM_SEPARATOR)
            withTips += frame->GetMainBarTip(item->GetId() + 30000, title, body);
        // Checked for separators too. A plain tooltip would come up together with the frame's own
        // tip.
        EXPECT_TRUE(item->GetShortHelp().empty());
    }
    // The bar has 16 buttons besides its separators, so three of them have no tip. Button 32930 is
    // one, as the hover test shows.
    EXPECT_EQ(withTips, 13);
    EXPECT_EQ(frame->GetToolBar(CMainFrame::FileAccess)->GetToolShortHelp(CmdId(32942)),
              "Toggle the item list on and off");
}

TEST_F(MainFrameTest, HoveringAMainBarButtonShowsItsTip)
{
    wxAuiToolBar* bar = frame->GetToolBar(CMainFrame::Main);
    // Sends a motion event at the middle of a button, without moving the real pointer. The bar is
    // set as the event's object, as it would be for a real movement. The ASSERT ends the lambda
    // and not the test, but it still fails the test.
    auto hover = [&](int command) {
        const wxRect rect = bar->GetToolRect(CmdId(command));
        ASSERT_FALSE(rect.IsEmpty()) << command;
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        move.SetEventObject(bar);
        bar->ProcessWindowEvent(move);
        guitest::Yield(20);
    };
    hover(32781);
    EXPECT_EQ(frame->ShownMainBarTip(), 32781);
    EXPECT_EQ(frame->ShownMainBarTipText(),
              "Open Catalog File\nPress this button to open the *.mox catalog file.");
    hover(32788);
    EXPECT_EQ(frame->ShownMainBarTip(), 32788);
    EXPECT_EQ(frame->ShownMainBarTipText(), "Create a Catalog CD\nPress this button to burn the "
                                            "catalog data\nto create an auto-launch CD catalog.");
    // A button without a tip hides it, and so does leaving the bar.
    hover(32930);
    EXPECT_EQ(frame->ShownMainBarTip(), 0);
    // Brings a tip up again first; otherwise the leave event below would have nothing to hide and
    // the check would pass without it.
    hover(32786);
    EXPECT_EQ(frame->ShownMainBarTip(), 32786);
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(bar);
    bar->ProcessWindowEvent(leave);
    EXPECT_EQ(frame->ShownMainBarTip(), 0);
}

TEST_F(MainFrameTest, MainBarPicturesAreLargerThanTheOthers)
{
    wxAuiToolBar* bar = frame->GetToolBar(CMainFrame::Main);
    wxAuiToolBarItem* item = bar->FindTool(CmdId(32781));
    ASSERT_TRUE(item);
    // Asks for the bitmap that fits this bar, since a bundle can hold several sizes.
    EXPECT_EQ(item->GetBitmapFor(bar).GetSize(), wxSize(32, 32));
    wxAuiToolBarItem* other = frame->GetToolBar(CMainFrame::FileAccess)->FindTool(CmdId(57601));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetBitmapFor(frame->GetToolBar(CMainFrame::FileAccess)).GetSize(), wxSize(18, 18));
}

TEST_F(MainFrameTest, StatusPanesStartWithTheirTextsAndFollowTheView)
{
    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->GetFieldsCount(), 5);
    EXPECT_EQ(status->GetStatusWidth(0), 175);
    EXPECT_EQ(status->GetStatusWidth(1), 350);
    EXPECT_EQ(status->GetStatusText(0), "No current image.");
    EXPECT_EQ(status->GetStatusText(1), "Working...");

    g_pMainView->m_catalog.m_catalogFileName = "shop.mox";
    g_pMainView->UpdateImagePane();
    g_pMainView->SetWorkingText("Rings");
    // The view just notes the new texts; the status bar takes them over in idle time, which is run
    // here by hand.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(status->GetStatusText(0), "Image:shop.mox");
    EXPECT_EQ(status->GetStatusText(1), "Rings");

    // Without a refresh request the image pane keeps its text.
    g_pMainView->m_catalog.m_catalogFileName = "other.mox";
    g_pMainView->SetWorkingText("");
    // This first call still shows other.mox, and the empty working text brings back "Working...".
    // With the request cleared, the second call leaves the image pane alone although the file name
    // is empty by then.
    frame->UpdateStatusPanes(); // the working pane clears the request
    g_pMainView->m_catalog.m_catalogFileName.clear();
    frame->UpdateStatusPanes();
    EXPECT_EQ(status->GetStatusText(0), "Image:other.mox");
    EXPECT_EQ(status->GetStatusText(1), "Working...");
}

TEST_F(MainFrameTest, SplitterHoldsTreeAndPaneAndToggleHidesTheTree)
{
    wxSplitterWindow* splitter = frame->m_pSplitter;
    ASSERT_TRUE(splitter);
    EXPECT_EQ(splitter->GetWindow1(), g_pMainView);
    EXPECT_EQ(splitter->GetWindow2(), g_pPreviewPane);
    EXPECT_TRUE(splitter->IsSplit());
    // The tree's width when the profile holds none.
    EXPECT_EQ(splitter->GetSashPosition(), 300);

    wxCommandEvent toggle(wxEVT_MENU, CmdId(32942));
    frame->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_FALSE(splitter->IsSplit());
    // Once unsplit, the splitter keeps its remaining window in the first place, so the preview
    // pane moves up from second.
    EXPECT_EQ(splitter->GetWindow1(), g_pPreviewPane);
    EXPECT_FALSE(g_pMainView->IsShown());

    // The same event object serves again. The second toggle must restore the order too, with the
    // tree on the left.
    frame->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), g_pMainView);
    EXPECT_TRUE(g_pMainView->IsShown());
}

TEST_F(MainFrameTest, SplitterWidthIsKeptInTheProfile)
{
    frame->m_pSplitter->SetSashPosition(240);
    // Makes the application count as started before the close, which is when the width is stored.
    g_pApp = reinterpret_cast<CDriveTreeApp*>(g_appStandIn);
    frame->Close();
    guitest::Yield(20);
    EXPECT_EQ(appprofile::GetProfileInt("Splitter", "Column0", -1), 240);

    // The closed frame is gone, so the member gets the new one. The width is checked without
    // showing the window: it is read while the frame is being built.
    frame = new CMainFrame(FreshDocument());
    EXPECT_EQ(frame->m_pSplitter->GetSashPosition(), 240);
}

TEST_F(MainFrameTest, CommandsWithoutHandlerAreDisabled)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_TRUE(bar);
    std::vector<wxString> titles;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(bar->GetMenuLabel(i));
    EXPECT_EQ(titles, (std::vector<wxString>{"&File", "E&dit", "V&iew", "&Insert", "Fo&rmat", "&Look Up", "&Tools", "&Web Page",
                                             "&Help"}));
    for (const cmd::MenuEntry& e : cmd::MenuEntries(cmd::CommandTable())) {
        // Entries with id 0 carry no command, so there is nothing to look up for them.
        if (e.id) {
            EXPECT_TRUE(bar->FindItem(CmdId(e.id))) << e.id;
        }
    }
    EXPECT_EQ(bar->GetLabel(CmdId(57601)), "&Open MOX Item List\tCtrl+O");

    // Menus and tool bars keep the state of their last update. Both are refreshed here, or the
    // checks below would read old values.
    bar->UpdateMenus();
    frame->GetToolBar(CMainFrame::FileAccess)->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_TRUE(bar->IsEnabled(CmdId(32880)));      // tool bar options
    EXPECT_TRUE(bar->IsEnabled(CmdId(32789)));      // scanning
    EXPECT_TRUE(bar->IsEnabled(CmdId(57665)));      // exit
    EXPECT_TRUE(bar->IsEnabled(CmdId(32791)));      // verify, handled by the view
    EXPECT_TRUE(bar->IsEnabled(CmdId(32946)));      // web pages from the formatted pages
    EXPECT_TRUE(bar->IsEnabled(CmdId(32908)));      // the order form, handled by the view
    EXPECT_TRUE(bar->IsEnabled(CmdId(32909)));      // the shopping cart, handled by the view
    // The application's commands have no handler while no creator
    // application is the current one.
    EXPECT_FALSE(bar->IsEnabled(CmdId(42785)));
    EXPECT_TRUE(frame->GetToolBar(CMainFrame::FileAccess)->GetToolEnabled(CmdId(32942)));

    // A handler that comes later enables its command, and goes with its owner.
    {
        // The block limits the owner's life: its destruction at the closing brace must take the
        // handler away, without an explicit unbind.
        wxEvtHandler owner;
        BindCommand(&owner, [] {}, 42785);
        bar->UpdateMenus();
        EXPECT_TRUE(bar->IsEnabled(CmdId(42785)));
    }
    // The menu still shows the enabled state from inside the block until it is updated again.
    bar->UpdateMenus();
    EXPECT_FALSE(bar->IsEnabled(CmdId(42785)));
}

TEST_F(MainFrameTest, RecentFilePopupGoesIntoTheFileMenu)
{
    // The view reaches the menu through a callback that the frame has to install; calling an empty
    // std::function would throw.
    ASSERT_TRUE(g_pMainView->m_addRecentFileMenu);
    g_pMainView->m_addRecentFileMenu("/home/ann/shop.mox");
    wxMenuItem* item = frame->GetMenuBar()->FindItem(CmdId(61226));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetItemLabel(), "/home/ann/shop.mox");
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    // Positions count separators as well, so a new entry above this one in the File menu moves the
    // number 20.
    const wxMenuItem* popup = file->FindItemByPosition(20);
    ASSERT_TRUE(popup->IsSubMenu());
    EXPECT_EQ(popup->GetItemLabelText(), "Recent File");
}

TEST_F(MainFrameTest, MenuCommandsTheFrameLeavesGoToTheView)
{
    // The row must be selected before the command is sent, since marking works on the current
    // item. The event goes to the frame, and the view's list shows that it was passed on.
    CDriveView* view = g_pMainView;
    view->m_catalog.m_itemCategories.push_back("Rings");
    view->m_catalog.m_itemSubcategories.push_back("Gold");
    wxTreeItemId item = view->InsertItemNewCategory("Rings", "Gold", "/pics/a.jpg", "ring", "", "");
    ASSERT_TRUE(item.IsOk());
    // Its file is on no disk here.
    wxTEST_DIALOG(view->SelectItem(item), wxExpectModal<CAlertDialog>("Sorry, this file is missing or may have been renamed by another user."));
    wxCommandEvent mark(wxEVT_MENU, CmdId(32808));
    frame->ProcessWindowEvent(mark);
    EXPECT_EQ(view->m_catalog.m_markedItems.size(), 1u);
}

TEST_F(MainFrameTest, ClosePromptFollowsTheSaveCurrentSetting)
{
    // What happened to the catalog before the close: nothing, the modified flag set by hand with
    // no real change behind it, or an item added.
    enum Change { NONE, FLAG_ONLY, ITEM_ADDED };
    // saveAs tells whether the file dialog names a file or is cancelled; answer matters just in
    // rows where asked is true. closes is the expected outcome.
    struct Case { int saveCurrent; Change change; int answer; bool saveAs; int savedBefore; bool asked; bool closes; };
    // The rows depend on their order. The first four close their frame, so the following row
    // starts with a new one. Rows five and six stay open, so row seven goes on with the frame, and
    // the added items, of row five.
    const Case cases[] = {
        {0, ITEM_ADDED, 0, false, 0, false, true},          // setting off: no question
        {1, NONE, 0, false, 0, false, true},                // nothing changed: no question
        {1, FLAG_ONLY, 0, false, 0, false, true},           // a flag without a change asks nothing
        {1, ITEM_ADDED, wxID_CANCEL, false, 0, true, true}, // NO closes without saving
        {1, ITEM_ADDED, wxID_OK, false, 0, true, false},    // YES, save not written: stays open
        {1, ITEM_ADDED, wxID_OK, false, 1, true, false},    // an earlier save does not count
        {1, ITEM_ADDED, wxID_OK, true, 0, true, true},      // YES, saved: closes
    };
    int n = 0;
    for (const Case& c : cases) {
        // A frame that refused to close is used again; a new one is built just when the last row
        // really closed it.
        if (!g_pMainFrame) {
            frame = new CMainFrame(FreshDocument());
            frame->Show();
        }
        CDriveView* view = g_pMainView;
        view->m_profile.m_bSaveCurrent = c.saveCurrent;
        view->m_catalog.m_bCatalogSaved = c.savedBefore;
        if (c.change == FLAG_ONLY)
            g_pDocument->m_catalog.m_bCatalogModified = 1;
        if (c.change == ITEM_ADDED)
            AddAnItem();
        bool closed = false;
        WatchClosing(closed);
        // A name of its own for each row, saved1.mox to saved7.mox, so that a file written by one
        // row cannot satisfy the check of another.
        const wxString target = testenv::Root() + wxString::Format("/saved%d.mox", ++n);
        // The file dialog opens from inside the first dialog's answer, so its expectation comes
        // second. With no save written, the close must be vetoed.
        if (c.asked && c.answer == wxID_OK) {
            // YES runs Save As; its file dialog names a file or is cancelled.
            wxTEST_DIALOG(frame->Close(),
                          wxExpectModal<CDecision>("Do you wish to save before existing?", c.answer),
                          mainview::ChooseFile(target, c.saveAs ? wxID_OK : wxID_CANCEL));
        } else if (c.asked) {
            wxTEST_DIALOG(frame->Close(), wxExpectModal<CDecision>("Do you wish to save before existing?", c.answer));
        } else {
            // Fails if any dialog opens, which is the whole point of the rows that must not ask.
            wxTEST_DIALOG(frame->Close(), ExpectNoDialog());
        }
        guitest::Yield(20);
        // Either sign counts as closed: the destroy event was seen, or the global was cleared.
        EXPECT_EQ(closed || !g_pMainFrame, c.closes) << n;
        // The file must be there in the saveAs row alone. A cancelled file dialog must leave
        // nothing behind.
        EXPECT_EQ(wxFileName::FileExists(target), c.saveAs) << n;
    }
}

TEST_F(MainFrameTest, YesToTheExitQuestionSavesANamedCatalogInPlace)
{
    CDriveView* view = g_pMainView;
    const wxString target = testenv::Root() + "/shop.mox";
    view->m_profile.m_bSaveCurrent = 1;
    // The name is set in both the profile and the catalog, which makes this a catalog that has
    // been saved under a name.
    view->m_profile.m_projectName = target;
    view->m_catalog.m_catalogPath = target;
    AddAnItem();
    bool closed = false;
    WatchClosing(closed);
    // No file dialog and no overwrite question: the file has its name.
    wxTEST_DIALOG(SendCommand(ID_APP_EXIT), wxExpectModal<CDecision>("Do you wish to save before existing?", wxID_OK));
    guitest::Yield(20);
    EXPECT_TRUE(closed || !g_pMainFrame);
    EXPECT_TRUE(wxFileName::FileExists(target));
}

TEST_F(MainFrameTest, PlacementIsSavedAndRestored)
{
    g_pApp = reinterpret_cast<CDriveTreeApp*>(g_appStandIn);
    frame->SetSize(100, 80, 640, 480);
    // The window manager answers a size request later, so the events are let through before the
    // placement is saved.
    guitest::Yield(50);
    frame->SaveWindowPlacement();
    // The expected values come from the window's actual rectangle and not from 100, 80, 640 and
    // 480, because the window manager may put it elsewhere.
    const wxRect r = frame->GetRect();
    EXPECT_EQ(appprofile::GetProfileInt("Version 1.5", "showCmd", -1), 1);
    EXPECT_EQ(appprofile::GetProfileInt("Version 1.5", "x1", -1), r.x);
    EXPECT_EQ(appprofile::GetProfileInt("Version 1.5", "y1", -1), r.y);
    // The profile stores the right and bottom edges, not width and height.
    EXPECT_EQ(appprofile::GetProfileInt("Version 1.5", "x2", -1), r.x + r.width);
    EXPECT_EQ(appprofile::GetProfileInt("Version 1.5", "y2", -1), r.y + r.height);

    // The next start reads it back.
    appprofile::WriteProfileInt("Version 1.5", "x1", 200);
    appprofile::WriteProfileInt("Version 1.5", "y1", 150);
    appprofile::WriteProfileInt("Version 1.5", "x2", 900);
    appprofile::WriteProfileInt("Version 1.5", "y2", 650);
    EXPECT_EQ(frame->LoadWindowPlacement(), 1);
    guitest::Yield(50);
    // The edges written above give 900 - 200 = 700 wide and 650 - 150 = 500 high.
    EXPECT_EQ(frame->GetSize(), wxSize(700, 500));
    EXPECT_EQ(frame->m_appliedPlacement.x1, 200);
}

TEST_F(MainFrameTest, PlacementBeyondTheRightEdgeComesBackOnScreen)
{
    g_pApp = reinterpret_cast<CDriveTreeApp*>(g_appStandIn);
    const wxSize screen = wxGetDisplaySize();
    // In the order of the names below. The left edge lies 500 pixels past the right end of the
    // screen, so the window would be out of reach as stored.
    const int values[6] = {0, 1, screen.x + 500, 40, screen.x + 900, 440};
    const char* names[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};
    for (int i = 0; i < 6; ++i)
        appprofile::WriteProfileInt("Version 1.5", names[i], values[i]);
    EXPECT_EQ(frame->LoadWindowPlacement(), 1);
    int iconW = wxSystemSettings::GetMetric(wxSYS_ICON_X, frame);
    // The metric is not available everywhere and is then negative. The fallback has to agree with
    // the frame's own, or the expected edge is wrong.
    if (iconW <= 0)
        iconW = 32;
    // The left edge is pulled back to one icon's width from the screen's end: on a screen 1920
    // wide with icons of 32 that is 1888. The other edges of this record stay as stored; fitting
    // the real window is a separate step, checked below.
    EXPECT_EQ(frame->m_appliedPlacement.x1, screen.x - iconW);
    EXPECT_EQ(frame->m_appliedPlacement.y1, 40);
    EXPECT_EQ(frame->m_appliedPlacement.x2, screen.x + 900);
    // The window itself lies wholly on the visible screen.
    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(area.Contains(frame->GetRect())) << frame->GetRect().x << " " << frame->GetRect().width;
}

TEST_F(MainFrameTest, NoStoredPlacementOpensMaximised)
{
    g_pApp = reinterpret_cast<CDriveTreeApp*>(g_appStandIn);
    // One of six values is not enough: loading must reject an incomplete record and report 0.
    appprofile::WriteProfileInt("Version 1.5", "flags", 0); // the rest is missing
    EXPECT_EQ(frame->LoadWindowPlacement(), 0);
    // The fallback is still recorded as the applied placement, although nothing was loaded.
    EXPECT_EQ(frame->m_appliedPlacement.flags, 2);
    EXPECT_EQ(frame->m_appliedPlacement.showCmd, 3);
}

TEST_F(MainFrameTest, PlacementSavedWhileMinimisedOpensAtItsNormalRectangle)
{
    g_pApp = reinterpret_cast<CDriveTreeApp*>(g_appStandIn);
    // The stored show state is 2, where the save test stores 1 for a normal window. The edges give
    // 820 - 120 = 700 by 590 - 90 = 500, the size the window must open with.
    const int values[6] = {0, 2, 120, 90, 820, 590};
    const char* names[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};
    for (int i = 0; i < 6; ++i)
        appprofile::WriteProfileInt("Version 1.5", names[i], values[i]);
    EXPECT_EQ(frame->LoadWindowPlacement(), 1);
    guitest::Yield(50);
    // A program that started minimised would look as if it had not started, so the stored state
    // must not be taken over.
    EXPECT_FALSE(frame->IsIconized());
    EXPECT_FALSE(frame->IsMaximized());
    EXPECT_EQ(frame->GetSize(), wxSize(700, 500));
}

TEST_F(MainFrameTest, MaximisedOverATinyNormalRectangleLeavesToAUsableSize)
{
    // What a first run that ended maximised once stored.
    g_pApp = reinterpret_cast<CDriveTreeApp*>(g_appStandIn);
    // A normal rectangle of 433 by 25, which would leave little more than a title bar.
    const int values[6] = {2, 3, 0, 0, 433, 25};
    for (int i = 0; i < 6; ++i)
        appprofile::WriteProfileInt("Version 1.5", kPlacementEntries[i], values[i]);
    EXPECT_EQ(frame->LoadWindowPlacement(), 1);
    // The stored size stays hidden while the window is maximised; leaving that state brings it
    // into use.
    frame->Maximize(false);
    guitest::Yield(50);
    EXPECT_GE(frame->GetSize().x, kMinNormalWidth);
    EXPECT_GE(frame->GetSize().y, kMinNormalHeight);
    // Nor is such a size kept for the next run.
    frame->SaveWindowPlacement();
    // Width and height are worked out from the stored edges, right minus left and bottom minus
    // top.
    EXPECT_GE(appprofile::GetProfileInt("Version 1.5", "x2", -1) - appprofile::GetProfileInt("Version 1.5", "x1", -1),
              kMinNormalWidth);
    EXPECT_GE(appprofile::GetProfileInt("Version 1.5", "y2", -1) - appprofile::GetProfileInt("Version 1.5", "y1", -1),
              kMinNormalHeight);
}

TEST_F(MainFrameTest, AWideTreeColumnIsKeptOnceTheWindowHasItsSize)
{
    // The fixture's frame has already read the profile, so it is replaced by one that is built
    // after the width is written.
    frame->Destroy();
    guitest::Yield(20);
    appprofile::WriteProfileInt("Splitter", "Column0", 520);
    frame = new CMainFrame(FreshDocument());
    frame->SetSize(1100, 700);
    frame->Show();
    // The width of 520 can be set only after the layout has given the splitter enough room, so the
    // test polls for up to five seconds. A single check after Show could come too early.
    EXPECT_TRUE(guitest::WaitFor([&] { return frame->m_pSplitter->GetSashPosition() == 520; }, 5000))
        << frame->m_pSplitter->GetSashPosition();
}

TEST_F(MainFrameTest, ACutLabelShowsItsFullPathBesideItsRowNotOverTheNext)
{
    CDriveView* view = g_pMainView;
    frame->SetSize(900, 600);
    // The frame sets its kept tree width again once the splitter has its
    // size; the narrow tree is set after that, or the tree would widen under
    // the tip.
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->m_pSplitter->GetClientSize().x > 600; }, 5000));
    guitest::Yield(50);
    frame->m_pSplitter->SetSashPosition(200);
    // Allows a few pixels over the 200 asked for. The tree must really be narrow before the rows
    // are measured, or the long label might not be cut.
    ASSERT_TRUE(guitest::WaitFor([&] { return view->GetSize().x <= 205; }, 5000)) << view->GetSize().x;
    // Eighty letters in the folder name make the path far wider than a tree of about 200 pixels;
    // "/p/b.jpg" in the next row fits.
    const wxString longPath = "/home/ann/Pictures/" + wxString(80, 'x') + "/ring.jpg";
    const wxTreeItemId cut = view->AddItem("Rings", "Gold", longPath, "", "", "");
    const wxTreeItemId next = view->AddItem("Rings", "Gold", "/p/b.jpg", "", "", "");
    // A row inside a closed branch has no rectangle, so both items must be unfolded first.
    view->ExpandAll();
    guitest::Yield(50);
    // Lets the pointer rest on a row's label. The last argument asks for the rectangle of the text
    // alone, and the point lies 4 pixels into it at half the row's height.
    auto rest = [&](const wxTreeItemId& node) {
        wxRect row;
        ASSERT_TRUE(view->GetBoundingRect(node, row, true));
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(wxPoint(row.x + 4, row.y + row.height / 2));
        view->ProcessWindowEvent(move);
        guitest::Yield(20);
    };

    rest(cut);
    EXPECT_EQ(view->GetPathTipText(), longPath);
    // No tip of the toolkit's under the pointer, over the next row.
    EXPECT_TRUE(view->GetToolTipText().empty()) << view->GetToolTipText();
    wxRect row, nextRow;
    ASSERT_TRUE(view->GetBoundingRect(cut, row));
    ASSERT_TRUE(view->GetBoundingRect(next, nextRow));
    // Taken in screen coordinates, since the tip is a window of its own; the rows are converted to
    // match before they are compared.
    const wxRect tip = view->GetPathTip()->GetScreenRect();
    EXPECT_EQ(tip.y, view->ClientToScreen(row.GetPosition()).y);
    // Beside the tree and not over it, so the tip can neither cover a row nor take the pointer
    // from it.
    EXPECT_FALSE(tip.Intersects(view->GetScreenRect()));
    EXPECT_FALSE(tip.Intersects(wxRect(view->ClientToScreen(nextRow.GetPosition()), nextRow.GetSize())));

    // A label the tree shows whole needs none; leaving the rows hides it.
    rest(next);
    EXPECT_EQ(view->GetPathTipText(), "");
    // Shows the tip again, so that the leave event has something to hide.
    rest(cut);
    EXPECT_EQ(view->GetPathTipText(), longPath);
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    view->ProcessWindowEvent(leave);
    EXPECT_EQ(view->GetPathTipText(), "");
}

TEST_F(MainFrameTest, PlacementIsLeftAloneBeforeTheApplicationStarted)
{
    g_pApp = nullptr;
    frame->SaveWindowPlacement();
    // The default -1 comes back, so the save wrote no entry at all.
    EXPECT_EQ(appprofile::GetProfileInt("Version 1.5", "flags", -1), -1);
    // Loading is held back by the same condition and reports that nothing was applied.
    EXPECT_EQ(frame->LoadWindowPlacement(), 0);
}

namespace {
// Clicks a check box as a user would: turns its value round and then tells the dialog.
void Click(CAddToolDia* dlg, int id)
{
    wxCheckBox* box = dlg->GetBox(id);
    box->SetValue(!box->GetValue());
    // SetValue changes the box silently, so the event is built by hand. It carries the new state
    // and starts at the box, from where it travels up to the dialog's handler.
    wxCommandEvent e(wxEVT_CHECKBOX, id);
    e.SetInt(box->GetValue());
    e.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(e);
}
}

// Clicks the given boxes, then leaves with the given button.
template<>
class wxExpectModal<CAddToolDia> : public wxExpectModalBase<CAddToolDia>
{
public:
    // The ids are clicked in the order given. An id listed twice would switch its box there and
    // back.
    wxExpectModal(std::vector<int> clicks, int answer) : m_clicks(std::move(clicks)), m_answer(answer) {}

protected:
    // Runs in place of showing the dialog. The value returned becomes the result of ShowModal, so
    // no button is really pressed.
    int OnInvoked(CAddToolDia* dlg) const override
    {
        for (int id : m_clicks)
            Click(dlg, id);
        return m_answer;
    }

private:
    std::vector<int> m_clicks;
    int m_answer;
};

TEST_F(MainFrameTest, ToolbarOptionsActAtOnceEvenOnCancel)
{
    CDriveView* view = g_pMainView;
    // Fixed starting values, so that the effect of a click does not depend on what a first start
    // puts in the profile.
    view->m_profile.m_bToolInsert = 1;
    view->m_profile.m_bToolDel = 0;
    view->m_profile.m_bToolDoc = 0;
    view->m_profile.m_bMainBar = 0;
    ASSERT_TRUE(frame->IsToolBarShown(g_pMoreToolsBar));
    wxTEST_DIALOG(view->OnAdditionalToolBars(),
                  wxExpectModal<CAddToolDia>({CAddToolDia::IDC_MORETOOLS, CAddToolDia::IDC_DELETEBAR,
                                              CAddToolDia::IDC_MAINBAR}, wxID_CANCEL));
    // The dialog was left by Cancel, yet the bars have changed: each click acts on the frame at
    // once, and Cancel does not take it back.
    EXPECT_FALSE(frame->IsToolBarShown(g_pMoreToolsBar));
    EXPECT_FALSE(frame->IsToolBarShown(g_pDeleteItemsBar));
    EXPECT_TRUE(frame->IsToolBarShown(g_pInsertItemsBar));
    EXPECT_EQ(frame->GetAuiManager().GetPane(g_pMainToolBar).dock_direction, wxAUI_DOCK_TOP);
    EXPECT_TRUE(frame->IsToolBarShown(g_pMainToolBar));
    // Cancel keeps the settings.
    EXPECT_EQ(view->m_profile.m_bToolInsert, 1);
    EXPECT_EQ(view->m_profile.m_bToolDel, 0);
    EXPECT_EQ(view->m_profile.m_bMainBar, 0);

    // OK keeps the choices; unchecking the main bar box docks it left again.
    wxTEST_DIALOG(view->OnAdditionalToolBars(),
                  wxExpectModal<CAddToolDia>({CAddToolDia::IDC_INSERTBAR}, wxID_OK));
    EXPECT_FALSE(frame->IsToolBarShown(g_pInsertItemsBar));
    // The Insert Items box writes m_bToolDoc and not m_bToolInsert. The flag goes from 0 to 1 as
    // the bar is hidden, so 1 stands for a hidden bar here.
    EXPECT_EQ(view->m_profile.m_bToolDoc, 1);
    EXPECT_EQ(view->m_profile.m_bToolInsert, 1);
}

TEST_F(MainFrameTest, ApplyToolBarChoicesShowsBarsByTheFlags)
{
    // The view changes the bars through this callback, which the frame must have installed;
    // without it the call below would throw.
    ASSERT_TRUE(g_pMainView->m_applyToolBarChoices);
    // The arguments stand for More Tools, Delete Items, Insert Items and Main, in that order. The
    // first call and the later direct one use opposite values, so each of the first three bars is
    // seen both shown and hidden.
    g_pMainView->m_applyToolBarChoices(0, 1, 0, 1);
    EXPECT_FALSE(frame->IsToolBarShown(g_pMoreToolsBar));
    EXPECT_TRUE(frame->IsToolBarShown(g_pDeleteItemsBar));
    EXPECT_FALSE(frame->IsToolBarShown(g_pInsertItemsBar));
    EXPECT_TRUE(frame->IsToolBarShown(g_pMainToolBar));
    EXPECT_EQ(frame->GetAuiManager().GetPane(g_pMainToolBar).dock_direction, wxAUI_DOCK_TOP);
    frame->ApplyToolBarChoices(1, 0, 1, 0);
    EXPECT_TRUE(frame->IsToolBarShown(g_pMoreToolsBar));
    EXPECT_FALSE(frame->IsToolBarShown(g_pDeleteItemsBar));
    EXPECT_TRUE(frame->IsToolBarShown(g_pInsertItemsBar));
    // Without the fourth flag the Main bar stays where it is.
    EXPECT_EQ(frame->GetAuiManager().GetPane(g_pMainToolBar).dock_direction, wxAUI_DOCK_TOP);
}

TEST_F(MainFrameTest, DroppedFilesGoToItemEntry)
{
    const wxString folder = testenv::NewFolder("drop");
    testenv::WriteFile(folder + "/a.jpg", "a");
    testenv::WriteFile(folder + "/b.jpg", "b");
    testenv::NewFolder("drop/sub");
    std::vector<wxString> entered, added;
    // Captured by reference below, so changing it later changes what the entry sheet answers
    // without new hooks.
    int answer = 1;
    // Both hooks are replaced by recorders, so no sheet opens and the order of the calls can be
    // compared.
    frame->m_enterItemForFile = [&](const wxString& p) { entered.push_back(p); return answer; };
    frame->m_addItemWithProperties = [&](const wxString& p) { added.push_back(p); };

    wxArrayString names;
    names.Add(folder + "/a.jpg");
    names.Add(folder + "/b.jpg");
    names.Add(folder + "/sub");
    // A file after the folder. It would turn up as a third added entry if the loop skipped folders
    // instead of stopping at them.
    names.Add(folder + "/a.jpg");
    frame->DropFiles(names);
    // The sheet is asked once, for the first file. Its answer then holds for the whole drop, and
    // the first file is added along with the others.
    EXPECT_EQ(entered, (std::vector<wxString>{folder + "/a.jpg"}));
    // The folder stops the loop.
    EXPECT_EQ(added, (std::vector<wxString>{folder + "/a.jpg", folder + "/b.jpg"}));

    entered.clear();
    added.clear();
    answer = 0; // the entry sheet is cancelled
    frame->DropFiles(names);
    // The sheet was still asked once, but its 0 ends the drop before anything is added. The busy
    // cursor must be gone on this early way out too.
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(wxIsBusy());

    entered.clear();
    wxArrayString folderFirst;
    folderFirst.Add(folder + "/sub");
    folderFirst.Add(folder + "/a.jpg");
    // A folder in first place ends the drop before the sheet is even asked.
    frame->DropFiles(folderFirst);
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(added.empty());
}

TEST_F(MainFrameTest, IntroductionPageIsTheFirstPageShown)
{
    // The page is read from disk as the frame left it at start; the test has loaded nothing
    // itself.
    const wxString page = wxString::FromUTF8(testenv::ReadFile(g_pMainView->GetPreviewFolder() + "/htmView.html"));
    EXPECT_TRUE(page.Contains("Save time by using the Wizard feature to create your item list.")) << page;
    EXPECT_TRUE(page.Contains("/resources/CustomCompany/MoxIntro.jpg")) << page;
    // The refresh command shows the preview page again.
    wxCommandEvent refresh(wxEVT_MENU, CmdId(32885));
    // True means that some handler took the command, not that the page was drawn again.
    EXPECT_TRUE(frame->GetEventHandler()->ProcessEvent(refresh));
}

TEST_F(MainFrameTest, EveryButtonShowsAThemeIconOrOurOwnDrawing)
{
    // The same pixels as a bundle's bitmap at a size.
    const auto same = [](const wxBitmap& a, const wxBitmap& b) {
        // The sizes are compared first, so that the second picture is not read past its end. An
        // image stores three bytes of colour per pixel; transparency is kept apart and not
        // compared.
        const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
        return x.GetSize() == y.GetSize() &&
               std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
    };
    int themed = 0, drawn = 0;
    for (int b = 0; b < CMainFrame::BarCount; ++b) {
        wxAuiToolBar* bar = frame->GetToolBar(static_cast<CMainFrame::Bar>(b));
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            wxAuiToolBarItem* item = bar->FindToolByIndex(static_cast<int>(i));
            if (item->GetKind() == wxITEM_SEPARATOR)
                continue;
            // Back to the command's number, by which both the icon names and the drawing files are
            // looked up.
            const int command = item->GetId() + 30000;
            const wxBitmap shown = item->GetBitmapFor(bar);
            ASSERT_TRUE(shown.IsOk()) << command;
            // A null name means that no standard icon fits the command, and then a drawing of our
            // own must exist for it.
            if (const char* name = ThemeIconName(command)) {
                // The desktop's own icon for a standard action.
                const wxBitmap icon = wxArtProvider::GetBitmapBundle(name, wxART_TOOLBAR, shown.GetSize())
                                          .GetBitmap(shown.GetSize());
                EXPECT_TRUE(icon.IsOk()) << name << " is missing from the icon theme";
                EXPECT_TRUE(same(shown, icon)) << command << " " << name;
                ++themed;
            } else {
                // Our own drawing, never a letter tile.
                EXPECT_TRUE(wxFileExists(MoxResourcePath(wxString::Format("toolbar/%d.svg", command))))
                    << command;
                ++drawn;
            }
        }
    }
    // The bars hold 64 buttons. The two limits make sure that both branches were really taken, so
    // the test cannot pass with one of the sources lost.
    EXPECT_GT(themed, 20);
    EXPECT_GT(drawn, 20);
    // A drawing stays sharp when the bar's scale doubles.
    const wxBitmapBundle wizard = CommandPicture(32780, wxSize(18, 18));
    // Asks for twice the nominal 18 pixels. The alpha channel must survive, or the drawing would
    // show as a solid square on the bar.
    EXPECT_EQ(wizard.GetBitmap(wxSize(36, 36)).GetSize(), wxSize(36, 36));
    EXPECT_TRUE(wizard.GetBitmap(wxSize(36, 36)).ConvertToImage().HasAlpha());
}

TEST_F(MainFrameTest, MenuCommandsShowTheirButtonPictures)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_TRUE(bar);
    // Commands with a tool bar button carry its picture; the others none.
    for (int command : {57601, 32782, 57607, 32794, 42793}) {
        wxMenuItem* item = bar->FindItem(CmdId(command));
        ASSERT_TRUE(item) << command;
        EXPECT_TRUE(item->GetBitmap().IsOk()) << command;
    }
    // These commands have no button on a bar, so a picture here would mean that one was handed out
    // to the wrong entry.
    for (int command : {32776, 32779, 57664}) {
        wxMenuItem* item = bar->FindItem(CmdId(command));
        ASSERT_TRUE(item) << command;
        EXPECT_FALSE(item->GetBitmap().IsOk()) << command;
    }
}

namespace {
// Expects a dialog that belongs to the main window (its parent, and the window
// GTK keeps it in front of) and closes it.
class ExpectOwnedBy : public wxExpectModalBase<wxDialog, ExpectOwnedBy>
{
public:
    // The owner is only borrowed and must outlive the expectation.
    ExpectOwnedBy(wxWindow* owner, const wxString& title) : m_owner(owner), m_title(title) {}

protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetTitle(), m_title);
        // Checked twice, in wxWidgets and in GTK. The first decides who owns the dialog, the
        // second what the window manager keeps it in front of, and one can be right without the
        // other.
        EXPECT_EQ(dialog->GetParent(), m_owner) << m_title;
        EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(dialog->GetHandle())),
                  GTK_WINDOW(m_owner->GetHandle())) << m_title;
        // Answers with Cancel, so the dialog has no effect on the rest of the test.
        return wxID_CANCEL;
    }

private:
    wxWindow* m_owner;
    wxString m_title;
};
}

TEST_F(MainFrameTest, DialogsBelongToTheMainWindow)
{
    // The program's main window is the application's top window.
    wxTheApp->SetTopWindow(frame);
    // Sends through the frame, as the menu does, so the dialog is opened by the program's own
    // handler.
    const auto send = [this](int command) {
        wxCommandEvent e(wxEVT_MENU, CmdId(command));
        frame->ProcessWindowEvent(e);
    };
    wxTEST_DIALOG(send(32880), ExpectOwnedBy(frame, "Advance Toolbars Options"));
    wxTEST_DIALOG(CAlertDialog::Show("Hello"), ExpectOwnedBy(frame, "A Friendly Reminder"));
    // Gives the dialog a tip to show, so the test does not depend on an installed tips file.
    testenv::WriteFile(testenv::Root() + "/tips/Tips.tip", "One tip.\n");
    // Built with no parent on purpose: wxWidgets then falls back to the application's top window,
    // which has to be the frame.
    CTipDlg tip(nullptr, testenv::Root() + "/tips/Tips.tip");
    wxTEST_DIALOG(tip.ShowModal(), ExpectOwnedBy(frame, "Moxaria: Tip of the Day"));
    // The frame dies in the teardown, so the application must not go on naming it as its top
    // window.
    wxTheApp->SetTopWindow(nullptr);
}

TEST_F(MainFrameTest, SplitterWidthThatHidesTheTreeIsNotKept)
{
    g_pApp = reinterpret_cast<CDriveTreeApp*>(g_appStandIn);
    // Stored before the new frame is built, so that there is a good width which the narrow one
    // could overwrite.
    appprofile::WriteProfileInt("Splitter", "Column0", 260);
    frame->Destroy();
    frame = new CMainFrame(FreshDocument());
    frame->Show();
    guitest::Yield(50);
    EXPECT_EQ(frame->m_pSplitter->GetSashPosition(), 260);
    // The window shrank and with it the tree column.
    frame->m_pSplitter->SetSashPosition(86);
    frame->Close();
    guitest::Yield(20);
    // The earlier value is left in place; it is neither replaced by 86 nor reset to the default.
    EXPECT_EQ(appprofile::GetProfileInt("Splitter", "Column0", -1), 260);

    // A narrow width stored by an earlier version opens at the default.
    appprofile::WriteProfileInt("Splitter", "Column0", 40);
    frame = new CMainFrame(FreshDocument());
    // The limit holds for reading as well: 40 is refused and the default of 300 used instead.
    EXPECT_EQ(frame->m_pSplitter->GetSashPosition(), 300);
}

namespace {
// Every text of a menu and its submenus.
void MenuTexts(wxMenu* menu, std::vector<wxString>& texts)
{
    // Collects labels and help texts depth first into the caller's list. A separator adds empty
    // texts, which do no harm to the search made on them.
    for (wxMenuItem* item : menu->GetMenuItems()) {
        texts.push_back(item->GetItemLabel());
        texts.push_back(item->GetHelp());
        if (item->GetSubMenu())
            MenuTexts(item->GetSubMenu(), texts);
    }
}
}

TEST_F(MainFrameTest, FreshProfileShowsNoWindowsDriveAnywhere)
{
    g_pMainView->UpdateImagePane();
    // Lets the panes take over their texts, so that the real ones are collected and not those from
    // before the update.
    wxTheApp->ProcessIdle();
    std::vector<wxString> texts = {frame->GetTitle()};
    for (int i = 0; i < frame->GetStatusBar()->GetFieldsCount(); ++i)
        texts.push_back(frame->GetStatusBar()->GetStatusText(i));
    for (size_t i = 0; i < frame->GetMenuBar()->GetMenuCount(); ++i)
        MenuTexts(frame->GetMenuBar()->GetMenu(i), texts);
    for (int b = 0; b < CMainFrame::BarCount; ++b) {
        wxAuiToolBar* bar = frame->GetToolBar(static_cast<CMainFrame::Bar>(b));
        for (size_t i = 0; i < bar->GetToolCount(); ++i)
            texts.push_back(bar->FindToolByIndex(static_cast<int>(i))->GetShortHelp());
    }
    // These paths may not be on screen yet, but they would turn up later in dialogs and menus, so
    // they are searched along with the visible texts.
    const catalog::Profile& p = g_pMainView->m_profile;
    for (const wxString& path : {p.m_docPath, p.m_imagePath, p.m_catePath, p.m_catalogFolder,
                                 g_pMainView->m_catalog.m_catalogFileName, p.m_lastFileMenuText})
        texts.push_back(path);
    for (const wxString& text : texts) {
        // The first pattern finds a drive of any letter followed by a backslash; the second adds
        // the C drive written with a forward slash.
        EXPECT_FALSE(text.Contains(":\\") || text.Contains("C:/")) << text.utf8_str().data();
    }
}

TEST_F(MainFrameTest, CustomCategoriesFileLivesWithTheUsersSettings)
{
    wxCommandEvent save(wxEVT_MENU, CmdId(32776));
    // The message must be expected, or it would fail the test as an unforeseen dialog. It comes
    // from the save itself, so the file can be looked for right after it.
    wxTEST_DIALOG(frame->ProcessWindowEvent(save),
                  wxExpectModal<CAlertDialog>("Customized categories saved successfully."));
    EXPECT_TRUE(wxFileExists(testenv::Root() + "/config/moxaria/dossum.cct"));
    // A bare file name would have been written to the current folder, so that place is checked
    // too.
    EXPECT_FALSE(wxFileExists(wxGetCwd() + "/dossum.cct")) << "not in the folder the program started in";
}

TEST_F(MainFrameTest, ClosingLeavesNoPreviewPageInTheTemporaryFolder)
{
    // The pages live in a private folder of their own under the temporary one.
    const wxString folder = g_pMainView->GetPreviewFolder();
    EXPECT_TRUE(folder.StartsWith(platform::TempFolder() + "/")) << folder;
    const wxString page = folder + "/htmView.html";
    // Makes sure there is something to remove; without it, the checks after the close would pass
    // on a page that was never written.
    ASSERT_TRUE(wxFileExists(page)) << "the introduction page is written at start";
    // Other pages of the run lie beside it, some in folders of their own.
    testenv::WriteFile(folder + "/htmLook.html", "<p>look</p>");
    // Lies one level deeper, so deleting just the files in the folder itself would leave the
    // folder behind.
    testenv::WriteFile(folder + "/pages/Page1.htm", "<p>1</p>");
    // Nothing of this is the user's to hear about.
    class Recorder : public wxLog
    {
    public:
        std::vector<wxString> texts;

    protected:
        // Takes messages of every level that reaches the target and keeps them instead of showing
        // them.
        void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { texts.push_back(text); }
    } recorder;
    // The recorder lives on the stack, so the former target is kept and put back before the test
    // ends; otherwise the log would go on writing to a dead object.
    wxLog* before = wxLog::SetActiveTarget(&recorder);
    // Nothing in the catalog has changed, so the exit must not ask anything.
    wxTEST_DIALOG(SendCommand(ID_APP_EXIT), ExpectNoDialog());
    guitest::Yield(20);
    wxLog::SetActiveTarget(before);
    // The text after << is worked out only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(recorder.texts.empty()) << recorder.texts.front();
    EXPECT_FALSE(wxFileExists(page));
    EXPECT_FALSE(wxDirExists(folder));
}
