#pragma once
// Paths as the catalogs store them ("Data\name.jpg", "C:\x\y.jpg") keep that
// form everywhere inside the program; NativePath converts one at the moment
// it reaches the file system.
#include <wx/string.h>

namespace platform {

// Backslashes become "/"; everything else is kept.
wxString NativePath(const wxString& storedPath);

// A path is absolute when it holds a drive part (":\") or starts with "/".
bool IsAbsolutePath(const wxString& path);

// True for both separators, "\" and "/".
bool IsPathSeparator(wxUniChar c);

// Position of the last "\" or "/", or wxNOT_FOUND.
int LastSeparator(const wxString& path);

// The part after the last separator (the whole text when there is none).
wxString FileNamePart(const wxString& path);

// The part before the last separator, without it (empty when there is none).
wxString FolderPart(const wxString& path);

// Joins a folder and a name with "\" unless the folder already ends in a
// separator or is empty. Stored paths are built this way.
wxString JoinStoredPath(const wxString& folder, const wxString& name);

}
