// The viewer's formatted catalog pages (the page commands, the page links
// and the page combo), its search, its catalog index and the comps report.
// The pages and results are built without a window (viewer/AdvancePage,
// viewer/ResultPages); here they are asked for, written and shown.
#include "viewer/ui/ViewerFrame.h"

#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "orders/CompsReport.h"
#include "orders/ui/SumSelectDia.h"
#include "pages/PrintPages.h"
#include "pages/ui/HTImage.h"
#include "viewer/AdvancePage.h"
#include "viewer/ResultPages.h"
#include "viewer/ui/IndexDia.h"
#include "viewer/ui/SearchDio.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"

#include <wx/choice.h>
#include <wx/utils.h>

// Asked of the renderer at each call, so it follows every page step made there.
long CViewerFrame::CurrentPage() const
{
    return m_pageRenderer->CurrentPage();
}

// A reference to the live list, not a copy: a later search or index lookup clears and refills it.
const StringList& CViewerFrame::SearchResults() const
{
    return m_pages->m_searchResults;
}

void CViewerFrame::SelectPageComboEntry()
{
    // A catalog of one page has no entries to select.
    const long index = m_pageRenderer->CurrentPage() - 1;
    // Pages count from 1 and combo entries from 0, so page 3 selects entry 2. A page past the last
    // entry leaves the selection alone.
    if (m_pageCombo && index < long(m_pageCombo->GetCount()))
        m_pageCombo->SetSelection(int(index));
}

// Renders the page the renderer already stands on. Unlike the four step commands below, it leaves
// the page combo as it is.
void CViewerFrame::ShowCatalogPageAtIndex()
{
    m_pageRenderer->RenderCatalogPage();
    m_pages->ShowCurrentPage();
}

void CViewerFrame::ShowFirstPage()
{
    m_pageRenderer->OnFirstPage();
    m_pages->ShowCurrentPage();
    SelectPageComboEntry();
}

// The order matters in all four step commands: the renderer moves first, then the pane shows the
// page it now stands on, and the combo is set from the new number.
void CViewerFrame::ShowNextPage()
{
    m_pageRenderer->NextPage();
    m_pages->ShowCurrentPage();
    SelectPageComboEntry();
}

void CViewerFrame::ShowPreviousPage()
{
    m_pageRenderer->PreviousPage();
    m_pages->ShowCurrentPage();
    SelectPageComboEntry();
}

void CViewerFrame::ShowLastPage()
{
    m_pageRenderer->OnLastPage();
    m_pages->ShowCurrentPage();
    SelectPageComboEntry();
}

void CViewerFrame::OnSearch()
{
    // Cleared before the dialog opens, so cancelling the search also leaves the earlier results
    // gone.
    m_pages->m_searchResults.clear();
    m_pages->m_view.displayKind = "PICTURE";
    viewer::SearchInput input;
    input.folders = {m_state.catalogFolder, m_homeFolder};
    input.listBackColor = m_catalog.m_sectionColors[1];
    input.background = GetRecordValue(m_catalog.m_settingsRecords, "GENREC", "SearchBK");
    // Asks again, with the texts last typed, until something is found or
    // the reader cancels.
    for (;;) {
        CSearchDio dialog(this, m_searchKeywordText, m_searchDescriptionText);
        if (dialog.ShowModal() != wxID_OK)
            return;
        // Kept before the search runs, so the next round of the loop, or a later search, opens
        // with these texts.
        m_searchKeywordText = dialog.m_keywordText;
        m_searchDescriptionText = dialog.m_descriptionText;
        // Option 2 takes the description text and anything else the keyword text; the search kind
        // below is picked by the same test so the two agree.
        m_searchText = dialog.m_option == 2 ? dialog.m_descriptionText : dialog.m_keywordText;
        input.searchText = m_searchText;
        input.option = dialog.m_option == 2 ? viewer::SearchOption::Description : viewer::SearchOption::Keywords;
        viewer::ResultPage result;
        {
            // The block ends the wait cursor before the nothing-found message appears.
            wxBusyCursor wait;
            result = viewer::SearchCatalog(m_catalog.m_itemRecords, m_catalog.m_settingsRecords, input);
        }
        if (result.count > 0) {
            // The lines are moved out, but the page and count are separate members and stay
            // usable. The list is set before the page is written and shown.
            m_pages->m_searchResults = std::move(result.resultLines);
            m_pages->WriteResultsPage(result.page);
            return;
        }
        CAlertDialog::Show(pages::kNothingFoundMessage);
    }
}

// Builds the keyword list, lets the reader pick one and shows the items found for it. Without
// keywords it returns before the dialog, leaving the earlier results untouched.
void CViewerFrame::OnCatalogIndex()
{
    m_pages->m_view.displayKind = "PICTURE";
    m_indexKeywords = viewer::CatalogIndexKeywords(m_catalog.m_itemRecords);
    if (m_indexKeywords.empty())
        return;
    // m_indexSelection is passed by reference and receives the picked position, which is how the
    // next opening finds the last choice.
    viewer::CIndexDia dialog(m_indexKeywords, m_indexSelection, this);
    dialog.ShowModal();
    viewer::IndexInput input;
    // The dialog's result code is not looked at. After Cancel the keyword is empty, and the lookup
    // runs with that; the earlier results and item handles are cleared either way.
    input.keyword = dialog.m_keyword;
    input.folders = {m_state.catalogFolder, m_homeFolder};
    input.listBackColor = m_catalog.m_sectionColors[1];
    input.background = GetRecordValue(m_catalog.m_settingsRecords, "GENREC", "IndexBK");
    m_pages->m_searchResults.clear();
    m_tree->ClearItemHandles();
    viewer::ResultPage result =
        viewer::IndexCatalog(m_catalog.m_itemRecords, m_catalog.m_settingsRecords, m_pages->m_view, input);
    if (result.count == 0)
        return;
    m_pages->m_searchResults = std::move(result.resultLines);
    // Set only once something was found, and after IndexCatalog has been given the view, so the
    // lookup itself sees "PICTURE".
    m_pages->m_view.displayKind = "SEARCH";
    m_pages->WriteResultsPage(result.page);
}

void CViewerFrame::OnCompsReport()
{
    comps::Properties chosen;
    const wxString choice =
        comps::SelectProperties(m_catalog.m_propertyNames, comps::Variant::Viewer, chosen, this);
    // Stored before the choice is judged, so the three members change even when no report follows.
    m_compsProperty1 = chosen[0];
    m_compsProperty2 = chosen[1];
    m_compsProperty3 = chosen[2];
    // An empty choice means no report is possible and is told to the reader; "X" ends quietly. Any
    // other value goes on to build the report.
    if (choice.empty()) {
        CAlertDialog::Show(comps::kNotPossible);
        return;
    }
    if (choice == "X")
        return;
    m_reportPageShown = true;
    const wxString page =
        comps::ReportPage(m_catalog.m_propertyRecords, chosen, m_startFolder, comps::Variant::Viewer);
    // The name is fixed, so each report replaces the one before it in the temporary folder.
    const wxString path = m_pages->GetTempFolder() + "/" + comps::kPageName;
    m_pages->WritePage(path, page);
    // The pane shows the file as it is now, also after a failed write.
    m_pagePane->ShowFile(path);
}
