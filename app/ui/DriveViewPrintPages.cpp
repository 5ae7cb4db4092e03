// The main view's print pages of the current item, of the item list and of
// the table format; the print commands show them and print what the pane
// shows.
#include "app/ui/DriveView.h"

#include "app/ui/PreviewFiles.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "pages/PrintPages.h"
#include "pages/ui/HTImage.h"
#include "platform/ResourcePath.h"

namespace {

void PrintItemsAsList(CDriveView& view, pages::ListKind kind)
{
    // The single blank stands for the keyword here, and the same blank is passed to ListPageText
    // below.
    view.m_searchKeyword = " ";
    const auto items = pages::ListedItems(view.m_catalog.m_itemRecords);
    // With no items the display kind and the page files stay unchanged, so the pane keeps its page
    // after the message.
    if (items.empty()) {
        CAlertDialog::Show(pages::kNothingFoundMessage);
        return;
    }
    pages::TakeCatalogValues(view.m_pageView, view.m_catalog);
    const pages::ListPageInput input{view.m_catalog, view.m_profile, view.m_pageView, MoxResourcePath("Data/")};
    pages::ListPage page = pages::ListPageText(kind, view.m_catalog.m_settingsRecords, input, items, " ");
    // The lines are added behind those already in m_foundItems, not put in their place.
    view.m_foundItems.insert(view.m_foundItems.end(), page.foundLines.begin(),
                             page.foundLines.end());
    // The kind is "SEARCH" only for a while when the list is made by OnFilePrint, which sets
    // "PICTURE" after the preview.
    view.m_displayKind = "SEARCH";
    view.ShowListPage(page.text);
}

}  // namespace

// Writes the print version of an item page and records it as shown, much as WriteItemPreviewPage
// does. The owner prefix is not read back from m_pageView, and m_shownPicture keeps its value.
void CDriveView::RenderItemPage(const wxString& picturePath, const wxString& description,
                                const wxString& keywords)
{
    m_bReportShown = 0;
    pages::TakeCatalogValues(m_pageView, m_catalog);
    m_pageView.currentItemKey = m_currentOwnerPrefix;
    PaneMeasure measure(g_pPreviewPane);
    const wxString page =
        pages::ItemPrintPageText(m_catalog.m_settingsRecords, m_pageView, g_pPreviewPane ? &measure : nullptr,
                                 {picturePath, description, keywords, m_hintText});
    m_pictureWidthText = wxString::Format("%d", static_cast<int>(m_pictureWidth));
    m_pictureHeightText = wxString::Format("%d", static_cast<int>(m_pictureHeight));
    // WritePrintLayout passes this same member as picturePath, so the assignment may be to itself
    // and changes nothing.
    m_lastItemPicture = picturePath;
    m_shownItemDescription = description;
    m_shownItemKeywords = keywords;
    m_shownItemPath = picturePath;
    m_shownItemKey = m_currentOwnerPrefix;
    m_lastItemDescription = description;
    m_lastItemKeywords = keywords;

    // The page takes the place of htmView.html and the page before it becomes the second one; the
    // hint is cleared as well.
    ShowAsItemPage(page);
}

void CDriveView::PrintItemList() { PrintItemsAsList(*this, pages::ListKind::ItemList); }

void CDriveView::PrintTableFormat() { PrintItemsAsList(*this, pages::ListKind::Table); }

void CDriveView::ShowListPage(const wxString& page)
{
    m_bReportShown = 0;
    // Lists go to the second page file, so htmView.html keeps the last item page, while the
    // earlier page kept in htmViewx.html is replaced.
    WritePreviewFile(GetPreviewFolder() + "/htmViewx.html", page);
    if (!m_bSelectFirstNode && g_pPreviewPane)
        g_pPreviewPane->ShowPreviewPageX();
}
