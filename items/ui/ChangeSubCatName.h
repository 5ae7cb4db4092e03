#pragma once
// Asks for a new name of a sub-category folder.
#include <wx/dialog.h>

class wxTextCtrl;

class CChangeSubCatName : public wxDialog
{
public:
    enum { IDD = 393, IDC_NAME = 9002 };

    explicit CChangeSubCatName(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_newName;
    wxTextCtrl* m_nameEdit = nullptr;
};
