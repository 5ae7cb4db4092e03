#pragma once
// The preview pane: the right-hand pane of the main window, a web view that
// shows the preview pages of the temporary folder, item files and web
// addresses. It catches the program's own link names in preview pages before
// the browser follows them, and sends a picture the browser would show on its
// own to the main view instead.
#include "pages/PaneLinks.h"
#include "pages/ui/PaneHost.h"

#include <wx/panel.h>

#include <vector>

#include <wx/sharedptr.h>
#include <wx/vector.h>

#include <memory>

namespace platform {
class PagePrinter;
enum class PrintCommand;
}

class wxWebView;
class wxWebViewHistoryItem;
class wxWebViewEvent;

class HTImage : public wxPanel
{
public:
    explicit HTImage(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~HTImage() override;

    // The temporary folder in which the page writers leave their pages.
    wxString GetTempFolder();

    // Each navigation shows the wait cursor while it is started; a failing
    // navigation shows the browser's own error page.
    void ShowPreviewPage();                  // the current preview page "htmView.html"
    void ShowPreviewPageX();                 // the second preview page "htmViewx.html"
    void ShowFile(const wxString& path);     // a file of the disk
    // Whether the pane's engine shows a file of this kind itself.
    bool CanShowFile(const wxString& path) const;
    void NavigateUrl(const wxString& url);   // a web address or a page path, unchanged
    void StopNavigation();

    // The page title rule: a title naming a picture makes the pane go back and
    // the main view open the picture as an item.
    void OnTitleChange(const wxString& title);

    // The picture's size in pixels of the pane's display; false (and width and
    // height unchanged) when it cannot be loaded.
    bool GetPictureSize(const wxString& path, double& width, double& height);

    // Handlers of the program's own links.
    void OnZoomLink(bool zoomIn);
    void OnAddToCartLink(int link);
    void OnChangeLink(const wxString& address);

    // The browser's history, offered while search results have been shown
    // (g_bSearchShown).
    void OnGoBack();
    void OnGoForward();

    wxWebView* GetWebView() const { return m_webView; }

    // Printing: the pane's print command goes to the view's print dispatch
    // (the view beside it decides what is printed); the browser's print,
    // preview and page-setup commands run on the page shown, once it is
    // loaded. A print that fails is told: kPrintFailed and its reason.
    static constexpr const char* kPrintFailed = "The page could not be printed";
    void OnPrint();
    void RunPrintCommand(platform::PrintCommand command);
    platform::PagePrinter& GetPrinter() { return *m_printer; }

    // The view the pane's links and picture titles are sent to; none (the
    // links do nothing) until it is set.
    void SetHost(IPaneHost* host) { m_pHost = host; }

    // The viewer's pane. rules: its link names, ignored titles and picture
    // kinds, kept by the caller; pageFolder: the folder of the program's
    // pages, behind which alone link names are looked for.
    void SetLinkRules(const PaneRules& rules, const wxString& pageFolder);
    // Navigations a page starts (clicks, frames) may then load only files
    // inside these folders, or http and https addresses; the rest are
    // vetoed. Empty: no limit.
    void LimitPageNavigation(const std::vector<wxString>& folders);
    // Scripts of the pages shown do not run.
    void TurnOffPageScripts();

    wxString m_lastAddress;      // the last address or title the pane was told of
    bool m_changePending = false;
    PaneLink m_lastLink = PaneLink::None; // the last program link caught
    int m_caughtLinks = 0;
    int m_vetoedNavigations = 0; // navigations a page started outside the limits

private:
    void Navigate(const wxString& url);
    // Notes a navigation the program starts, so that its address is never
    // read as one of the program's own links: only links the user clicks
    // are.
    void ExpectOwnNavigation(const wxString& url);
    bool IsOwnNavigation(const wxString& url);
    void ExpectHistoryStep(const wxVector<wxSharedPtr<wxWebViewHistoryItem>>& history);
    void GoBackInHistory();
    std::vector<wxString> m_ownNavigations;
    void OnNavigating(wxWebViewEvent& event);
    bool IsAllowedPageNavigation(const wxString& url) const;
    void OnPageLink(PaneLink link, const wxString& url);
    void OnCatalogPageLink(PaneLink link);
    void OnTitleChanged(wxWebViewEvent& event);
    void GoBackOneStep();
    void GoBackWhenLoaded();
    bool m_bBackPending = false;

    wxWebView* m_webView = nullptr;
    IPaneHost* m_pHost = nullptr;
    const PaneRules* m_rules = &CreatorPaneRules();
    // "file://" and the page folder with its final "/"; "" = names anywhere.
    wxString m_pageFolderUrl;
    std::vector<wxString> m_allowedFolders;
    std::unique_ptr<platform::PagePrinter> m_printer;
};

extern HTImage* g_pPreviewPane;
// Set while search results have been shown since the last catalog was loaded,
// deleted or imported: the pane's Back and Forward are offered only then.
extern int g_bSearchShown;
