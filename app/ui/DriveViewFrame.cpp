// The main view's commands that belong with the main frame and the preview
// pane: the tool bar options, the catalog video, refreshing the pane and the
// introduction screen.
#include "app/ui/DriveView.h"

#include "platform/ResourcePath.h"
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
