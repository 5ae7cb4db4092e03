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
    m_compsProperty1.clear();
    m_compsProperty2.clear();
    m_compsProperty3.clear();
    const StringList& names = m_catalog.m_propertyNames;
    if (names.empty())
        return wxString();
    if (!comps::NeedsSelection(names.size(), comps::Variant::Creator)) {
        const comps::Properties three = comps::FirstThree(names);
        m_compsProperty1 = three[0];
        m_compsProperty2 = three[1];
        m_compsProperty3 = three[2];
    } else {
        for (;;) {
            CSumSelectDia box(names, wxGetTopLevelParent(this));
            if (box.ShowModal() != wxID_OK)
                return "X";
            m_compsProperty1 = box.m_first;
            m_compsProperty2 = box.m_second;
            m_compsProperty3 = box.m_third;
            if (!(m_compsProperty1 + m_compsProperty2 + m_compsProperty3).empty())
                break;
            CAlertDialog::Show(comps::kSelectReminder);
        }
    }
    return (m_compsProperty1 + m_compsProperty2 + m_compsProperty3).empty() ? wxString() : wxString(" ");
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
