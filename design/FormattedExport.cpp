/*
 * Builds formatted pages through the page engine and writes them under names claimed from the
 * export run. PageName uses one key for each page number, which ties ReservePageNames to the later
 * ExportPage.
 */
#include "design/FormattedExport.h"

namespace formattedexport {

wxString PageName(pages::WebExportRun& run, const wxString& prefix, long page)
{
    return run.NameFor(wxString::Format("formatted:%ld", page), prefix + wxString::Format("%ld.htm", page));
}

void ReservePageNames(pages::WebExportRun& run, const wxString& prefix, long last)
{
    for (long page = 1; page <= last; ++page)
        PageName(run, prefix, page);
}

bool ExportPage(PageEngine& engine, pages::WebExportRun& run, const wxString& prefix, long page)
{
    engine.m_currentPage = page;
    const wxString path = run.PathOf(PageName(run, prefix, page));
    engine.BuildPage(true);
    // A run that failed during the build neither lists nor writes this page.
    if (run.Failed())
        return false;
    run.generatedPages.push_back(path);
    return run.WritePage(path, engine.m_pageHtml);
}

}  // namespace formattedexport
