#pragma once
// What item entry and the item and category dialogs do for the main view.
// Those dialogs fill these hooks when they are built; an empty hook leaves
// the open catalog as it is, and the commands that need it stay disabled.
#include <functional>
#include <wx/string.h>

namespace items {

struct ItemHooks
{
    // Describes one file in the item information sheet and keeps the entered
    // values for AddItemWithProperties; 1 on OK, 0 when cancelled.
    std::function<int(const wxString& path)> enterItemForFile;
    // Inserts one file with the values entered last.
    std::function<void(const wxString& path)> addItemWithProperties;
    // Asks for a target category and sub-category (the item selection
    // dialog, with this title); false when cancelled. On true the category,
    // sub-category and path are set.
    std::function<bool(const wxString& title, wxString& category, wxString& subcategory, wxString& path)>
        chooseMoveTarget;
    // Shows and edits the information of the selected category.
    std::function<void()> categoryInformation;
    // Runs the catalog wizard.
    std::function<void()> catalogWizard;
};

}  // namespace items
