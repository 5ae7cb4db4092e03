/*
 * Turns item record lines into a search results page, into the entries of a catalog index, and
 * into the list of items that hold one keyword. A search is a single pass: SearchItems splits a
 * line, looks up its price and number, asks SearchMatches, then adds a row to the page and a line
 * to the found list. The index sends the lines through KeywordParts and lets DistinctLineParts
 * drop repeats. The page pieces must be joined as head, rows, tail, because the head opens the
 * table that the tail closes. No state is kept here between calls.
 */
#include "pages/SearchPages.h"

#include "catalog/ItemRecords.h"
#include "catalog/SettingsRecords.h"
#include "pages/PageText.h"

#include <unordered_set>

namespace pages {

namespace {

// A heading cell of the results tables.
wxString HeadingCell(const char* width, const char* title)
{
    // Both arguments go into the mark-up unescaped, so a title has to be ready-made HTML.
    wxString cell;
    cell << "<TD WIDTH=\"" << width << "\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>" << title
         << "</FONT></TD>";
    return cell;
}

}  // namespace

// The search text is one phrase, not a list of words: "oak chair" needs those characters side by
// side. The line, the price and the number are tested apart, so a match cannot run from one into
// the next.
bool SearchMatches(const wxString& line, const wxString& price, const wxString& number,
                   const wxString& searchText)
{
    if (searchText.empty())
        return true;
    const wxString text = searchText.Lower();
    return line.Lower().Contains(text) || price.Lower().Contains(text) ||
           number.Lower().Contains(text);
}

// The heading row is opened by the caller's tag and closed here, while the table stays open for
// the rows that follow.
wxString ResultsPageHead(long sectionColor, const wxString& backgroundPicture, const wxString& caption,
                         const char* headingRowTag, const std::vector<ResultsColumn>& columns)
{
    wxString page = "<html><head><title>Search Results</title>";
    page << SectionBodyTag(sectionColor, backgroundPicture) << caption << "<hr WIDTH=\"100%\">"
         << "<TABLE BORDER BGCOLOR=\"#3366FF\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=7 WIDTH=643>"
         << headingRowTag;
    for (const ResultsColumn& c : columns)
        page << HeadingCell(c.width, c.title);
    page << "</TR>";
    return page;
}

wxString SearchResultsHeadText(const wxString& searchText, const SearchPageInput& input)
{
    // The caption is taken as mark-up, so the typed text is escaped here; otherwise a typed "<"
    // would start a tag in the page.
    return ResultsPageHead(input.sectionColor, input.backgroundPicture,
                           "<b><font color=red>Search results for :" + EscapeHtmlText(searchText) +
                               " results:</font></b>",
                           "<TR FONT SIZE=2 COLOR=\"#FFFFFF\">",
                           {{"15%", "Category"}, {"19%", "Subcategory"}, {"7%", "Picture"},
                            {"30%", "General Description"}, {"11%", "Price"}, {"18%", "Item Number"}});
}

wxString SearchResultRowText(const RecordList& records, const ListedItem& item,
                             const SearchPageInput& input)
{
    // Line breaks and tabs would split the link, so they are taken out of a copy. The item itself
    // stays as it was, and the record key is built from it separately.
    wxString path = item.path;
    path.Replace("\n", "");
    path.Replace("\t", "");
    wxString description = item.description;
    description.Replace("\n", "");
    return SearchResultRow(records, ListedItemKey(item), item.category, item.subcategory,
                           LinkedPictureTag(path, input.dataFolder, "130"), description);
}

wxString SearchResultRow(const RecordList& records, const wxString& key, const wxString& category,
                         const wxString& subcategory, const wxString& pictureTag, const wxString& description)
{
    wxString row;
    row << "<TR FONT SIZE=2 BGCOLOR=\"#000000\"> <TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        << "<FONT SIZE=2 COLOR=\"#00FF00\"><P>" << category << "</FONT></TD>"
        << "<TD WIDTH=\"19%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#00FF00\"><P>"
        << subcategory << "</FONT></TD>"
        << "<TD WIDTH=\"7%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P>"
        << pictureTag
        << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P>"
        << GetRecordValue(records, key, "ItemDesc") << "<br>" << description << "<br>"
        << "</FONT></TD>"
        << "<TD WIDTH=\"14%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#FF0000\"><b><P>"
        << GetRecordValue(records, key, "ItemPrice") << "</FONT></TD>"
        << "<TD WIDTH=\"15%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P>"
        << GetRecordValue(records, key, "ItemNumber") << "</FONT></TD>" << "</TR>";
    return row;
}

// Closes the table left open by ResultsPageHead, so it belongs after the last row.
wxString SearchResultsTailText(int count, const char* countColor)
{
    wxString tail;
    tail << "</TABLE>" << "<p>" << "<b></font><font color=" << countColor << ">" << count
         << " Item(s) found.</font></b>";
    return tail;
}

SearchResult SearchItems(const StringList& itemRecords, const RecordList& records,
                         const wxString& searchText, const SearchPageInput& input)
{
    SearchResult result;
    for (const wxString& line : itemRecords) {
        if (!IsItemLine(line))
            continue;
        const ListedItem item = SplitItemLine(line);
        const wxString key = item.category + item.subcategory + item.path;
        if (!SearchMatches(line, GetRecordValue(records, key, "ItemPrice"),
                           GetRecordValue(records, key, "ItemNumber"), searchText))
            continue;
        // The head waits for the first match. A search without matches therefore leaves the text
        // empty, and callers can tell the two cases apart by the text or by the count.
        if (result.count++ == 0)
            result.text = SearchResultsHeadText(searchText, input);
        result.foundLines.push_back(FoundItemLine(item, searchText));
        result.text << SearchResultRowText(records, item, input);
    }
    if (result.count > 0)
        result.text << SearchResultsTailText(result.count, "RED");
    return result;
}

StringList KeywordParts(const wxString& keywords)
{
    StringList parts;
    if (keywords.empty())
        return parts;
    // The '\0' turns off wxSplit's escape character, which is a backslash by default, so a
    // backslash in a keyword stays an ordinary character.
    const wxArrayString split = wxSplit(keywords, ',', '\0');
    for (size_t i = 0; i < split.size() && i < 9; ++i) {
        // "oak, pine,,elm" gives "oak" and "pine"; the empty third part ends the walk and "elm" is
        // not reached.
        if (split[i].empty())
            break;
        wxString part = split[i];
        // Blanks are cut on the left side only, so "oak ,elm" gives "oak " with its trailing
        // blank, which counts as a different entry from "oak".
        part.Trim(false);
        parts.push_back(part);
    }
    return parts;
}

StringList CatalogIndexEntries(const StringList& itemRecords)
{
    // Header and style lines give no parts, which keeps their text out of the index.
    return DistinctLineParts(itemRecords, [](const wxString& line) {
        return IsItemLine(line) ? KeywordParts(SplitItemLine(line).keywords) : StringList();
    });
}

StringList DistinctLineParts(const StringList& lines, const std::function<StringList(const wxString&)>& partsOf)
{
    StringList entries;
    std::unordered_set<std::wstring> seen;
    for (const wxString& line : lines)
        for (const wxString& part : partsOf(line))
            if (seen.insert(part.ToStdWstring()).second)
                entries.push_back(part);
    return entries;
}

// The whole line is searched, not just its keywords field, and by substring: "oak" is also found
// in a path or inside "soaked".
bool LineHoldsKeyword(const wxString& line, const wxString& keyword)
{
    return !keyword.empty() && IsItemLine(line) && itemrec::ContainsAfter(line, keyword, 0);
}

std::vector<ListedItem> ItemsWithKeyword(const StringList& itemRecords, const wxString& keyword)
{
    std::vector<ListedItem> items;
    if (keyword.empty())
        return items;
    for (const wxString& line : itemRecords)
        if (LineHoldsKeyword(line, keyword))
            items.push_back(SplitItemLine(line));
    return items;
}

}  // namespace pages
