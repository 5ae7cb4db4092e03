/*
 * Gathers the offer from two sources: the settings records under the item's key, and the label in
 * the item lines.
 */
#include "viewer/CartItem.h"

#include "catalog/ItemProperties.h"
#include "catalog/SettingsRecords.h"
#include "orders/Cart.h"

namespace viewer {

CartOffer CartOfferOf(const RecordList& settings, const StringList& itemLines, const CurrentPair& current,
                      const wxString& file, const wxString& key)
{
    auto property = [&](const char* name) { return GetRecordValue(settings, key, name, itementry::kPropertyMatch); };
    CartOffer offer;
    offer.price = property("ItemPrice");
    // The price decides: without one the number and name stay empty and no label is looked up.
    if (offer.price.empty())
        return offer;
    offer.number = property("ItemNumber");
    // The empty category makes the lookup use the current pair.
    offer.name = orders::CartItemName(FindItemLabel(itemLines, current, wxString(), wxString(), file),
                                      property("ItemHeading"), file);
    return offer;
}

}  // namespace viewer
