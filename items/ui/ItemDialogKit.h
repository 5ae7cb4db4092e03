#pragma once
// The layout the item and category dialogs share: a header band on top, the
// dialog's own controls, a row of picture buttons at the bottom.
#include <wx/artprov.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <initializer_list>

class wxListBox;

namespace itemdialog {

struct ButtonSpec
{
    int id;
    const char* caption;
    const char* tooltip = "";
    wxArtID picture = wxString();
};

// The dialog's top sizer with the header band in it (no band when title is
// empty).
wxBoxSizer* Begin(wxDialog* dialog, const wxString& title, const wxString& description);

// Adds the button row, sets the sizer and fits the dialog. Escape presses
// Cancel when there is one.
void End(wxDialog* dialog, wxBoxSizer* top, std::initializer_list<ButtonSpec> buttons,
         int orient = wxHORIZONTAL);

// Appends the categories of the open catalog's custom folders that the list
// does not hold yet: a name counts as listed when a line begins with it, in
// any letter case.
void AppendCustomCategories(wxListBox* list);

// Ends the dialog with result, also when it is driven without a modal loop.
void Close(wxDialog* dialog, int result);

}  // namespace itemdialog
