#pragma once
// "Current Page": a small modeless window with a reduced view of the catalog
// page the preview pane shows. Its creator keeps it and asks it to show the
// current page; a page it cannot show minimises it, and it stays quiet from
// then on.
#include <wx/dialog.h>

class wxWebView;

class CThumbNail : public wxDialog
{
public:
    enum { IDD = 377, IDC_THUMBNAIL = 1154 };

    explicit CThumbNail(wxWindow* parent = nullptr);

    // Shows "htmViewx.html" of m_folder when the main view shows a catalog
    // page (catalogPage), else "htmView.html". Always true.
    bool ShowCurrentPage(bool catalogPage);

    wxString m_folder;
    int m_bFailed = 0;
    // The page last asked for.
    wxString m_shownPage;

    wxWebView* GetWebView() const { return m_thumbnail; }

private:
    wxWebView* m_thumbnail = nullptr;
};
