#pragma once
// The price options of an item page: the item's price-table rows under the
// catalog's column headings, as a small table styled like one pasted from a
// word processor. The item page writer appends it after the item's own
// table; an item without rows, or a catalog without columns, gets nothing.
#include "catalog/RecordList.h"

namespace orders {

// The viewer names Arial where the creator names Verdana in the table's
// font and the heading cells.
enum class PriceTableFonts { Creator, Viewer };

// The table of the item's rows, or "" (no rows of its own, or no column
// definitions). Always ends with "</table></body></html>".
wxString GetPriceTableHtml(RecordList& records, const wxString& itemKey,
                           PriceTableFonts fonts = PriceTableFonts::Creator);

// The markup pieces; each argument goes in as it is.
// The table and its title row; an empty title is "Additional Items".
wxString PriceTableHeaderHtml(const wxString& title, PriceTableFonts fonts = PriceTableFonts::Creator);
wxString PriceRowStartHtml();
wxString PriceHeadingCellHtml(const wxString& text, PriceTableFonts fonts = PriceTableFonts::Creator);
wxString PriceValueCellHtml(const wxString& text);
wxString PriceTableEndHtml();

}  // namespace orders
