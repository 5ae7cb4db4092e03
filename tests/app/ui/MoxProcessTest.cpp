// Runs the real program: a second start must end with exit code 1 and ask
// the first to come forward.
#include "app/ui/DriveTree.h"
#include "platform/ui/SingleInstance.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stdpaths.h>

namespace {

class Mox
{
public:
    explicit Mox(const wxString& folder)
    {
        wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
        exe.RemoveLastDir();
        exe.SetFullName("mox");
        const wxString path = exe.GetFullPath();
        const wchar_t* argv[] = {path.wc_str(), nullptr};
        wxExecuteEnv env;
        env.cwd = folder;
        m_process = new wxProcess;
        m_process->Bind(wxEVT_END_PROCESS, [this](wxProcessEvent& e) {
            m_code = e.GetExitCode();
            m_ended = true;
        });
        m_pid = wxExecute(argv, wxEXEC_ASYNC, m_process, &env);
        if (m_pid <= 0) {
            delete m_process;
            m_ended = true;
        }
    }

    ~Mox()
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
