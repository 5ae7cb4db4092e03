#pragma once
// The fixed "Delete Item?" confirmation: wxID_OK means delete.
#include <wx/dialog.h>

class CDeleteDia : public wxDialog
{
public:
    enum { IDD = 227 };
    static const wxString kText;

    CDeleteDia();
};
