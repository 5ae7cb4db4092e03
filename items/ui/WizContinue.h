#pragma once
// "Select your next options": the catalog wizard's hub. Each button stores its
// keyword in m_nextStep and closes the dialog.
#include <wx/dialog.h>

class CWizContinue : public wxDialog
{
public:
    enum {
        IDD = 384,
        IDC_INSERTITEM = 1162,
        IDC_EDITCATE = 1163,
        IDC_MAKECD = 1164,
        IDC_BACK = 1165,
        IDC_CHANGEPROJECT = 1166,
        IDC_CHANGECOMP = 1167,
        IDC_GENHTML = 1168,
        IDC_FORMATPAGE = wxID_OK,
        IDC_EXIT = wxID_CANCEL,
    };
    struct Step { int id; const char* caption; const char* keyword; };
    static const Step kSteps[9];

    explicit CWizContinue(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_nextStep;
    // Set by the caller: Back is there only while the wizard runs.
    int m_bWizardRunning = 0;
};
