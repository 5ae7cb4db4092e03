#pragma once
// An item's price list offered for the cart, as the add-to-cart links of
// both programs offer it: the rows the item has, a quantity per row, and
// the rows with a quantity added to the cart on OK.
#include "catalog/RecordList.h"
#include "orders/Cart.h"

#include <functional>

class CPriceTable;
class wxWindow;

namespace orders {

inline constexpr const char* kPriceOptionNotSet = "Additional price option is not set this catalog.";

struct PriceOptionsRequest
{
    RecordList& records;
    // The owner of the item's records.
    wxString key;
    ShoppingCart& cart;
    wxWindow* parent = nullptr;
    // The list's size when last closed by OK: it opens at it and keeps the
    // new one.
    int& width;
    int& height;
    // A first column heading that is blank counts as no column at all.
    bool blankHeadingUnset = false;
    // The program's own settings of the list before it is shown.
    std::function<void(CPriceTable&)> dress = {};
};

// True when the item has a price list and it was shown (also when it was
// cancelled); false when the add-to-cart dialog should follow: no rows, or
// no columns defined (which is told with kPriceOptionNotSet).
bool AddPriceOptionsToCart(const PriceOptionsRequest& request);

}  // namespace orders
