#include "design/ui/PageDesignDialogs.h"

#include "design/PageStyles.h"
#include "platform/ui/DialogKit.h"

#include <wx/choicdlg.h>
#include <wx/textdlg.h>

namespace pagedesign {

bool ChoosePageStyle(wxWindow* parent, long& count, wxString& styleName)
{
    wxArrayString names;
    for (int style = 1; style <= pagestyles::kStyleCount; ++style)
        names.Add(wxString::Format("Style %d", style));
    wxSingleChoiceDialog dialog(platform::DialogParent(parent), "Select the style for the current page.",
                                "Page Style", names);
    if (dialog.ShowModal() != wxID_OK || dialog.GetSelection() < 0)
        return false;
    styleName = names[size_t(dialog.GetSelection())];
    count = pagestyles::SlotCount(dialog.GetSelection() + 1);
    return true;
}

bool EditPageHeader(wxWindow* parent, const wxString& storedHeader, wxString& title, wxString& properties)
{
    const int tab = storedHeader.Find('\t');
    wxTextEntryDialog dialog(platform::DialogParent(parent), "Header Text:",
                             "Add or change the header text for this page.",
                             tab == wxNOT_FOUND ? storedHeader : storedHeader.Left(size_t(tab)));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    title = dialog.GetValue();
    properties = tab == wxNOT_FOUND ? wxString("HC|5|norm|0000FF") : storedHeader.Mid(size_t(tab) + 1);
    return true;
}

}  // namespace pagedesign
