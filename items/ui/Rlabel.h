#pragma once
// "Label an Item": a new label for the selected item, the old one shown.
#include <wx/dialog.h>

class wxTextCtrl;

class CRlabel : public wxDialog
{
public:
    enum { IDD = 254, IDC_NEW_LABEL = 9002, IDC_OLD_LABEL = 1019 };

    explicit CRlabel(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_newLabel;
    wxString m_oldLabel;
    wxTextCtrl* m_newLabelEdit = nullptr;
    wxTextCtrl* m_oldLabelEdit = nullptr;
};
