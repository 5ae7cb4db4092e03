/*
 * Expands the command list into a constant table and the menu list into a second one, then hands
 * both to the shared cmdtable templates. The functions below are thin wrappers that fix the types
 * to this program's menus, bars and owners. Most take the rows as a parameter, so they work on any
 * span of rows, not just the full table.
 */
#include "app/ui/CommandTable.h"
#include "platform/ui/CommandRows.h"
#include "app/ui/ButtonPictures.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"

#include <wx/accel.h>

namespace cmd {
namespace {

// The suffix after CMD_RUN_ and CMD_HANDLER_ is an Owner name, so a new owner with handlers needs
// a macro in both sets.
#define CMD_RUN_View(h) CMDTABLE_RUN_ON(CDriveView, h)
#define CMD_RUN_Frame(h) CMDTABLE_RUN_ON(CMainFrame, h)
#define CMD_RUN_App(h) CMDTABLE_RUN_ON(CDriveTreeApp, h)
// The view is looked up when the command arrives, not when it is bound, and the command does
// nothing while there is no view. The handler object passed in is ignored.
#define CMD_RUN_MainView(h) \
    [](wxEvtHandler&, wxCommandEvent& e) { if (g_pMainView) cmdtable::Call(*g_pMainView, &CDriveView::h, e); }
// Rows of this owner carry no function to run, though their handler name is still recorded below.
#define CMD_RUN_Pane(h) nullptr
// Turns the handler's name into text.
#define CMD_HANDLER_View(h) #h
#define CMD_HANDLER_Frame(h) #h
#define CMD_HANDLER_App(h) #h
#define CMD_HANDLER_MainView(h) #h
#define CMD_HANDLER_Pane(h) #h

constexpr CommandRow kCommands[] = {
#define CMD(id, num, who, fn, ...) CMDTABLE_ROW(CommandRow, id, num, who, fn, __VA_ARGS__)
#include "app/ui/Commands.def"
#undef CMD
};

CMDTABLE_CHECK(kCommands);

// Made from the same CMD_MENUS list as the Menu enum, so a Menu value is directly the index of its
// row. MenuCount is past the end and must not be used as one.
constexpr cmdtable::MenuInfo<Menu> kMenus[] = {
#define CMD_MENU_INFO(name, title, parent, group, slot) {title, parent, group, slot},
    CMD_MENUS(CMD_MENU_INFO)
#undef CMD_MENU_INFO
};

} // namespace

std::span<const CommandRow> CommandTable()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kCommands;
}

const CommandRow* FindCommand(int number, std::span<const CommandRow> rows)
{
    return cmdtable::FindCommand(number, rows);
}

wxString MenuTitle(Menu menu)
{
    return kMenus[menu].title;
}

Menu ParentMenu(Menu menu)
{
    return kMenus[menu].parent;
}

std::vector<MenuEntry> MenuEntries(std::span<const CommandRow> rows)
{
    return cmdtable::MenuEntries(rows, std::span<const cmdtable::MenuInfo<Menu>>(kMenus));
}

wxMenuBar* BuildMenuBar(std::span<const CommandRow> rows)
{
    // The picture function is passed in, so the shared builder needs no knowledge of this
    // program's icons.
    return cmdtable::BuildMenuBar(rows, std::span<const cmdtable::MenuInfo<Menu>>(kMenus), &CommandPicture);
}

wxAcceleratorTable BuildAccelerators(std::span<const CommandRow> rows)
{
    return cmdtable::BuildAccelerators(rows);
}

std::vector<int> BarLayout(std::span<const CommandRow> rows, Bar bar)
{
    return cmdtable::BarLayout(rows, bar);
}

std::vector<ContextEntry> ContextMenuLayout(std::span<const CommandRow> rows)
{
    return cmdtable::ContextMenuLayout(rows);
}

int TreeKeyCommand(const wxKeyEvent& event, std::span<const CommandRow> rows)
{
    return cmdtable::TreeKeyCommand(event, rows);
}

void BindCommands(wxEvtHandler* owner, Owner who, std::span<const CommandRow> rows)
{
    cmdtable::BindCommands(owner, who, rows);
}

} // namespace cmd
