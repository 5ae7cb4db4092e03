/*
 * Lays out one formatted page at a time from the lines of the page list and moves the user between
 * pages. An index finds the lines of a page; its style line gives the layout and the number of
 * places, and its entries fill the places in list order as HTML layers, with the item writer
 * supplying what goes inside. BuildPage leaves the result in m_pageHtml for a preview or an export
 * to save. Moving forward goes through a size check first, and a successful preview writes the
 * lists back to the view.
 */
#include "design/PageEngine.h"

#include "design/HeaderTextProperties.h"
#include "design/PageStyles.h"
#include "items/PGeneralCata.h"
#include "pages/PageText.h"

const wxString PageEngine::kPageHead =
    "<html> <head> <title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> <body text=\"#000000\" "
    "link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\" bgcolor=\"ffffff\">";
const wxString PageEngine::kPageTail = "<p></BODY></html>";

namespace {
const wxString kAllowedStatus = "Allowable number of items is: ";
}

PageEngine::PageEngine(PageEngineHost& host, PageItemWriter& itemWriter, RecordList& records)
    : m_host(host), m_itemWriter(itemWriter), m_records(records)
{
}

void PageEngine::ResetLists()
{
    m_pageList.clear();
    m_unplacedRecords.clear();
    m_placedEntries.clear();
    PageListChanged();
}

void PageEngine::LoadPageListLine(const wxString& line)
{
    pagelist::LoadLine(line, {m_pageList, m_unplacedRecords, m_placedEntries});
    PageListChanged();
}

bool PageEngine::AddUnplacedRecord(const wxString& record)
{
    return pagelist::AddUnplaced(record, m_unplacedRecords);
}

bool PageEngine::AddCatalogItem(const wxString& name)
{
    if (name.empty())
        return false;
    m_catalogItems.push_back(name);
    return true;
}

// The index is rebuilt lazily. The size comparison notices lines added or removed, but a line
// changed in place needs m_indexValid cleared. Callers walk the returned reference directly, and
// BuildPage does so while the header layer calls this again, so the page list has to stay
// unchanged during such a loop.
const std::vector<std::size_t>& PageEngine::LinesOf(long page)
{
    if (!m_indexValid || m_indexedSize != m_pageList.size()) {
        m_index.Build(m_pageList);
        m_indexValid = true;
        m_indexedSize = m_pageList.size();
    }
    return m_index.LinesOf(page);
}

// Answers from the first style line of the page with what stands between the first " S" and the
// next bar, so " S4|x" gives 4. A page without a style line gives an empty text.
wxString PageEngine::AllowedCountText(long page)
{
    const wxString styleMark = pagelist::PagePrefix(page) + "S";
    for (size_t i : LinesOf(page)) {
        const wxString& line = m_pageList[i];
        if (line.find(styleMark) == wxString::npos)
            continue;
        const size_t at = line.find(" S");
        const wxString text = at == wxString::npos ? wxString() : line.substr(at + 2);
        const size_t bar = text.find('|');
        return bar == wxString::npos ? text : text.Left(bar);
    }
    return wxString();
}

// Reads the count without touching the status line; BuildPage uses it when exporting. Text that
// does not start with a number counts as 0.
long PageEngine::GetAllowedItemCount()
{
    long count = 0;
    const wxString text = AllowedCountText(m_currentPage);
    if (!text.empty())
        count = std::wcstol(text.wc_str(), nullptr, 10);
    return count;
}

long PageEngine::ShowAllowedItemCount()
{
    const wxString text = AllowedCountText(m_currentPage);
    if (!text.empty())
        m_host.ShowStatus(kAllowedStatus + text);
    return text.empty() ? 0 : std::wcstol(text.wc_str(), nullptr, 10);
}

// Collects the entries lacking a ZX or ZY value before it alerts, so the user sees them in one
// message. A page without entries passes.
bool PageEngine::CheckPageSizes()
{
    m_host.SetCurrentPageNumber(m_currentPage);
    ShowAllowedItemCount();
    PGeneralCata records(m_records);
    wxString unsized;
    for (size_t i : LinesOf(m_currentPage)) {
        const wxString& line = m_pageList[i];
        if (line.find(":  S") != wxString::npos)
            continue;
        const size_t header = line.find(":  H");
        if (header != wxString::npos && header > 0)
            continue;
        const wxString record = pagelist::EntryText(line);
        // A blank slot has no record, so nothing to size.
        if (pagelist::IsBlankEntry(record))
            continue;
        const wxString key = GetField(record, 0) + GetField(record, 1) + GetField(record, 2);
        // An empty owner would match the first item that has a size.
        if (key.empty() || records.GetRecordValue(key, "ZX").empty() || records.GetRecordValue(key, "ZY").empty())
            unsized << pagelist::ShownName(record) << "\n";
    }
    if (!unsized.empty()) {
        m_host.ShowAlert(unsized + "Has not been properly sized for this page.\n" +
                         "Use the Plus or Minus icons to resize the item(s).");
        m_host.ShowStatus(kAllowedStatus + AllowedCountText(m_currentPage));
        return false;
    }
    m_host.ShowBand("The page format is correct.", "You all items has a confirm size.", kBandConfirm);
    return true;
}

// The current page has to pass the size check before it is left. The next page is then opened if
// it has entries or if unplaced records remain that could fill it.
void PageEngine::OnNextPage()
{
    if (!CheckPageSizes())
        return;
    if (m_unplacedRecords.empty() && !PageHasEntries(m_currentPage + 1)) {
        m_host.ShowBand("No more items to move...", "There are no additional items to be entered on a new page.",
                        kBandEnd);
        return;
    }
    ++m_currentPage;
    m_host.ShowCurrentPage();
    PreviewPage();
    m_host.ShowBand("Advance Page Format.", "Select your times from the list below.", kBandNormal);
}

bool PageEngine::PageHasEntries(long page)
{
    const wxString entryMark = pagelist::PagePrefix(page) + " ";
    for (size_t i : LinesOf(page))
        if (m_pageList[i].find(entryMark) != wxString::npos)
            return true;
    return false;
}

wxString PageEngine::PageHeaderText(long page)
{
    const wxString headerMark = pagelist::PagePrefix(page) + "H";
    wxString header;
    for (size_t i : LinesOf(page))
        if (m_pageList[i].find(headerMark) != wxString::npos)
            header = pagelist::HeaderText(m_pageList[i]);
    return header;
}

void PageEngine::OnPreviousPage()
{
    // Steps first and undoes it at the start: from page 1 the number drops to 0, the band is shown
    // and 1 is restored. No size check is made on the way back.
    if (--m_currentPage <= 0) {
        m_host.ShowBand("First Page", "This is the first page, it is not possible to view the previous page.",
                        kBandEnd);
        m_currentPage = 1;
        return;
    }
    m_host.ShowCurrentPage();
    PreviewPage();
}

void PageEngine::OnFirstPage()
{
    m_currentPage = 0;
    OnNextPage();
}

void PageEngine::OnLastPage()
{
    // With a last page of 7 this sets 6, so page 6 has to pass the size check before 7 is shown.
    m_currentPage = GetLastPageNumber() - 1;
    OnNextPage();
}

const wxString& PageEngine::BuildPage(bool exporting)
{
    m_layerSlot = 1;
    m_host.SetCurrentPageNumber(m_currentPage);
    m_allowedCount = exporting ? GetAllowedItemCount() : ShowAllowedItemCount();
    m_pageHtml = kPageHead;

    const wxString prefix = GetPagePrefix();
    const wxString headerMark = prefix + "H";
    const wxString entryMark = prefix + " ";
    wxString styleText;
    for (size_t i : LinesOf(m_currentPage)) {
        const wxString& line = m_pageList[i];
        if (line.find(":  S") != wxString::npos) {
            // The style holds for the lines after it, so a style line has to come before the
            // entries it lays out.
            styleText = pagelist::SplitStyleText(line).style;
            continue;
        }
        if (!m_host.HeaderLinesFillSlots() &&
            (line.find(headerMark) != wxString::npos || line.find(entryMark) == wxString::npos))
            continue;
        const wxString text = pagelist::EntryText(line);
        if (const int style = pagestyles::StyleNumber(styleText))
            WriteStyleLayer(style, text, m_layerSlot);
        // Done whether or not the style has a layer for this slot, so the item's own page does not
        // depend on its place in the layout.
        if (exporting && !pagelist::IsBlankEntry(text))
            m_itemWriter.ExportItemPage(text);
        if (styleText.Contains("Style "))
            ++m_layerSlot;
        // Tested after the slot has moved on: with 4 places the fourth entry raises the slot to 5
        // and ends the loop.
        if (m_allowedCount < m_layerSlot)
            break;
    }
    m_pageHtml << kPageTail;
    return m_pageHtml;
}

bool PageEngine::PreviewPage()
{
    BuildPage(false);
    const wxString path = m_host.TempFolder() + "/htmViewx.html";
    wxString reason;
    if (!pages::SavePageFile(path, m_pageHtml, &reason)) {
        m_host.ShowFileError(path, reason);
        return false;
    }
    m_host.ShowPreviewFile(path);
    // The lists go back to the view after a successful save, so a failed preview leaves the view's
    // list as it was.
    OnOK();
    m_host.SetDisplayKind("CATALOGPAGE");
    return true;
}

bool PageEngine::BuildPageHtml(const wxString& filePath)
{
    BuildPage(true);
    wxString reason;
    if (!pages::SavePageFile(filePath, m_pageHtml, &reason)) {
        m_host.ShowFileError(filePath, reason);
        return false;
    }
    return true;
}

void PageEngine::OnOK()
{
    if (StringList* view = m_host.ViewPageList())
        *view = pagelist::WriteBack(m_pageList, m_unplacedRecords);
}

void PageEngine::WriteStyleLayer(int style, const wxString& entryText, int slot)
{
    if (!pagestyles::LayerOf(style, slot))
        return;
    m_pageHtml << pagestyles::StartTag(style, slot) << FormatLayerItem(entryText) << "</div>";
    // Slot 1 brings the header and page number along, so that they are written with the first
    // place; a blank entry there still does so.
    if (slot != 1)
        return;
    if (pagestyles::HeaderBeforeNumber(style)) {
        WriteHeaderLayer();
        WritePageNumberLayer();
    } else {
        WritePageNumberLayer();
        WriteHeaderLayer();
    }
}

wxString PageEngine::FormatLayerItem(const wxString& entryText)
{
    if (pagelist::IsBlankEntry(entryText))
        return wxString();
    const wxString category = GetField(entryText, 0);
    const wxString subcategory = GetField(entryText, 1);
    const wxString path = GetField(entryText, 2);
    const wxString keywords = GetField(entryText, 3);
    const wxString description = GetField(entryText, 4);
    // The record key is built from the host's key form of the path, while the writer call below
    // gets the file form.
    const wxString key = category + subcategory + m_host.ItemKeyPath(path);
    m_host.SetCurrentItemKey(key);
    PGeneralCata records(m_records);
    const wxString displayStyle = key.empty() ? wxString() : records.GetRecordValue(key, "Style");
    // An item with no stored style, or with an empty key, is shown in Style 1.
    const wxString styleName = displayStyle.Contains("Style") ? displayStyle : wxString("Style 1");
    return m_itemWriter.FormatItemInStyle(styleName, m_host.ItemFilePath(path), description, keywords);
}

void PageEngine::WriteHeaderLayer()
{
    const wxString headerMark = GetPagePrefix() + "H";
    for (size_t i : LinesOf(m_currentPage)) {
        const wxString& line = m_pageList[i];
        if (line.find(headerMark) == wxString::npos)
            continue;
        const wxString text = pagelist::HeaderText(line);
        const size_t tab = text.find('\t');
        // The title ends at the first tab and the text properties follow it; without a tab the
        // whole text is the title.
        const wxString title = tab == wxString::npos ? text : text.Left(tab);
        HeaderTextProperties properties;
        properties.m_propertyText = tab == wxString::npos ? wxString() : text.substr(tab + 1);
        properties.GetTextSize();
        const wxString colour = properties.GetColorText();
        const wxString style = properties.GetTextStyle();
        wxString opening, closing;
        if (colour == style) {
            opening = "<B><FONT FACE=\"" + m_host.HeaderFontFace() + "\" SIZE=5 color=\"000000\">";
            closing = "</FONT></B>";
        } else {
            // The added quote and bracket close the last tag, so the opening tags have to end
            // inside a quoted attribute value.
            opening = properties.m_openingTags + "\">";
            closing = properties.m_closingTags;
        }
        m_pageHtml << "<div id=\"Layer0\" style=\"position:absolute; left:1px; top:1px; width:700px; height:75px; "
                      "z-index:0\">"
                   << opening << title << closing << "</div>";
        return;
    }
}

void PageEngine::WritePageNumberLayer()
{
    if (!m_host.PrintPageNumbers())
        return;
    const PageNumberPlace place = m_host.NumberPlace();
    const bool odd = m_currentPage % 2 != 0;
    // With oddOnRight set, page 3 goes right and page 4 left; when it is not set the sides swap.
    const bool right = odd == place.oddOnRight;
    m_pageHtml << "<div id=\"Layer1\" style=\"position:absolute; text-align: " << (right ? "right" : "left")
               << "; left:1px; top:" << place.top << "px; width:" << (odd ? place.oddWidth : place.evenWidth)
               << "px; height:20px; z-index:1\"><br>" << m_currentPage << "</div>";
}
