/*
 * Packs cart entries into tab-separated lines and turns those lines into display rows with totals.
 * ShoppingCart just keeps the lines; CartListRows unpacks each one through CartLineField and works
 * out the amounts anew on every call, so no total is stored.
 */
#include "orders/Cart.h"

#include "catalog/SettingsRecords.h"
#include "catalog/PriceText.h"

#include <cmath>

namespace orders {

wxString MakeCartLine(const wxString& name, const wxString& number, const wxString& quantity,
                      const wxString& price, const wxString& instructions)
{
    // The texts must hold no tab themselves, or the fields after it would shift.
    return name + "\t" + number + "\t" + quantity + "\t" + price + "\t" + instructions;
}

wxString CartLineField(const wxString& line, CartField field)
{
    // The enum value is the field's position, so CartField and MakeCartLine must keep the same
    // order.
    return records::TabField(line, field);
}

void ShoppingCart::Remove(std::size_t index)
{
    if (index < m_cartLines.size())
        m_cartLines.erase(m_cartLines.begin() + static_cast<std::ptrdiff_t>(index));
}

void ShoppingCart::Replace(std::size_t index, const wxString& line)
{
    if (index < m_cartLines.size())
        m_cartLines[index] = line;
}

wxString CartItemName(const wxString& label, const wxString& heading, const wxString& item)
{
    if (!label.empty())
        return label;
    return heading.empty() ? item : heading;
}

int CartListQuantity(const wxString& quantity)
{
    // The fraction is cut, not rounded: a parsed 2.9 counts as 2, and 0.5 becomes 0 and then 1
    // below.
    const double value = std::trunc(ParsePrice(quantity));
    // Beyond what a line can hold the count stops; no cart reaches it.
    const int whole = value > 1e9 ? 1000000000 : static_cast<int>(value);
    return whole == 0 ? 1 : whole;
}

std::vector<CartListRow> CartListRows(const StringList& lines, const wxString& totalsUnitCost)
{
    std::vector<CartListRow> rows;
    if (lines.empty())
        return rows;
    double total = 0;
    for (const wxString& line : lines) {
        CartListRow row;
        const int quantity = CartListQuantity(CartLineField(line, kCartQuantity));
        row.quantity = wxString::Format("%d", quantity);
        row.itemName = CartLineField(line, kCartName);
        row.itemNumber = CartLineField(line, kCartNumber);
        row.unitCost = CartLineField(line, kCartPrice);
        // Uses the counted quantity, so a line with quantity 0 and price 5.00 costs 5.00.
        const double lineTotal = quantity * ParsePrice(row.unitCost);
        row.lineTotal = wxString::FromCDouble(lineTotal, 2);
        row.instructions = CartLineField(line, kCartInstructions);
        // Sums unrounded amounts: two lines of 0.004 each show 0.00, but the total shows 0.01.
        total += lineTotal;
        rows.push_back(row);
    }
    // These three rows are not cart lines; an index into the result matches a cart index only
    // before them.
    rows.push_back({" ", " ", " ", totalsUnitCost, " ", " "});
    rows.push_back({" ", "  ", "________", totalsUnitCost, "________", " "});
    rows.push_back({" ", " ", "Total:", totalsUnitCost, wxString::FromCDouble(total, 2), " "});
    return rows;
}

}  // namespace orders
