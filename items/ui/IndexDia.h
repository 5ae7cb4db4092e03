#pragma once
// "Catalog Index": the keywords of the catalog's keyword index; the one the
// user chooses comes back in m_keyword.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

class CIndexDia : public wxDialog
{
public:
    enum { IDD = 306, IDC_KEYWORDS = 1016 };

    explicit CIndexDia(const StringList& keywordIndex, wxWindow* parent = nullptr);

    wxString m_keyword;
    wxListBox* m_list = nullptr;

private:
    void OnGo(wxCommandEvent&);
};
