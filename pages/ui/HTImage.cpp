#include "pages/ui/HTImage.h"

#include "platform/TempFolder.h"
#include "platform/ui/PictureFile.h"
#include "platform/ui/WebViewSetup.h"

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/webview.h>

HTImage* g_pPreviewPane = nullptr;

HTImage::HTImage(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(100, 100))
{
    g_pPreviewPane = this;
    platform::PrepareWebEngine();
    m_webView = wxWebView::New(this, wxID_ANY, wxWebViewDefaultURLStr);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_webView, 1, wxEXPAND);
    SetSizer(sizer);
    m_webView->Bind(wxEVT_WEBVIEW_NAVIGATING, &HTImage::OnNavigating, this);
    m_webView->Bind(wxEVT_WEBVIEW_TITLE_CHANGED, &HTImage::OnTitleChanged, this);
    m_webView->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& e) {
        GoBackWhenLoaded();
        e.Skip();
    });
    // Stopping a load ends it with an error instead: a step back waiting
    // for that load goes then too.
    m_webView->Bind(wxEVT_WEBVIEW_ERROR, [this](wxWebViewEvent& e) {
        GoBackWhenLoaded();
        e.Skip();
    });
}

HTImage::~HTImage()
{
    if (g_pPreviewPane == this)
        g_pPreviewPane = nullptr;
}

wxString HTImage::GetTempFolder()
{
    return platform::TempFolder();
}

void HTImage::Navigate(const wxString& url)
{
    wxBusyCursor wait;
    m_webView->LoadURL(url);
}

void HTImage::ShowPreviewPage()
{
    ShowFile(GetTempFolder() + "/htmView.html");
}

void HTImage::ShowFile(const wxString& path)
{
    // A file name with blanks or '#' must reach the browser escaped.
    Navigate(wxFileSystem::FileNameToURL(wxFileName(path)));
}

void HTImage::NavigateUrl(const wxString& url)
{
    Navigate(url);
}

void HTImage::StopNavigation()
{
    m_webView->Stop();
}

void HTImage::GoBackOneStep()
{
    // The title arrives while the page is still loading, before the browser
    // has put it into its history: go back once it has been loaded.
    m_webView->Stop();
    m_bBackPending = true;
    CallAfter([this] { GoBackWhenLoaded(); });
}

void HTImage::GoBackWhenLoaded()
{
    if (!m_bBackPending || m_webView->IsBusy())
        return; // the loaded event comes later
    m_bBackPending = false;
    if (m_webView->CanGoBack())
        m_webView->GoBack();
}

void HTImage::OnTitleChange(const wxString& title)
{
    m_lastAddress = title;
    switch (ClassifyPaneTitle(title, m_changePending)) {
    case PaneTitle::OpenPicture: {
        // Going back reports new titles; keep the path first.
        const wxString path = title;
        GoBackOneStep();
        if (m_pHost)
            m_pHost->OpenItemByType(path);
        break;
    }
    case PaneTitle::LeaveChanged:
        GoBackOneStep();
        m_changePending = false;
        break;
    case PaneTitle::Ignore:
        break;
    }
}

bool HTImage::GetPictureSize(const wxString& path, double& width, double& height)
{
    wxClientDC dc(this);
    double w = 0, h = 0;
    if (!GetPictureSizeInPixels(&dc, path, h, w))
        return false;
    width = w;
    height = h;
    return true;
}

void HTImage::OnZoomLink(bool zoomIn)
{
    // Zooming the picture belongs to the item page writer; until it is there
    // the page is only shown again.
    (void)zoomIn;
    if (m_pHost)
        m_pHost->OnRefreshDisplay();
}

void HTImage::OnAddToCartLink(int quantity)
{
    // The shopping cart belongs to the order side; until it is there the page
    // is only shown again.
    (void)quantity;
    if (m_pHost)
        m_pHost->OnRefreshDisplay();
}

void HTImage::OnChangeLink(const wxString& address)
{
    m_webView->Stop();
    if (m_pHost)
        m_pHost->EnterItemForFile(address);
    m_changePending = true;
    m_webView->Stop();
}

void HTImage::OnNavigating(wxWebViewEvent& event)
{
    const wxString url = event.GetURL();
    // The browser's own first page is no navigation of ours.
    if (url == wxWebViewDefaultURLStr)
        return;
    m_lastAddress = url;
    const PaneLink link = ClassifyPaneLink(url);
    if (link == PaneLink::None)
        return;
    // A program link is no page: keep the current one.
    event.Veto();
    m_lastLink = link;
    ++m_caughtLinks;
    switch (link) {
    case PaneLink::ZoomIn: OnZoomLink(true); break;
    case PaneLink::ZoomOut: OnZoomLink(false); break;
    case PaneLink::AddOne: OnAddToCartLink(1); break;
    case PaneLink::AddTwo: OnAddToCartLink(2); break;
    case PaneLink::Change: OnChangeLink(url); break;
    case PaneLink::None: break;
    }
}

void HTImage::OnTitleChanged(wxWebViewEvent& event)
{
    const wxString title = event.GetString();
    if (title.empty() || m_webView->GetCurrentURL() == wxWebViewDefaultURLStr)
        return;
    OnTitleChange(title);
}
