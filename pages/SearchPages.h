#pragma once
// Keyword search over the item lines and its results page, and the catalog
// index built from the items' keywords. Plain text building: the view runs
// the dialogs, writes the page and shows it.
#include "catalog/RecordList.h"
#include "pages/PrintPages.h"
#include "platform/StringList.h"

#include <functional>
#include <vector>

namespace pages {

// True when the search text occurs, in any letter case, in the item line
// (every field, folders of the path included), in the price or in the item
// number. An empty text matches every item.
bool SearchMatches(const wxString& line, const wxString& price, const wxString& number,
                   const wxString& searchText);

struct SearchPageInput
{
    // The search results' section colour (-1 while none is chosen) and
    // background picture.
    long sectionColor = -1;
    wxString backgroundPicture;
    // The folder of the program's pictures (plates), ending in "/".
    wxString dataFolder;
};

// The head of a results page as both programs write it: the title, the body
// tag of the section colour and background picture, the caption (mark-up as
// given), the results table and its heading row (opened by headingRowTag),
// one heading cell per column.
struct ResultsColumn
{
    const char* width;  // "15%"
    const char* title;
};
wxString ResultsPageHead(long sectionColor, const wxString& backgroundPicture, const wxString& caption,
                         const char* headingRowTag, const std::vector<ResultsColumn>& columns);

// The results page: head (the search text shown as typed, escaped), one row
// per found item, and the tail with the count in its colour ("RED" here).
wxString SearchResultsHeadText(const wxString& searchText, const SearchPageInput& input);
wxString SearchResultRowText(const RecordList& records, const ListedItem& item,
                             const SearchPageInput& input);
wxString SearchResultsTailText(int count, const char* countColor);
// A results row as both programs write it: category and sub-category, the
// picture cell's tag (PictureLinkTag), the item's "ItemDesc" over the
// description, its price and item number, all read under key.
wxString SearchResultRow(const RecordList& records, const wxString& key, const wxString& category,
                         const wxString& subcategory, const wxString& pictureTag, const wxString& description);

// A search over the item lines in list order: the whole results page and
// the found-item line of each match (its fourth field the search text). No
// match: an empty page and no lines.
struct SearchResult
{
    int count = 0;
    wxString text;
    StringList foundLines;
};
SearchResult SearchItems(const StringList& itemRecords, const RecordList& records,
                         const wxString& searchText, const SearchPageInput& input);

// ---- The catalog index

// The index entries of one keywords field, in order: split at commas, at
// most nine parts, the walk ending at the first empty part; each part
// without its leading blanks (a part of blanks only gives one empty entry).
StringList KeywordParts(const wxString& keywords);

// The distinct entries (exact comparison) of every item's keywords, in the
// order first met.
StringList CatalogIndexEntries(const StringList& itemRecords);
// The distinct texts (exact comparison), in the order first met, of the
// parts each line gives: the walk both programs' catalog indexes make.
StringList DistinctLineParts(const StringList& lines, const std::function<StringList(const wxString&)>& partsOf);

// Whether an item line holds the keyword after its first character (exact
// letter case). An empty keyword is in no line.
bool LineHoldsKeyword(const wxString& line, const wxString& keyword);

// The items whose line holds the keyword (LineHoldsKeyword), in list order.
std::vector<ListedItem> ItemsWithKeyword(const StringList& itemRecords, const wxString& keyword);

}  // namespace pages
