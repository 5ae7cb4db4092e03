#pragma once
// "Manual Delete": one line per item; "Confirm Delete" removes the selected
// one after asking; OK hands the records left to the view.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

class CManualRemove : public wxDialog
{
public:
    enum { IDD = 282, IDC_ITEMS = 1016, IDC_CONFIRM_DELETE = 1099 };

    explicit CManualRemove(wxWindow* parent = nullptr);

    // A non-empty line is appended, also when an equal one is there, so the
    // list stays parallel to m_records. 1 for a non-empty line.
    int AddEntry(const wxString& line);
    int AddParallelEntry(const wxString& record);

    int ShowModal() override;

    // Asks "Delete Item?" and removes the selected line and its record.
    void OnConfirmDelete();

    StringList m_displayLines;
    StringList m_records;
    wxString m_work;
    wxListBox* m_list = nullptr;
};
