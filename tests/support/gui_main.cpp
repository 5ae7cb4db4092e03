// Test main for GUI tests: one wx application for the whole process.
#include "tests/support/GuiTest.h"
#include "platform/Launch.h"
#include "platform/Heap.h"
#include "tests/support/TestEnv.h"

#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <memory>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>
#include <map>

namespace {
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        guitest::PrepareForChildSignals(*this);
        return true;
    }
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func,
                         const wxChar* cond, const wxChar* msg) override
    {
        guitest::ReportAssertFailure(file, line, func, cond, msg);
    }
};
}

// A modal dialog that no test answers fails the running test and is closed
// after a while, instead of waiting forever for a click. Tests that drive a
// real dialog do so well within that time.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        auto timer = std::make_unique<wxTimer>();
        timer->Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
            wxString text = dialog->GetTitle();
            if (auto* alert = dynamic_cast<CAlertDialog*>(dialog))
                text += ": " + alert->m_message;
            ADD_FAILURE() << "modal dialog left open: " << text.utf8_str().data();
            dialog->EndModal(wxID_CANCEL);
        });
        timer->StartOnce(kLimitMs);
        m_timers[dialog] = std::move(timer);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override { m_timers.erase(dialog); }

private:
    static constexpr int kLimitMs = 5000;
    std::map<wxDialog*, std::unique_ptr<wxTimer>> m_timers;
};

namespace {
// The HTML engine's helper processes may outlive the program by seconds, or
// be started while it ends; each keeps a connection to the X server that the
// next test program needs. End this process's own children and wait for them.
void EndChildProcesses()
{
    std::vector<pid_t> children;
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entry = readdir(proc)) {
            const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
            if (pid <= 0)
                continue;
            std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
            std::string line;
            std::getline(stat, line);
            // pid (name) state ppid ...: the name may hold blanks.
            const auto close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream rest(line.substr(close + 1));
            char state = 0;
            pid_t parent = 0;
            if (rest >> state >> parent && parent == getpid())
                children.push_back(pid);
        }
        closedir(proc);
    }
    for (pid_t pid : children)
        kill(pid, SIGTERM);
    for (pid_t pid : children)
        waitpid(pid, nullptr, 0);
}
}

namespace guitest {
void PrepareForChildSignals(wxAppConsole& app)
{
    // Programs started later set their own handler in its place.
    app.SetSignalHandler(SIGCHLD, [](int) {});
    platform::KeepChildSignalsOnMainThread();
}

void ReportAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond, const wxChar* msg)
{
    ADD_FAILURE_AT(wxString(file).utf8_str().data(), line)
        << "wx assertion " << wxString(cond).utf8_str().data() << " in " << wxString(func).utf8_str().data()
        << ": " << wxString(msg).utf8_str().data();
}

void ResumeIdle()
{
    // The toolkit's idle callback clears the pending-source mark of whichever
    // object is current when it runs; one idle pass of our own clears the
    // mark of this one and, once nothing more is asked for, leaves it clear
    // so that the next event asks for a new source.
    auto* app = dynamic_cast<wxApp*>(wxApp::GetInstance());
    if (!app)
        return;
    for (int pass = 0; pass < 100 && app->DoIdle(); ++pass) {
    }
}

void Yield(int milliseconds)
{
    wxStopWatch sw;
    do {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    } while (sw.Time() < milliseconds);
}
}

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    ::testing::InitGoogleTest(&argc, argv);
    testenv::Setup();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start wx (no display?)\n");
        testenv::Teardown();
        return 2;
    }
    wxTheApp->CallOnInit();
    UnexpectedDialogHook unexpected;
    unexpected.Register();
    // Logged errors go to stderr: a log box at exit would wait for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // Windows need a running event loop for some operations.
    wxEventLoop loop;
    wxEventLoopBase::SetActive(&loop);
    int rc = RUN_ALL_TESTS();
    for (wxWindow* w : wxTopLevelWindows)
        w->Destroy();
    wxTheApp->Yield(true);
    wxTheApp->OnExit();
    wxEntryCleanup();
    EndChildProcesses();
    testenv::Teardown();
    return rc;
}
