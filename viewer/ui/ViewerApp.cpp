#include "viewer/ui/ViewerApp.h"

#include "platform/Launch.h"
#include "platform/ui/SingleInstance.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ui/AboutDlg.h"
#include "viewer/ui/ViewerCommandTable.h"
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
    cmdtable::BindCommands(this, yolcmd::Owner::App, yolcmd::CommandTable());
    // A file named on the command line is not read: the copy always comes
    // from the start folder.
    m_programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    m_frame = new CViewerFrame(viewer::StartFolder(wxFileName::GetCwd(), m_programFolder));
    m_frame->Maximize();
    m_frame->Show();
    m_instance->PublishWindow(m_frame);
    m_frame->RunStartHint();
    return true;
}

int CViewerApp::OnRun()
{
    if (!m_endAtOnce)
        wxApp::OnRun();
    return 1;
}

void CViewerApp::OnAppAbout()
{
    const auto& company = m_frame->Catalog().m_companyInfo;
    CAboutDlg about(company[0], company[15]);
    about.ShowModal();
}

void CViewerApp::OnAccessWebSite()
{
    // The seller's address comes from the catalog: only a web address goes
    // to the browser, else the browser starts on its own page.
    const wxString site = m_frame->Options().projectUrl;
    if (site.StartsWith("http://") || site.StartsWith("https://"))
        platform::OpenUrl(site);
    else
        platform::StartBrowser();
}

void CViewerApp::OnRunDosView()
{
    // Only the companion beside the viewer, never one found elsewhere.
    platform::StartProgram(m_programFolder + "/DosView");
}
