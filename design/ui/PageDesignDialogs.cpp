#include "design/ui/PageDesignDialogs.h"

#include "design/ui/PageHeaderDia.h"
#include "design/ui/PageStlye.h"

namespace pagedesign {

bool ChoosePageStyle(wxWindow* parent, long& count, wxString& styleName)
{
    int slots = static_cast<int>(count);
    if (!RunPageStyleDialog(parent, styleName, slots))
        return false;
    count = slots;
    return true;
}

bool EditPageHeader(wxWindow* parent, const wxString& storedHeader, long pageBackground, wxString& title,
                    wxString& properties)
{
    // Mode 0: the header of a catalog page, not of a table.
    return RunPageHeaderDialog(parent, storedHeader, pageBackground, 0, title, properties);
}

}  // namespace pagedesign
