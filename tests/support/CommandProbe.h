#pragma once
#include "platform/ui/CommandBinding.h"

#include <wx/event.h>

// Stands in front of a command's handler for the length of a check: the
// command arrives here (the most recently bound handler of an object runs
// first) instead of doing its work.
class CommandProbe
{
public:
    CommandProbe(wxEvtHandler* at, int command) : m_at(at), m_id(CmdId(command))
    {
        m_at->Bind(wxEVT_MENU, &CommandProbe::OnCommand, this, m_id);
    }
    ~CommandProbe() { m_at->Unbind(wxEVT_MENU, &CommandProbe::OnCommand, this, m_id); }
    CommandProbe(const CommandProbe&) = delete;
    CommandProbe& operator=(const CommandProbe&) = delete;
    int Hits() const { return m_hits; }

private:
    void OnCommand(wxCommandEvent&) { ++m_hits; }
    wxEvtHandler* m_at;
    int m_id;
    int m_hits = 0;
};
