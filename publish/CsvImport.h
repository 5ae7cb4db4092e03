#pragma once
// Importing a CSV or text file as the items of a catalog, apart from any
// window: the format characters, the header line, the saved column map, the
// splitting of each data line and the item (its item line and its records)
// that each line gives. The two wizard dialogs and the main view use it; the
// view puts the items into the open catalog.
//
// A data file is outside input: any bytes split, a field never carries a
// line break or a TAB into a record, and a file name never leads out of the
// pictures' folder.
#include "catalog/RecordList.h"
#include "catalog/StringParser.h"
#include "platform/StringList.h"

#include <array>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace csvimport {

// The item fields a column can fill, in the order of the map's indexes.
enum Field
{
    Category, Subcategory, FileName, Label, Keyword, Header, Subheader, Description, Price,
    ItemNumber, Comments, DisplayType, Bullet1, Bullet10 = Bullet1 + 9
};
constexpr int kFieldCount = 22;
// "Category", "Subcategory", "File Name", ... "Bullet Point 10".
const StringList& FieldNames();

// A character text: one character from blank to tilde, or "0x" and a
// hexadecimal value up to ff (the x written small; "0x00" stands for none).
// False for anything else.
bool ParseFormatCharacter(const wxString& text, char& character);

// The dialect the header line is split with: a run of separators counts as
// one, a separator at the end opens no field, quotes are dropped.
CParserDialect HeaderDialect(char separator, char quote, char escape);
// The dialect of the data lines: as the header's, but separators are merged
// only when the separator is a blank, so an empty cell keeps its column.
CParserDialect DataDialect(char separator, char quote, char escape);

// ---- The header line

// The fields of a header line, each with the column it has in the line split
// without merging, so that header and data lines stay aligned.
struct HeaderLine
{
    StringList fields;
    std::vector<int> columns;
    // The fields joined by CR LF, no line end after the last.
    wxString Text() const;
};
HeaderLine SplitHeader(const std::string& line, const CParserDialect& headerDialect);

// The header field text of what a box shows, one field a line (any line
// end): the non-empty lines joined by CR LF.
wxString HeaderTextFromLines(const wxString& shown);

// The header text handed to the mapping step: the fields joined by CR LF,
// then " \nNothing", so every field is followed by one character and a LF.
wxString MappingHeaderText(const wxString& headerFieldText);
// The number of fields of such a text: its line feeds.
int CountHeaderFields(const wxString& headerText);
// Takes the first field off the text: what comes before the first line feed
// without its last character; the text keeps what follows.
wxString PopHeaderField(wxString& headerText);

// ---- The saved map ("2|0|-1|": the field index of each column)

// Group k of the map, " " when the map has none there or it is empty.
wxString GetMapEntry(const wxString& map, int k);
// The field name a column starts with: the saved group's field, else " ".
wxString GetSavedFieldName(const wxString& map, int column);
// Index of the field name, -1 when the text is none of them.
int FindCsvFieldIndex(const wxString& text);
// The first position holding the name, -1 when none.
int FindMappedColumn(const StringList& columnFields, const wxString& name);
wxString BuildCsvMapKey(const StringList& columnFields);

// A field's text as the catalog keeps it: quotes at its ends removed, runs
// of quotes made one, a leading quoted word's opening quote put back; a TAB,
// CR or LF in it becomes a blank.
wxString CleanCsvField(const wxString& text);

// ---- Reading the file

// A line as read (without its LF) made ready for the parser: a CR at its end
// is dropped, and a zero byte reads as a blank (it would end the line for the
// parser).
void TidyReadLine(std::string& line);

// Reads a file line by line: a line ends at LF and is tidied as above.
class LineReader
{
public:
    // False with the reason when the file cannot be opened.
    bool Open(const wxString& path, wxString& reason);
    // The next line; false at the end of the file.
    bool ReadLine(std::string& line);
    // Skips lines; false when the file ended first.
    bool Skip(int lines);
    // A read failed (as opposed to the file having ended).
    bool Failed() const { return m_in.bad(); }

private:
    std::ifstream m_in;
};

// The number of lines of a file (0 when it cannot be read), so that the
// lists an import fills can be sized once.
int CountLines(const wxString& path);
// The records an import of that many lines adds: each item has seventeen.
constexpr int kRecordsPerItem = 17;

// Line number lineNumber (from 1) of the file, "" past its end. False with
// the reason when the file cannot be read.
bool ReadLineNumber(const wxString& path, int lineNumber, std::string& line, wxString& reason);

// ---- The items

// One data line as an item: its item line's fields and its records in the
// order they are set.
struct CsvItem
{
    wxString category, subcategory, path, label, keyword, description;
    std::vector<std::pair<wxString, wxString>> records;   // key, value
    wxString displayType;   // the Display Type text, made a style when stored
    // Category, sub-category and path run together: the records' owner.
    wxString ItemKey() const;
};

// The "Style" record of a Display Type text: "1" to "6" give "Style n",
// anything else the catalog's "GENAXGEN" style, else "Style 4".
wxString StyleFor(const wxString& displayType, const RecordList& records);

// Sets the item's records, then its style, in the settings records: an empty
// text is set as well, so it removes an earlier record of the same item.
void StoreItemRecords(RecordList& records, const CsvItem& item);

// The item path of a File Name text: the pictures' folder, "/" and the
// name, ".jpg" added unless the path names a ".pdf", ".zip", ".co" or ".bmp"
// after its first character or a ".jpg" anywhere. Either separator divides the
// name, and its ".", ".." and drive parts are dropped, so it stays inside the
// folder.
wxString ItemPath(const wxString& imageFolder, const wxString& fileName);

// What an import asks of the open catalog; the main view implements it.
class ImportTarget
{
public:
    virtual ~ImportTarget() = default;
    // Empties the open catalog as opening a catalog does, its company data
    // kept; about `lines` items follow.
    virtual void BeginImport(int lines) = 0;
    // Adds the item (its item line and its node) and stores its records
    // (StoreItemRecords), also when the catalog refuses the item.
    virtual void AddImportedItem(const CsvItem& item) = 0;
    // The last item is in.
    virtual void EndImport() = 0;
};

// The state of one import: the dialect, the chosen field of each mapped
// column and the counts of the report.
class CsvImport
{
public:
    CsvImport();

    // The data lines' dialect, from the three format characters.
    void SetFormat(char separator, char quote, char escape);
    // The choice of each header row (in row order), the file column of each
    // row (a row without one uses its own number), the pictures' folder and
    // the eighteen field prefixes (all empty: none put in front).
    void SetMapping(StringList columnFields, std::vector<int> rowColumns, const wxString& imageFolder,
                    const std::array<wxString, 18>& prefixes);

    // Splits one data line and makes its item; counts it.
    CsvItem BuildItem(const std::string& line);

    // Reads every line of the reader and hands each item to add.
    template<class Add>
    void ImportLines(LineReader& reader, Add&& add)
    {
        std::string line;
        while (reader.ReadLine(line))
            add(BuildItem(line));
    }

    bool HasWarnings() const { return m_csvMissingCount > 0 || m_csvUnassignedCount > 0; }
    // The text of the closing report: the warning report for CRepDia when
    // HasWarnings, else the message's text.
    wxString ReportText() const;
    wxString BuildCsvMapKey() const { return csvimport::BuildCsvMapKey(m_csvColumnFields); }

    CParserDialect m_csvDialect;
    const StringList& m_csvFieldNames;
    StringList m_csvColumnFields;
    int m_csvMissingCount = 0;
    int m_csvUnassignedCount = 0;
    int m_recordsProcessed = 0;

private:
    std::vector<int> m_rowColumns;
    std::array<int, kFieldCount> m_fieldColumn{};
    wxString m_imageFolder;
    std::array<wxString, 18> m_prefixes;
    CStringParser m_parser;
};

}  // namespace csvimport
