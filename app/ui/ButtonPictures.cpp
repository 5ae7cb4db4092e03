#include "app/ui/ButtonPictures.h"
#include "app/ui/CommandTable.h"
#include "platform/ResourcePath.h"

#include <wx/artprov.h>
#include <wx/filename.h>

const char* ThemeIconName(int command)
{
    const cmd::CommandRow* row = cmd::FindCommand(command);
    return row && *row->icon ? row->icon : nullptr;
}

wxBitmapBundle CommandPicture(int command, const wxSize& size)
{
    if (const char* name = ThemeIconName(command)) {
        wxBitmapBundle icon = wxArtProvider::GetBitmapBundle(name, wxART_TOOLBAR, size);
        if (icon.IsOk())
            return icon;
    }
    const wxString drawing = MoxResourcePath(wxString::Format("toolbar/%d.svg", command));
    if (wxFileName::FileExists(drawing))
        return wxBitmapBundle::FromSVGFile(drawing, size);
    return wxBitmapBundle();
}
