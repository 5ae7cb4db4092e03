#pragma once
// Lists the categories that have custom folders; each opens in the category
// editor, and a new category can be started from here.
#include "catalog/RecordList.h"
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

class CCustEdit : public wxDialog
{
public:
    enum { IDD = 162, IDC_LIST = 1016, IDC_ADDNEW = 4 };

    // propertyRecords: the open catalog's, for the category editor.
    CCustEdit(wxWindow* parent, RecordList& propertyRecords);
    int ShowModal() override;

    // Appends a non-empty name unless it is listed; 1 for any non-empty name.
    int AddCategory(const wxString& name);

    StringList m_categoryNames;
    wxString m_scratch;
    wxListBox* m_list = nullptr;
    RecordList& m_propertyRecords;

private:
    void OnEditSelected(wxCommandEvent&);
    void OnAddNew(wxCommandEvent&);
    // Runs the category editor on name with its folders; a saved name joins
    // the list.
    void EditCategory(const wxString& name, bool withFolders);
};
