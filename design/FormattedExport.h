#pragma once
// The formatted pages as web pages: page N of the page list written as
// prefix + N + ".htm" into the export run's folder, each placed item's own
// page and a copy of its file beside it (the page engine does those while
// the view's export flag is set).
#include "design/PageEngine.h"
#include "pages/WebExport.h"

namespace formattedexport {

// Claims the names of pages 1 to last before anything else of the run, so
// that an item file of the same name is the one that gets a suffix.
void ReservePageNames(pages::WebExportRun& run, const wxString& prefix, long last);
// The file name of page n (after ReservePageNames).
wxString PageName(pages::WebExportRun& run, const wxString& prefix, long page);
// Builds page n and writes it with its item pages; the page's full path is
// added to the run's pages. False once the run failed.
bool ExportPage(PageEngine& engine, pages::WebExportRun& run, const wxString& prefix, long page);

}  // namespace formattedexport
