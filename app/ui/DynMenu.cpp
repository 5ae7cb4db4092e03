/*
 * Adds items and whole popups to a menu bar that already exists: AddPopupMenu checks the target,
 * fills a new menu through AppendMenuItem and hands it to the top-level menu, which then owns it.
 */
#include "app/ui/DynMenu.h"
#include "app/ui/CommandTable.h"

#include <wx/frame.h>
#include <wx/menu.h>

bool AppendMenuItem(wxMenu* menu, int id, const wxString& text)
{
    wxASSERT_MSG(menu && !text.empty(), "menu item without menu or text");
    if (!menu || text.empty())
        return false;
    return menu->Append(CmdId(id), text) != nullptr;
}

wxMenu* AddPopupMenu(wxFrame* window, int topIndex, int position, const wxString& caption,
                     const DynMenuItem* items)
{
    wxMenuBar* bar = window ? window->GetMenuBar() : nullptr;
    wxASSERT_MSG(bar && topIndex >= 0 && static_cast<size_t>(topIndex) < bar->GetMenuCount(),
                 "no such menu");
    if (!bar || topIndex < 0 || static_cast<size_t>(topIndex) >= bar->GetMenuCount())
        return nullptr;
    wxMenu* top = bar->GetMenu(topIndex);
    auto* popup = new wxMenu;
    // A null table gives an empty popup.
    for (const DynMenuItem* item = items; item && !item->text.empty(); ++item)
        AppendMenuItem(popup, item->id, item->text);
    // In a menu of 5 items, position 2 inserts before the third, while 20 or a negative position
    // gives 5, the end.
    const size_t at = position < 0 ? top->GetMenuItemCount()
                                   : std::min<size_t>(position, top->GetMenuItemCount());
    top->Insert(at, wxID_ANY, caption, popup);
    return popup;
}
