#pragma once
// An item's price table as the "Price Table" dialog edits it, without the
// dialog: the columns from the opener's lists, the cells, what an edit does
// to them, the colours of the cells, the rows text OK hands back and, when a
// buyer orders from it, the cart lines of the rows with a quantity.
//
// Setup mode: the seller fills the cells and adds lines (up to 20).
// Shopping mode: the cells are read-only; a Quantity column (and, with a
// price column, an Ext. Price column) follows them.
#include "catalog/RecordList.h"
#include "orders/GridTypes.h"
#include "platform/StringList.h"

#include <vector>

namespace orders {

// The lists a price-table dialog is opened with.
struct PriceTableLists
{
    StringList headings;
    StringList types;
};

// For the price table: the heading of column 0, then the headings of every
// column; the type codes of every column, then one empty entry. Empty lists
// when the catalog defines no column.
PriceTableLists PriceTableListsOf(RecordList& records);
// For the definition dialog: the heading of column 0 twice, the other
// headings and a single blank; the type of column 0 twice and the others.
// Empty lists when the catalog defines no column.
PriceTableLists DefinitionListsOf(RecordList& records);
// The rows text of the item's own table ("" when it has none): what follows
// the rows marker, or the record line without its first character.
wxString ItemRowsText(RecordList& records, const wxString& itemKey);

// How much of the rows text a table keeps; 0 keeps everything. Cells are
// counted row by row (cell c of row r is cell c + r x columns).
struct PriceTableLimits
{
    int maxRows = 0;
    int maxCells = 0;
};

class PriceTableModel
{
public:
    static constexpr int kMaxRows = 20;
    // The characters a price may be typed with.
    static const wxString kPriceCharacters;

    // Heading entry i (from 1) heads data column i - 1; type entry j is the
    // type of column j. The rows text is read whole.
    PriceTableModel(const StringList& headings, const StringList& types, bool shopping,
                    const wxString& rowsText, PriceTableLimits limits = {});

    bool IsShopping() const { return m_shopping; }
    // The data columns; the grid has the Quantity and Ext. Price columns besides.
    int ColumnCount() const { return m_columnCount; }
    int GridColumnCount() const;
    // The caption of data column c.
    wxString Heading(int column) const;
    // -1 when there is none.
    int PriceColumn() const { return m_priceColumn; }
    int NumberColumn() const { return m_numberColumn; }
    int TextColumn() const { return m_textColumn; }
    int QuantityColumn() const { return m_quantityColumn; }
    int ExtPriceColumn() const { return m_extPriceColumn; }

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int LoadedRows() const { return m_loadedRows; }
    wxString CellText(int row, int column) const;
    GridColour CellBackground(int row, int column) const;

    // A confirmed edit of a cell. Setup: a price with a character outside
    // kPriceCharacters empties the cell. Shopping: only Quantity changes; a
    // refused quantity is dropped, an accepted one gives the Ext. Price.
    void SetCellText(int row, int column, const wxString& text);
    // Setup: one more empty line; false (and nothing added) at kMaxRows.
    bool AddLine();
    // Add Line Item: the edits before it are no longer "since the last line".
    void ClearEdited() { m_edited = false; }

    // A cell received a text other than its own.
    bool IsModified() const { return m_modified; }
    // A cell edit was confirmed since the table opened or the last added line.
    bool IsEdited() const { return m_edited; }

    // What OK hands back: "" when no line was added and no cell changed;
    // otherwise every row, with the rows marker in front.
    wxString Result() const;

    // Shopping: a cart line for each row with a price and a quantity other
    // than "0"; an empty name or number is a single blank.
    StringList CartLines() const;
    wxString Quantity(int row) const;
    wxString ExtPrice(int row) const;
    wxString UnitPrice(int row) const;
    wxString ItemNumber(int row) const;
    wxString ItemName(int row) const;

    // Every character is one of kPriceCharacters ("" is).
    static bool IsNumberText(const wxString& text);

private:
    struct Row
    {
        StringList cells;
        wxString quantity, extPrice, unitPrice, itemNumber, itemName;
    };
    const Row* RowAt(int row) const;
    void CopyShoppingCells(Row& row) const;

    bool m_shopping;
    int m_columnCount = 0;
    StringList m_headings;
    int m_priceColumn = -1, m_numberColumn = -1, m_textColumn = -1;
    int m_quantityColumn = -1, m_extPriceColumn = -1;
    std::vector<Row> m_rows;
    int m_loadedRows = 0;
    bool m_modified = false;
    bool m_edited = false;
};

}  // namespace orders
