#pragma once
// The creator's commands as data, one row each from app/ui/Commands.def, in
// the shape of platform/ui/CommandTable.h, which makes the menu bar, the tool
// bars' buttons, the keys, the tree's context menu and the binds from them.
#include "app/ui/CommandIds.h"
#include "platform/ui/CommandTable.h"

#include <wx/string.h>

#include <span>
#include <vector>

class wxAcceleratorTable;
class wxKeyEvent;
class wxMenuBar;

namespace cmd {

// The menus: name, title, parent (itself for a top-level menu) and the place
// of a sub-menu in its parent. Top-level menus stand on the bar in this order.
#define CMD_MENUS(M)                                                        \
    M(FileMenu, "&File", FileMenu, 0, 0)                                   \
    M(EditMenu, "E&dit", EditMenu, 0, 0)                                   \
    M(ViewMenu, "V&iew", ViewMenu, 0, 0)                                   \
    M(InsertMenu, "&Insert", InsertMenu, 0, 0)                             \
    M(FormatMenu, "Fo&rmat", FormatMenu, 0, 0)                             \
    M(LookUpMenu, "&Look Up", LookUpMenu, 0, 0)                            \
    M(ToolsMenu, "&Tools", ToolsMenu, 0, 0)                                \
    M(WebPageMenu, "&Web Page", WebPageMenu, 0, 0)                         \
    M(HelpMenu, "&Help", HelpMenu, 0, 0)                                   \
    M(CreateCatalogMenu, "Create a Catalog", FileMenu, 4, 1)               \
    M(CompanyInfoMenu, "Edit General Company Info", LookUpMenu, 1, 1)      \
    M(RenamePictureMenu, "Rename Item's &Picture File", ToolsMenu, 4, 1)   \
    M(GenerateHtmlMenu, "&Generate HTML Catalog", WebPageMenu, 1, 5)

enum Menu : unsigned char
{
#define CMD_MENU_ENUM(name, title, parent, group, slot) name,
    CMD_MENUS(CMD_MENU_ENUM)
#undef CMD_MENU_ENUM
    MenuCount
};

// The nine tool bars, in the order the frame declares them.
enum Bar : unsigned char
{
    Main, FileAccess, MarkItems, ViewItems, RenameMerge, MoreTools, DeleteItems, InsertItems,
    ShoppingCart, BarCount
};

enum class Owner : unsigned char { View, Frame, MainView, App, Pane, None };

using MenuPlace = cmdtable::MenuPlace<Menu>;
using BarPlace = cmdtable::BarPlace<Bar>;
using cmdtable::ContextPlace;
using cmdtable::Run;
using CommandRow = cmdtable::CommandRow<Menu, Bar, Owner>;

// The creator's commands.
std::span<const CommandRow> CommandTable();
// The row of a command number, or nullptr.
const CommandRow* FindCommand(int number, std::span<const CommandRow> rows = CommandTable());

wxString MenuTitle(Menu menu);
// The menu a sub-menu sits in; a top-level menu gives itself.
Menu ParentMenu(Menu menu);

using cmdtable::MenuEntry;
std::vector<MenuEntry> MenuEntries(std::span<const CommandRow> rows);

wxMenuBar* BuildMenuBar(std::span<const CommandRow> rows);
// Every key of the rows as the frame's accelerators (the tree's type-ahead
// would otherwise take Shift+Q).
wxAcceleratorTable BuildAccelerators(std::span<const CommandRow> rows);

// A bar's command numbers in order, kSeparator between groups.
using cmdtable::kSeparator;
std::vector<int> BarLayout(std::span<const CommandRow> rows, Bar bar);

// The tree's context menu.
using cmdtable::ContextEntry;
std::vector<ContextEntry> ContextMenuLayout(std::span<const CommandRow> rows = CommandTable());

// The command whose tree key this is, or 0.
int TreeKeyCommand(const wxKeyEvent& key, std::span<const CommandRow> rows = CommandTable());

// Binds the rows of one owner on it and marks them handled (BindCommand).
void BindCommands(wxEvtHandler* owner, Owner who, std::span<const CommandRow> rows = CommandTable());

} // namespace cmd
