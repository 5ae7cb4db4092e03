#pragma once
// What the page writers do for the main view.
// They fill these hooks when they are built; until then an empty hook shows
// nothing and leaves the view as it is.
#include <functional>
#include <wx/string.h>

namespace pages {

struct PageHooks
{
    // Shows the view's current item by its file type (nothing while the
    // tree is empty).
    std::function<void()> openItem;
    // Writes the item page of this item and shows it in the preview pane.
    std::function<void(const wxString& path, const wxString& description, const wxString& keywords)>
        showItemPage;
};

}  // namespace pages
