#pragma once
// The kind of a file a catalog page links to, which decides how the main
// view opens it: a picture as the item page, a text file or a document
// through the desktop's default application or the preview pane.
//
// The kind is read from the extension of the file name, never from the first
// "." of the whole path: folders may hold dots ("/home/a.b/notes"). The
// extension's "." must stand at a position greater than 1 of the path, so a
// text that is only an extension (".jpg") counts as having none.
#include <wx/string.h>

namespace catalog {

// What the user is told when a linked file is not there.
inline const wxString kMissingFileMessage =
    wxString("Sorry, This file is missing or may have been renamed") + " by another user.";

enum class LinkedFileGroup
{
    Picture,   // bmp, jpg, gif: the item page in the preview pane
    Text,      // txt, bat, ini: the desktop's default application
    Document,  // htm(l), tif, media and office kinds the preview pane shows
    Other,     // any other extension: the desktop's default application
    None,      // no extension at all: refused
};

// The position of the "." that starts the file name's extension, or
// wxNOT_FOUND when the name has none (or it stands at position 0 or 1).
int ExtensionDot(const wxString& path);

// The group of the path's extension (letter case does not matter).
LinkedFileGroup ClassifyLinkedFile(const wxString& path);

// True for the 3D plug-in's own kind (".ipx").
bool IsPluginFile(const wxString& path);

// True when a link to this picture, already on show as the item page, needs
// no new page: the picture kinds whose page the item page keeps (upper-case
// ".GIF" is not among them, so such a page is written again each time).
bool IsKeptPicture(const wxString& path);

}
