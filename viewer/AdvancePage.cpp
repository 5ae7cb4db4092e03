/*
 * Sets up a page engine over the catalog's page list and saves each page it builds as the next
 * file of the page ring. The step methods choose the engine's current page and then end in
 * RenderCatalogPage, which builds the HTML and writes it. The engine and the item writer both hold
 * this object as their host, so item keys, display kinds and paths come back through the overrides
 * here. The page list must be loaded and m_catalogFolder set before the first render.
 */
#include "viewer/AdvancePage.h"

#include "viewer/ItemOpening.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ViewerRecFX.h"

namespace viewer {

namespace {

// A path with a drive is a full path; any other lies in the catalog.
bool IsDrivePath(const wxString& path)
{
    return path.Contains(":\\");
}

}  // namespace

AdvancePage::AdvancePage(catalog::Catalog& catalog, pages::PageViewValues& view, pages::IPictureMeasure* measure,
                         PageRing& ring, const wxString& tempFolder)
    : m_view(view), m_ring(ring), m_tempFolder(tempFolder), m_writer(catalog.m_settingsRecords, view, *this, measure),
      m_engine(*this, m_writer, catalog.m_settingsRecords)
{
    m_writer.m_prepareWriter = [](HTMLWizard& writer) { writer.UseViewerLayouts(&ViewerRecFX::Make); };
}

void AdvancePage::LoadRendererPageList(const StringList& pageList)
{
    // Lines are added to those the engine already holds, so ClearPageList has to come first when
    // another catalog replaces the current one.
    for (const wxString& line : pageList)
        if (!line.empty())
            m_engine.m_pageList.push_back(line);
    m_engine.PageListChanged();
}

void AdvancePage::ClearPageList()
{
    m_engine.m_pageList.clear();
    m_engine.PageListChanged();
}

void AdvancePage::SetCurrentItemKey(const wxString& key)
{
    m_view.currentItemKey = key;
}

void AdvancePage::SetDisplayKind(const wxString& kind)
{
    m_view.displayKind = kind;
}

wxString AdvancePage::ItemKeyPath(const wxString& path)
{
    return IsDrivePath(path) ? path : m_catalogFolder + path;
}

wxString AdvancePage::ItemFilePath(const wxString& path)
{
    // Inside the catalog's folder only: a path that would leave it shows
    // no picture.
    if (IsDrivePath(path))
        return ResolveItemFile(m_catalogFolder, path, false);
    return CatalogFile(m_catalogFolder, path);
}

bool AdvancePage::RenderCatalogPage()
{
    // Before the layers: the item layouts size pictures by "ZX" and "ZY"
    // only on catalog pages.
    m_view.displayKind = "CATALOGPAGE";
    m_engine.BuildPage(false);
    wxString path, reason;
    if (!WriteRingPage(m_ring, m_tempFolder, m_engine.m_pageHtml, path, &reason)) {
        if (m_onWriteError)
            m_onWriteError(path, reason);
        return false;
    }
    // Set again because the engine can change the kind through SetDisplayKind while it builds.
    m_view.displayKind = "CATALOGPAGE";
    return true;
}

bool AdvancePage::NextPage()
{
    if (!m_engine.PageHasEntries(m_engine.m_currentPage + 1))
        return false;
    ++m_engine.m_currentPage;
    return RenderCatalogPage();
}

bool AdvancePage::PreviousPage()
{
    // The step back is made inside the test: from page 1 the number reaches 0 and is put back,
    // from page 3 it becomes 2 and that page is rendered.
    if (--m_engine.m_currentPage <= 0) {
        m_engine.m_currentPage = 1;
        return false;
    }
    return RenderCatalogPage();
}

bool AdvancePage::OnFirstPage()
{
    // Page 0 is a starting point for NextPage, which then tests page 1 and renders it.
    m_engine.m_currentPage = 0;
    return NextPage();
}

bool AdvancePage::OnLastPage()
{
    // One page before the target, so that NextPage lands on it: with 7 pages the number becomes 6,
    // and page 7 is tested and rendered.
    m_engine.m_currentPage = GetLastPageNumber() - 1;
    return NextPage();
}

wxString AdvancePage::GetPageHeaderText()
{
    return m_engine.PageHeaderText(m_engine.m_currentPage);
}

}  // namespace viewer
