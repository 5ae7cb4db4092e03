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
    CVideoDia dialog(wxGetTopLevelParent(this));
    if (dialog.ShowModal() == wxID_OK)
        m_catalog.m_videoFile = dialog.m_videoFile;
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

void CDriveView::ShowIntroductionPage(const wxString& picturePath)
{
    const wxString picture = wxFileSystem::FileNameToURL(wxFileName(picturePath));
    wxString page;
    page << "<html><head><meta charset=\"utf-8\"><title>ltest</title></head>\n"
         << "<body style=\"margin:0;font-family:sans-serif\">\n"
         << "<div style=\"text-align:center;padding:16px\"><img src=\"" << picture << "\"></div>\n"
         << "<div style=\"background:#2e7d32;color:white;padding:8px 16px\">"
         << "Save time by using the Wizard feature to create your item list.</div>\n"
         << "<div style=\"background:#1565c0;color:white;padding:8px 16px\">"
         << "Use the Insert Items button to add new items to your list.</div>\n"
         << "<div style=\"background:#ef6c00;color:white;padding:8px 16px\">"
         << "Right-click an item in the list to see what you can do with it.</div>\n"
         << "</body></html>\n";
    const wxString path = GetTempFolder() + "/htmView.html";
    wxFFile file(path, "wb");
    if (!file.IsOpened() || !file.Write(page, wxConvUTF8))
        return;
    file.Close();
    if (g_pPreviewPane)
        g_pPreviewPane->ShowPreviewPage();
}

void CDriveView::SetTreeBkColor(long color)
{
    SetBackgroundColour(wxColour(static_cast<unsigned long>(color)));
    Refresh();
}

void CDriveView::OnSetSearchTableColors()
{
    CSectionColor dialog(wxGetTopLevelParent(this), m_catalog.m_sectionColors, g_settingsRecords);
    dialog.m_setTreeBkColor = [this](long color) { SetTreeBkColor(color); };
    dialog.m_choosePicture = m_chooseBackgroundPicture;
    dialog.ShowModal();
}
