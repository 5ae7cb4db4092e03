#pragma once
// The viewer's print pages: the current item's, and all items of the
// catalog four to a printed block (two rows of two) or twelve to a page
// (rows of three). Plain text building; the frame writes the pages into the
// page ring and shows them for the print preview.
//
// Seller texts go in as stored; paths through pages::AttributePath. Every
// item is printed once: the last block holds only the items left, its free
// places without a picture.
#include "catalog/RecordList.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageViewValues.h"
#include "pages/PictureMeasure.h"
#include "platform/StringList.h"

#include <vector>

namespace viewer {

// What the print pages make of colours left at -1.
extern const pages::PageColorDefaults kPrintColors;

// The current item's print page: its title band, heading band, picture as a
// link, texts, price and, for a priced item, the add-to-cart link. The item
// is view.currentItemKey's; itemFile a native path.
wxString CurrentItemPrintPageText(RecordList& records, pages::PageViewValues& view, pages::IPictureMeasure* measure,
                                  const wxString& itemFile, const wxString& itemTitle);

// One item of a multi-item print: its file (a native path inside the
// catalog folder, "" when it has none there) and the owner of its records.
struct PrintEntry
{
    wxString path, key;
};

// Every item line of the catalog, in order, with its file resolved inside
// the catalog folder (a native folder ending in "/").
std::vector<PrintEntry> PrintEntries(const StringList& itemRecords, const wxString& catalogFolder);

enum class PrintLayout
{
    FourPerPage,
    TwelvePerPage,
};

// Items in one block of the layout: 4 or 3.
std::size_t ItemsPerBlock(PrintLayout layout);

// The whole page of the layout; "" when there is no entry.
wxString MultiItemPrintPageText(PrintLayout layout, const RecordList& records, const pages::PageViewValues& view,
                                pages::IPictureMeasure* measure, const std::vector<PrintEntry>& entries);

}  // namespace viewer
