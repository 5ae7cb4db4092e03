/*
 * Adds custom folder names to a list box, taking from each line the text before the first tab
 * without its leading colons.
 */
#include "items/ui/ItemDialogKit.h"

#include "items/CatSubInfo.h"

#include <wx/listbox.h>

namespace itemdialog {

void AppendCustomCategories(wxListBox* list)
{
    if (!g_pViewCustomFolders)
        return;
    for (const wxString& line : *g_pViewCustomFolders) {
        wxString name = line.BeforeFirst('\t');
        while (name.StartsWith(":"))
            name.Remove(0, 1);
        if (name.empty())
            continue;
        bool listed = false;
        const wxString lower = name.Lower();
        // The list is searched anew for each line, so names added here count as well: after
        // "Books", a later "BOO" is skipped.
        for (unsigned i = 0; i < list->GetCount() && !listed; ++i)
            listed = list->GetString(i).Lower().StartsWith(lower);
        if (!listed)
            list->Append(name);
    }
}

}  // namespace itemdialog
