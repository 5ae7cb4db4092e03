#pragma once
// The pictures of the commands on the tool bars and in the menus. A command
// with a standard desktop action shows the icon theme's picture for it; the
// others show our own drawings (resources/toolbar/<command>.svg); the command
// list (app/ui/Commands.def) names the theme pictures. Both come
// as bundles, so they stay sharp at any size and scale.
#include <wx/bmpbndl.h>

// The icon theme's name for a command, or nullptr when it has none.
const char* ThemeIconName(int command);

// The command's picture at the given size; an empty bundle when the command
// has no picture.
wxBitmapBundle CommandPicture(int command, const wxSize& size);
