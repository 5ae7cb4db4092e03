#pragma once
// The yes/no question dialog: the caller sets the question; YES ends it with
// wxID_OK, NO, Escape and the close box with wxID_CANCEL.
#include <wx/dialog.h>

class wxTextCtrl;

class CDecision : public wxDialog
{
public:
    enum { IDD = 414, IDC_QUESTION = 1209 };

    CDecision();
    int ShowModal() override;

    wxString m_question;

private:
    wxTextCtrl* m_text = nullptr;
};
