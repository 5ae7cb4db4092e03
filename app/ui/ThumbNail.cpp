/*
 * Shows one of two HTML files from m_folder in a web view scaled down to 30 percent. The first
 * missing file minimises the window and sets m_bFailed, after which ShowCurrentPage returns at
 * once and leaves m_shownPage as it was.
 */
#include "app/ui/ThumbNail.h"

#include "platform/PathUtil.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/WebViewSetup.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/sizer.h>
#include <wx/webview.h>

CThumbNail::CThumbNail(wxWindow* parent)
    : wxDialog(parent, IDD, "Current Page", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxRESIZE_BORDER)
{
    platform::PrepareWebEngine();
    m_thumbnail = wxWebView::New(this, IDC_THUMBNAIL, wxWebViewDefaultURLStr);
    // A whole page in a small window.
    m_thumbnail->SetZoomType(wxWEBVIEW_ZOOM_TYPE_LAYOUT);
    m_thumbnail->SetZoomFactor(0.3f);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_thumbnail, 1, wxEXPAND | wxALL, 2);
    SetSizer(top);
    // At a zoom of 0.3, a width of 270 has room for a page laid out about 900 wide.
    SetClientSize(FromDIP(wxSize(270, 210)));
    m_bFailed = 0;
}

bool CThumbNail::ShowCurrentPage(bool catalogPage)
{
    if (m_bFailed == 1)
        return true;
    m_shownPage = platform::NativePath(platform::JoinStoredPath(m_folder, catalogPage ? "htmViewx.html" : "htmView.html"));
    if (!wxFileName::FileExists(m_shownPage)) {
        m_bFailed = 1;
        Iconize(true);
        return true;
    }
    // LoadURL takes a URL, so the native path is converted first.
    m_thumbnail->LoadURL(wxFileSystem::FileNameToURL(wxFileName(m_shownPage)));
    return true;
}
