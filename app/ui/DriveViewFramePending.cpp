// Operations of the main view that the frame and the preview pane call and
// that come with the catalog file commands and item entry. Until those are
// built they leave everything as it is.
#include "app/ui/DriveView.h"

int CDriveView::EnterItemForFile(const wxString& path)
{
    m_entryFile = path;
    return 0;
}

void CDriveView::AddItemWithProperties(const wxString&) {}

void CDriveView::OpenItemByType(const wxString&) {}
