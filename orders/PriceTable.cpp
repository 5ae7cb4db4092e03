/*
 * Reads the catalog's column definitions and an item's rows, and keeps them as an editable price
 * table. The list functions prepare headings and types in the shifted layout that the
 * PriceTableModel constructor expects. The constructor picks the price, number and text columns
 * and loads the rows; SetCellText and AddLine then change them and set the flags and counts that
 * Result checks. A shopping table yields its order through CartLines, which works from per-row
 * copies of the chosen cells.
 */
#include "orders/PriceTable.h"

#include "catalog/PriceText.h"
#include "orders/RecAX.h"

namespace orders {

namespace {
const GridColour kEvenRow = GridRGB(255, 255, 242);
const GridColour kOddRow = GridRGB(244, 220, 176);
const GridColour kQuantityCell = GridRGB(217, 217, 255);
const GridColour kExtPriceCell = GridRGB(215, 255, 215);

// The catalog's columns, or none.
std::vector<RecAX::Column> DefinedColumns(RecordList& records)
{
    RecAX ax(records);
    if (!ax.FindItemRecord(kPriceTableDefaults))
        return {};
    // Read takes no key, so the item name has to be set before it.
    ax.SetItemName(kPriceTableDefaults);
    ax.Read();
    return ax.ReadColumns();
}

// True for an empty text as well as for one of blanks only; a tab does not count as a blank.
bool IsBlank(const wxString& text)
{
    return text.find_first_not_of(' ') == wxString::npos;
}
} // namespace

// Columns Name (s) and Price (p) give the headings Name, Name, Price and the types s, p and an
// empty entry. A heading thus sits one place later than the type of the same column.
PriceTableLists PriceTableListsOf(RecordList& records)
{
    PriceTableLists lists;
    const std::vector<RecAX::Column> columns = DefinedColumns(records);
    if (columns.empty())
        return lists;
    lists.headings.push_back(columns.front().first);
    for (const RecAX::Column& c : columns) {
        lists.headings.push_back(c.first);
        lists.types.push_back(c.second);
    }
    lists.types.push_back(wxString());
    return lists;
}

// The same two columns, Name (s) and Price (p), give the headings Name, Name, Price and a blank,
// and the types s, s, p. Here both lists are shifted, so a heading and its type share an index.
PriceTableLists DefinitionListsOf(RecordList& records)
{
    PriceTableLists lists;
    const std::vector<RecAX::Column> columns = DefinedColumns(records);
    if (columns.empty())
        return lists;
    lists.headings.push_back(columns.front().first);
    lists.types.push_back(columns.front().second);
    for (const RecAX::Column& c : columns) {
        lists.headings.push_back(c.first);
        lists.types.push_back(c.second);
    }
    // The blank read past the last column.
    lists.headings.push_back(" ");
    return lists;
}

wxString ItemRowsText(RecordList& records, const wxString& itemKey)
{
    RecAX ax(records);
    if (itemKey.empty() || !ax.FindItemRecord(itemKey))
        return wxString();
    ax.SetItemName(itemKey);
    const wxString line = ax.Read();
    return line.empty() ? wxString() : RecAX::RowsText(line);
}

// There is no minus sign and there are no letters, so "$1,250.00" passes IsNumberText while "-5"
// and "5 each" do not.
const wxString PriceTableModel::kPriceCharacters = "1234567890, @#$.&%";

PriceTableModel::PriceTableModel(const StringList& headings, const StringList& types, bool shopping,
                                 const wxString& rowsText, PriceTableLimits limits)
    : m_shopping(shopping)
{
    // The heading list has one extra entry in front, so three entries mean two columns.
    m_columnCount = headings.empty() ? 0 : static_cast<int>(headings.size()) - 1;
    m_headings.assign(headings.begin() + (headings.empty() ? 0 : 1), headings.end());

    // Only a Number column may be the first; price and name come from the others.
    if (!types.empty() && types[0] == "d")
        m_numberColumn = 0;
    // Index i is a column number for types, but headings[i] belongs to column i - 1. For number
    // and text the first match is kept, while a later price column replaces an earlier one. The
    // loop can reach m_columnCount, one past the last column, which is why the price column is
    // checked afterwards.
    for (int i = 1; i <= m_columnCount && i < static_cast<int>(types.size()); ++i) {
        const wxString& type = types[static_cast<std::size_t>(i)];
        if (type == "-" || headings[static_cast<std::size_t>(i)] == "-")
            break;
        if (type == "p")
            m_priceColumn = i;
        else if (type == "d" && m_numberColumn < 0)
            m_numberColumn = i;
        else if (type == "s" && m_textColumn < 0)
            m_textColumn = i;
    }
    // A price column past the table's columns prices nothing.
    if (m_priceColumn >= m_columnCount)
        m_priceColumn = -1;
    // With three data columns, Quantity is column 3 and Ext. Price column 4. In setup mode both
    // stay -1.
    if (m_shopping && m_columnCount > 0) {
        m_quantityColumn = m_columnCount;
        if (m_priceColumn >= 0)
            m_extPriceColumn = m_columnCount + 1;
    }

    // TakeRow consumes the text it is given, so it works on a copy. An empty row text ends the
    // loading.
    wxString rows = rowsText;
    for (wxString text = RecAX::TakeRow(rows); !text.empty(); text = RecAX::TakeRow(rows)) {
        if (limits.maxRows > 0 && RowCount() >= limits.maxRows)
            break;
        Row row;
        row.cells.resize(static_cast<std::size_t>(m_columnCount));
        const int firstCell = RowCount() * m_columnCount;
        // Cells past the table's columns have no place to go.
        for (int n = 0; n < m_columnCount; ++n) {
            // With 4 columns and a limit of 10 cells, row 2 starts at cell 8 and keeps two cells.
            // Later rows are still added, but with empty cells.
            if (limits.maxCells > 0 && firstCell + n >= limits.maxCells)
                break;
            const wxString cell = RecAX::GetCell(text, n);
            // An empty or single-blank cell ends the row, and the cells after it stay empty. A
            // cell of several blanks passes and is stored.
            if (cell.empty() || cell == " ")
                break;
            row.cells[static_cast<std::size_t>(n)] = cell;
        }
        // Copied now, so that a row the grid never painted still orders.
        CopyShoppingCells(row);
        m_rows.push_back(row);
    }
    // Result compares this with the current row count to notice added lines.
    m_loadedRows = RowCount();
}

void PriceTableModel::CopyShoppingCells(Row& row) const
{
    // The bounds test covers a column that does not exist (-1) and a number or text column one
    // past the last cell; both give an empty text.
    auto cell = [&row](int column) {
        return column >= 0 && column < static_cast<int>(row.cells.size())
                   ? row.cells[static_cast<std::size_t>(column)]
                   : wxString();
    };
    row.unitPrice = cell(m_priceColumn);
    row.itemNumber = cell(m_numberColumn);
    row.itemName = cell(m_textColumn);
}

int PriceTableModel::GridColumnCount() const
{
    return m_columnCount + (m_quantityColumn >= 0 ? 1 : 0) + (m_extPriceColumn >= 0 ? 1 : 0);
}

wxString PriceTableModel::Heading(int column) const
{
    return column >= 0 && column < static_cast<int>(m_headings.size()) ? m_headings[static_cast<std::size_t>(column)]
                                                                        : wxString();
}

// The pointer is into m_rows and must not be kept across AddLine, which can move the rows.
const PriceTableModel::Row* PriceTableModel::RowAt(int row) const
{
    return row >= 0 && row < RowCount() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}

wxString PriceTableModel::CellText(int row, int column) const
{
    const Row* r = RowAt(row);
    // A negative column has to be refused before the comparisons below, because m_quantityColumn
    // and m_extPriceColumn are -1 when absent and would match it.
    if (!r || column < 0)
        return wxString();
    if (column == m_quantityColumn)
        return r->quantity;
    if (column == m_extPriceColumn)
        return r->extPrice;
    return column < m_columnCount ? r->cells[static_cast<std::size_t>(column)] : wxString();
}

GridColour PriceTableModel::CellBackground(int row, int column) const
{
    if (column >= 0 && column == m_quantityColumn)
        return kQuantityCell;
    if (column >= 0 && column == m_extPriceColumn)
        return kExtPriceCell;
    return row % 2 == 0 ? kEvenRow : kOddRow;
}

void PriceTableModel::SetCellText(int row, int column, const wxString& text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= GridColumnCount())
        return;
    Row& r = m_rows[static_cast<std::size_t>(row)];
    // Compared before anything is stored, since afterwards the old text is gone. A text that is
    // then refused still counts as a modification.
    if (text != CellText(row, column))
        m_modified = true;

    if (m_shopping && column == m_quantityColumn) {
        if (IsNumberText(text)) {
            r.quantity = text;
            if (m_priceColumn >= 0) {
                // A unit price of 12.50 and a quantity of 3 give 37.50.
                const double ext = ParsePrice(r.unitPrice) * ParsePrice(text);
                if (ext > 0)
                    r.extPrice = wxString::FromCDouble(ext, 2);
            }
        }
    } else if (column < m_columnCount) {
        wxString& cell = r.cells[static_cast<std::size_t>(column)];
        if (!m_shopping && column == m_priceColumn && !IsNumberText(text))
            cell.clear();
        else
            cell = text;
        // Keeps the row's unit price, number and name in step with the edited cell, as CartLines
        // reads those copies and not the cells.
        CopyShoppingCells(r);
    }
    // Set even when the text is the same as before, unlike m_modified.
    m_edited = true;
}

bool PriceTableModel::AddLine()
{
    m_edited = false;
    // The limit applies to adding only; a loaded table may already hold more rows.
    if (RowCount() >= kMaxRows)
        return false;
    Row row;
    row.cells.resize(static_cast<std::size_t>(m_columnCount));
    m_rows.push_back(row);
    return true;
}

wxString PriceTableModel::Result() const
{
    // An empty result means "unchanged", not "no rows", so a caller should keep the stored text.
    // An added line is noticed by the row count alone, even if it was never filled in.
    if (RowCount() == m_loadedRows && !m_modified)
        return wxString();
    std::vector<StringList> rows;
    rows.reserve(m_rows.size());
    // Only the data cells are written back; quantities and extended prices are not part of the
    // stored rows.
    for (const Row& r : m_rows)
        rows.push_back(r.cells);
    return RecAX::MakeRows(rows, static_cast<std::size_t>(m_columnCount));
}

StringList PriceTableModel::CartLines() const
{
    StringList lines;
    for (const Row& r : m_rows) {
        // A stored empty cell reads back as blanks: no price to order at.
        if (IsBlank(r.unitPrice) || r.quantity.empty() || r.quantity == "0")
            continue;
        // Name, number, quantity and unit price are each followed by a tab, so Widget, A-7, 3 and
        // 12.50 make one line with an empty field at its end. The blank stands in for an empty
        // name or number.
        lines.push_back((r.itemName.empty() ? wxString(" ") : r.itemName) + "\t" +
                        (r.itemNumber.empty() ? wxString(" ") : r.itemNumber) + "\t" + r.quantity + "\t" +
                        r.unitPrice + "\t");
    }
    return lines;
}

// This and the four accessors below give an empty text for a row outside the table, where RowAt
// returns null.
wxString PriceTableModel::Quantity(int row) const { return RowAt(row) ? RowAt(row)->quantity : wxString(); }
wxString PriceTableModel::ExtPrice(int row) const { return RowAt(row) ? RowAt(row)->extPrice : wxString(); }
wxString PriceTableModel::UnitPrice(int row) const { return RowAt(row) ? RowAt(row)->unitPrice : wxString(); }
wxString PriceTableModel::ItemNumber(int row) const { return RowAt(row) ? RowAt(row)->itemNumber : wxString(); }
wxString PriceTableModel::ItemName(int row) const { return RowAt(row) ? RowAt(row)->itemName : wxString(); }

// An empty text passes, so a buyer can clear a quantity, and CartLines then skips that row.
bool PriceTableModel::IsNumberText(const wxString& text)
{
    for (wxUniChar ch : text)
        if (kPriceCharacters.Find(ch) == wxNOT_FOUND)
            return false;
    return true;
}

}  // namespace orders
