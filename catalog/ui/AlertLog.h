#pragma once
// Where the program's logged warnings and errors go while it runs: to the
// user in the message dialog, like every other message, instead of the
// toolkit's own log window. Messages logged together show together, once
// the program is idle (never from inside the code that logged them).
#include <wx/log.h>

class CAlertLog : public wxLog
{
public:
    // What was never shown (the program ended first) goes to the error
    // output.
    ~CAlertLog() override;
    void Flush() override;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    wxArrayString m_pending;
    bool m_showing = false;
};
