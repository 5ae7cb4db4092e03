#include "viewer/ui/ViewerApp.h"

#include "platform/ui/SingleInstance.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ui/ViewerFrame.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

CViewerApp::CViewerApp() = default;
CViewerApp::~CViewerApp() = default;

bool CViewerApp::OnInit()
{
    // A start that ends at once still ends through OnRun, with code 1.
    m_endAtOnce = !Start();
    return true;
}

bool CViewerApp::Start()
{
    m_instance = std::make_unique<platform::SingleInstance>(kInstanceName);
    if (m_instance->IsAnotherRunning()) {
        // A second start raises the first window and ends without a word.
        m_instance->BringFirstForward();
        return false;
    }
    // A file named on the command line is not read: the copy always comes
    // from the start folder.
    const wxString programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    auto* frame = new CViewerFrame(viewer::StartFolder(wxFileName::GetCwd(), programFolder), programFolder);
    frame->Maximize();
    frame->Show();
    m_instance->PublishWindow(frame);
    frame->RunStartHint();
    return true;
}

int CViewerApp::OnRun()
{
    if (!m_endAtOnce)
        wxApp::OnRun();
    return 1;
}
