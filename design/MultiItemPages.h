#pragma once
// The print pages that lay the catalog's items out four, six or twelve to a
// printed sheet. The items come from the page list (in its order, header
// lines heading the sheets) or, without one, from the item record list. One
// HTML table per sheet is appended to one page text; the main view writes
// that text as the preview page and prints it.
//
// Pieces are appended in a fixed order with nothing between them; texts from
// the records go in as stored (they may hold the user's own mark-up).
//
// Every item of the list is printed once: the last sheet holds what is left
// (also when that is less than a sheet), its free places written without a
// picture and with "&nbsp;" for their texts.
#include "catalog/RecordList.h"
#include "pages/PageViewValues.h"
#include "pages/PictureMeasure.h"

#include <vector>

namespace multiitem {

enum class Layout
{
    Four,
    Six,
    Twelve
};

// Items on one sheet: 4, 6 or 12.
int EntriesPerSheet(Layout layout);
// The print format code of the layout (4, 7 and 6).
int FormatCode(Layout layout);

// The message for a list without items.
extern const char* const kNoEntriesMessage;

// What a run reads and leaves in the main view; the view keeps one and hands
// it to every run, so the sheet headings carry over from run to run.
struct RunState
{
    wxString searchKeyword;
    StringList foundItems;       // grows by one line per item, never emptied here
    StringList printPaths;       // the run's pictures, one per item
    StringList printKeys;        // the run's item keys, parallel to printPaths
    wxString pageHtml;           // the whole document
    wxString pageHeading;        // the heading of the next sheet written
    wxString nextPageHeading;    // the heading waiting for the sheet after it
};

struct RunInput
{
    const StringList& pageList;
    const StringList& itemRecords;
    // Settings records: an item's "ItemHeading", "ItemPrice", "ItemNumber"
    // and "ItemDesc" under its item key.
    RecordList& records;
    // Colours; the current item key and the display kind are set.
    pages::PageViewValues& view;
    // The picture of a blank place on a page.
    wxString blankPicture;
    // The catalog's company name; "" heads sheets with " Catalog".
    wxString companyName;
    pages::IPictureMeasure* measure = nullptr;
};

// Builds the whole print page of the layout into state.pageHtml, ended as
// the layout ends its document. Returns the number of items placed; with
// none the page holds only the layout's opening and the caller shows
// kNoEntriesMessage instead of the page.
std::size_t BuildPrintPage(Layout layout, const RunInput& input, RunState& state);

}  // namespace multiitem
