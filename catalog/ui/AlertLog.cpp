#include "catalog/ui/AlertLog.h"
#include "catalog/ui/Alert1Dia1.h"

#include <wx/app.h>

#include <cstdio>

void CAlertLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&)
{
    // Status, progress and debug lines are not for the user.
    if (level > wxLOG_Message)
        return;
    if (m_pending.empty() || m_pending.Last() != message)
        m_pending.push_back(message);
}

CAlertLog::~CAlertLog()
{
    for (const wxString& m : m_pending)
        fprintf(stderr, "%s\n", static_cast<const char*>(m.utf8_str()));
}

void CAlertLog::Flush()
{
    // A message shown runs events, and with them idle time that flushes
    // again: the first flush shows everything.
    if (m_showing || m_pending.empty())
        return;
    // Before the main window is up, or after it has gone, there is nothing
    // to show a message over.
    if (!wxTheApp || !wxTheApp->GetTopWindow())
        return;
    m_showing = true;
    wxString text;
    for (const wxString& m : m_pending)
        text += (text.empty() ? "" : "\n") + m;
    m_pending.clear();
    CAlertDialog::Show(text);
    m_showing = false;
}
