#pragma once
// Small menu-building helpers for popups added at run time.
#include <wx/string.h>

class wxFrame;
class wxMenu;

struct DynMenuItem
{
    int id;
    wxString text; // an empty text ends a table
};

// Inserts a new popup with `caption` at `position` (appended when past the end)
// into the top-level popup number `topIndex` of the window's menu bar and fills
// it from `items`. Returns the new popup, or nullptr when the window has no such
// menu.
wxMenu* AddPopupMenu(wxFrame* window, int topIndex, int position, const wxString& caption,
                     const DynMenuItem* items);
bool AppendMenuItem(wxMenu* menu, int id, const wxString& text);
