#pragma once
// The category editor: one category with its name, a read-only type text and
// its sub-category folders. Adding, renaming and deleting folders changes the
// view's custom folder lines at once, whatever the dialog's result; template
// folders have no line and cannot be renamed or deleted.
#include "catalog/RecordList.h"
#include "platform/StringList.h"

#include <wx/dialog.h>

#include <functional>

class wxListBox;
class wxTextCtrl;

class CCatDialog : public wxDialog
{
public:
    enum {
        IDD = 134,
        IDC_NAME = 1011,
        IDC_TYPE = 1014,
        IDC_FOLDERS = 1057,
        IDC_ADD = 1053,
        IDC_SUMMARY = 1033,
        IDC_CHANGE = 1174,
        IDC_DELETE = 1173,
    };

    // propertyRecords: the open catalog's property summary records.
    CCatDialog(wxWindow* parent, RecordList& propertyRecords);
    int ShowModal() override;

    // Appends name to the folders to show unless it is there; 1 when appended.
    int AddSubCategory(const wxString& name);
    // Adds the folders the category has: its custom folders, then the
    // template's.
    void AddFoldersOf(const wxString& category);

    // Opens the property summary sheet (window title, owner name); the
    // reports install it. Without it Edit Summary does nothing.
    static std::function<void(const wxString&, const wxString&)> s_editSummary;

    // The open catalog's property summary records.
    RecordList& m_propertyRecords;
    StringList m_subFolders;
    wxString m_scratch;
    wxString m_categoryType;
    // Shown in the empty name field: what to type there.
    wxString m_nameHint;
    wxString m_categoryName;
    wxString m_lineScratch;
    int m_bSummaryAllowed = 0;

    wxListBox* m_folderList = nullptr;
    wxTextCtrl* m_nameEdit = nullptr;
    wxTextCtrl* m_typeEdit = nullptr;

private:
    void ReadName();
    void OnAdd(wxCommandEvent&);
    void OnDelete(wxCommandEvent&);
    void OnChange(wxCommandEvent&);
    void OnSummary(wxCommandEvent&);
    void OnOk(wxCommandEvent&);
    // The selected folder, or "" after telling the user to select one.
    wxString SelectedFolder();
    void RemoveShown(const wxString& folder);
    void AddShown(const wxString& folder);
};
