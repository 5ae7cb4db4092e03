// Test main for GUI tests: one wx application for the whole process.
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/evtloop.h>
#include <wx/log.h>

namespace {
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
    // A failed wx assertion fails the running test instead of showing a box.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func,
                         const wxChar* cond, const wxChar* msg) override
    {
        ADD_FAILURE_AT(wxString(file).utf8_str().data(), line)
            << "wx assertion " << wxString(cond).utf8_str().data() << " in "
            << wxString(func).utf8_str().data() << ": " << wxString(msg).utf8_str().data();
    }
};
}

namespace guitest {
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
    testenv::Setup();
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start wx (no display?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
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
    testenv::Teardown();
    return rc;
}
