#include "app/ui/ButtonPictures.h"
#include "platform/ResourcePath.h"

#include <wx/artprov.h>
#include <wx/filename.h>

#include <map>

const char* ThemeIconName(int command)
{
    static const std::map<int, const char*> names = {
        {57601, "document-open"}, {32781, "document-open"}, {32782, "document-save"},
        {57604, "document-save-as"}, {57607, "document-print"}, {32787, "edit-find"},
        {32930, "help-contents"}, {32785, "document-properties"}, {32771, "document-new"},
        {32783, "list-add"}, {57600, "list-add"}, {32772, "folder-new"}, {42780, "list-remove"},
        {32811, "edit-delete"}, {32860, "edit-clear"}, {32786, "scanner"}, {32799, "scanner"},
        {32788, "media-optical"}, {32954, "drive-harddisk"}, {32917, "go-previous"},
        {32918, "go-next"}, {32855, "go-up"}, {32854, "go-down"}, {32805, "zoom-in"},
        {32806, "zoom-out"}, {32885, "view-refresh"}, {32896, "go-home"}, {32919, "insert-link"},
        {32900, "preferences-desktop-theme"}, {32880, "preferences-system"},
        {32886, "mail-send"}, {42785, "help-contents"}, {42784, "web-browser"},
    };
    auto it = names.find(command);
    return it == names.end() ? nullptr : it->second;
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
