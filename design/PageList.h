#pragma once
// The page list: the lines that place the catalog's items on numbered pages
// (catalog section "CODE:9P77"). Every reader and writer of the list goes
// through these helpers, so the line forms and the substring rules live in
// one place.
//
// Line forms, for the prefix P of page n (n filled with "0" to five digits,
// then a colon and two blanks; page 0 marks items on no page):
//   style line     P "S" count "|" style name
//   header line    P "H" header text [TAB text properties]
//   item line      P " " item record
//   blank slot     P " " "[__]"
//   unplaced line  "00000:   " item record
// Every test is a substring test on the whole line; when several lines
// match, the first in list order counts.
#include "platform/StringList.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace pagelist {

// The text of an empty place on a page.
inline const wxString kBlankText = "[__]";
// Found in an unplaced line; its record starts nine characters after it.
inline const wxString kUnplacedMark = "00000:  ";
// The start of an unplaced line as written.
inline const wxString kUnplacedLineStart = "00000:   ";

// "%05d:  " of the page number (a longer number keeps all its digits).
wxString PagePrefix(long page);

bool BelongsToPage(const wxString& line, long page);
bool IsHeaderLineOf(const wxString& line, long page);
bool IsStyleLineOf(const wxString& line, long page);
// Item and blank-slot lines: the prefix and one blank more.
bool IsEntryLineOf(const wxString& line, long page);
bool IsBlankLineOf(const wxString& line, long page);
bool IsUnplacedLine(const wxString& line);
// The record of an unplaced line (from nine characters after its mark).
wxString UnplacedRecord(const wxString& line);

// A record as a page line holds it: without the line end an item record
// line carries, so that each page-list line stays one line in the catalog
// file.
wxString OneLine(const wxString& record);
// The line builders take records through OneLine.
wxString MakeItemLine(long page, const wxString& record);
wxString MakeBlankLine(long page);
wxString MakeHeaderLine(long page, const wxString& header);
wxString MakeStyleLine(long page, long count, const wxString& style);
wxString MakeUnplacedLine(const wxString& record);

// What a loaded page line holds behind its prefix and the one character
// after it (the record, "[__]", the header text, the style text): from the
// position of the first ":  " plus that of the first ":H " (-1 each when
// missing) plus 5. False when that sum is negative.
bool PlacedText(const wxString& line, wxString& text);
// An entry line's text: from the first ": " plus 4 (the record or "[__]").
wxString EntryText(const wxString& line);
// A header line's text behind its first "H" (title, maybe TAB properties).
wxString HeaderText(const wxString& line);
// A style line's text behind ":  S", split at its first "|".
struct StyleText
{
    wxString count;  // "" when the text has no "|"
    wxString style;  // the whole text when it has no "|"
};
StyleText SplitStyleText(const wxString& line);

// Field n of a TAB-separated text, trailing TABs and line ends cut off; ""
// for an empty text and for a field beyond the last TAB.
wxString GetField(const wxString& text, int n);
// The name shown for a record: its label (field 5) when longer than one
// character, else its path (field 2).
wxString ShownName(const wxString& record);
// True for the text of a blank slot, which has no record behind it.
bool IsBlankEntry(const wxString& text);

// The lists a reader keeps while it edits the page list.
struct WorkingLists
{
    StringList& pageLines;  // every line that is not an unplaced line, in order
    StringList& unplaced;   // the records of the unplaced lines, in order
    StringList& placed;     // what each page line holds behind its prefix (PlacedText)
};
// Takes one line of the view's page list into the lists.
void LoadLine(const wxString& line, const WorkingLists& lists);
// Appends a non-empty record (as a page line holds it) to the unplaced
// records; false for an empty one.
bool AddUnplaced(const wxString& record, StringList& unplaced);
// The item records that no line of the page list holds (items that came
// into the catalog after its pages were arranged, by a merge say): they are
// on no page, so the tools offer them as unplaced. Lines that name no file
// are left out.
StringList RecordsMissingFrom(const StringList& pageList, const StringList& itemRecords);
// The page list written back: the non-empty page lines in their order, then
// an unplaced line for each unplaced record.
StringList WriteBack(const StringList& pageLines, const StringList& unplaced);

// Editing one page's entries as a tool shows them: a list of rows, one per
// item or blank-slot line of the page, in list order (header and style lines
// are no rows).
// Inserts the line after the page's run of lines (before the first line
// after one of the page that is not the page's), else at the end.
void InsertAfterPage(StringList& pageLines, long page, const wxString& line);
// Puts the page's style line in place: it replaces the page's style line
// that stands before the page's entries; otherwise (none yet, or one after
// the entries) it goes before the page's first line, since a page build lays
// out only the entries after the style line. A page with no lines gets it at
// the end of the list.
void SetStyleLine(StringList& pageLines, long page, const wxString& line);
// The index of the line that shows as row `row` of the page; npos when none.
std::size_t EntryLineOfRow(const StringList& pageLines, long page, int row);
// Takes the entry shown as row `row` (showing `text`) off the page. A blank
// slot's line is removed. An item's line is removed and its record moves
// from the placed records to the end of the unplaced ones: the row's own
// line gives the record; failing that, the first placed record that holds
// the text from its sixth character on. True when a record moved (the caller
// then lists the item as unplaced again).
bool RemoveEntry(const WorkingLists& lists, long page, int row, const wxString& text);
// Swaps row `row` of the page with row `row + step` in the page lines, and
// their records in the placed records, where the item is looked up.
void SwapEntries(const WorkingLists& lists, long page, int row, int step);

// The last formatted page: the highest page number among the style lines
// (lines with ":  S" after position 4; their first five characters read as
// the number), 0 when there are none. The highest, not the last in list
// order, so that a page designed out of order is never lost.
long LastPageNumber(const StringList& lines);

// The lines of every page, found once: for each page number, the indices of
// the lines that contain its prefix, in list order. A page build walks only
// its own lines, so building every page stays linear in the list.
class PageIndex
{
public:
    void Build(const StringList& lines);
    const std::vector<std::size_t>& LinesOf(long page) const;

private:
    std::unordered_map<long, std::vector<std::size_t>> m_lines;
};

// ---- A line told by its form: the page number's digits, a colon, two
// blanks and the mark that follows them. Readers that walk the whole list
// (the print layouts) sort lines by this, so a record that happens to hold
// ":  H" or ":  S" in its texts is never taken for a header or a style.
enum class LineKind
{
    Other,    // no page line (an empty or damaged line)
    Style,    // P "S" ...
    Header,   // P "H" ...
    Entry     // P " " record or "[__]", and the unplaced lines
};
LineKind KindOf(const wxString& line);

}  // namespace pagelist
