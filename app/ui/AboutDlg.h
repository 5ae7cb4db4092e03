#pragma once
// The About box: the program's name and version and a link to the maker.
#include <wx/dialog.h>

class CAboutDlg : public wxDialog
{
public:
    enum { IDD = 500, IDC_PICTURE = 1225, IDC_LINK = 1071 };
    static const wxString kMakerSite;

    CAboutDlg();
};
