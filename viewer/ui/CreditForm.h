#pragma once
// "Payment Method": how the reader pays, from the methods and cards the
// catalog accepts. Only entries chosen from the lists count; OK checks the
// entry and keeps the card number masked and no PIN.
#include "viewer/Payment.h"

#include <wx/dialog.h>

class wxChoice;
class wxTextCtrl;

class CCreditForm : public wxDialog
{
public:
    enum {
        IDD = 216,
        IDC_HOLDER = 1000,
        IDC_NUMBER = 9003,
        IDC_METHOD = 1017,
        IDC_CARD = 1018,
        IDC_MONTH = 1019,
        IDC_YEAR = 1020,
        IDC_PIN = 1021,
    };

    CCreditForm(const viewer::PaymentFlags& flags, int currentYear, wxWindow* parent = nullptr);
    void OnOK();
    wxChoice* List(int id) const;
    wxTextCtrl* Box(int id) const;

    // After OK: what is kept of the entry.
    viewer::Payment m_result;
};
