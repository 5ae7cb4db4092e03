#pragma once
// "Catalog Index": the viewer's keyword list, sorted; a double click or OK
// on a keyword chooses it. It opens on the entry chosen last.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

namespace viewer {

class CIndexDia : public wxDialog
{
public:
    enum { IDD = 205, IDC_KEYWORDS = 1010 };

    // selection: the list position chosen last; it is selected again when
    // not 0, and receives the position at each choice.
    CIndexDia(const StringList& keywords, int& selection, wxWindow* parent = nullptr);

    // OK and a double click: the selected keyword, when there is one.
    void OnChoose();

    wxString m_selectedText;
    wxString m_keyword;
    wxListBox* m_list = nullptr;

private:
    int& m_selection;
};

}  // namespace viewer
