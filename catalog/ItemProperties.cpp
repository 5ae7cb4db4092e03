/*
 * Hands out the item property keys by reference from one table built at the first call, and joins
 * an item's three texts into its owner key.
 */
#include "catalog/ItemProperties.h"

namespace itementry {

const std::array<wxString, kPropertyCount>& ItemPropertyKeys()
{
    static const std::array<wxString, kPropertyCount> keys = {
        "ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments",
        "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11", "bx12", "Style",
    };
    return keys;
}

wxString MakeItemKey(const wxString& category, const wxString& subcategory, const wxString& path)
{
    return category + subcategory + path;
}

}  // namespace itementry
