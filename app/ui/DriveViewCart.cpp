// The main view's price tables and test cart: the catalog's price-table
// columns, an item's table from the item editor, the add-to-cart links of
// the item pages and the cart list.
#include "app/ui/DriveView.h"

#include "app/ui/DriveTree.h"
#include "catalog/ItemProperties.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ui/PGeneralCataPage.h"
#include "orders/PriceTable.h"
#include "orders/RecAX.h"
#include "orders/ui/PriceOptionDia.h"
#include "orders/ui/PriceOptionsCart.h"
#include "orders/ui/PriceTable.h"
#include "orders/ui/ShopCartListDia.h"
#include "orders/ui/ShopDia.h"

// Edits the price tables stored in the catalog's settings records and turns catalog items into
// cart lines. The column definitions are stored under kPriceTableDefaults and an item's rows under
// its own key, and the item editor refuses to open until columns exist. Both editors write through
// RecAX and then mark the catalog modified. Adding to the cart tries the item's price options
// first and falls back to a plain dialog filled from its price properties.
const wxString CDriveView::kPriceTableNotSet = "The Price Table is not set this catalog.\n";

void CDriveView::OnDefinePriceTable()
{
    RecordList& records = m_catalog.m_settingsRecords;
    const orders::PriceTableLists lists = orders::DefinitionListsOf(records);
    CPriceOptionDia dialog(wxGetTopLevelParent(this));
    dialog.m_headings = lists.headings;
    dialog.m_types = lists.types;
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Definitions without a column leave the old ones.
    if (dialog.m_result == "AX:")
        return;
    // The new definitions are written under the shared defaults name, not an item key, so they
    // apply to the whole catalog.
    RecAX ax(records);
    ax.SetItemName(kPriceTableDefaults);
    ax.m_recordLine = dialog.m_result;
    ax.Write();
    m_catalog.m_bCatalogModified = 1;
}

void CDriveView::EditItemPriceTable(PGeneralCataPage& page)
{
    RecordList& records = m_catalog.m_settingsRecords;
    const wxString key = page.m_formatKey;
    const orders::PriceTableLists lists = orders::PriceTableListsOf(records);
    // Without headings there are no columns to lay the rows out in, so the user gets a message and
    // nothing changes.
    if (lists.headings.empty()) {
        CAlertDialog::Show(kPriceTableNotSet);
        return;
    }
    CPriceTable table(records, wxGetTopLevelParent(&page));
    table.m_itemKey = key;
    table.m_headings = lists.headings;
    table.m_types = lists.types;
    table.m_rowsText = orders::ItemRowsText(records, key);
    table.m_priceTableWidth = m_profile.m_priceTableX;
    table.m_priceTableHeight = m_profile.m_priceTableY;
    if (table.ShowModal() == wxID_OK) {
        // The dialog's size is kept in the profile on OK even if no row changed; cancelling keeps
        // the old size.
        m_profile.m_priceTableX = table.m_priceTableWidth;
        m_profile.m_priceTableY = table.m_priceTableHeight;
        // A changed cell counts even when a line was added after it.
        if (!table.m_result.empty() && (table.m_edited || table.m_modified)) {
            RecAX ax(records);
            ax.SetItemName(key);
            // The line starts with the kPriceTableDefaults text although the record is named by
            // the item's key.
            ax.m_recordLine = kPriceTableDefaults + table.m_result;
            ax.Write();
            m_catalog.m_bCatalogModified = 1;
        }
    }
    // Reached after OK and cancel alike, but not when the columns are missing.
    m_itemSheetStartPage = 1;
}

void CDriveView::OnManageShoppingCart()
{
    CShopCartListDia dialog(m_document.m_cart, wxGetTopLevelParent(this));
    dialog.ShowModal();
}

void CDriveView::AddToShoppingCart(int link)
{
    ClosePageDesigner();
    // Stays empty when no valid item with a key is selected; the owner prefix then keeps its
    // earlier value.
    wxString currentKey;
    if (m_currentItem.IsOk() && !GetItemKey(m_currentItem).empty())
        currentKey = itementry::MakeItemKey(m_nodeCategory, m_nodeSubcategory, m_nodePath);
    const wxString currentPath = m_nodePath;
    m_currentOwnerPrefix = currentKey.empty() ? m_currentOwnerPrefix : currentKey;

    // Only link 2 takes the second item and its key. Any other value, such as 1, takes the current
    // node's path and key.
    const wxString item = link == 2 ? m_secondItem : currentPath;
    const wxString key = link == 2 ? m_secondItemKey : currentKey;
    if (key.empty())
        return;
    // A true result ends the command, so the item is not offered a second time through the plain
    // dialog below.
    if (AddPriceOptionsToCart(key))
        return;

    PGeneralCata records(m_catalog.m_settingsRecords);
    auto property = [&](const char* name) {
        return records.GetRecordValue(key, name, itementry::kPropertyMatch);
    };
    const wxString price = property("ItemPrice");
    // An item without a price ends the command with no message.
    if (price.empty())
        return;
    CShopDia dialog(wxGetTopLevelParent(this));
    dialog.m_itemName = orders::CartItemName(FindItemLabel(wxString(), wxString(), item), property("ItemHeading"), item);
    dialog.m_itemNumber = property("ItemNumber");
    dialog.m_amount = price;
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The cart line is built from the dialog's fields after OK, not from the records read earlier.
    m_document.m_cart.Add(orders::MakeCartLine(dialog.m_itemName, dialog.m_itemNumber, dialog.m_quantity,
                                               dialog.m_amount, dialog.m_instructions));
}

bool CDriveView::AddPriceOptionsToCart(const wxString& key)
{
    // The dialog gets the same profile size that EditItemPriceTable uses.
    const bool shown = orders::AddPriceOptionsToCart({.records = m_catalog.m_settingsRecords,
                                                      .key = key,
                                                      .cart = m_document.m_cart,
                                                      .parent = wxGetTopLevelParent(this),
                                                      .width = m_profile.m_priceTableX,
                                                      .height = m_profile.m_priceTableY});
    if (shown)
        m_itemSheetStartPage = 1;
    return shown;
}
