#pragma once
// The preview pane: the right-hand pane of the main window, a web view that
// shows the preview pages of the temporary folder, item files and web
// addresses. It catches the program's own link names in preview pages before
// the browser follows them, and sends a picture the browser would show on its
// own to the main view instead.
#include "pages/PaneLinks.h"
#include "pages/ui/PaneHost.h"

#include <wx/panel.h>

class wxWebView;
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
    void ShowFile(const wxString& path);     // a file of the disk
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
    void OnAddToCartLink(int quantity);
    void OnChangeLink(const wxString& address);

    wxWebView* GetWebView() const { return m_webView; }

    // The view the pane's links and picture titles are sent to; none (the
    // links do nothing) until it is set.
    void SetHost(IPaneHost* host) { m_pHost = host; }

    wxString m_lastAddress;      // the last address or title the pane was told of
    bool m_changePending = false;
    PaneLink m_lastLink = PaneLink::None; // the last program link caught
    int m_caughtLinks = 0;

private:
    void Navigate(const wxString& url);
    void OnNavigating(wxWebViewEvent& event);
    void OnTitleChanged(wxWebViewEvent& event);
    void GoBackOneStep();
    void GoBackWhenLoaded();
    bool m_bBackPending = false;

    wxWebView* m_webView = nullptr;
    IPaneHost* m_pHost = nullptr;
};

extern HTImage* g_pPreviewPane;
