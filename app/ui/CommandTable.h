#pragma once
// The creator's commands as data, one row each from app/ui/Commands.def, and
// what is made from them: the menu bar, the tool bars' buttons and tips, the
// window's keys, the tree's context menu and the binds. A command added to
// the list needs no other edit.
#include "app/ui/CommandIds.h"
#include "platform/ui/CommandBinding.h"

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

// A place in a menu, a bar or the context menu. Group 0: no place.
struct MenuPlace { Menu menu{}; int group = 0; int slot = 0; };
struct BarPlace { Bar bar{}; int group = 0; int slot = 0; };
struct ContextPlace { int group = 0; int slot = 0; };

enum class Owner : unsigned char { View, Frame, MainView, App, Pane, None };

// Carries the command out on the object that bound it.
using Run = void (*)(wxEvtHandler& owner, wxCommandEvent& event);

struct CommandRow
{
    int number = 0;
    const char* name = "";
    Owner owner = Owner::None;
    const char* handler = ""; // the handler's name, or why there is none
    Run run = nullptr;         // none for Pane and None
    const char* text = "";
    const char* key = "";
    const char* alsoKey = "";
    const char* treeKey = "";
    MenuPlace menus[2] = {};
    const char* icon = "";
    const char* tip = "";
    const char* tipTitle = "";
    const char* tipBody = "";
    BarPlace bars[2] = {};
    const char* contextText = "";
    ContextPlace context = {};
};

// The creator's commands.
std::span<const CommandRow> CommandTable();
// The row of a command number, or nullptr.
const CommandRow* FindCommand(int number, std::span<const CommandRow> rows = CommandTable());

wxString MenuTitle(Menu menu);
// The menu a sub-menu sits in; a top-level menu gives itself.
Menu ParentMenu(Menu menu);

// A menu entry as the menu bar shows it, in menu-bar order; sub-menu entries
// follow their sub-menu's path ("&File|Create a Catalog").
struct MenuEntry
{
    wxString popup;
    int id;           // 0: a separator
    const char* text; // without its key
    const char* accel; // "Ctrl+O", or ""
};
std::vector<MenuEntry> MenuEntries(std::span<const CommandRow> rows);

wxMenuBar* BuildMenuBar(std::span<const CommandRow> rows);
// Every key of the rows. The frame holds them as its accelerators, which wx
// consults before the focused pane sees the key, so a key runs its command
// whichever pane has the focus (the tree's type-ahead would otherwise take
// Shift+Q) and before a menu title's mnemonic.
wxAcceleratorTable BuildAccelerators(std::span<const CommandRow> rows);

// A bar's command numbers in order, kSeparator between groups.
constexpr int kSeparator = -1;
std::vector<int> BarLayout(std::span<const CommandRow> rows, Bar bar);

// The tree's context menu: command numbers (0: a separator) and labels, the
// command's key after a tab.
struct ContextEntry { int id; wxString label; };
std::vector<ContextEntry> ContextMenuLayout(std::span<const CommandRow> rows = CommandTable());

// The command whose tree key this is, or 0.
int TreeKeyCommand(const wxKeyEvent& key, std::span<const CommandRow> rows = CommandTable());

// Binds the rows of one owner on it and marks them handled (BindCommand).
void BindCommands(wxEvtHandler* owner, Owner who, std::span<const CommandRow> rows = CommandTable());

} // namespace cmd
