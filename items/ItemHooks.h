#pragma once
// What the item and category dialogs do for the main view.
// Those dialogs fill these hooks when they are built; an empty hook leaves
// the open catalog as it is, and the commands that need it stay disabled.
#include <functional>
#include <wx/string.h>

namespace items {

struct ItemHooks
{
    // Asks for a target category and sub-category (the item selection
    // dialog, with this title); false when cancelled. On true the category,
    // sub-category and path are set.
    std::function<bool(const wxString& title, wxString& category, wxString& subcategory, wxString& path)>
        chooseMoveTarget;
};

}  // namespace items
