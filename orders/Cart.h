#pragma once
// The creator's test cart: what the add-to-cart links of the preview pages
// put in, read by the order form. It lives for the whole run apart from the
// open catalog (opening another catalog keeps it) and is never saved.
//
// A cart line is five TAB-separated texts: item name, item number, quantity,
// unit price, special instructions.
#include "platform/StringList.h"

namespace orders {

enum CartField { kCartName, kCartNumber, kCartQuantity, kCartPrice, kCartInstructions };

class ShoppingCart
{
public:
    const StringList& Lines() const { return m_cartLines; }

    StringList m_cartLines;
};

}  // namespace orders
