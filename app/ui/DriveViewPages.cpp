// The main view's page design commands: arranging pages, the page-design
// tool it keeps for the run, clearing the page sequence, the current-page
// thumbnail and the field prefixes.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveView.h"
#include "app/ui/ThumbNail.h"
#include "catalog/CatalogEdits.h"
#include "design/ui/AdvancePage.h"
#include "design/ui/PageDialog.h"
#include "pages/ui/HTImage.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "platform/ui/CommandBinding.h"
#include "publish/ui/PreFixDia.h"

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
        for (const wxString& record : pagelist::RecordsMissingFrom(m_catalog.m_pageList, m_catalog.m_itemRecords))
            dialog.AddUnplacedRecord(record);
    }
    dialog.ShowModal();
}

void CDriveView::OnResetCatalogPages() { catalog::ClearPageList(m_catalog); }

// ------------------------------------------------------ the page designer

CAdvancePage* CDriveView::PageDesigner() const
{
    return static_cast<CAdvancePage*>(static_cast<wxWindow*>(m_pPageDesigner));
}

void CDriveView::OnAdvancePageDesign()
{
    m_displayKind = "CATALOGPAGE";
    CAdvancePage* designer = PageDesigner();
    const bool existing = designer != nullptr;
    if (existing) {
        designer->ResetLists();
    } else {
        designer = new CAdvancePage(*this, m_catalog);
        // The view keeps the window as the one ClosePageDesigner destroys.
        m_pPageDesigner = static_cast<wxWindow*>(designer);
    }
    if (m_catalog.m_pageList.empty()) {
        // The item's label is its own record's, read without a search of
        // the record list per item.
        for (const wxString& record : m_catalog.m_itemRecords) {
            const wxString label = pagelist::GetField(record, 5);
            designer->AddCatalogItem(label.empty() ? pagelist::GetField(record, 2) : label);
            designer->AddUnplacedRecord(record);
        }
    } else {
        for (const wxString& line : m_catalog.m_pageList)
            designer->LoadPageListLine(line);
        for (const wxString& record : pagelist::RecordsMissingFrom(m_catalog.m_pageList, m_catalog.m_itemRecords))
            designer->AddUnplacedRecord(record);
    }
    designer->m_engine.m_currentPage = m_currentPageNumber;
    if (!existing) {
        designer->Open();
        return;
    }
    // The window the user closed comes back: it is the view's again.
    m_bPageDesignerOpen = 0;
    designer->ShowViewPage();
    designer->Show();
    designer->Iconize(false);
    designer->Raise();
    designer->SetFocus();
    designer->PreviewPage();
}

void CDriveView::ClosePageWindows()
{
    if (CAdvancePage* designer = PageDesigner())
        designer->Destroy();
    m_pPageDesigner = nullptr;
    CloseThumbnail();
}

void CDriveView::CloseThumbnail()
{
    if (m_pThumbNail)
        m_pThumbNail->Destroy();
    m_pThumbNail = nullptr;
}

void CDriveView::EditItemFromPageDesign()
{
    OnEditItemDetails();
    OnAdvancePageDesign();
}

void CDriveView::EditDesignedItem(const wxString& path)
{
    SelectItemByRecordText(path);
    EditItemFromPageDesign();
}

pages::IPictureMeasure* CDriveView::DesignPictureMeasure()
{
    static pages::ImagePictureMeasure measure;
    return &measure;
}

void CDriveView::ShowDesignedPage(const wxString& path)
{
    // While the tree is being built again the pane waits for its selection.
    if (g_pPreviewPane && !m_bSelectFirstNode)
        g_pPreviewPane->ShowFile(path);
}

void CDriveView::PrintDesignedPage()
{
    // The designer's page is previewed as it stands: the dispatch treats it
    // as the order form for this one print.
    m_displayKind = "ORDERFORM";
    OnFilePrint();
    m_displayKind = "CATALOGPAGE";
}

// ------------------------------------------------------------ the thumbnail

void CDriveView::PageDesignerClosed()
{
    m_bPageDesignerOpen = 1;
    // The current page's thumbnail belongs to the tool and goes with it.
    CloseThumbnail();
}

void CDriveView::OnViewPageThumbnail()
{
    if (m_displayKind != "CATALOGPAGE") {
        if (m_pThumbNail)
            m_pThumbNail->Hide();
        return;
    }
    if (!m_pThumbNail)
        m_pThumbNail = new CThumbNail(nullptr);
    // The page writers' own folder holds the page shown.
    m_pThumbNail->m_folder = GetPreviewFolder();
    m_pThumbNail->ShowCurrentPage(true);
    if (m_pThumbNail->m_bFailed) {
        // A window that could not show the page goes; the next page gets a
        // new one.
        m_pThumbNail->Destroy();
        m_pThumbNail = nullptr;
        return;
    }
    // Beside the tool, never over its buttons.
    const CAdvancePage* designer = PageDesigner();
    if (designer && designer->IsShown() && m_pThumbNail->GetScreenRect().Intersects(designer->GetScreenRect())) {
        const wxRect tool = designer->GetScreenRect();
        m_pThumbNail->Move(tool.GetRight() + 8, tool.GetTop());
    }
    m_pThumbNail->Show();
    m_pThumbNail->Iconize(false);
}

// ------------------------------------------------------------ field prefixes

void CDriveView::OnSetFieldPrefixes()
{
    ClosePageDesigner();
    // The dialog's slots in the order of the view's prefix members.
    static const int kSlotOf[CPreFixDia::kCount] = {CPreFixDia::Heading,     CPreFixDia::RefNum,
                                                    CPreFixDia::Currency,    CPreFixDia::Description,
                                                    CPreFixDia::SubHeading, CPreFixDia::Comment,
                                                    6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    CPreFixDia dialog(wxGetTopLevelParent(this));
    for (size_t i = 0; i < m_profile.m_fieldPrefixes.size(); ++i)
        dialog.m_prefixes[size_t(kSlotOf[i])] = m_profile.m_fieldPrefixes[i];
    if (dialog.ShowModal() != wxID_OK)
        return;
    for (size_t i = 0; i < m_profile.m_fieldPrefixes.size(); ++i)
        m_profile.m_fieldPrefixes[i] = dialog.m_prefixes[size_t(kSlotOf[i])];
}
