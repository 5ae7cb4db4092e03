#pragma once
// "CD Introduction Setup.": what a catalog disc shows when it starts.
#include <wx/dialog.h>

class CIntroBoxCD : public wxDialog
{
public:
    enum { IDD = 413, IDC_INDEXMESSAGE = 1403, IDC_FULLSCREEN = 1234 };

    explicit CIntroBoxCD(wxWindow* parent = nullptr);
    int ShowModal() override;

    int m_bIndexMessage = 0;
    int m_bFullScreen = 0;
};
