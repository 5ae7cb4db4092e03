#pragma once
// A folder put first on PATH holding fake programs; each one writes the
// number of its arguments and then its arguments, one a line, into
// <program>.args beside itself, and adds a line to <program>.runs at each
// start.
#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <string>
#include <sys/stat.h>

class FakePrograms
{
public:
    FakePrograms()
    {
        m_bin = testenv::NewFolder("bin");
        wxString path;
        wxGetEnv("PATH", &path);
        wxSetEnv("PATH", m_bin + ":" + path);
    }

    const wxString& Folder() const { return m_bin; }

    // The program ends with the exit code given (as the desktop's opener
    // does when no application takes the file).
    void Add(const wxString& name, bool runnable = true, int exitCode = 0)
    {
        const wxString file = m_bin + "/" + name;
        testenv::WriteFile(file,
                           "#!/bin/sh\n"
                           "echo started >> \"$0.runs\"\n"
                           "printf '%s\\n' \"$#\" \"$@\" > \"$0.args.part\"\n"
                           "/bin/mv \"$0.args.part\" \"$0.args\"\n" +
                               std::string(exitCode ? "exit " + std::to_string(exitCode) + "\n" : ""));
        chmod(file.fn_str(), runnable ? 0700 : 0600);
    }

    // What the program recorded, or empty when it did not run within a
    // generous wait (it is started asynchronously).
    std::string Recorded(const wxString& name) const
    {
        const wxString file = m_bin + "/" + name + ".args";
        wxStopWatch sw;
        while (!wxFileName::FileExists(file) && sw.Time() < 10000)
            wxMilliSleep(10);
        return testenv::ReadFile(file);
    }

    bool Ran(const wxString& name) const
    {
        return wxFileName::FileExists(m_bin + "/" + name + ".args");
    }

private:
    wxString m_bin;
};
