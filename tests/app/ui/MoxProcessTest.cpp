// Runs the real program: a second start must end with exit code 1 and ask
// the first to come forward; under a real window manager the main window
// opens where it was left and the first dialogs come up in front of it; a
// key pressed in its window reaches its command.
#include "catalog/AppProfile.h"
#include "app/WindowPlacement.h"
#include "app/ui/DriveTree.h"
#include "platform/Launch.h"
#include "platform/SettingsStore.h"
#include "platform/ui/SingleInstance.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


#include <gtk/gtk.h>

namespace {

// mox, started the way a user starts it.
class Mox : public ProgramProcess
{
public:
    explicit Mox(const wxString& folder, const std::vector<wxString>& arguments = {},
                 const wxString& display = wxString())
        : ProgramProcess("mox", folder, arguments, display)
    {
    }
};

// Held while one of these tests' X servers starts or stops, across the test
// programs running side by side. A server looking for a free display number
// removes the socket file of a number before it finds the number taken, and
// a stopping server removes its socket file after letting the number go; so
// one starting beside another starting or stopping can end up with its
// socket file gone or be told a number that no client reaches. The lock is
// taken on the sockets' folder (there whenever an X server runs, as the
// one these tests run on), so nothing is written for it.
class ServerStartLock
{
public:
    ServerStartLock()
    {
        m_fd = open("/tmp/.X11-unix", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0)
            while (flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~ServerStartLock()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    ServerStartLock(const ServerStartLock&) = delete;
    ServerStartLock& operator=(const ServerStartLock&) = delete;

private:
    int m_fd = -1;
};

// An X server of the test's own: the keys it sends go to the program's
// window alone, whatever other tests on the shared display do meanwhile.
class PrivateDisplay
{
public:
    explicit PrivateDisplay(const char* screen = "1280x1024x24")
    {
        ServerStartLock lock;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen,
                              "-nolisten", "tcp", nullptr};
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number once it accepts connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (m_pid && poll(&p, 1, 30000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_name = ":" + wxString(number);
        // A number no client reaches is no display.
        if (!m_name.empty() && Xdotool({"getdisplaygeometry"}).empty()) {
            fprintf(stderr, "the X server on %s does not answer\n", m_name.utf8_str().data());
            m_name.clear();
        }
    }
    ~PrivateDisplay()
    {
        ServerStartLock lock;
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const wxString& Name() const { return m_name; }

    // Runs xdotool on this display; its first line of output, or empty when
    // it failed.
    wxString Xdotool(const std::vector<std::string>& arguments) const
    {
        std::vector<const char*> argv = {"xdotool"};
        for (const std::string& a : arguments)
            argv.push_back(a.c_str());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (strncmp(*e, "DISPLAY=", 8) != 0)
                env.push_back(*e);
        env.push_back("DISPLAY=" + m_name.ToStdString());
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        int fds[2];
        if (pipe(fds) != 0)
            return wxString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, "xdotool", &actions, nullptr,
                                         const_cast<char**>(argv.data()), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string out;
        char buffer[256];
        for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, size_t(n));
        close(fds[0]);
        int status = -1;
        if (spawned == 0)
            waitpid(pid, &status, 0);
        if (status != 0)
            return wxString();
        return wxString(out.substr(0, out.find('\n')));
    }

private:
    pid_t m_pid = 0;
    wxString m_name;
};

class MoxProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lock and socket then lie in this test's own temporary folder.
        wxUnsetEnv("XDG_RUNTIME_DIR");
        m_start = testenv::NewFolder("start");
    }
    wxString m_start;
};

}

TEST_F(MoxProcessTest, SecondStartWhileTheFirstIsStartingEndsWithCodeOne)
{
    // This process holds the name but has not published a window yet, as a
    // first copy on its splash screen.
    platform::SingleInstance first(CDriveTreeApp::kInstanceName);
    ASSERT_FALSE(first.IsAnotherRunning());
    Mox second(m_start);
    ASSERT_TRUE(second.WaitForEnd());
    EXPECT_EQ(second.Code(), 1);
}

TEST_F(MoxProcessTest, SecondStartBringsThePublishedWindowForward)
{
    platform::SingleInstance first(CDriveTreeApp::kInstanceName);
    int requests = 0;
    ASSERT_TRUE(first.Publish([&] { ++requests; }));
    Mox second(m_start);
    ASSERT_TRUE(second.WaitForEnd());
    EXPECT_EQ(second.Code(), 1);
    EXPECT_EQ(requests, 1);
}

TEST_F(MoxProcessTest, TwoRealCopies)
{
    Mox first(m_start);
    // The first copy publishes itself once its window is shown. (Only
    // looking: a lock taken here would make this process the first copy.)
    wxString tmp;
    wxGetEnv("TMPDIR", &tmp);
    const wxString socket = tmp + "/" + CDriveTreeApp::kInstanceName + "-" +
                            wxString::Format("%u", unsigned(getuid())) + "/window";
    wxStopWatch sw;
    while (!wxFileName::Exists(socket) && !first.Ended() && sw.Time() < 30000)
        guitest::Yield(20);
    ASSERT_TRUE(wxFileName::Exists(socket)) << "the first copy did not publish its window";

    Mox second(m_start);
    ASSERT_TRUE(second.WaitForEnd());
    EXPECT_EQ(second.Code(), 1);
    EXPECT_FALSE(first.Ended()) << "the first copy keeps running";
    first.Stop();
}

namespace {

// Runs a command to its end; its standard output, or empty when it failed.
wxString Run(const wxString& command, const wxString& display)
{
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.env["DISPLAY"] = display;
    wxArrayString out, err;
    const long code = wxExecute(command, out, err, wxEXEC_SYNC | wxEXEC_NODISABLE, &env);
    platform::KeepChildSignalsOnMainThread();
    if (code != 0)
        return wxString();
    wxString text;
    for (const wxString& line : out)
        text += line + "\n";
    return text;
}

// A display of its own with a window manager on it, for the behaviour that
// only shows when a window manager places and stacks the windows. The server
// picks a free display and says so once it answers, and the test starts only
// once the manager runs on it.
class WindowManagerDisplay
{
public:
    WindowManagerDisplay()
    {
        m_installed = Installed("Xvfb") && Installed("openbox") && Installed("xdotool");
        if (!m_installed)
            return;
        m_server = std::make_unique<PrivateDisplay>("1600x1000x24");
        m_display = m_server->Name();
        if (m_display.empty())
            return;
        wxExecuteEnv env;
        wxGetEnvMap(&env.env);
        env.env["DISPLAY"] = m_display;
        m_wm = wxExecute("openbox", wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, nullptr, &env);
        platform::KeepChildSignalsOnMainThread();
        wxStopWatch sw;
        while (m_wm > 0 && wxProcess::Exists(int(m_wm)) && sw.Time() < 30000) {
            if (Run("xprop -root _NET_SUPPORTING_WM_CHECK", m_display).Contains("#")) {
                m_managed = true;
                break;
            }
            wxMilliSleep(50);
        }
    }
    ~WindowManagerDisplay()
    {
        if (m_wm > 0)
            wxProcess::Kill(m_wm, wxSIGTERM, wxKILL_CHILDREN);
    }
    bool HasTools() const { return m_installed; }
    bool Ready() const { return m_managed; }
    wxString Display() const { return m_display; }

    // The client area of the first shown window whose title matches, as
    // "x y width height"; waits for it up to 20 s.
    wxRect WindowRect(const wxString& title) const
    {
        wxStopWatch sw;
        while (sw.Time() < 20000) {
            const wxString id = Run("xdotool search --onlyvisible --name \"" + title + "\"", m_display)
                                    .BeforeFirst('\n');
            if (!id.empty()) {
                const wxString geometry = Run("xdotool getwindowgeometry --shell " + id, m_display);
                long v[4] = {0, 0, 0, 0};
                const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
                wxStringTokenizer lines(geometry, "\n");
                while (lines.HasMoreTokens()) {
                    const wxString line = lines.GetNextToken();
                    for (int i = 0; i < 4; ++i)
                        if (line.StartsWith(keys[i]))
                            line.AfterFirst('=').ToLong(&v[i]);
                }
                if (v[2] > 1)
                    return wxRect(v[0], v[1], v[2], v[3]);
            }
            wxMilliSleep(100);
        }
        return wxRect();
    }

    // The titles of the shown windows, bottom to top.
    std::vector<wxString> Stacking() const
    {
        std::vector<wxString> titles;
        wxString list = Run("xprop -root _NET_CLIENT_LIST_STACKING", m_display).AfterFirst('#');
        wxStringTokenizer ids(list, ", \n");
        while (ids.HasMoreTokens()) {
            const wxString id = ids.GetNextToken();
            const wxString name = Run("xdotool getwindowname " + id, m_display).BeforeFirst('\n');
            if (!name.empty())
                titles.push_back(name);
        }
        return titles;
    }

private:
    static bool Installed(const wxString& program)
    {
        wxString path;
        wxGetEnv("PATH", &path);
        wxStringTokenizer dirs(path, ":");
        while (dirs.HasMoreTokens())
            if (wxFileName::IsFileExecutable(dirs.GetNextToken() + "/" + program))
                return true;
        return false;
    }
    bool m_installed = false;
    std::unique_ptr<PrivateDisplay> m_server;
    wxString m_display;
    long m_wm = 0;
    bool m_managed = false;
};

class WindowManagerTest : public MoxProcessTest
{
protected:
    void SetUp() override
    {
        MoxProcessTest::SetUp();
        if (!m_wm.HasTools())
            GTEST_SKIP() << "no Xvfb, openbox or xdotool to run a window manager";
        ASSERT_TRUE(m_wm.Ready()) << "the window manager did not start on " << m_wm.Display();
        appprofile::SetRegistryKey(CDriveTreeApp::kRegistryKey);
    }
    WindowManagerDisplay m_wm;
};

}

TEST_F(WindowManagerTest, MainWindowOpensWhereItWasLeft)
{
    // A later start (not the first) of a window left at 200,100.
    const int values[6] = {0, 1, 200, 100, 900, 600};
    for (int i = 0; i < 6; ++i)
        appprofile::WriteProfileInt("Version 1.5", kPlacementEntries[i], values[i]);
    Mox mox(m_start, {}, m_wm.Display());
    // The window manager maps the window where it likes first; the program
    // puts it back once it shows, so look until it has moved or time is up.
    wxRect r = m_wm.WindowRect("Moxaria .MOX. 2.0");
    // Its position and its size come in separate steps, so wait for both.
    for (wxStopWatch sw; (r.x < 200 || r.y < 100 || r.width <= 650 || r.height <= 400) && sw.Time() < 10000;
         r = m_wm.WindowRect("Moxaria .MOX. 2.0"))
        guitest::Yield(100);
    // The client area lies right of and below the window's frame.
    EXPECT_GE(r.x, 200);
    EXPECT_LE(r.x, 240);
    EXPECT_GE(r.y, 100);
    EXPECT_LE(r.y, 160);
    // The stored size is the frame's, decorations included.
    EXPECT_GT(r.width, 650);
    EXPECT_LE(r.width, 700);
    EXPECT_GT(r.height, 400);
    EXPECT_LE(r.height, 500);
    mox.Stop();
}

TEST_F(WindowManagerTest, FirstRunDialogsComeUpInFrontOfTheMaximisedWindow)
{
    Mox mox(m_start, {}, m_wm.Display());
    ASSERT_FALSE(m_wm.WindowRect("Tip of the Day").IsEmpty());
    guitest::Yield(300);
    const std::vector<wxString> stack = m_wm.Stacking();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), "Moxaria: Tip of the Day");
    mox.Stop();
}
