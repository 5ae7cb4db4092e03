#pragma once
// How the viewer opens an item: its class by the type texts of its path,
// the plate that stands for it on result pages, and where its file lies.
// Catalog paths are outside input: every one is resolved inside the
// catalog's folder, and a path that would leave it counts as missing.
#include <wx/string.h>

#include <initializer_list>

namespace viewer {

enum class OpenClass
{
    Picture,    // the item page
    PlainText,  // the desktop's text editor
    Pane,       // shown by the page pane
    Other,      // a PDF, or refused
};

// Whether one of the texts stands in the path at a position above `after`.
bool HoldsAfter(const wxString& path, std::initializer_list<const char*> texts, int after);

// The class of a tree item's file (a type text counts after the path's
// second character; classes in a fixed order).
OpenClass ClassifyItemFile(const wxString& path);
// The class of a picture link on a results page (its own, shorter lists).
OpenClass ClassifyResultLink(const wxString& link);

// The plate picture of a results row; "" for a picture.
wxString PlatePicture(const wxString& path);

// Whether a catalog path is absolute: a drive path or a path of this disk.
bool IsAbsoluteCatalogPath(const wxString& path);

// The native file of an item's stored path in the catalog at
// catalogFolder (a native folder ending in "/"): a relative path lies in
// its "Data" folder, an absolute one holding "Data\" is cut to that part.
// Another absolute path is used as it is only when allowOutside (the reader
// picked it with the item entry). "" when the path would leave the catalog
// folder or names nothing; a name that differs only in letter case from
// the file on disk finds it.
wxString ResolveItemFile(const wxString& catalogFolder, const wxString& stored, bool allowOutside);

// A catalog path ("\Data\intro.htm", "Data\Media1", "Data\x.jpg") as a
// native file inside catalogFolder; "" when it would leave the folder. The
// file need not exist.
wxString CatalogFile(const wxString& catalogFolder, const wxString& catalogPath);

// An item's stored path from its file: the part after the catalog's "Data"
// folder with "\" separators, or the file itself when it lies elsewhere.
wxString StoredItemPath(const wxString& catalogFolder, const wxString& file);

// Whether opening the file would run it: a program, a script or a desktop
// entry, whatever its name says. Such files never reach the desktop.
bool RunsWhenOpened(const wxString& file);

}  // namespace viewer
