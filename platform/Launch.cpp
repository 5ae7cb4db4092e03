#include "platform/Launch.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/txtstrm.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace platform {

namespace {

bool IsRunnable(const wxString& path)
{
    return wxFileName::FileExists(path) && access(path.fn_str(), X_OK) == 0;
}

}

wxString FindProgram(const wxString& program)
{
    if (program.empty())
        return wxString();
    if (program.Find('/') != wxNOT_FOUND)
        return IsRunnable(program) ? program : wxString();
    wxString path;
    if (!wxGetEnv("PATH", &path))
        return wxString();
    wxStringTokenizer folders(path, ":", wxTOKEN_RET_EMPTY_ALL);
    while (folders.HasMoreTokens()) {
        wxString folder = folders.GetNextToken();
        if (folder.empty())
            folder = ".";
        const wxString candidate = folder + "/" + program;
        if (IsRunnable(candidate))
            return candidate;
    }
    return wxString();
}

namespace {

// Hears how a started program ended, then goes.
class WatchedProcess : public wxProcess
{
public:
    explicit WatchedProcess(std::function<void(int)> ended) : m_ended(std::move(ended)) {}
    void OnTerminate(int, int status) override
    {
        const std::function<void(int)> ended = std::move(m_ended);
        delete this;
        ended(status);
    }

private:
    std::function<void(int)> m_ended;
};

// Runs a program found on PATH with the arguments in the wxExecute mode;
// wxExecute's result, -1 when the program is not found.
long Execute(const wxString& program, const StringList& arguments, int mode, wxProcess* process)
{
    // Looking the program up first keeps a missing program silent: a failed
    // exec in the child would only print to the terminal.
    const wxString full = FindProgram(program);
    if (full.empty())
        return -1;
    std::vector<wxString> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(full);
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<const wchar_t*> argv;
    for (const wxString& t : texts)
        argv.push_back(t.wc_str());
    argv.push_back(nullptr);
    wxLogNull quiet;
    const long result = wxExecute(argv.data(), mode, process);
    KeepChildSignalsOnMainThread();
    return result;
}

bool Start(const wxString& program, const StringList& arguments, wxProcess* process)
{
    return Execute(program, arguments, wxEXEC_ASYNC, process) > 0;
}

}

bool StartProgram(const wxString& program, const StringList& arguments)
{
    return Start(program, arguments, nullptr);
}

bool StartProgram(const wxString& program, const StringList& arguments, std::function<void(int exitCode)> ended)
{
    auto* process = new WatchedProcess(std::move(ended));
    if (Start(program, arguments, process))
        return true;
    delete process;
    return false;
}

bool RunProgramAndWait(const wxString& program, const StringList& arguments)
{
    return Execute(program, arguments, wxEXEC_BLOCK, nullptr) == 0;
}

bool OpenUrl(const wxString& address)
{
    if (address.empty())
        return false;
    // xdg-open is the desktop's own dispatcher (the one wx's default-browser
    // and default-application helpers use on Unix); it lives in the base
    // library here so code without windows can start it too. The address
    // goes as one argument, so nothing in it is interpreted by a shell.
    return StartProgram("xdg-open", {address});
}

bool StartBrowser()
{
    if (StartProgram("x-www-browser"))
        return true;
    wxString browser;
    if (wxGetEnv("BROWSER", &browser) && !browser.empty())
        return StartProgram(browser);
    return false;
}

bool OpenWithDefaultApplication(const wxString& path)
{
    if (path.empty() || !wxFileName::Exists(path))
        return false;
    return StartProgram("xdg-open", {path});
}

void OpenWithDefaultApplication(const wxString& path, std::function<void()> failed)
{
    if (path.empty() || !wxFileName::Exists(path)) {
        failed();
        return;
    }
    if (!StartProgram("xdg-open", {path}, [failed](int status) {
            if (status != 0)
                failed();
        }))
        failed();
}

wxString DefaultApplicationFor(const wxString& mimeType)
{
    const wxString full = FindProgram("xdg-mime");
    if (full.empty() || mimeType.empty())
        return wxString();
    const wxString query = "query", kind = "default";
    const wchar_t* argv[] = {full.wc_str(), query.wc_str(), kind.wc_str(), mimeType.wc_str(), nullptr};
    // The answer is one short line: it fits the pipe while the query runs.
    wxProcess process;
    process.Redirect();
    wxLogNull quiet;
    const long exitCode = wxExecute(argv, wxEXEC_SYNC | wxEXEC_NODISABLE, &process);
    KeepChildSignalsOnMainThread();
    if (exitCode != 0)
        return wxString();
    wxInputStream* out = process.GetInputStream();
    if (!out)
        return wxString();
    wxTextInputStream text(*out);
    return text.ReadLine().Strip(wxString::both);
}

namespace {
std::atomic<void (*)(int)> g_childSignalHandler{nullptr};
pthread_t g_mainThread;

// Runs in a signal handler: only calls that are safe there.
void ForwardChildSignal(int signal)
{
    if (!pthread_equal(pthread_self(), g_mainThread)) {
        // Pending on the main thread; one pending signal stands for any
        // number of ends, as the handler looks at every child anyway.
        pthread_kill(g_mainThread, signal);
        return;
    }
    if (void (*handler)(int) = g_childSignalHandler.load())
        handler(signal);
}
}

void KeepChildSignalsOnMainThread()
{
    static const pthread_t mainThread = pthread_self();
    g_mainThread = mainThread;
    struct sigaction current = {};
    if (sigaction(SIGCHLD, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
        current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN || current.sa_handler == ForwardChildSignal)
        return;
    g_childSignalHandler = current.sa_handler;
    current.sa_handler = ForwardChildSignal;
    sigaction(SIGCHLD, &current, nullptr);
}

}
