// The main view's commands that belong with the main frame and the preview
// pane: the tool bar options, the catalog video, refreshing the pane, the
// introduction screen and the background colours of the item list and the
// search and index tables.
#include "app/ui/DriveView.h"

#include "platform/ResourcePath.h"
#include "app/ui/AddToolDia.h"
#include "app/ui/VideoDia.h"
#include "catalog/ui/SectionColor.h"
#include "pages/ui/HTImage.h"
#include "platform/TempFolder.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/ffile.h>

void CDriveView::OnAdditionalToolBars()
{
    CAddToolDia dialog;
    dialog.m_bToolDoc = m_profile.m_bToolDoc;
    dialog.m_bToolDel = m_profile.m_bToolDel;
    dialog.m_bToolInsert = m_profile.m_bToolInsert;
    dialog.m_bMainBar = m_profile.m_bMainBar;
    if (dialog.ShowModal() != wxID_OK)
        return;
    dialog.TransferDataFromWindow();
    m_profile.m_bToolDoc = dialog.m_bToolDoc;
    m_profile.m_bToolDel = dialog.m_bToolDel;
    m_profile.m_bToolInsert = dialog.m_bToolInsert;
    m_profile.m_bMainBar = dialog.m_bMainBar;
}

void CDriveView::OnVideoFileLocation()
{
    CVideoDia dialog(wxGetTopLevelParent(this));
    if (dialog.ShowModal() == wxID_OK)
        m_profile.m_videoFile = dialog.m_videoFile;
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
    const wxString screen = m_profile.m_titleScreen;
    const wxString lower = screen.Lower();
    if (screen.empty() || screen == "Using default") {
        ShowIntroductionPage(MoxResourcePath("intro.png"));
    } else if (lower.EndsWith(".swf") || lower.EndsWith(".htm") || lower.EndsWith(".html")) {
        g_pPreviewPane->ShowFile(screen);
    } else {
        ShowIntroductionPage(screen);
    }
}

void CDriveView::ShowCatalogStartPage()
{
    m_shownItemPath.clear();
    OnDisplayIntroductionScreen();
}

void CDriveView::SetTreeBkColor(long color)
{
    SetBackgroundColour(wxColour(static_cast<unsigned long>(color)));
    Refresh();
}

void CDriveView::OnSetSearchTableColors()
{
    CSectionColor dialog(wxGetTopLevelParent(this), m_catalog.m_sectionColors, m_catalog.m_settingsRecords);
    dialog.m_setTreeBkColor = [this](long color) { SetTreeBkColor(color); };
    dialog.m_choosePicture = m_chooseBackgroundPicture;
    dialog.ShowModal();
}
