#pragma once
// "Status Report": shows a long text the caller puts in m_reportText.
#include <wx/dialog.h>

class CRepDia : public wxDialog
{
public:
    enum { IDD = 409, IDC_REPORT = 1198 };

    explicit CRepDia(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_reportText;

private:
    class wxStaticText* m_text = nullptr;
};
