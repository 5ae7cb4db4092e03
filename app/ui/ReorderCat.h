#pragma once
// "Reorder Option": the categories are moved one by one from the current
// order into the new order; OK confirms.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

class CReorderCat : public wxDialog
{
public:
    enum { IDD = 228, IDC_CURRENT = 1040, IDC_NEW = 1037, IDC_TO_NEW = 1038, IDC_TO_CURRENT = 1039 };

    explicit CReorderCat(wxWindow* parent = nullptr);

    // Offers a category; no name twice. 1 for a non-empty name.
    int AddCategory(const wxString& name);

    int ShowModal() override;

    // Moves the selected entry of one list to the end of the other.
    void MoveToNew();
    void MoveToCurrent();

    // The names of "New Order", then those left in "Current Order".
    StringList GetFinalOrder() const;

    StringList m_categories;
    wxString m_work;
    wxListBox* m_currentList = nullptr;
    wxListBox* m_newList = nullptr;
};

// The header band of the reorder dialogs: a title and a description on a
// light band.
wxWindow* MakeReorderHeader(wxWindow* parent, const wxString& title, const wxString& description);
