// The main view's commands that belong with the main frame and the preview
// pane: the tool bar options, the catalog video, refreshing the pane, the
// introduction screen and the background colours of the item list and the
// search and index tables.
#include "app/ui/DriveView.h"

#include "platform/ResourcePath.h"
#include "app/ui/AddToolDia.h"
#include "app/ui/VideoDia.h"
#include "catalog/ui/SectionColor.h"
#include "app/ui/PreviewFiles.h"
#include "pages/PageText.h"
#include "pages/ui/HTImage.h"
#include "platform/PathUtil.h"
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
    CVideoDia dialog(wxGetTopLevelParent(this), m_profile.m_videoFile);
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
    // The setting as stored now: the project dialog may have changed it.
    const wxString screen = LoadTitleScreenSetting();
    if (screen.empty() || screen == "Using default") {
        // Cleared here too, or a page title shown once would keep the
        // default introduction from ever showing again.
        m_bIntroPageShown = 0;
        ShowIntroductionPage(MoxResourcePath("CustomCompany/MoxIntro.jpg"));
        return;
    }
    const auto at = [&](const char* kind) {
        const size_t found = screen.find(kind);
        return found != wxString::npos && found > 0;
    };
    if (at(".swf") || at(".htm")) {
        if (!g_pPreviewPane)
            return;
        if (at(".swf")) {
            // No player for animations here: a still page names the file.
            WritePreviewFile(GetPreviewFolder() + "/htmView.html",
                             "<html><body><p>The title screen is the animation " +
                                 pages::EscapeHtmlText(screen) +
                                 ", which the published catalog plays; it cannot be played here.</p></body></html>");
            g_pPreviewPane->ShowPreviewPage();
        } else {
            g_pPreviewPane->ShowFile(screen);
        }
        m_shownTitlePage = screen;
        m_bIntroPageShown = 1;
        return;
    }
    m_bIntroPageShown = 0;
    // A title picture that went shows the default one, not an error at
    // every start.
    const wxString picture = platform::NativePath(screen);
    ShowIntroductionPage(wxFileName::FileExists(picture) ? picture
                                                         : MoxResourcePath("CustomCompany/MoxIntro.jpg"));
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
