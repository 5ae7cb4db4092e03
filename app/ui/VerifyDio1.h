#pragma once
// "Verify Current Image": the report of the item-list verification, showing
// the number of missing items and of items with a date error.
#include <wx/dialog.h>

class wxTextCtrl;

class CVerifyDio1 : public wxDialog
{
public:
    enum { IDD = 188, IDC_MISSING = 1019, IDC_ERRORS = 1020 };

    explicit CVerifyDio1(wxWindow* parent = nullptr);

    bool TransferDataToWindow() override;

    wxString m_missingCount;
    wxString m_errorCount;

private:
    wxTextCtrl* m_missingEdit = nullptr;
    wxTextCtrl* m_errorEdit = nullptr;
};
