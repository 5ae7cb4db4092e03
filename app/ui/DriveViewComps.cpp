// The comparative analysis report: up to three properties' summaries side by
// side in the preview pane, for Print to preview. The page itself is written
// by orders/CompsReport.
#include "app/ui/DriveView.h"

#include "catalog/ui/Alert1Dia1.h"
#include "orders/CompsReport.h"
#include "orders/ui/SumSelectDia.h"
#include "pages/ui/HTImage.h"
#include "platform/TextFile.h"

#include <wx/toplevel.h>

wxString CDriveView::SelectCompsProperties()
{
    comps::Properties chosen;
    const wxString result =
        comps::SelectProperties(m_catalog.m_propertyNames, comps::Variant::Creator, chosen, wxGetTopLevelParent(this));
    m_compsProperty1 = chosen[0];
    m_compsProperty2 = chosen[1];
    m_compsProperty3 = chosen[2];
    return result;
}

void CDriveView::OnCompsReport()
{
    const wxString choice = SelectCompsProperties();
    if (choice.empty()) {
        CAlertDialog::Show(comps::kNotPossible);
        return;
    }
    if (choice == "X")
        return;
    m_bReportShown = 1;
    const wxString page = comps::ReportPage(m_catalog.m_propertyRecords,
                                            {m_compsProperty1, m_compsProperty2, m_compsProperty3},
                                            GetStartFolder());
    const wxString path = GetPreviewFolder() + "/" + comps::kPageName;
    wxString reason;
    if (!platform::SaveFileAtomic(path, comps::PageBytes(page), &reason))
        CAlertDialog::Show("The report page could not be written. " + reason + ".");
    // The pane shows the page file as it is now, also after a failed write.
    OnRefreshDisplay();
}
