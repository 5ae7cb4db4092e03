// Operations of the main view that the frame and the preview pane call and
// that come with the catalog file commands. Until those are
// built they leave everything as it is.
#include "app/ui/DriveView.h"

void CDriveView::OpenItemByType(const wxString&) {}
