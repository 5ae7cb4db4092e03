/*
 * Turns the lines of a separated text file into catalog items with their property records.
 * SplitHeader notes the header's fields and their columns, a choice of fields can be kept as text
 * such as "0|-1|8|", and SetMapping turns the chosen names into one column number per field.
 * BuildItem parses a line with those columns, cleans the values and builds the picture's path;
 * StoreItemRecords then writes the item's records. SetFormat and SetMapping must come before the
 * lines they are meant for, because BuildItem uses the dialect and columns they leave in the
 * object, and SetMapping also clears the counts that ReportText shows.
 */
#include "publish/CsvImport.h"

#include "catalog/SettingsRecords.h"
#include "items/ItemEntry.h"
#include "platform/PathUtil.h"

#include <wx/filefn.h>

#include <cerrno>
#include <cstring>

namespace csvimport {

// A name's position is its field number, and saved maps hold these numbers. Reordering the names
// would change the meaning of maps saved earlier, and would part them from the field constants
// that BuildItem uses as indexes.
const StringList& FieldNames()
{
    static const StringList names = {
        "Category", "Subcategory", "File Name", "Label", "Keyword", "Header", "Subheader", "Description",
        "Price", "Item Number", "Comments", "Display Type", "Bullet Point 1", "Bullet Point 2",
        "Bullet Point 3", "Bullet Point 4", "Bullet Point 5", "Bullet Point 6", "Bullet Point 7",
        "Bullet Point 8", "Bullet Point 9", "Bullet Point 10"};
    return names;
}

// Accepts one printable ASCII character or its code in hexadecimal: "," is itself and "0x09" is a
// TAB. On false, character is left unchanged.
bool ParseFormatCharacter(const wxString& text, char& character)
{
    if (text.length() == 1) {
        const wxUniChar c = text[0];
        if (c.GetValue() < 0x20 || c.GetValue() > 0x7E)
            return false;
        character = static_cast<char>(c.GetValue());
        return true;
    }
    // "0x" then hexadecimal digits; what follows the digits does not count.
    // The x must be small: "0X22" is no character.
    if (text.length() <= 2 || !text.StartsWith("0x"))
        return false;
    unsigned value = 0;
    size_t i = 2;
    for (; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = unsigned(c.GetValue() - '0');
        else if (c >= 'a' && c <= 'f')
            digit = unsigned(c.GetValue() - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = unsigned(c.GetValue() - 'A' + 10);
        else
            break;
        value = value * 16 + digit;
        // Tested after each digit, so "0x100" is refused at 256 and a long row of digits cannot
        // overflow the value.
        if (value > 0xFF)
            return false;
    }
    // No digit was read after "0x", as in "0xg".
    if (i == 2)
        return false;
    character = static_cast<char>(static_cast<unsigned char>(value));
    return true;
}

CParserDialect HeaderDialect(char separator, char quote, char escape)
{
    return CParserDialect(separator, quote, escape, 1, 1, 0);
}

// Differs from HeaderDialect only in the fourth argument, which is 1 here just for a blank
// separator. The header must be split with the same data dialect as the lines, or the columns
// noted by SplitHeader would not fit the values.
CParserDialect DataDialect(char separator, char quote, char escape)
{
    return CParserDialect(separator, quote, escape, separator == ' ' ? 1 : 0, 1, 0);
}

// ---- Header

wxString HeaderLine::Text() const
{
    // The line ends stand between the fields only, so n fields hold n - 1 line feeds.
    // MappingHeaderText adds the one for the last field.
    wxString text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += fields[i];
    }
    return text;
}

HeaderLine SplitHeader(const std::string& line, const CParserDialect& dataDialect)
{
    // Merging separators only drops empty fields; splitting as the data lines
    // are split and leaving the empty fields out gives the same fields, each
    // with the column its values have in the data lines.
    CStringParser parser;
    HeaderLine header;
    const int count = parser.Parse(line.c_str(), dataDialect);
    for (int i = 0; i < count; ++i) {
        wxString field = parser.GetArgText(i);
        if (field.empty())
            continue;
        // Both lists grow together, so fields[i] was found in columns[i]. A header "A,,B" split at
        // commas gives the fields "A" and "B" with the columns 0 and 2.
        header.fields.push_back(field);
        header.columns.push_back(i);
    }
    return header;
}

wxString HeaderTextFromLines(const wxString& shown)
{
    HeaderLine lines;
    wxString line;
    // Empty lines are dropped. This is also what makes CR LF count as one line end: the CR closes
    // the line, and the LF then finds nothing to add.
    auto end = [&] {
        if (!line.empty())
            lines.fields.push_back(line);
        line.clear();
    };
    for (wxUniChar c : shown) {
        if (c == '\n' || c == '\r')
            end();
        else
            line += c;
    }
    // The last line may have no line end, so it is closed here.
    end();
    return lines.Text();
}

// The blank stands where the other fields have their CR, so each field is followed by one
// character and a line feed: "A\r\nB" becomes "A\r\nB \nNothing".
wxString MappingHeaderText(const wxString& headerFieldText)
{
    return headerFieldText + " \nNothing";
}

// Counts the line feeds, so in MappingHeaderText's form the closing "Nothing" is not counted:
// "A\r\nB \nNothing" gives 2.
int CountHeaderFields(const wxString& headerText)
{
    return int(headerText.Freq('\n'));
}

// Takes the first field off the text, which is shortened in place. It expects the form made by
// MappingHeaderText, where CountHeaderFields tells how many fields can be taken: "A\r\nB
// \nNothing" gives "A", then "B".
wxString PopHeaderField(wxString& headerText)
{
    if (headerText.empty())
        return wxString();
    const size_t lf = headerText.find('\n');
    wxString field = lf == wxString::npos ? headerText : headerText.Left(lf);
    headerText = lf == wxString::npos ? wxString() : headerText.Mid(lf + 1);
    while (!field.empty() && field.Last() == '\n')
        field.RemoveLast();
    // The character before the line feed is the CR (or the blank) that
    // ends each field.
    if (!field.empty())
        field.RemoveLast();
    return field;
}

// ---- Map

wxString GetMapEntry(const wxString& map, int k)
{
    // An empty map gives "", while a missing or empty group in a map gives " ". Groups are counted
    // from 0: in "0|-1|8|", k = 2 gives "8" and k = 3 gives " ".
    if (map.empty())
        return wxString();
    size_t start = 0;
    for (int i = 0; i < k; ++i) {
        const size_t bar = map.find('|', start);
        if (bar == wxString::npos)
            return " ";
        start = bar + 1;
    }
    if (start >= map.length())
        return " ";
    const size_t end = map.find('|', start);
    wxString group = map.Mid(start, end == wxString::npos ? wxString::npos : end - start);
    while (!group.empty() && (group.Last() == '|' || group.Last() == '\n'))
        group.RemoveLast();
    return group.empty() ? wxString(" ") : group;
}

// Reads back what BuildCsvMapKey wrote: column 2 of "0|-1|8|" is "Price". A column without a field
// (-1), a group that is no number and a number past the known fields all give " ", so a damaged
// map cannot index outside the names.
wxString GetSavedFieldName(const wxString& map, int column)
{
    if (map.empty())
        return " ";
    long index = -1;
    if (!GetMapEntry(map, column).ToLong(&index) || index < 0 || index >= kFieldCount)
        return " ";
    return FieldNames()[size_t(index)];
}

int FindCsvFieldIndex(const wxString& text)
{
    return FindMappedColumn(FieldNames(), text);
}

// The comparison is exact, including case, and the first match wins; -1 means that the name is
// absent.
int FindMappedColumn(const StringList& columnFields, const wxString& name)
{
    for (size_t i = 0; i < columnFields.size(); ++i)
        if (columnFields[i] == name)
            return int(i);
    return -1;
}

// Each column gives its field number and a bar, the last one too: "Category", "Nothing", "Price"
// gives "0|-1|8|". "Nothing" is no field name and so becomes -1.
wxString BuildCsvMapKey(const StringList& columnFields)
{
    wxString key;
    for (const wxString& field : columnFields)
        key += wxString::Format("%d|", FindCsvFieldIndex(field));
    return key;
}

wxString CleanCsvField(const wxString& text)
{
    wxString t = text;
    while (!t.empty() && t.Last() == '"')
        t.RemoveLast();
    size_t lead = 0;
    while (lead < t.length() && t[lead] == '"')
        ++lead;
    t.erase(0, lead);
    // Repeated until nothing changes, because one pass turns four quotes into two. Afterwards no
    // two quotes stand side by side.
    while (t.Replace("\"\"", "\"") > 0) {
    }
    // Gives back an opening quote that the stripping above took away: Big" sign becomes "Big"
    // sign. Text that starts with a digit is left alone, so 12" ruler keeps its inch mark without
    // gaining a quote.
    if (!t.empty() && !(t[0] >= '0' && t[0] <= '9')) {
        const size_t quote = t.find('"');
        const size_t blank = t.find(' ');
        if (quote != wxString::npos && blank != wxString::npos && quote < blank && quote > 0)
            t.Prepend("\"");
    }
    // The item line and the records are TAB-separated lines: a TAB or a
    // line break in a field would split them.
    for (wxString::iterator it = t.begin(); it != t.end(); ++it) {
        if (*it == '\t' || *it == '\r' || *it == '\n')
            *it = ' ';
    }
    return t;
}

// ---- Reading

bool LineReader::Open(const wxString& path, wxString& reason)
{
    if (path.empty()) {
        reason = "No file was named";
        return false;
    }
    const wxString native = platform::NativePath(path);
    // Opening a folder for reading can succeed on Linux and fail only at the first read, so it is
    // ruled out beforehand with a clear reason.
    if (wxDirExists(native)) {
        reason = native + " is a folder, not a file";
        return false;
    }
    m_in.open(native.fn_str(), std::ios::in | std::ios::binary);
    if (!m_in.is_open()) {
        // errno must be read before another call can change it.
        reason = native + ": " + wxString(std::strerror(errno));
        return false;
    }
    return true;
}

// getline has removed the LF, so a CR at the end is the other half of a CR LF. NUL characters
// become blanks because the parser is given line.c_str(), where a NUL would end the line early.
void TidyReadLine(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    for (char& c : line) {
        if (c == '\0')
            c = ' ';
    }
}

// False means that nothing was left to read. A blank line gives true with empty text, and so does
// a last line without a line end give true with its text.
bool LineReader::ReadLine(std::string& line)
{
    if (!std::getline(m_in, line))
        return false;
    TidyReadLine(line);
    return true;
}

// False when the file ends before that many lines were read; a count of 0 or less reads nothing
// and gives true.
bool LineReader::Skip(int lines)
{
    std::string line;
    for (int i = 0; i < lines; ++i)
        if (!ReadLine(line))
            return false;
    return true;
}

int CountLines(const wxString& path)
{
    std::ifstream in(platform::NativePath(path).fn_str(), std::ios::in | std::ios::binary);
    if (!in.is_open())
        return 0;
    int lines = 0;
    char last = '\n';
    char block[65536];
    // The last block is usually short, and read then reports failure although bytes arrived;
    // gcount lets that block be counted too.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        const std::streamsize got = in.gcount();
        for (std::streamsize i = 0; i < got; ++i)
            lines += block[i] == '\n';
        last = block[got - 1];
    }
    // Text after the last line feed is a line of its own: "a\nb" and "a\nb\n" both give 2. An
    // empty file gives 0, since last starts as a line feed.
    return lines + (last != '\n' ? 1 : 0);
}

// Lines are numbered from 1. False means only that the file could not be opened; a number past the
// end gives true with an empty line.
bool ReadLineNumber(const wxString& path, int lineNumber, std::string& line, wxString& reason)
{
    LineReader reader;
    if (!reader.Open(path, reason))
        return false;
    line.clear();
    if (reader.Skip(lineNumber - 1))
        reader.ReadLine(line);
    return true;
}

// ---- Items

wxString CsvItem::ItemKey() const
{
    return itementry::MakeItemKey(category, subcategory, path);
}

// A single digit from 1 to 6 picks the style directly: "3" gives "Style 3". Anything else, such as
// "7" or "12", falls back to the style in the records, and to "Style 4" when none is stored there.
wxString StyleFor(const wxString& displayType, const RecordList& records)
{
    if (displayType.length() == 1 && displayType[0] >= '1' && displayType[0] <= '6')
        return "Style " + displayType;
    const wxString style = GetRecordValue(records, "GENAXGEN", "Style");
    return style.empty() ? wxString("Style 4") : style;
}

void StoreItemRecords(RecordList& records, const CsvItem& item)
{
    // By the key field, as item entry does: an item's path or category may
    // hold a key's text ("b1" in "Club1").
    const wxString owner = item.ItemKey();
    for (const auto& [key, value] : item.records)
        SetRecordValue(records, owner, key, value, itementry::kPropertyMatch);
    // Written on every call, so an item has its own style even when the file gave no display type.
    SetRecordValue(records, owner, "Style", StyleFor(item.displayType, records), itementry::kPropertyMatch);
}

wxString ItemPath(const wxString& imageFolder, const wxString& fileName)
{
    // Folders named in the file (either separator) are kept below the
    // pictures' folder; a part that climbs or names a drive or the root is
    // dropped.
    wxString name;
    wxString part;
    bool first = true;
    auto endPart = [&] {
        // Only the first part can be a drive. With the folder "/pics", "C:\cars\..\a.jpg" becomes
        // "/pics/cars/a.jpg": the ".." is dropped, it does not take "cars" away.
        const bool drive = first && part.length() == 2 && part[1] == ':';
        if (!part.empty() && part != "." && part != ".." && !drive) {
            if (!name.empty())
                name += "/";
            name += part;
        }
        part.clear();
        first = false;
    };
    for (wxUniChar c : fileName) {
        if (platform::IsPathSeparator(c))
            endPart();
        else
            part += c;
    }
    endPart();

    wxString path = imageFolder + "/" + name;
    auto after = [&](const char* ext) {
        const size_t at = path.find(ext);
        return at != wxString::npos && at > 0;
    };
    // A name with none of these extensions is taken for a picture: "car" becomes "car.jpg", while
    // "car.pdf" stays.
    if (!(after(".pdf") || after(".zip") || after(".co") || after(".bmp") || path.find(".jpg") != wxString::npos))
        path += ".jpg";
    return path;
}

CsvImport::CsvImport()
    : m_csvDialect(g_spaceDialect)
    , m_csvFieldNames(FieldNames())
{
    // -1 marks a field without a column, the state of each field until SetMapping is called.
    m_fieldColumn.fill(-1);
}

void CsvImport::SetFormat(char separator, char quote, char escape)
{
    m_csvDialect = DataDialect(separator, quote, escape);
}

// columnFields holds the field name chosen for each mapping row, and rowColumns the data column of
// each row, as in HeaderLine::columns. With rowColumns 0 and 2, a field chosen in the second row
// is read from column 2. A row beyond the end of rowColumns uses its own number as the column.
void CsvImport::SetMapping(StringList columnFields, std::vector<int> rowColumns, const wxString& imageFolder,
                           const std::array<wxString, 18>& prefixes)
{
    m_csvColumnFields = std::move(columnFields);
    m_rowColumns = std::move(rowColumns);
    m_imageFolder = imageFolder;
    m_prefixes = prefixes;
    // A field chosen for several columns takes the first.
    for (int f = 0; f < kFieldCount; ++f) {
        const int row = FindMappedColumn(m_csvColumnFields, m_csvFieldNames[size_t(f)]);
        if (row < 0)
            m_fieldColumn[size_t(f)] = -1;
        else
            m_fieldColumn[size_t(f)] = size_t(row) < m_rowColumns.size() ? m_rowColumns[size_t(row)] : row;
    }
    // The counts start again here, so the report covers the lines built since the last SetMapping.
    m_csvMissingCount = 0;
    m_csvUnassignedCount = 0;
    m_recordsProcessed = 0;
}

// Builds one item and updates the counts. The records are only gathered in the item; nothing is
// stored until StoreItemRecords is called.
CsvItem CsvImport::BuildItem(const std::string& line)
{
    m_parser.Parse(line.c_str(), m_csvDialect);
    std::array<wxString, kFieldCount> text;
    for (size_t f = 0; f < text.size(); ++f)
        text[f] = CleanCsvField(m_parser.GetArgText(m_fieldColumn[f]));

    ++m_recordsProcessed;
    // A lone blank counts as empty too, so both give the unassigned category or subcategory below.
    auto blank = [](const wxString& s) { return s.empty() || s == " "; };
    if (blank(text[Category]))
        ++m_csvUnassignedCount;

    CsvItem item;
    item.path = ItemPath(m_imageFolder, text[FileName]);
    // Tests the form of the path only; no file is looked up.
    if (!platform::IsAbsolutePath(item.path))
        ++m_csvMissingCount;
    item.category = blank(text[Category]) ? itementry::kUnassignedCategory : text[Category];
    item.subcategory = blank(text[Subcategory]) ? itementry::kUnassignedSubcategory : text[Subcategory];
    item.label = text[Label];
    item.keyword = text[Keyword];
    item.description = text[Description];
    item.displayType = text[DisplayType];

    // The prefixes go into the records only; the item line is made already.
    // Profile slots: heading, ref num, currency, description, sub-heading,
    // comment, bullet points 1 to 12.
    // The keys in the order item entry stores them: "ItemDesc", "ItemHeading",
    // "ItemNumber", "ItemPrice", "subHeader", "Comments", "b1" to "b9", "bx10".
    const auto& keys = itementry::ItemPropertyKeys();
    struct Source { size_t prefix; int field; };
    // Row i belongs to keys[i], so the rows must keep the order of ItemPropertyKeys. The first
    // number is the profile slot of the prefix, the second the field: row 0 puts slot 3 before the
    // description. Slots 16 and 17 have no field here.
    static const Source sources[16] = {
        {3, Description}, {0, Header}, {1, ItemNumber}, {2, Price}, {4, Subheader}, {5, Comments},
        {6, Bullet1},     {7, Bullet1 + 1}, {8, Bullet1 + 2}, {9, Bullet1 + 3}, {10, Bullet1 + 4},
        {11, Bullet1 + 5}, {12, Bullet1 + 6}, {13, Bullet1 + 7}, {14, Bullet1 + 8}, {15, Bullet10}};
    item.records.reserve(16);
    // An empty field still gets its record, which then holds the prefix alone.
    for (size_t i = 0; i < 16; ++i)
        item.records.emplace_back(keys[i], m_prefixes[sources[i].prefix] + text[size_t(sources[i].field)]);
    return item;
}

// Without warnings the report is just the number of lines built; otherwise it lists both warning
// counts along with the total.
wxString CsvImport::ReportText() const
{
    if (!HasWarnings())
        return "CSV CONVERSION REPORT\n----------------------------\n" +
               wxString::Format("%d", m_recordsProcessed) + " Records Processed.";
    return wxString("CSV CONVERSION REPORT\n") + "_________________________________________\n\n" +
           "Warning: The following items where found during your CSV conversion:\n\n" +
           "  Missing Wrong File References: " + wxString::Format("%d", m_csvMissingCount) +
           "\n\n  Unassigned Category items: " + wxString::Format("%d", m_csvUnassignedCount) +
           "\n\n        Total Items Process: " + wxString::Format("%d", m_recordsProcessed) +
           "\n\n_________________________________________" + "\nNOTE:\n" +
           "  You may want to try the CSV conversion again.";
}

}  // namespace csvimport
