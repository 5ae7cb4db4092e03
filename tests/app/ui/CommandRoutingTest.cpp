// Every command of the command list, reached as the user
// reaches it: a click on its menu entry or button, or its key, through the
// frame. A command with a handler is enabled and arrives at that handler; a
// command without one is disabled and goes nowhere.
#include "tests/app/ui/FreshDocument.h"
#include "app/ui/DriveView.h"
#include "app/ui/CommandTable.h"
#include "pages/ui/HTImage.h"
#include "tests/support/CommandProbe.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/support/RealInput.h"

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/textfile.h>
#include <wx/webview.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The menu that a place names.
wxMenu* MenuOf(wxMenuBar* bar, cmd::Menu menu)
{
    const cmd::Menu parent = cmd::ParentMenu(menu);
    if (parent == menu)
        return bar->GetMenu(static_cast<size_t>(menu));
    wxMenu* outer = MenuOf(bar, parent);
    for (wxMenuItem* item : outer->GetMenuItems())
        if (item->IsSubMenu() && item->GetItemLabel() == cmd::MenuTitle(menu))
            return item->GetSubMenu();
    return nullptr;
}

// The wx id the frame's keys give for a key of the list, 0 for none.
int IdOfKey(wxFrame* frame, const char* text)
{
    wxAcceleratorEntry key;
    if (!key.FromString(text))
        return -1;
    wxKeyEvent press(wxEVT_KEY_DOWN);
    press.m_keyCode = key.GetKeyCode();
    press.m_controlDown = (key.GetFlags() & wxACCEL_CTRL) != 0;
    press.m_shiftDown = (key.GetFlags() & wxACCEL_SHIFT) != 0;
    press.m_altDown = (key.GetFlags() & wxACCEL_ALT) != 0;
    const int id = frame->GetAcceleratorTable()->GetCommand(press);
    return id == wxNOT_FOUND ? 0 : id;
}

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

    // Where each kind of owner lives in the running program.
    wxEvtHandler* OwnerObject(cmd::Owner who)
    {
        switch (who) {
        case cmd::Owner::View: return frame->m_pView;
        case cmd::Owner::Frame:
        case cmd::Owner::MainView: return frame;
        case cmd::Owner::App: return wxApp::GetInstance();
        case cmd::Owner::Pane: return frame->m_pPane;
        case cmd::Owner::None: return nullptr;
        }
        return nullptr;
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
    for (const cmd::MenuEntry& e : cmd::MenuEntries(cmd::CommandTable())) {
        if (!e.id)
            continue;
        SCOPED_TRACE(testing::Message() << e.id << " " << e.text);
        wxMenuItem* item = bar->FindItem(CmdId(e.id));
        ASSERT_TRUE(item);
        wxEvtHandler* handler = HandlerOf(e.id);
        EXPECT_EQ(item->IsEnabled(), handler != nullptr);
        if (!handler) {
            // A click on a disabled entry sends nothing.
            CommandProbe nowhere(frame, e.id);
            realinput::ClickMenuItem(item);
            EXPECT_EQ(nowhere.Hits(), 0);
            continue;
        }
        ++handled;
        {
            CommandProbe probe(handler, e.id);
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
            CommandProbe probe(handler, e.id);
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
            CommandProbe probe(handler ? handler : frame, command);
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
        CommandProbe verify(view, ID_VERIFY_ITEM_LIST), errors(view, ID_REMOVE_ERROR_ITEMS);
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
    for (const cmd::MenuEntry& e : cmd::MenuEntries(cmd::CommandTable()))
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

// The command list walked row by row: each command stands in its menus with
// its text and key, on its bars with its tip and in the tree's context menu,
// and arrives through the frame at the object that handles it; a command
// without a handler says why and shows disabled.
TEST_F(CommandRouting, EveryRowStandsInItsPlacesAndReachesItsHandler)
{
    wxMenuBar* menus = frame->GetMenuBar();
    menus->UpdateMenus();
    // Every bar in sight, whatever the profile chose.
    for (int b = 0; b < cmd::BarCount; ++b)
        frame->GetAuiManager().GetPane(frame->GetToolBar(static_cast<cmd::Bar>(b))).Show();
    frame->GetAuiManager().Update();
    guitest::Yield(50);
    for (int b = 0; b < cmd::BarCount; ++b)
        frame->GetToolBar(static_cast<cmd::Bar>(b))->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    for (const cmd::CommandRow& row : cmd::CommandTable()) {
        SCOPED_TRACE(testing::Message() << row.name << " " << row.number);
        const int id = CmdId(row.number);
        const bool handled = row.owner != cmd::Owner::None;
        EXPECT_EQ(handled, row.run != nullptr || row.owner == cmd::Owner::Pane);
        if (!handled) {
            EXPECT_STRNE(row.handler, "") << "a command without a handler says why";
        }

        for (const cmd::MenuPlace& place : row.menus) {
            if (!place.group)
                continue;
            wxMenu* menu = MenuOf(menus, place.menu);
            ASSERT_TRUE(menu) << cmd::MenuTitle(place.menu);
            wxMenuItem* item = menu->FindChildItem(id);
            ASSERT_TRUE(item) << cmd::MenuTitle(place.menu);
            wxString label = wxString::FromUTF8(row.text);
            if (*row.key)
                label << "\t" << row.key;
            EXPECT_EQ(item->GetItemLabel(), label);
            EXPECT_EQ(item->IsEnabled(), handled);
        }
        for (const cmd::BarPlace& place : row.bars) {
            if (!place.group)
                continue;
            wxAuiToolBar* bar = frame->GetToolBar(place.bar);
            ASSERT_TRUE(bar->FindTool(id)) << bar->GetName();
            EXPECT_EQ(bar->GetToolEnabled(id), handled) << bar->GetName();
            wxString title, body;
            if (place.bar == cmd::Main) {
                EXPECT_EQ(bar->GetToolShortHelp(id), "");
                EXPECT_EQ(frame->GetMainBarTip(row.number, title, body), *row.tipTitle != 0);
                EXPECT_EQ(title, wxString::FromUTF8(row.tipTitle));
            } else {
                EXPECT_EQ(bar->GetToolShortHelp(id), wxString::FromUTF8(row.tip)) << bar->GetName();
            }
        }
        for (const char* key : {row.key, row.alsoKey}) {
            if (*key) {
                EXPECT_EQ(IdOfKey(frame, key), id) << key;
            }
        }

        // Sent through the frame as a click sends it: it arrives at its
        // owner, or nowhere.
        wxEvtHandler* owner = OwnerObject(row.owner);
        const std::vector<wxEvtHandler*> handlers = CommandHandlers(row.number);
        if (!owner) {
            EXPECT_TRUE(handlers.empty());
            continue;
        }
        ASSERT_FALSE(handlers.empty());
        EXPECT_EQ(handlers.front(), owner);
        CommandProbe probe(owner, row.number);
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        EXPECT_EQ(probe.Hits(), 1);
    }
}

// A key text in the tree's context menu is a key that runs the command: the
// window's key for it, or the tree's own.
TEST_F(CommandRouting, ContextMenuShowsOnlyKeysThatRunTheirCommand)
{
    CDriveView* view = frame->m_pView;
    int shown = 0;
    for (const cmd::ContextEntry& entry : cmd::ContextMenuLayout()) {
        const int tab = entry.label.Find('\t');
        if (!entry.id || tab == wxNOT_FOUND)
            continue;
        ++shown;
        const wxString key = entry.label.Mid(tab + 1);
        const cmd::CommandRow* row = cmd::FindCommand(entry.id);
        ASSERT_TRUE(row);
        SCOPED_TRACE(testing::Message() << row->name << " " << key);
        if (key == row->key) {
            EXPECT_EQ(IdOfKey(frame, row->key), CmdId(entry.id));
            continue;
        }
        ASSERT_EQ(key, row->treeKey);
        wxAcceleratorEntry parsed;
        ASSERT_TRUE(parsed.FromString(key));
        wxTreeEvent press(wxEVT_TREE_KEY_DOWN, view);
        wxKeyEvent keyEvent(wxEVT_KEY_DOWN);
        keyEvent.m_keyCode = parsed.GetKeyCode();
        press.SetKeyEvent(keyEvent);
        CommandProbe probe(view, entry.id);
        view->ProcessWindowEvent(press);
        EXPECT_EQ(probe.Hits(), 1);
    }
    EXPECT_GT(shown, 5);

    // What each entry shows.
    const std::vector<std::pair<int, wxString>> labels = {
        {ID_EDIT_ITEM_DETAILS, "&Edit Item's Detail Information\tEnter"},
        {ID_MOVE_ITEM_UP, "Move the Selected Item &Up"},
        {ID_MOVE_ITEM_DOWN, "Move the Selected Item &Down"},
        {ID_MOVE_MARKED_ITEMS, "Move Mark Items\tCtrl+M"},
        {ID_REMOVE_SELECTED_ITEM, "&Remove Selected Item\tDel"},
        {ID_ASSIGN_LABEL, "&Assign a Label to the Selected Item\tCtrl+L"},
    };
    const std::vector<cmd::ContextEntry> layout = cmd::ContextMenuLayout();
    for (const auto& [command, label] : labels) {
        auto it = std::find_if(layout.begin(), layout.end(), [&](const cmd::ContextEntry& e) { return e.id == command; });
        ASSERT_NE(it, layout.end()) << command;
        EXPECT_EQ(it->label, label);
    }
    // The numpad's Enter is Enter too.
    wxTreeEvent press(wxEVT_TREE_KEY_DOWN, view);
    wxKeyEvent keypad(wxEVT_KEY_DOWN);
    keypad.m_keyCode = WXK_NUMPAD_ENTER;
    press.SetKeyEvent(keypad);
    CommandProbe edit(view, ID_EDIT_ITEM_DETAILS);
    view->ProcessWindowEvent(press);
    EXPECT_EQ(edit.Hits(), 1);
}

namespace {
int g_addedRuns = 0;
}

TEST(CommandList, ARowAddedIsReachedFromItsMenuKeyAndButtonWithNoOtherEdit)
{
    g_addedRuns = 0;
    std::vector<cmd::CommandRow> rows(cmd::CommandTable().begin(), cmd::CommandTable().end());
    rows.push_back({.number = 33990, .name = "ID_ADDED", .owner = cmd::Owner::Frame, .handler = "counts",
                    .run = [](wxEvtHandler&, wxCommandEvent&) { ++g_addedRuns; },
                    .text = "Added Command", .key = "Ctrl+Shift+J", .menus = {{cmd::ToolsMenu, 99, 1}},
                    .tip = "Run the added command", .bars = {{cmd::MarkItems, 9, 1}},
                    .contextText = "The Added Command", .context = {9, 1}});
    auto* frame = new CMainFrame(FreshDocument(), rows);
    frame->SetSize(1280, 1000);
    frame->Show();
    guitest::Yield(50);
    const int id = CmdId(33990);

    // Its menu entry ends the Tools menu, after a separator, with its key.
    wxMenu* tools = frame->GetMenuBar()->GetMenu(cmd::ToolsMenu);
    const size_t count = tools->GetMenuItemCount();
    ASSERT_GE(count, 2u);
    EXPECT_TRUE(tools->FindItemByPosition(count - 2)->IsSeparator());
    wxMenuItem* item = tools->FindItemByPosition(count - 1);
    EXPECT_EQ(item->GetId(), id);
    EXPECT_EQ(item->GetItemLabel(), "Added Command\tCtrl+Shift+J");
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(item->IsEnabled());
    realinput::ClickMenuItem(item);
    EXPECT_EQ(g_addedRuns, 1) << "menu entry";

    guint keyval = 0, state = 0;
    ASSERT_TRUE(realinput::KeyOf("Ctrl+Shift+J", keyval, state));
    frame->m_pView->SetFocus();
    realinput::PressKey(frame, keyval, state);
    EXPECT_EQ(g_addedRuns, 2) << "key";

    // Its button ends the Mark Items bar, after a separator, with its tip.
    wxAuiToolBar* bar = frame->GetToolBar(cmd::MarkItems);
    frame->GetAuiManager().GetPane(bar).Show();
    frame->GetAuiManager().Update();
    guitest::Yield(50);
    const size_t tools_ = bar->GetToolCount();
    EXPECT_EQ(bar->FindToolByIndex(static_cast<int>(tools_) - 2)->GetKind(), wxITEM_SEPARATOR);
    EXPECT_EQ(bar->FindToolByIndex(static_cast<int>(tools_) - 1)->GetId(), id);
    EXPECT_EQ(bar->GetToolShortHelp(id), "Run the added command");
    bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_TRUE(bar->GetToolEnabled(id));
    realinput::ClickTool(bar, id);
    EXPECT_EQ(g_addedRuns, 3) << "button";

    // And its context menu entry, with the key.
    const std::vector<cmd::ContextEntry> context = cmd::ContextMenuLayout(rows);
    ASSERT_GE(context.size(), 2u);
    EXPECT_EQ(context[context.size() - 2].id, 0);
    EXPECT_EQ(context.back().id, 33990);
    EXPECT_EQ(context.back().label, "The Added Command\tCtrl+Shift+J");

    frame->Destroy();
    guitest::Yield(20);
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
    for (int b = 0; b < cmd::BarCount; ++b) {
        wxAuiToolBar* tools = frame->GetToolBar(static_cast<cmd::Bar>(b));
        tools->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        for (size_t i = 0; i < tools->GetToolCount(); ++i) {
            wxAuiToolBarItem* tool = tools->FindToolByIndex(static_cast<int>(i));
            if (tool->GetKind() != wxITEM_SEPARATOR && !tools->GetToolEnabled(tool->GetId()))
                disabled.insert(CommandOf(tool->GetId()));
        }
    }
    EXPECT_EQ(ReadmeDisabledCommands(), disabled);
}
