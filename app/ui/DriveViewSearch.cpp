// The main view's keyword search ("Search and Display") and the catalog index
// ("Look Up"): both show their items as a page in the preview pane.
#include "app/ui/DriveView.h"

#include "app/ui/CommandIds.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/SearchDia.h"
#include "items/ui/IndexDia.h"
#include "pages/SearchPages.h"
#include "pages/ui/HTImage.h"
#include "platform/ResourcePath.h"
#include "platform/ui/CommandBinding.h"

void CDriveView::OnSearchAndDisplay()
{
    ClosePageDesigner();
    // Built once, since colour, background and data folder stay the same however often the user
    // searches again.
    const pages::SearchPageInput input{m_catalog.m_sectionColors[1],
                                       GetRecordValue(m_catalog.m_settingsRecords, "GENREC", "SearchBK"),
                                       MoxResourcePath("Data/")};
    // Asks again, with the texts last typed, until something is found or the
    // user cancels.
    for (;;) {
        CSearchDia dialog(this);
        if (dialog.ShowModal() != wxID_OK)
            return;
        // Kind 2 searches for the word text; every other kind uses the item text.
        m_searchKeyword =
            dialog.m_searchKind == 2 ? dialog.m_wordSearchText : dialog.m_itemSearchText;
        pages::SearchResult result =
            pages::SearchItems(m_catalog.m_itemRecords, m_catalog.m_settingsRecords, m_searchKeyword, input);
        if (result.count > 0) {
            // The found lines are added behind those already in the list, not put in their place.
            m_foundItems.insert(m_foundItems.end(), result.foundLines.begin(),
                                result.foundLines.end());
            // The kind also steers later inserts: ItemOptions sets anyLine only for "CATALOGPAGE",
            // so it is off once a search is shown.
            m_displayKind = "SEARCH";
            g_bSearchShown = 1;
            ShowListPage(result.text);
            return;
        }
        CAlertDialog::Show(pages::kNothingFoundMessage);
    }
}

// Builds the index afresh from the item lines, lets the user pick a keyword and shows its items as
// a table.
void CDriveView::OnDisplayCatalogIndex()
{
    ClosePageDesigner();
    // A reference, so the catalog keeps the new index even if no page is shown afterwards.
    StringList& index = m_catalog.m_keywordIndex;
    index = pages::CatalogIndexEntries(m_catalog.m_itemRecords);
    if (index.empty()) {
        CAlertDialog::Show("There are no items with indexes in this list.\n"
                           "Please add keywords to your items to create the index list.");
        return;
    }
    CIndexDia dialog(index, this);
    dialog.ShowModal();
    // How the dialog ended is not asked: the keyword it holds decides, and one that matches no
    // item ends the command without a message.
    const wxString keyword = dialog.m_keyword;
    const auto items = pages::ItemsWithKeyword(m_catalog.m_itemRecords, keyword);
    if (items.empty())
        return;
    // The page view takes the catalog's values first, because the page text below is made from
    // both.
    pages::TakeCatalogValues(m_pageView, m_catalog);
    const pages::ListPageInput input{m_catalog, m_profile, m_pageView, MoxResourcePath("Data/")};
    pages::ListPage page =
        pages::ListPageText(pages::ListKind::Table, m_catalog.m_settingsRecords, input, items, keyword);
    m_foundItems.insert(m_foundItems.end(), page.foundLines.begin(), page.foundLines.end());
    m_displayKind = "SEARCH";
    ShowListPage(page.text);
}
