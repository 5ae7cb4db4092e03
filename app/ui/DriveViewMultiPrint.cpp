// The print pages of four, six and twelve items a sheet, and the order in
// which the items print ("Reorder Printing Sequence").
#include "app/ui/DriveView.h"

#include "app/ui/CommandIds.h"
#include "catalog/CatalogFile.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "design/ui/ROPrintDia.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "platform/ResourcePath.h"
#include "platform/ui/CommandBinding.h"

#include <wx/toplevel.h>

// ---- The print sequence

void CDriveView::OnReorderPrintingSequence()
{
    ClosePageDesigner();
    CROPrintDia dialog(wxGetTopLevelParent(this));
    long number = 0;
    for (const wxString& line : m_catalog.m_itemRecords) {
        const auto f = catalog::SplitItemLine(line);
        wxString name = FindItemLabel(f[0], f[1], f[2]);
        if (name.empty())
            name = f[2];
        dialog.AddDisplayLine(CROPrintDia::SequenceLine(++number, name));
        dialog.AddItemRecord(line);
    }
    if (dialog.ShowModal() != wxID_OK || dialog.m_finalOrder.size() != m_catalog.m_itemRecords.size())
        return;
    // The tree, the item handles and the lists beside the record lines all
    // follow the new order, as after the other reorder commands.
    m_reorderRecords = dialog.m_finalOrder;
    RebuildFromReorderRecords();
}

// ---- Four, six and twelve items a sheet

void CDriveView::PrintFourPerPage() { PrintMultiItemPage(multiitem::Layout::Four); }
void CDriveView::PrintSixPerPage() { PrintMultiItemPage(multiitem::Layout::Six); }
void CDriveView::PrintTwelvePerPage() { PrintMultiItemPage(multiitem::Layout::Twelve); }

void CDriveView::PrintMultiItemPage(multiitem::Layout layout)
{
    pages::TakeCatalogValues(m_pageView, m_catalog);
    pages::ImagePictureMeasure measure;
    const multiitem::RunInput input{m_catalog.m_pageList,
                                    m_catalog.m_itemRecords,
                                    m_catalog.m_settingsRecords,
                                    m_pageView,
                                    MoxResourcePath("Data/blank.jpg"),
                                    m_catalog.m_companyInfo[0],
                                    &measure};
    if (multiitem::BuildPrintPage(layout, input, m_multiItemRun) == 0) {
        CAlertDialog::Show(multiitem::kNoEntriesMessage);
        return;
    }
    m_bReportShown = 0;
    m_currentOwnerPrefix = m_pageView.currentItemKey;
    ShowAsItemPage(m_multiItemRun.pageHtml);
}
