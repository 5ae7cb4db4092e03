// Catalog commands the start-up calls. OnCatalogWizard is a placeholder until
// the catalog wizard is joined to the view.
#include "app/ui/DriveView.h"

void CDriveView::OnCatalogWizard() {}

