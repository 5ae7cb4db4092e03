#pragma once
// "Edit HTML Header and Footer ": the free HTML put at the top and at the
// bottom of every generated web page.
#include <wx/dialog.h>

class wxTextCtrl;

class CHTMLHeader : public wxDialog
{
public:
    enum { IDD = 328, IDC_HEADER = 1133, IDC_FOOTER = 1134 };

    explicit CHTMLHeader(wxWindow* parent = nullptr);
    int ShowModal() override;
    void OnOK();

    wxString m_header;
    wxString m_footer;
    wxTextCtrl* m_headerEdit = nullptr;
    wxTextCtrl* m_footerEdit = nullptr;
};
