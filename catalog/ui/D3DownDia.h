#pragma once
// Offer to download the 3D viewer plug-in: wxID_OK means download.
#include <wx/dialog.h>

class CD3DownDia : public wxDialog
{
public:
    enum { IDD = 223 };
    static const wxString kText;
    static const wxString kQuestion;

    CD3DownDia();
};
