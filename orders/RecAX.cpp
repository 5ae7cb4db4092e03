/*
 * Finds, takes apart and builds the text of price-table records. Read puts a record into
 * m_recordLine and the part after its first colon into m_value; HasRows and the column readers
 * work on that value, so they need a Read first. The row readers are static and work on text
 * handed to them: RowsText cuts off the prefix, TakeRow removes one row at a time and GetCell
 * picks cells from it. The Make functions build the same format, and Write stores what
 * m_recordLine holds under the item name.
 */
#include "orders/RecAX.h"

#include "items/PGeneralCata.h"

namespace {
const char* const kKey = "AX";
const char* const kRowsMarker = "-:";
const char* const kEmptyCell = "   ";

wxString TrimTrailing(wxString s, const wxString& chars)
{
    while (!s.empty() && chars.Find(s.Last()) != wxNOT_FOUND)
        s.RemoveLast();
    return s;
}

// The text after the n-th separator up to the next one; npos-start when the
// text holds fewer than n separators.
bool PieceAfterSeparators(const wxString& text, int n, wxString& piece)
{
    // In "a|b|c", n = 1 moves start past the first separator and yields "b". A text that ends in a
    // separator has an empty last piece, which counts as found.
    std::size_t start = 0;
    for (int i = 0; i < n; ++i)
    {
        const std::size_t at = text.find('|', start);
        if (at == wxString::npos)
            return false;
        start = at + 1;
    }
    const std::size_t end = text.find('|', start);
    piece = text.substr(start, end == wxString::npos ? wxString::npos : end - start);
    return true;
}
} // namespace

RecAX::RecAX(RecordList& records)
    : m_records(&records)
{
}

RecAX::~RecAX() = default;

wxString RecAX::FindLine(const wxString& owner) const
{
    // The key field must be "AX" itself: an item key or value holding the
    // letters (a category "FAX", a text "TAX") is no price table. The owner
    // field must be the owner itself: every item's table begins with
    // "GENAXGEN", and a longer item key holds a shorter one.
    PGeneralCata page(*m_records);
    return page.FindRecordLine(owner, kKey, records::KeyMatch::Fields);
}

bool RecAX::FindItemRecord(const wxString& name)
{
    // m_value is left as it was, so the column readers still need a Read.
    m_recordLine = FindLine(name);
    return !m_recordLine.empty();
}

wxString RecAX::Read()
{
    m_recordLine = FindLine(m_itemName);
    if (m_recordLine.empty())
        m_recordLine = FindLine(kPriceTableDefaults);
    if (m_recordLine.empty())
        return wxString();

    // A marker further in is cut off with what precedes it; when it is at position 0 or absent,
    // the line stays whole.
    const int marker = m_recordLine.Find(kPriceTableDefaults);
    if (marker > 0)
        m_recordLine = m_recordLine.Mid(static_cast<std::size_t>(marker) + wxStrlen(kPriceTableDefaults));

    // From "-:|A-100|4.50~" the value is "|A-100|4.50~", and from "AX:Size>>s|" it is "Size>>s|".
    // Later colons stay in the text.
    const int colon = m_recordLine.Find(':');
    m_value = colon == wxNOT_FOUND ? m_recordLine : m_recordLine.Mid(static_cast<std::size_t>(colon) + 1);
    return m_recordLine;
}

wxString RecAX::GetItemTable(const wxString& name)
{
    SetItemName(name);
    return Read();
}

wxString RecAX::Write()
{
    PGeneralCata page(*m_records);
    // Stores m_recordLine as it stands, with the cut a Read may have made, so the full value has
    // to be put there first.
    page.SetRecordValue(m_itemName, kKey, m_recordLine, records::KeyMatch::Fields);
    wxString buffer;
    return records::OneLine(m_recordLine, buffer);
}

bool RecAX::HasRows() const
{
    return m_value.Contains("~");
}

// Past the first piece, "" means the list has ended and " " means a piece that is there but blank.
// A negative n reads as 0, and m_field keeps the result until the next call.
wxString RecAX::GetField(const wxString& text, int n)
{
    m_field.clear();
    if (text.empty())
        return m_field;
    if (n == 0 && text.Contains("|"))
    {
        m_field = text.BeforeFirst('|');
        return m_field;
    }
    if (text.length() < static_cast<std::size_t>(n < 0 ? 0 : n))
        return m_field;

    wxString piece;
    if (!PieceAfterSeparators(text, n < 0 ? 0 : n, piece))
        return m_field;
    // Run into a table's rows: no more definitions.
    const int rows = piece.Find(kRowsMarker);
    if (rows > 0)
        return m_field;
    piece = TrimTrailing(piece, "|\n\r");
    m_field = piece.empty() ? wxString(" ") : piece;
    return m_field;
}

wxString RecAX::GetColumnHeading(int n)
{
    const wxString piece = GetField(m_value, n);
    if (piece.empty())
        return wxString();
    // Without ">>" the first character is the heading and the rest the type, so "Qs" splits into
    // "Q" and "s".
    const int arrows = piece.Find(">>");
    if (arrows == wxNOT_FOUND)
        return piece.Left(1);
    return TrimTrailing(piece.Left(static_cast<std::size_t>(arrows) + 2), ">");
}

wxString RecAX::GetColumnType(int n)
{
    const wxString piece = GetField(m_value, n);
    if (piece.empty())
        return wxString();
    const int arrows = piece.Find(">>");
    const wxString type = arrows == wxNOT_FOUND ? piece.Mid(1)
                                                : piece.Mid(static_cast<std::size_t>(arrows) + 2);
    if (type == "~" || type == ":")
        return wxString();
    return type;
}

std::vector<RecAX::Column> RecAX::ReadColumns()
{
    std::vector<Column> columns;
    for (int n = 0;; ++n)
    {
        const wxString heading = GetColumnHeading(n);
        const wxString type = GetColumnType(n);
        // The blank piece after the last separator gives the heading " ", which ends the list, so
        // "Size>>s|Price>>p|" yields two columns.
        if (heading.empty() || heading == " " || heading == "-" || heading == "~"
            || heading == "\t" || type.empty() || type == "-")
            break;
        columns.emplace_back(heading, type);
    }
    return columns;
}

wxString RecAX::RowsText(const wxString& recordLine)
{
    const int marker = recordLine.Find(kRowsMarker);
    if (marker != wxNOT_FOUND)
        return recordLine.Mid(static_cast<std::size_t>(marker) + 2);
    return recordLine.Mid(1);
}

wxString RecAX::TakeRow(wxString& rows)
{
    if (rows.empty())
        return wxString();
    const int end = rows.Find('~');
    if (end == wxNOT_FOUND)
        return wxString();
    // A "~" at the very start has no row before it: the rest is handed back in one piece and rows
    // is emptied, so the next call returns "" and the caller's loop ends.
    if (end == 0)
    {
        wxString last = rows;
        rows.clear();
        return last;
    }
    wxString row = rows.Left(static_cast<std::size_t>(end));
    rows = rows.Mid(static_cast<std::size_t>(end) + 1);
    std::size_t start = 0;
    // MakeRows puts a separator before the first cell; skipping it turns "|A-100|4.50" into
    // "A-100|4.50", so that cell 0 is A-100.
    while (start < row.length() && row[start] == '|')
        ++start;
    return row.Mid(start);
}

wxString RecAX::GetCell(const wxString& rowIn, int n)
{
    wxString row = rowIn;
    if (row.StartsWith(kRowsMarker))
    {
        std::size_t start = 0;
        while (start < row.length() && (row[start] == '-' || row[start] == ':' || row[start] == '|'))
            ++start;
        row = row.Mid(start);
    }
    if (row.empty())
        return wxString();
    if (n <= 0)
        return row.BeforeFirst('|');
    if (row.length() < static_cast<std::size_t>(n))
        return wxString();
    wxString piece;
    if (!PieceAfterSeparators(row, n, piece) || piece.empty())
        return wxString();
    if (piece.Find('~') > 0)
        return wxString();
    return TrimTrailing(piece, "|\n\r");
}

std::vector<StringList> RecAX::ReadRows(const wxString& recordLine)
{
    std::vector<StringList> table;
    wxString rows = RowsText(recordLine);
    // Each row consumes at least one "~", so this ends.
    for (wxString row = TakeRow(rows); !row.empty(); row = TakeRow(rows))
    {
        StringList cells;
        for (int n = 0;; ++n)
        {
            const wxString cell = GetCell(row, n);
            // One space ends the row, but the three blanks MakeRows writes for an empty cell do
            // not match and are kept as a cell.
            if (cell.empty() || cell == " ")
                break;
            cells.push_back(cell);
        }
        table.push_back(cells);
    }
    return table;
}

wxString RecAX::MakeColumnDefinitions(const std::vector<Column>& columns)
{
    wxString text = "AX:";
    for (const Column& c : columns)
        text << c.first << ">>" << c.second << '|';
    return text;
}

wxString RecAX::MakeRows(const std::vector<StringList>& rows, std::size_t columnCount)
{
    wxString text = kRowsMarker;
    for (const StringList& row : rows)
    {
        for (std::size_t c = 0; c < columnCount; ++c)
        {
            // Short rows are padded and cells beyond columnCount dropped: with three columns,
            // A-101 and Large become "|A-101|Large|   ~". The blanks matter because the readers
            // stop at an empty cell.
            const wxString cell = c < row.size() ? row[c] : wxString();
            text << '|' << (cell.empty() ? wxString(kEmptyCell) : cell);
        }
        text << '~';
    }
    return text;
}

wxString RecAX::MakeItemTableValue(const std::vector<StringList>& rows, std::size_t columnCount)
{
    return kPriceTableDefaults + MakeRows(rows, columnCount);
}
