// Every command of the menu table and the tool bars, reached as the user
// reaches it: a click on its menu entry or button, or its key, through the
// frame. A command with a handler is enabled and arrives at that handler; a
// command without one is disabled and goes nowhere.
#include "app/ui/DriveView.h"
#include "app/ui/MainMenu.h"
#include "pages/ui/HTImage.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/app/ui/RealInput.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/textfile.h>
#include <wx/webview.h>

#include <functional>
#include <set>

namespace {

// Stands in front of a command's handler for the length of a check: the
// command arrives here (the most recently bound handler of an object runs
// first) instead of doing its work.
class Probe
{
public:
    Probe(wxEvtHandler* at, int command) : m_at(at), m_id(CmdId(command))
    {
        m_at->Bind(wxEVT_MENU, &Probe::OnCommand, this, m_id);
    }
    ~Probe() { m_at->Unbind(wxEVT_MENU, &Probe::OnCommand, this, m_id); }
    int Hits() const { return m_hits; }

private:
    void OnCommand(wxCommandEvent&) { ++m_hits; }
    wxEvtHandler* m_at;
    int m_id;
    int m_hits = 0;
};

class CommandRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<WithCreatorApp>();
        frame = app->Frame();
        // Back and Forward are offered only after a search: here every
        // command with a handler is to be enabled.
        g_bSearchShown = 1;
        guitest::Yield(50);
    }
    void TearDown() override { app.reset(); }

    // Where the command should arrive: its most recent live handler.
    wxEvtHandler* HandlerOf(int command)
    {
        const std::vector<wxEvtHandler*> handlers = CommandHandlers(command);
        return handlers.empty() ? nullptr : handlers.front();
    }

    // The two panes the user can click into: the tree and the page.
    std::vector<wxWindow*> Panes() { return {frame->m_pView, frame->m_pPane->GetWebView()}; }

    std::unique_ptr<WithCreatorApp> app;
    CMainFrame* frame = nullptr;
};

}

TEST_F(CommandRouting, MenuEntriesAndTheirKeysReachTheirHandlers)
{
    wxMenuBar* bar = frame->GetMenuBar();
    bar->UpdateMenus();
    int handled = 0;
    for (const MenuEntry& e : MainMenuTable()) {
        if (!e.id)
            continue;
        SCOPED_TRACE(testing::Message() << e.id << " " << e.text);
        wxMenuItem* item = bar->FindItem(CmdId(e.id));
        ASSERT_TRUE(item);
        wxEvtHandler* handler = HandlerOf(e.id);
        EXPECT_EQ(item->IsEnabled(), handler != nullptr);
        if (!handler) {
            // A click on a disabled entry sends nothing.
            Probe nowhere(frame, e.id);
            realinput::ClickMenuItem(item);
            EXPECT_EQ(nowhere.Hits(), 0);
            continue;
        }
        ++handled;
        {
            Probe probe(handler, e.id);
            realinput::ClickMenuItem(item);
            EXPECT_EQ(probe.Hits(), 1) << "click";
        }
        guint keyval = 0, state = 0;
        if (!*e.accel)
            continue;
        ASSERT_TRUE(realinput::KeyOf(e.accel, keyval, state)) << e.accel;
        // The key works with the tree and with the preview pane focused.
        for (wxWindow* focus : Panes()) {
            focus->SetFocus();
            Probe probe(handler, e.id);
            realinput::PressKey(frame, keyval, state);
            EXPECT_EQ(probe.Hits(), 1) << e.accel << " with focus on " << focus->GetClassInfo()->GetClassName();
        }
    }
    // The file commands, the view's tree commands and the application's.
    for (int command : {ID_FILE_OPEN, ID_MERGE_ITEM_LISTS, ID_SAVE_ITEM_LIST, ID_FILE_SAVE_AS,
                        ID_DELETE_IMAGE_LIST, ID_SAVE_CUSTOM_CATEGORIES, ID_LOAD_CUSTOM_CATEGORIES,
                        ID_REORDER_CATEGORY_FOLDERS, ID_REORDER_SUBCATEGORY_FOLDERS,
                        ID_SORT_SUBCATEGORY_ITEMS, ID_MANUAL_DELETE, ID_VERIFY_ITEM_LIST,
                        ID_EXPAND_ALL, ID_APP_ABOUT, ID_APP_EXIT, ID_SCAN_NEW_DOCUMENT})
        EXPECT_TRUE(bar->IsEnabled(CmdId(command))) << command;
    EXPECT_GT(handled, 30);
}

TEST_F(CommandRouting, ToolBarButtonsReachTheirHandlers)
{
    // Every bar in sight, whatever the profile chose.
    frame->SetSize(1280, 1000);
    for (int which = 0; which < CMainFrame::BarCount; ++which)
        frame->GetAuiManager().GetPane(frame->GetToolBar(static_cast<CMainFrame::Bar>(which))).Show();
    frame->GetAuiManager().Update();
    guitest::Yield(50);
    for (int which = 0; which < CMainFrame::BarCount; ++which) {
        wxAuiToolBar* bar = frame->GetToolBar(static_cast<CMainFrame::Bar>(which));
        bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
            if (tool->GetKind() == wxITEM_SEPARATOR)
                continue;
            const int command = tool->GetId() + 30000;
            SCOPED_TRACE(testing::Message() << bar->GetName() << " " << command);
            wxEvtHandler* handler = HandlerOf(command);
            EXPECT_EQ(bar->GetToolEnabled(tool->GetId()), handler != nullptr);
            ASSERT_TRUE(wxRect(bar->GetClientSize()).Contains(bar->GetToolRect(tool->GetId())))
                << "the button lies outside its bar";
            Probe probe(handler ? handler : frame, command);
            realinput::ClickTool(bar, tool->GetId());
            EXPECT_EQ(probe.Hits(), handler ? 1 : 0);
        }
    }
}

// The main view's keys win over the tree's type-ahead and over the menu
// titles' mnemonics, whichever pane has the focus.
TEST_F(CommandRouting, ViewKeysWorkWhicheverPaneHasTheFocus)
{
    CDriveView* view = frame->m_pView;
    view->m_catalog.m_itemCategories.push_back("Quilts");
    view->m_catalog.m_itemSubcategories.push_back("Wool");
    // Item names starting with the keys' letters: type-ahead would jump to them.
    const wxTreeItemId item = view->InsertItemNewCategory("Quilts", "Wool", "/pics/q.jpg", "quilt", "", "");
    ASSERT_TRUE(item.IsOk());
    const wxTreeItemId sub = view->GetItemParent(item);
    for (wxWindow* focus : Panes()) {
        SCOPED_TRACE(focus->GetClassInfo()->GetClassName());
        view->Collapse(sub);
        focus->SetFocus();
        guitest::Yield(20);
        realinput::PressKey(frame, GDK_KEY_Q, GDK_SHIFT_MASK);
        EXPECT_TRUE(view->IsExpanded(sub)) << "Shift+Q expands the list";
        realinput::PressKey(frame, GDK_KEY_W, GDK_SHIFT_MASK);
        EXPECT_FALSE(view->IsExpanded(sub)) << "Shift+W collapses it";
        // Alt+V and Alt+E run their commands rather than open a menu.
        Probe verify(view, ID_VERIFY_ITEM_LIST), errors(view, ID_REMOVE_ERROR_ITEMS);
        realinput::PressKey(frame, GDK_KEY_v, GDK_MOD1_MASK);
        realinput::PressKey(frame, GDK_KEY_e, GDK_MOD1_MASK);
        EXPECT_EQ(verify.Hits(), 1);
        EXPECT_EQ(errors.Hits(), 1);
    }
}

// No menu title's mnemonic takes a key of the menu table.
TEST_F(CommandRouting, MenuTitlesLeaveTheCommandKeysAlone)
{
    std::set<wxString> altKeys;
    for (const MenuEntry& e : MainMenuTable())
        if (wxString(e.accel).StartsWith("Alt+"))
            altKeys.insert(wxString(e.accel).Mid(4).Upper());
    EXPECT_EQ(altKeys, (std::set<wxString>{"E", "O", "V", "K"}));
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        const wxString title = bar->GetMenuLabel(i);
        const int amp = title.Find('&');
        ASSERT_NE(amp, wxNOT_FOUND) << title;
        EXPECT_EQ(altKeys.count(title.Mid(amp + 1, 1).Upper()), 0u) << title;
    }
}

namespace {
// The command number a menu entry or button carries (see CmdId).
int CommandOf(int id) { return id < CmdId(32767) ? id : id + 30000; }

// The command numbers of the README's table of commands still disabled:
// the number in brackets in the first cell of each row.
std::set<int> ReadmeDisabledCommands()
{
    wxTextFile readme(MOX_SOURCE_DIR "/README.md");
    EXPECT_TRUE(readme.Open());
    std::set<int> commands;
    bool inTable = false;
    for (wxString line = readme.GetFirstLine(); !readme.Eof(); line = readme.GetNextLine()) {
        if (line.StartsWith("#"))
            inTable = line.Contains("Commands still disabled");
        if (!inTable || !line.StartsWith("| "))
            continue;
        const wxString first = line.Mid(2).BeforeFirst('|');
        long command = 0;
        if (first.AfterLast('(').BeforeFirst(')').ToLong(&command))
            commands.insert(static_cast<int>(command));
    }
    return commands;
}
}

// What a user finds disabled in the menus and on the tool bars is what the
// README's table says is still disabled, no more and no less.
TEST_F(CommandRouting, TheReadmeListsEveryDisabledCommand)
{
    std::set<int> disabled;
    wxMenuBar* bar = frame->GetMenuBar();
    bar->UpdateMenus();
    std::function<void(wxMenu*)> walk = [&](wxMenu* menu) {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSubMenu())
                walk(item->GetSubMenu());
            else if (!item->IsSeparator() && item->GetId() > 0 && !item->IsEnabled())
                disabled.insert(CommandOf(item->GetId()));
        }
    };
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        walk(bar->GetMenu(i));
    for (int which = 0; which < CMainFrame::BarCount; ++which) {
        wxAuiToolBar* tools = frame->GetToolBar(static_cast<CMainFrame::Bar>(which));
        tools->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        for (size_t i = 0; i < tools->GetToolCount(); ++i) {
            wxAuiToolBarItem* tool = tools->FindToolByIndex(static_cast<int>(i));
            if (tool->GetKind() != wxITEM_SEPARATOR && !tools->GetToolEnabled(tool->GetId()))
                disabled.insert(CommandOf(tool->GetId()));
        }
    }
    EXPECT_EQ(ReadmeDisabledCommands(), disabled);
}
