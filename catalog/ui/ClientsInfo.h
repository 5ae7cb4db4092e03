#pragma once
// A window object holding three client texts, empty after construction. The
// main view keeps one; nothing reads or writes its texts yet.
#include <wx/window.h>

class CClientsInfo : public wxWindow
{
public:
    CClientsInfo() = default;

    wxString m_clientName;
    wxString m_clientAddress;
    wxString m_clientPhone;
};
