#include "app/ui/DriveTree.h"
#include "app/ui/MainFrm.h"

CDriveTreeApp* g_pApp = nullptr;
CDriveTreeDoc* g_pDocument = nullptr;

CDriveTreeDoc::CDriveTreeDoc() { g_pDocument = this; }

bool CDriveTreeApp::OnInit() { return InitInstance(); }

int CDriveTreeApp::OnExit() { return ExitInstance(); }

int CDriveTreeApp::OnRun()
{
    wxApp::OnRun();
    return 1;
}

bool CDriveTreeApp::InitInstance()
{
    m_document = new CDriveTreeDoc;
    auto* frame = new CMainFrame;
    g_pApp = this;
    frame->Show();
    return true;
}

int CDriveTreeApp::ExitInstance()
{
    delete m_document;
    m_document = nullptr;
    return 1;
}
