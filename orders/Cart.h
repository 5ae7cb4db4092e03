#pragma once
// The creator's test cart: what the add-to-cart links of the preview pages
// put in, read by the order form. It lives for the whole run apart from the
// open catalog (opening another catalog keeps it) and is never saved.
//
// A cart line is five TAB-separated texts: item name, item number, quantity,
// unit price, special instructions.
#include "platform/StringList.h"

#include <vector>

namespace orders {

enum CartField { kCartName, kCartNumber, kCartQuantity, kCartPrice, kCartInstructions };

// The five texts joined by tabs, as given.
wxString MakeCartLine(const wxString& name, const wxString& number, const wxString& quantity,
                      const wxString& price, const wxString& instructions);
wxString CartLineField(const wxString& line, CartField field);

class ShoppingCart
{
public:
    const StringList& Lines() const { return m_cartLines; }
    void Add(const wxString& line) { m_cartLines.push_back(line); }
    // Out-of-range indexes change nothing.
    void Remove(std::size_t index);
    void Replace(std::size_t index, const wxString& line);
    void Clear() { m_cartLines.clear(); }

    StringList m_cartLines;
};

// The name an item is offered under: its label, else its heading, else the
// item itself.
wxString CartItemName(const wxString& label, const wxString& heading, const wxString& item);

// One row of the cart list: the texts of its six columns.
struct CartListRow
{
    wxString quantity, itemName, itemNumber, unitCost, lineTotal, instructions;
    bool operator==(const CartListRow&) const = default;
};

// The whole quantity a line counts: its number cut to a whole one, 0 (also
// empty or without digits) counting as 1.
int CartListQuantity(const wxString& quantity);

// The rows of the cart list: one per line (quantity as a whole number, the
// unit cost as stored, the line total "%.2f"), then a blank row, a rule row
// and the "Total:" row, whose unit cost is totalsUnitCost. An empty cart has
// no rows at all.
std::vector<CartListRow> CartListRows(const StringList& lines, const wxString& totalsUnitCost = " ");

}  // namespace orders
