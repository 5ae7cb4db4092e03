/*
 * Checks that an item has rows and the catalog has columns, then runs CPriceTable in shopping mode
 * on them. After OK it adds the chosen lines to the cart and writes the list's new size back
 * through the request's references.
 */
#include "orders/ui/PriceOptionsCart.h"

#include "catalog/ui/Alert1Dia1.h"
#include "orders/PriceTable.h"
#include "orders/ui/PriceTable.h"

namespace orders {

bool AddPriceOptionsToCart(const PriceOptionsRequest& r)
{
    const wxString rows = ItemRowsText(r.records, r.key);
    if (rows.empty())
        return false;
    const PriceTableLists lists = PriceTableListsOf(r.records);
    // A heading of spaces alone, or an empty one, counts as blank when the request asks for it.
    // The empty test must precede front().
    const bool blank =
        r.blankHeadingUnset && !lists.headings.empty() && lists.headings.front().find_first_not_of(' ') == wxString::npos;
    if (lists.headings.empty() || blank) {
        CAlertDialog::Show(kPriceOptionNotSet);
        return false;
    }
    CPriceTable table(r.records, r.parent);
    table.m_itemKey = r.key;
    table.m_shopping = true;
    table.m_headings = lists.headings;
    table.m_types = lists.types;
    table.m_rowsText = rows;
    table.m_priceTableWidth = r.width;
    table.m_priceTableHeight = r.height;
    if (r.dress)
        r.dress(table);
    if (table.ShowModal() == wxID_OK) {
        r.width = table.m_priceTableWidth;
        r.height = table.m_priceTableHeight;
        for (const wxString& line : table.CartLines())
            r.cart.Add(line);
    }
    return true;
}

}  // namespace orders
