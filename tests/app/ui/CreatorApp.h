#pragma once
#include "app/ui/DriveTree.h"
#include "app/ui/MainFrm.h"
#include "tests/support/GuiTest.h"

#include <memory>

// The program's application object, but a failed wx assertion fails the
// running test as under the test's own object.
class TestedCreatorApp : public CDriveTreeApp
{
public:
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override
    {
        guitest::ReportAssertFailure(file, line, func, cond, msg);
    }
};

// Runs the frame with a real application object in place of the test's own,
// so that commands the frame leaves unhandled reach the application's
// handlers as they do in the program.
class WithCreatorApp
{
public:
    WithCreatorApp() : m_saved(wxApp::GetInstance()), m_app(std::make_unique<TestedCreatorApp>())
    {
        wxApp::SetInstance(m_app.get());
        // Helper processes of the HTML engine end while this object is the
        // current application: their exit signal needs its wake-up pipe.
        guitest::PrepareForChildSignals(*m_app);
        m_app->BindCommands();
        m_frame = new CMainFrame(*g_pDocument);
        m_frame->Show();
        guitest::Yield(20);
    }
    ~WithCreatorApp()
    {
        m_frame->Destroy();
        guitest::Yield(20);
        wxApp::SetInstance(m_saved);
        // The toolkit's idle source that ran while the creator's object was
        // current was cleared on that object, not on the test's: the test's
        // would think one still pending and never ask for idle time again.
        guitest::ResumeIdle();
        // Its destructor also clears the current application.
        m_app.reset();
        wxApp::SetInstance(m_saved);
    }
    // What the window does with a key: its accelerator's command, sent as
    // the menu event the toolkit sends for it; 0 when the key has none.
    int PressKey(int key, bool ctrl)
    {
        wxKeyEvent press(wxEVT_KEY_DOWN);
        press.m_keyCode = key;
        press.m_controlDown = ctrl;
        const int id = m_frame->GetAcceleratorTable()->GetCommand(press);
        if (id == wxNOT_FOUND || id == 0)
            return 0;
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(command);
        return id;
    }
    CMainFrame* Frame() { return m_frame; }

private:
    wxAppConsole* m_saved;
    std::unique_ptr<TestedCreatorApp> m_app;
    CMainFrame* m_frame = nullptr;
};
