#pragma once
// "HTML Shopping Cart Code Template": the HTML snippet put under each item
// of the web pages, with %PRICE, %ITEMNUMBER, %HEADING, %DESCRIPTION and
// %LABEL filled in per item.
#include <wx/dialog.h>

class wxTextCtrl;

class CPriceCodeDia : public wxDialog
{
public:
    enum { IDD = 387, IDC_TEMPLATE = 9002 };

    explicit CPriceCodeDia(wxWindow* parent = nullptr);
    int ShowModal() override;
    void OnOK();

    wxString m_template;
    wxTextCtrl* m_templateEdit = nullptr;
};
