#pragma once
// The welcome dialog offered at start-up. m_result says what the user chose:
// 1 catalog wizard, 2 new item list, 3 previous catalog, 4 another catalog,
// 5 "do not show again" (then OK), 0 OK alone.
#include <wx/dialog.h>

class CIntroduction : public wxDialog
{
public:
    enum {
        IDD = 211,
        IDC_WIZARD = 1230,
        IDC_NEWLIST = 1017,
        IDC_PREVIOUS = 1231,
        IDC_ANOTHER = 1107,
        IDC_NOSHOW = 1026,
        IDC_PICTURE = 1232,
    };

    CIntroduction();
    int ShowModal() override;

    int m_result = 0;

private:
    void OnChoice(wxCommandEvent& event);
    void OnNoShow(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
};
