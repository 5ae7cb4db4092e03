#pragma once
// "Comparative Analysis Selection Box": the property names, sorted, from
// which the user picks up to three for the comparative analysis report.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

class CSumSelectDia : public wxDialog
{
public:
    enum { IDD = 225, IDC_NAMES = 1036 };

    explicit CSumSelectDia(const StringList& names = {}, wxWindow* parent = nullptr);

    // OK: the first three selected names in the list's order; further
    // selections are ignored.
    void OnOK();

    wxListBox* m_list = nullptr;
    wxString m_first, m_second, m_third;
};
