/*
 * Checks how a first copy of a program and later starts find each other, with a separate peer
 * program playing the later start. The first copy holds a lock in a folder named after the program
 * and the user, and once published it listens on a socket there. A later start asks over that
 * socket for the window to come forward, then reports what it found as its exit code. Since the
 * first copy lives in the test process, events must be handled while the peer runs, or its request
 * would go unanswered.
 */
#include "platform/ui/SingleInstance.h"
#include "platform/Launch.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stdpaths.h>

#include <sys/stat.h>

namespace {

const wxString kName = "TAMBERLINE-088FA840-B10D-11DZ-BC36-106067709674";

// Runs the peer program (a later start) and returns its exit code while this
// process keeps handling events, as a running first copy does.
int RunLaterStart(const wxString& name = kName)
{
    // The peer is looked for beside the running test executable, so both must be built into the
    // same folder.
    const wxString peer =
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/single_instance_peer";
    const wchar_t* argv[] = {peer.wc_str(), name.wc_str(), nullptr};
    // Stays -1 if the peer cannot be started or does not end in time, a value distinct from the
    // codes 0, 1 and 2 the tests expect.
    int code = -1;
    bool ended = false;
    auto* process = new wxProcess;
    process->Bind(wxEVT_END_PROCESS, [&](wxProcessEvent& e) {
        code = e.GetExitCode();
        ended = true;
    });
    const long pid = wxExecute(argv, wxEXEC_ASYNC, process);
    platform::KeepChildSignalsOnMainThread();
    // No child was started, so no end event will come and the process object is deleted here.
    if (pid <= 0) {
        delete process;
        return -1;
    }
    wxStopWatch sw;
    // Both the peer's request and its end event arrive through the event loop; the limit of 20
    // seconds keeps a hung peer from blocking the run.
    while (!ended && sw.Time() < 20000)
        guitest::Yield(10);
    return code;
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_runtime = testenv::NewFolder("run");
        chmod(m_runtime.fn_str(), 0700);
        // Set before any instance is made. The peer inherits the environment, so both processes
        // look in the same new folder.
        wxSetEnv("XDG_RUNTIME_DIR", m_runtime);
    }
    wxString m_runtime;
};

}

TEST_F(SingleInstanceTest, FirstCopyFindsNobodyAndLaterCopiesFindIt)
{
    // The peer's exit code is 0 when it finds no other copy, 1 when it brought one forward, and 2
    // when one is running but could not be reached.
    EXPECT_EQ(RunLaterStart(), 0);
    platform::SingleInstance first(kName);
    EXPECT_FALSE(first.IsAnotherRunning());
    EXPECT_TRUE(first.Folder().StartsWith(m_runtime + "/" + kName + "-"));
    struct stat st{};
    ASSERT_EQ(stat(first.Folder().fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Not published yet (still on the splash screen): the later copy ends
    // without bringing anything forward.
    EXPECT_EQ(RunLaterStart(), 2);
}

TEST_F(SingleInstanceTest, PublishedWindowComesForwardRestored)
{
    platform::SingleInstance first(kName);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "first");
    frame->Show();
    int requests = 0;
    ASSERT_TRUE(first.Publish([&] {
        ++requests;
        platform::SingleInstance::BringForward(frame);
    }));
    struct stat st{};
    // lstat looks at the entry itself, so a link to a socket elsewhere would not pass.
    ASSERT_EQ(lstat(first.SocketPath().fn_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);

    // Hidden first, so that being shown afterwards must come from the peer's request.
    frame->Hide();
    EXPECT_EQ(RunLaterStart(), 1);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_FALSE(frame->IsIconized());
    EXPECT_EQ(RunLaterStart(), 1);
    EXPECT_EQ(requests, 2);

    // Unpublished before the frame is destroyed, because the published callback holds a pointer to
    // it. The lock remains, which is why the next peer returns 2 and not 0.
    first.Unpublish();
    EXPECT_FALSE(wxFileName::Exists(first.SocketPath()));
    EXPECT_EQ(RunLaterStart(), 2);
    EXPECT_EQ(requests, 2);
    frame->Destroy();
}

TEST_F(SingleInstanceTest, OtherNamesAreOtherPrograms)
{
    platform::SingleInstance first(kName);
    ASSERT_TRUE(first.Publish([] {}));
    // The two names differ only in their last digit.
    EXPECT_EQ(RunLaterStart("TAMBERLINE-088FA840-B10D-11DZ-BC36-106067709675"), 0);
}

TEST_F(SingleInstanceTest, SocketLeftByACrashedCopyIsReplaced)
{
    // A stale socket file of a copy that died: the lock is free again.
    {
        platform::SingleInstance crashed(kName);
        // A plain file takes the place of a leftover socket, and the end of the block gives up the
        // lock.
        testenv::WriteFile(crashed.SocketPath(), "stale");
    }
    platform::SingleInstance first(kName);
    EXPECT_FALSE(first.IsAnotherRunning());
    EXPECT_EQ(RunLaterStart(), 2);
    int requests = 0;
    ASSERT_TRUE(first.Publish([&] { ++requests; }));
    EXPECT_EQ(RunLaterStart(), 1);
    EXPECT_EQ(requests, 1);
}

TEST_F(SingleInstanceTest, FolderOthersCanEnterIsNotUsed)
{
    const wxString folder = m_runtime + "/" + kName + "-" + wxString::Format("%u", unsigned(getuid()));
    wxFileName::Mkdir(folder, 0777);
    // Mkdir's mode is reduced by the umask, so chmod is needed to really open the folder to
    // others.
    chmod(folder.fn_str(), 0777);
    platform::SingleInstance first(kName);
    // A refused folder leaves the object without a place for its lock: it reports no other copy,
    // so the program can still start, but publishing and bringing forward both fail.
    EXPECT_TRUE(first.Folder().empty());
    EXPECT_FALSE(first.IsAnotherRunning());
    EXPECT_FALSE(first.Publish([] {}));
    EXPECT_FALSE(first.BringFirstForward());
}

TEST_F(SingleInstanceTest, WithoutRuntimeFolderTheTemporaryFolderIsUsed)
{
    // Undoes what SetUp has set, leaving the temporary folder as the fallback.
    wxUnsetEnv("XDG_RUNTIME_DIR");
    platform::SingleInstance first(kName);
    wxString tmp;
    wxGetEnv("TMPDIR", &tmp);
    EXPECT_TRUE(first.Folder().StartsWith(tmp + "/" + kName + "-"));
    EXPECT_FALSE(first.IsAnotherRunning());
}

namespace {
// Without a window manager nothing is ever minimised, so this frame keeps
// the state itself.
class MinimisableFrame : public wxFrame
{
public:
    MinimisableFrame() : wxFrame(nullptr, wxID_ANY, "first") {}
    // Records the request without calling the base class, so the flag changes only through calls
    // to Iconize.
    void Iconize(bool iconize = true) override { m_iconized = iconize; }
    bool IsIconized() const override { return m_iconized; }
    bool m_iconized = false;
};
}

TEST_F(SingleInstanceTest, MinimisedWindowIsRestored)
{
    platform::SingleInstance first(kName);
    auto* frame = new MinimisableFrame;
    frame->Show();
    ASSERT_TRUE(first.PublishWindow(frame));
    frame->Iconize(true);
    EXPECT_EQ(RunLaterStart(), 1);
    // Nothing in the test clears the flag, so the handler installed by PublishWindow must have
    // called Iconize(false).
    EXPECT_FALSE(frame->m_iconized);
    EXPECT_TRUE(frame->IsShown());
    frame->Destroy();
}
