#include "app/ui/MainFrm.h"
#include "app/ui/DriveView.h"

#include <wx/splitter.h>
#include <wx/stattext.h>

CMainFrame* g_pMainFrame = nullptr;

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, "Moxaria (MOX) 2.0", wxDefaultPosition, wxSize(1000, 700))
{
    g_pMainFrame = this;
    m_pSplitter = new wxSplitterWindow(this);
    m_pView = new CDriveView(m_pSplitter);
    auto* right = new wxPanel(m_pSplitter);
    m_pSplitter->SplitVertically(m_pView, right, 300);
    m_pView->OnInitialUpdate();
    CreateStatusBar(2);
    SetStatusText("No current image.", 0);
    SetStatusText("Working...", 1);
}

CMainFrame::~CMainFrame()
{
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}
