#pragma once
// The viewer's catalog page engine: the creator's page engine over the
// published page list, with the viewer's own page steps, page numbers and
// paths, each page written into the next file of the page ring. The frame
// shows the files and keeps the page combo in step.
#include "catalog/Catalog.h"
#include "design/ItemPageWriter.h"
#include "design/PageEngine.h"
#include "pages/PageViewValues.h"
#include "viewer/PageFiles.h"

#include <functional>

namespace pages {
class IPictureMeasure;
}

namespace viewer {

// The viewer's pages: the number above the page's foot, odd pages on the
// left, even ones on the right.
inline constexpr PageNumberPlace kViewerNumberPlace{870, false, 650, 650};

class AdvancePage : private PageEngineHost
{
public:
    // view: the page values the item layers are written with (its current
    // item key holds the page's last item after a render).
    AdvancePage(catalog::Catalog& catalog, pages::PageViewValues& view, pages::IPictureMeasure* measure,
                PageRing& ring, const wxString& tempFolder);

    // The catalog's page list, empty lines left out (a catalog was read).
    void LoadRendererPageList(const StringList& pageList);
    void ClearPageList();

    // Builds the current page into the ring's next file. False when the
    // file could not be written (reported through m_onWriteError).
    bool RenderCatalogPage();
    // Steps to the next page when an item line places something on it, and
    // renders it; false (nothing changes) otherwise.
    bool NextPage();
    // Steps back and renders; on page 1 nothing happens.
    bool PreviousPage();
    // Page 1 (when it has items), and the last styled page.
    bool OnFirstPage();
    bool OnLastPage();

    // The current page's header text, tab and properties included; "".
    wxString GetPageHeaderText();
    long GetLastPageNumber() const { return m_engine.GetLastPageNumber(); }
    long CurrentPage() const { return m_engine.m_currentPage; }
    void SetCurrentPage(long page) { m_engine.m_currentPage = page; }
    const StringList& PageList() const { return m_engine.m_pageList; }
    // The HTML of the page last built.
    const wxString& PageHtml() const { return m_engine.m_pageHtml; }

    // The catalog's folder (ending in "/"): relative item paths lie in it.
    wxString m_catalogFolder;
    std::function<void(const wxString& path, const wxString& reason)> m_onWriteError;

private:
    // PageEngineHost
    void SetCurrentItemKey(const wxString& key) override;
    void SetDisplayKind(const wxString& kind) override;
    PageNumberPlace NumberPlace() const override { return kViewerNumberPlace; }
    wxString HeaderFontFace() const override { return "Arial"; }
    bool HeaderLinesFillSlots() const override { return true; }
    wxString ItemKeyPath(const wxString& path) override;
    wxString ItemFilePath(const wxString& path) override;

    pages::PageViewValues& m_view;
    PageRing& m_ring;
    wxString m_tempFolder;
    ItemPageWriter m_writer;
    PageEngine m_engine;
};

}  // namespace viewer
