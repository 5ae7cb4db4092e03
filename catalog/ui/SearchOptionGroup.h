#pragma once
// The group both programs' search dialogs are built round: two options, each
// with its text box under it, the first chosen at the start. Each dialog
// gives its own title, labels, ids and start texts, and binds the options
// itself.
#include <wx/string.h>

class wxRadioButton;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

// One option of the group: its radio button and its text box.
struct SearchOptionTexts
{
    int optionId;
    wxString label;
    int textId;
    wxString text;
};

struct SearchOptionGroup
{
    wxStaticBoxSizer* sizer = nullptr;
    wxRadioButton* firstOption = nullptr;
    wxTextCtrl* firstText = nullptr;
    wxRadioButton* secondOption = nullptr;
    wxTextCtrl* secondText = nullptr;
};

// Makes the group's controls in the dialog, in tab order, with a hint line
// between the second option and its box (none when empty); the caller adds
// the sizer to its layout.
SearchOptionGroup MakeSearchOptionGroup(wxWindow* dialog, const wxString& title, const SearchOptionTexts& first,
                                        const SearchOptionTexts& second, const wxString& secondHint = wxString());
