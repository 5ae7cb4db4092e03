#pragma once
// The page engine: a working copy of the page list, stepping from page to
// page, the size check, and the HTML of one formatted page built from
// absolutely positioned layers in the page's style. The page-design tool
// holds one; the formatted-page export builds one without a window.
//
// m_pageList may be changed directly; call PageListChanged() afterwards so
// that the next build finds each page's lines anew.
#include "design/PageEngineHost.h"
#include "catalog/RecordList.h"
#include "design/PageList.h"

class PageEngine
{
public:
    // records: the catalog's settings records (page sizes, display styles).
    PageEngine(PageEngineHost& host, PageItemWriter& itemWriter, RecordList& records);

    void ResetLists();
    void LoadPageListLine(const wxString& line);
    bool AddUnplacedRecord(const wxString& record);
    bool AddCatalogItem(const wxString& name);
    void PageListChanged() { m_indexValid = false; }

    wxString GetPagePrefix() const { return pagelist::PagePrefix(m_currentPage); }
    static wxString GetField(const wxString& text, int n) { return pagelist::GetField(text, n); }
    // The count of the current page's style line; 0 without one.
    long GetAllowedItemCount();
    // The same, also shown in the tool's status line.
    long ShowAllowedItemCount();
    long GetLastPageNumber() const { return pagelist::LastPageNumber(m_pageList); }
    // True when an item or blank line places something on the page.
    bool PageHasEntries(long page);
    // The header text of the page's last header line (title, maybe TAB
    // properties); "" without one.
    wxString PageHeaderText(long page);
    // True when every item of the current page has its "ZX" and "ZY" size.
    bool CheckPageSizes();

    void OnNextPage();
    void OnPreviousPage();
    void OnFirstPage();
    void OnLastPage();

    // Builds the current page, writes it as the preview page, has the pane
    // show it and writes the lists back into the view. False when the file
    // could not be written (then nothing is written back).
    bool PreviewPage();
    // Builds the current page into the file and writes the item page of
    // each of its items (the formatted export).
    bool BuildPageHtml(const wxString& filePath);
    // The current page's HTML, also left in m_pageHtml.
    const wxString& BuildPage(bool exporting = false);
    // Writes the working lists back into the view's page list: the page
    // lines, then an unplaced line for each unplaced record.
    void OnOK();

    // The layer writer of a style: appends the slot's layer (and, with slot
    // 1, the header and page-number layers) to m_pageHtml; nothing for a slot
    // the style does not have.
    void WriteStyleLayer(int style, const wxString& entryText, int slot);
    void WriteStyle1Layer(const wxString& e, int slot) { WriteStyleLayer(1, e, slot); }
    void WriteStyle2Layer(const wxString& e, int slot) { WriteStyleLayer(2, e, slot); }
    void WriteStyle3Layer(const wxString& e, int slot) { WriteStyleLayer(3, e, slot); }
    void WriteStyle4Layer(const wxString& e, int slot) { WriteStyleLayer(4, e, slot); }
    void WriteStyle5Layer(const wxString& e, int slot) { WriteStyleLayer(5, e, slot); }
    void WriteStyle6Layer(const wxString& e, int slot) { WriteStyleLayer(6, e, slot); }
    void WriteStyle7Layer(const wxString& e, int slot) { WriteStyleLayer(7, e, slot); }
    void WriteStyle8Layer(const wxString& e, int slot) { WriteStyleLayer(8, e, slot); }
    void WriteStyle9Layer(const wxString& e, int slot) { WriteStyleLayer(9, e, slot); }
    void WriteStyle10Layer(const wxString& e, int slot) { WriteStyleLayer(10, e, slot); }
    void WriteStyle11Layer(const wxString& e, int slot) { WriteStyleLayer(11, e, slot); }
    void WriteStyle12Layer(const wxString& e, int slot) { WriteStyleLayer(12, e, slot); }
    void WriteStyle13Layer(const wxString& e, int slot) { WriteStyleLayer(13, e, slot); }
    void WriteStyle14Layer(const wxString& e, int slot) { WriteStyleLayer(14, e, slot); }
    void WriteStyle15Layer(const wxString& e, int slot) { WriteStyleLayer(15, e, slot); }
    void WriteStyle16Layer(const wxString& e, int slot) { WriteStyleLayer(16, e, slot); }
    void WriteStyle17Layer(const wxString& e, int slot) { WriteStyleLayer(17, e, slot); }
    void WriteStyle18Layer(const wxString& e, int slot) { WriteStyleLayer(18, e, slot); }
    // The HTML inside an item's layer; "" for a blank slot.
    wxString FormatLayerItem(const wxString& entryText);

    StringList m_pageList;
    StringList m_unplacedRecords;
    StringList m_placedEntries;
    StringList m_catalogItems;
    long m_currentPage = 1;
    long m_allowedCount = 0;
    wxString m_pageHtml;
    wxString m_blankText = pagelist::kBlankText;
    int m_layerSlot = 1;
    wxString m_storedHeader;

    static const wxString kPageHead;
    static const wxString kPageTail;

private:
    const std::vector<std::size_t>& LinesOf(long page);
    // The count text of the page's first style line ("" without one).
    wxString AllowedCountText(long page);
    void WriteHeaderLayer();
    void WritePageNumberLayer();

    PageEngineHost& m_host;
    PageItemWriter& m_itemWriter;
    RecordList& m_records;
    pagelist::PageIndex m_index;
    bool m_indexValid = false;
    std::size_t m_indexedSize = 0;
};
