// Catalog commands the start-up calls. LoadCatalogFile, OnCatalogWizard,
// OnDeleteImageList and OnFileOpen are placeholders until the catalog reader,
// the file commands and the catalog wizard are joined to the view; each is
// replaced by its real implementation then.
#include "app/ui/DriveView.h"

bool CDriveView::LoadCatalogFile(const wxString&) { return false; }

void CDriveView::ReopenLastCatalog()
{
    // Reopens the catalog named by LASTFILE (put into m_catalogFileName by the
    // profile loader); a name shorter than three characters is no catalog.
    if (m_catalogFileName.length() < 3)
        return;
    const wxString path = m_catalogFileName;
    LoadCatalogFile(path);
    m_lastCatalogPath = path;
}

void CDriveView::OnCatalogWizard() {}

void CDriveView::OnDeleteImageList() {}

void CDriveView::OnFileOpen() {}
