#pragma once
// Wizard step asking where new items come from. Read m_bBack first (Back was
// pressed), else m_choice: 1 scan, 2 files, 0 when Next (or Escape) closed it.
#include <wx/dialog.h>

namespace platform { class DialogHeader; }

class CChoiceDio : public wxDialog
{
public:
    enum {
        IDD = 190,
        IDC_NEXT = wxID_CANCEL,
        IDC_SCAN = 1063,
        IDC_GETFILES = 1064,
        IDC_BACK = 1047,
    };
    static const wxString kDefaultCaption;

    CChoiceDio();
    int ShowModal() override;

    int m_choice = 0;
    int m_bBack = 0;
    wxString m_caption;

    platform::DialogHeader* m_header = nullptr;

private:
    void OnScan(wxCommandEvent&);
    void OnGetFiles(wxCommandEvent&);
    void OnBack(wxCommandEvent&);
};
