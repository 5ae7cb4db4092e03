#pragma once
// The two dialogs the page-design tool opens, each behind one function with
// plain values in and out: the page style chooser and the page header
// dialog.
#include <wx/string.h>

class wxWindow;

namespace pagedesign {

// On OK: the chosen style's name ("Style 1".."Style 18") and the number of
// items it holds. False on Cancel.
bool ChoosePageStyle(wxWindow* parent, long& count, wxString& styleName);
// Starts from the page's stored header (the title, maybe a TAB and the text
// properties; empty for none) on the page's background colour. On OK: the
// title and the text properties.
bool EditPageHeader(wxWindow* parent, const wxString& storedHeader, long pageBackground, wxString& title,
                    wxString& properties);

}  // namespace pagedesign
