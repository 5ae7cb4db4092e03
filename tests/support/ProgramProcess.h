#pragma once
// A program of the build run as its own process, as a user starts it; ended
// by force if it still runs when the object goes.
#include "platform/Launch.h"
#include "tests/support/GuiTest.h"

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <vector>

class ProgramProcess
{
public:
    // Starts the program of the build (beside the tests' folder) in the
    // folder, with the arguments, on the given display (the test's own when
    // empty).
    ProgramProcess(const wxString& program, const wxString& folder, const std::vector<wxString>& arguments = {},
                   const wxString& display = wxString())
    {
        wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
        exe.RemoveLastDir();
        exe.SetFullName(program);
        const wxString path = exe.GetFullPath();
        std::vector<const wchar_t*> argv = {path.wc_str()};
        for (const wxString& a : arguments)
            argv.push_back(a.wc_str());
        argv.push_back(nullptr);
        wxExecuteEnv env;
        env.cwd = folder;
        if (!display.empty()) {
            wxGetEnvMap(&env.env);
            env.env["DISPLAY"] = display;
        }
        m_process = new wxProcess;
        m_process->Bind(wxEVT_END_PROCESS, [this](wxProcessEvent& e) {
            m_code = e.GetExitCode();
            m_ended = true;
        });
        m_pid = wxExecute(argv.data(), wxEXEC_ASYNC, m_process, &env);
        platform::KeepChildSignalsOnMainThread();
        if (m_pid <= 0) {
            delete m_process;
            m_ended = true;
        }
    }

    ~ProgramProcess()
    {
        if (!m_ended) {
            wxProcess::Kill(m_pid, wxSIGKILL);
            WaitForEnd();
        }
    }

    bool WaitForEnd()
    {
        wxStopWatch sw;
        while (!m_ended && sw.Time() < 30000)
            guitest::Yield(10);
        return m_ended;
    }

    void Stop()
    {
        if (!m_ended)
            wxProcess::Kill(m_pid, wxSIGTERM);
        WaitForEnd();
    }

    bool Ended() const { return m_ended; }
    int Code() const { return m_code; }
    long Pid() const { return m_pid; }

private:
    wxProcess* m_process = nullptr;
    long m_pid = 0;
    bool m_ended = false;
    int m_code = -1;
};
