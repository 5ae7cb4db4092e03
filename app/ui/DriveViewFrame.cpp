// The main view's commands that belong with the main frame and the preview
// pane: the tool bar options, the catalog video, refreshing the pane and the
// introduction screen.
#include "app/ui/DriveView.h"

#include "app/ResourcePath.h"
#include "app/ui/AddToolDia.h"
#include "pages/ui/HTImage.h"
#include "platform/TempFolder.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/ffile.h>

void CDriveView::OnAdditionalToolBars()
{
    CAddToolDia dialog;
    dialog.m_bToolDoc = m_catalog.m_bToolDoc;
    dialog.m_bToolDel = m_catalog.m_bToolDel;
    dialog.m_bToolInsert = m_catalog.m_bToolInsert;
    dialog.m_bMainBar = m_catalog.m_bMainBar;
    if (dialog.ShowModal() != wxID_OK)
        return;
    dialog.TransferDataFromWindow();
    m_catalog.m_bToolDoc = dialog.m_bToolDoc;
    m_catalog.m_bToolDel = dialog.m_bToolDel;
    m_catalog.m_bToolInsert = dialog.m_bToolInsert;
    m_catalog.m_bMainBar = dialog.m_bMainBar;
}

void CDriveView::OnVideoFileLocation()
{
    const wxFileName stored(m_catalog.m_videoFile);
    wxFileDialog dialog(wxGetTopLevelParent(this), "Add Video for catalog CD Multimedia button.", stored.GetPath(),
                        stored.GetFullName(),
                        "Windows Video (*.wmv)|*.wmv|AVI Video (*.avi)|*.avi|MPeg Video (*.mpg)|*.mpg|"
                        "Quick Time Movie Clip (*.mov)|*.mov|Quick Time Video (*.qt)|*.qt|"
                        "Quick Time VR (*.qtv)|*.qtv|Quick Time Virtual Reality (*.qtvr)|*.qtvr|"
                        "All Other Files (*.*)|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        m_catalog.m_videoFile = dialog.GetPath();
}

void CDriveView::OnRefreshDisplay()
{
    if (g_pPreviewPane)
        g_pPreviewPane->ShowPreviewPage();
}

void CDriveView::OnDisplayIntroductionScreen()
{
    if (!g_pPreviewPane)
        return;
    const wxString screen = m_catalog.m_titleScreen;
    const wxString lower = screen.Lower();
    if (screen.empty() || screen == "Using default") {
        ShowIntroductionPage(MoxResourcePath("intro.png"));
    } else if (lower.EndsWith(".swf") || lower.EndsWith(".htm") || lower.EndsWith(".html")) {
        g_pPreviewPane->ShowFile(screen);
    } else {
        ShowIntroductionPage(screen);
    }
}
