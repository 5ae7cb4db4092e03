#pragma once
// "HTML Shopping Cart Code Template": the HTML snippet put under each item
// of the web pages, with %PRICE, %ITEMNUMBER, %HEADING, %DESCRIPTION and
// %LABEL filled in per item. The opener copies the template in, runs the
// dialog and, after OK, copies it back; Cancel keeps the template.
#include <wx/dialog.h>

class wxTextCtrl;
namespace platform { class DialogHeader; }

class CPriceCodeDia : public wxDialog
{
public:
    enum { IDD = 387, IDC_TEMPLATE = 9002 };
    static const wxString kOkTip, kCancelTip;

    explicit CPriceCodeDia(wxWindow* parent = nullptr);
    int ShowModal() override;
    void OnOK();
    // A double click on OK is OK.
    void OnOKDoubleClicked();

    // The template; line breaks typed in the box stay in it.
    wxString m_code;
    wxTextCtrl* m_templateEdit = nullptr;
    platform::DialogHeader* m_header = nullptr;
};
