/*
 * Expands the shared command list into a constant table of rows and pairs it with the menu titles.
 * The frame builds its menus, accelerators, tool bars and update handling from these tables and
 * looks up single commands by number.
 */
#include "viewer/ui/ViewerCommandTable.h"
#include "platform/ui/CommandRows.h"

#include "viewer/ui/ViewerFrame.h"

namespace yolcmd {
namespace {

#define CMD_RUN_Frame(h) CMDTABLE_RUN_ON(CViewerFrame, h)
// Combo rows get no run function; the frame binds the choice control's event itself in
// CreatePageCombo.
#define CMD_RUN_Combo(h) nullptr
#define CMD_HANDLER_Frame(h) #h
#define CMD_HANDLER_Combo(h) #h

constexpr CommandRow kCommands[] = {
#define CMD(id, num, who, fn, ...) CMDTABLE_ROW(CommandRow, id, num, who, fn, __VA_ARGS__)
#include "viewer/ui/ViewerCommands.def"
#undef CMD
};

CMDTABLE_CHECK(kCommands);

constexpr cmdtable::MenuInfo<Menu> kMenus[] = {
    {"&File", FileMenu, 0, 0},
    {"&View", ViewMenu, 0, 0},
    {"Catalog Info", CatalogInfoMenu, 0, 0},
    {"Shopping Info", ShoppingInfoMenu, 0, 0},
    {"&Help", HelpMenu, 0, 0},
};
static_assert(std::size(kMenus) == MenuCount);

}  // namespace

std::span<const CommandRow> CommandTable() { return kCommands; }
std::span<const cmdtable::MenuInfo<Menu>> Menus() { return kMenus; }

const CommandRow* FindCommand(int number)
{
    return cmdtable::FindCommand(number, CommandTable());
}

wxBitmapBundle CommandPicture(int number, const wxSize& size)
{
    const CommandRow* row = FindCommand(number);
    // An unknown number is passed on with an empty icon name.
    return cmdtable::CommandPicture(row ? row->icon : "", number, size);
}

}  // namespace yolcmd
