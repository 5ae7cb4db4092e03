#pragma once
// The viewer's commands as data, one row each from viewer/ui/ViewerCommands.def,
// in the shape of platform/ui/CommandTable.h.
#include "platform/ui/CommandTable.h"

namespace yolcmd {

enum Menu : unsigned char
{
    FileMenu, ViewMenu, CatalogInfoMenu, ShoppingInfoMenu, HelpMenu, MenuCount
};

// The three tool bars.
enum Bar : unsigned char
{
    Main, ViewItems, Standard, BarCount
};

enum class Owner : unsigned char { Frame, Combo, None };

using CommandRow = cmdtable::CommandRow<Menu, Bar, Owner>;

enum CommandId : int
{
#define CMD(name, number, ...) name = number,
#include "viewer/ui/ViewerCommands.def"
#undef CMD
};

std::span<const CommandRow> CommandTable();
std::span<const cmdtable::MenuInfo<Menu>> Menus();
const CommandRow* FindCommand(int number);

// The picture of a command's button.
wxBitmapBundle CommandPicture(int number, const wxSize& size);

}  // namespace yolcmd
