#include "pages/ui/HTImage.h"

#include "catalog/ui/Alert1Dia1.h"
#include "platform/TempFolder.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/PagePrint.h"
#include "platform/ui/PictureFile.h"
#include "platform/ui/WebViewSetup.h"

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/sizer.h>
#include <wx/uri.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/webview.h>

#include <algorithm>

HTImage* g_pPreviewPane = nullptr;
int g_bSearchShown = 0;

namespace {
constexpr int kGoBackCommand = 32917;
constexpr int kGoForwardCommand = 32918;
constexpr int kPrintCommand = 57607;
// Own navigations remembered at most; one never reported by the browser
// drops out in time.
constexpr size_t kOwnNavigationsKept = 8;

// The same address however the browser escaped it.
wxString Unescaped(const wxString& url) { return wxURI::Unescape(url); }

wxString FileOfUrl(const wxString& url)
{
    return wxFileSystem::URLToFileName(url).GetFullPath();
}
}

HTImage::HTImage(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(100, 100))
{
    g_pPreviewPane = this;
    platform::PrepareWebEngine();
    m_webView = wxWebView::New(this, wxID_ANY, wxWebViewDefaultURLStr);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_webView, 1, wxEXPAND);
    SetSizer(sizer);
    m_printer = std::make_unique<platform::PagePrinter>(m_webView);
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
    // The frame offers its commands to the pane too, so Back and Forward
    // work whichever window has the focus.
    BindCommand(this, &HTImage::OnGoBack, kGoBackCommand);
    BindCommand(this, &HTImage::OnGoForward, kGoForwardCommand);
    // Print is the view's command (it decides what is printed); one that
    // reaches the pane goes there. Not marked as the pane's own, so the
    // frame keeps sending it to the view.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPrint(); }, CmdId(kPrintCommand));
    for (int command : {kGoBackCommand, kGoForwardCommand})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(g_bSearchShown != 0); }, CmdId(command));
}

HTImage::~HTImage()
{
    if (g_pPreviewPane == this)
        g_pPreviewPane = nullptr;
}

wxString HTImage::GetTempFolder()
{
    return platform::PrivateTempFolder();
}

void HTImage::ExpectOwnNavigation(const wxString& url)
{
    m_ownNavigations.push_back(Unescaped(url));
    if (m_ownNavigations.size() > kOwnNavigationsKept)
        m_ownNavigations.erase(m_ownNavigations.begin());
}

bool HTImage::IsOwnNavigation(const wxString& url)
{
    auto it = std::find(m_ownNavigations.begin(), m_ownNavigations.end(), Unescaped(url));
    if (it == m_ownNavigations.end())
        return false;
    m_ownNavigations.erase(it);
    return true;
}

void HTImage::Navigate(const wxString& url)
{
    wxBusyCursor wait;
    ExpectOwnNavigation(url);
    m_webView->LoadURL(url);
    m_printer->LoadStarted(url);
}

void HTImage::OnPrint()
{
    if (m_pHost)
        m_pHost->OnFilePrint();
}

void HTImage::RunPrintCommand(platform::PrintCommand command)
{
    // A print that failed is told with its reason, once the engine's own
    // event has returned.
    wxWeakRef<HTImage> self(this);
    m_printer->Run(command, [self](platform::PrintOutcome outcome, const wxString& error) {
        if (outcome != platform::PrintOutcome::Failed || !self)
            return;
        self->CallAfter([error] { CAlertDialog::Show(wxString(kPrintFailed) + " (" + error + ")."); });
    });
}

void HTImage::ShowPreviewPage()
{
    ShowFile(GetTempFolder() + "/htmView.html");
}

void HTImage::ShowPreviewPageX()
{
    ShowFile(GetTempFolder() + "/htmViewx.html");
}

void HTImage::ExpectHistoryStep(const wxVector<wxSharedPtr<wxWebViewHistoryItem>>& history)
{
    // The page next to the current one is at one end of the list, which end
    // depending on the engine: both are the program's.
    if (history.empty())
        return;
    ExpectOwnNavigation(history.front()->GetUrl());
    if (history.size() > 1)
        ExpectOwnNavigation(history.back()->GetUrl());
}

void HTImage::GoBackInHistory()
{
    if (!m_webView->CanGoBack())
        return;
    ExpectHistoryStep(m_webView->GetBackwardHistory());
    m_webView->GoBack();
}

void HTImage::OnGoBack()
{
    GoBackInHistory();
}

void HTImage::OnGoForward()
{
    if (!m_webView->CanGoForward())
        return;
    ExpectHistoryStep(m_webView->GetForwardHistory());
    m_webView->GoForward();
}

void HTImage::ShowFile(const wxString& path)
{
    // A file name with blanks or '#' must reach the browser escaped.
    Navigate(wxFileSystem::FileNameToURL(wxFileName(path)));
}

bool HTImage::CanShowFile(const wxString& path) const
{
    return platform::WebViewCanShowFile(m_webView, path);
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
    GoBackInHistory();
}

void HTImage::OnTitleChange(const wxString& title)
{
    m_lastAddress = title;
    switch (ClassifyPaneTitle(title, m_changePending, *m_rules)) {
    case PaneTitle::OpenPicture: {
        // Going back reports new titles; keep the path first. The engine's
        // title of a bare picture is not its path: under the viewer's rules
        // the page's own address is handed over.
        const wxString path =
            m_rules == &CreatorPaneRules() ? title : FileOfUrl(m_webView->GetCurrentURL());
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
    m_webView->Stop();
    if (!m_pHost)
        return;
    if (zoomIn)
        m_pHost->OnZoomIn();
    else
        m_pHost->OnZoomOut();
    m_pHost->OnRefreshDisplay();
}

void HTImage::OnAddToCartLink(int link)
{
    m_webView->Stop();
    if (!m_pHost)
        return;
    m_pHost->AddToShoppingCart(link);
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

void HTImage::SetLinkRules(const PaneRules& rules, const wxString& pageFolder)
{
    m_rules = &rules;
    m_pageFolderUrl = pageFolder.empty() ? wxString() : "file://" + pageFolder + "/";
}

void HTImage::LimitPageNavigation(const std::vector<wxString>& folders)
{
    m_allowedFolders = folders;
}

void HTImage::TurnOffPageScripts()
{
    platform::TurnOffPageScripts(m_webView);
}

bool HTImage::IsAllowedPageNavigation(const wxString& url) const
{
    if (m_allowedFolders.empty() || url.StartsWith("http://") || url.StartsWith("https://"))
        return true;
    if (!url.StartsWith("file://"))
        return false;
    wxFileName file = wxFileSystem::URLToFileName(url);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString path = file.GetFullPath();
    for (wxString folder : m_allowedFolders) {
        if (!folder.EndsWith("/"))
            folder += '/';
        if (path.StartsWith(folder))
            return true;
    }
    return false;
}

void HTImage::OnNavigating(wxWebViewEvent& event)
{
    // The printer watches the view's loads too; a veto holds all the same.
    event.Skip();
    const wxString url = event.GetURL();
    // The browser's own first page is no navigation of ours.
    if (url == wxWebViewDefaultURLStr)
        return;
    m_lastAddress = url;
    // The link names are the program's own only in links the user clicks:
    // a page or file the program opens may hold such a name in its path.
    if (IsOwnNavigation(url))
        return;
    // Under the viewer's rules the names count only behind the page folder,
    // whose own name may hold one.
    const wxString address = m_pageFolderUrl.empty() ? url : Unescaped(url);
    const size_t from = !m_pageFolderUrl.empty() && address.StartsWith(m_pageFolderUrl) ? m_pageFolderUrl.length() : 0;
    const PaneLink link = ClassifyPaneLink(address, *m_rules, from);
    if (link != PaneLink::None) {
        // A program link is no page: keep the current one.
        event.Veto();
        OnPageLink(link, url);
        return;
    }
    if (!IsAllowedPageNavigation(url)) {
        event.Veto();
        ++m_vetoedNavigations;
        return;
    }
    // A picture link opens as an item; vetoed, it never enters the history,
    // so there is no step back to take.
    if (m_pHost && m_pHost->OpensPictureLinks() && NamesPaneRulePicture(address, *m_rules)) {
        event.Veto();
        m_pHost->OpenItemByType(FileOfUrl(url));
    }
}

void HTImage::OnPageLink(PaneLink link, const wxString& url)
{
    m_lastLink = link;
    ++m_caughtLinks;
    switch (link) {
    case PaneLink::ZoomIn: OnZoomLink(true); break;
    case PaneLink::ZoomOut: OnZoomLink(false); break;
    case PaneLink::AddOne: OnAddToCartLink(1); break;
    case PaneLink::AddTwo: OnAddToCartLink(2); break;
    case PaneLink::Change: OnChangeLink(url); break;
    case PaneLink::None: break;
    case PaneLink::PageIndex:
    case PaneLink::FirstPage:
    case PaneLink::NextPage:
    case PaneLink::PrevPage:
    case PaneLink::LastPage: OnCatalogPageLink(link); break;
    }
}

void HTImage::OnCatalogPageLink(PaneLink link)
{
    m_webView->Stop();
    if (!m_pHost)
        return;
    if (link == PaneLink::PageIndex)
        m_pHost->ShowCatalogPageAtIndex();
    else if (link == PaneLink::FirstPage)
        m_pHost->ShowFirstPage();
    else if (link == PaneLink::NextPage)
        m_pHost->ShowNextPage();
    else if (link == PaneLink::PrevPage)
        m_pHost->ShowPreviousPage();
    else if (link == PaneLink::LastPage)
        m_pHost->ShowLastPage();
}

void HTImage::OnTitleChanged(wxWebViewEvent& event)
{
    const wxString title = event.GetString();
    if (title.empty() || m_webView->GetCurrentURL() == wxWebViewDefaultURLStr)
        return;
    OnTitleChange(title);
}
