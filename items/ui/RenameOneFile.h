#pragma once
// "Rename the currently file under the selected item": a new file name for
// the selected item's file.
#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class CRenameOneFile : public wxDialog
{
public:
    enum { IDD = 224, IDC_OLD_NAME = 1034, IDC_NEW_NAME = 1035 };

    explicit CRenameOneFile(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_newName;
    wxString m_oldName;
    wxTextCtrl* m_newNameEdit = nullptr;
    wxStaticText* m_oldNameText = nullptr;
};
