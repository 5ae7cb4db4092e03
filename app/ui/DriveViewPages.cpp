// The main view's page design commands.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveView.h"
#include "design/ui/PageDialog.h"
#include "platform/ui/CommandBinding.h"

void CDriveView::InitPageCommands()
{
    BindCommand(this, &CDriveView::OnArrangeCatalogPages, ID_ARRANGE_CATALOG_PAGES);
}

void CDriveView::OnArrangeCatalogPages()
{
    ClosePageDesigner();
    CPageDialog dialog(wxGetTopLevelParent(this), m_catalog.m_pageList, m_pageFormat);
    if (m_catalog.m_pageList.empty()) {
        for (const wxString& record : m_catalog.m_itemRecords)
            dialog.AddUnplacedRecord(record);
    } else {
        for (const wxString& line : m_catalog.m_pageList)
            dialog.LoadPageListLine(line);
    }
    dialog.ShowModal();
}
