#pragma once
// Price-table records: the catalog's column definitions (owner "GENAXGEN") and
// each item's rows (owner: the item key), both "AX" records of the settings
// records, and the readers and writers of their text.
//
// Definitions value: "AX:" then heading ">>" type "|" per column, e.g.
// "AX:Ref Number>>d|Size>>s|Price>>p|" (types: "p" price, "s" text, "d" number).
// Item value: "GENAXGEN" "-:" then per row "|" cell ... "~", an empty cell
// written as three blanks, e.g. "GENAXGEN-:|A-100|Small|4.50~|A-101|Large|   ~".
#include "catalog/RecordList.h"

#include <utility>
#include <vector>

class RecAX
{
public:
    // Works on the given record list (the open catalog's settings records).
    explicit RecAX(RecordList& records);
    virtual ~RecAX();

    void SetItemName(const wxString& name) { m_itemName = name; }
    // The record line becomes the first "AX" record line whose owner is the
    // name; true when there is one. The item name is not changed.
    bool FindItemRecord(const wxString& name);
    // Reads the item's record, else the definitions; returns the record line
    // (cut to what follows "GENAXGEN" for an item table), "" when neither exists.
    wxString Read();
    wxString GetItemTable(const wxString& name);
    // Stores the record line as the item's "AX" value (an empty one removes
    // the record); returns the value stored.
    wxString Write();
    // The value holds a row end "~".
    bool HasRows() const;

    // Piece n of a "|"-separated text.
    wxString GetField(const wxString& text, int n);
    wxString GetColumnHeading(int n);
    wxString GetColumnType(int n);

    // ---- Readers every user of the tables shares.
    using Column = std::pair<wxString, wxString>;   // heading, type code
    // The columns of the definitions held in the value, up to the first that ends the list.
    std::vector<Column> ReadColumns();
    // The rows text of a record line returned by Read.
    static wxString RowsText(const wxString& recordLine);
    // Takes the next row off the rows text; "" when there are no more.
    static wxString TakeRow(wxString& rows);
    // Cell n of a row.
    static wxString GetCell(const wxString& row, int n);
    // Every row of a record line, each with its cells up to the first empty or blank one.
    static std::vector<StringList> ReadRows(const wxString& recordLine);

    // ---- Writers.
    // "AX:" and one definition per column; just "AX:" when there are none
    // (which callers do not store).
    static wxString MakeColumnDefinitions(const std::vector<Column>& columns);
    // "-:" and the rows, each cell "|" + text (three blanks when empty), each row ended "~".
    static wxString MakeRows(const std::vector<StringList>& rows, std::size_t columnCount);
    // The value an item's table is stored as: "GENAXGEN" + MakeRows.
    static wxString MakeItemTableValue(const std::vector<StringList>& rows, std::size_t columnCount);

    wxString m_field;
    wxString m_itemName;
    wxString m_recordLine;
    wxString m_value;

private:
    wxString FindLine(const wxString& owner) const;

    RecordList* m_records;
};

// The catalog-wide definitions owner.
inline const char* const kPriceTableDefaults = "GENAXGEN";
