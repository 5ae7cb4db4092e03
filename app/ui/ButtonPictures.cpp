/*
 * Finds a command's theme icon name in the command table and passes it on to get the picture.
 */
#include "app/ui/ButtonPictures.h"
#include "app/ui/CommandTable.h"

const char* ThemeIconName(int command)
{
    const cmd::CommandRow* row = cmd::FindCommand(command);
    // An empty icon name counts as none.
    return row && *row->icon ? row->icon : nullptr;
}

wxBitmapBundle CommandPicture(int command, const wxSize& size)
{
    return cmdtable::CommandPicture(ThemeIconName(command), command, size);
}
