// Members of the main view whose real bodies come with the catalog file and
// custom categories code.
#include "app/ui/DriveView.h"

void CDriveView::LoadCustomCategories()
{
    // replaced by the custom categories file code
}

void CDriveView::SaveCustomCategories()
{
    // replaced by the custom categories file code
}
