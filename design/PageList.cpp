/*
 * Recognises, builds, takes apart and edits the text lines that put records on numbered pages.
 * LoadLine sorts a list into three working lists, the editing helpers work on those, and WriteBack
 * joins the page lines and the unplaced records again. The page lines decide what is written, so
 * an edit that moves a record has to keep the placed and unplaced records in step with them.
 * PageIndex answers the same question as BelongsToPage without scanning the list again, while
 * KindOf goes by the start of a line alone.
 */
#include "design/PageList.h"

#include "catalog/ItemRecords.h"

#include <algorithm>
#include <unordered_set>

namespace pagelist {

namespace {

bool Contains(const wxString& line, const wxString& text) { return line.find(text) != wxString::npos; }

// Position as a signed number, -1 when missing.
long Pos(const wxString& line, const wxString& text)
{
    const size_t at = line.find(text);
    return at == wxString::npos ? -1 : static_cast<long>(at);
}

}  // namespace

// Page 7 gives "00007:  ", eight characters, so the mark stands at index 8 and the text behind it
// at index 9. The fixed offsets further down rest on this width.
wxString PagePrefix(long page) { return wxString::Format("%05ld:  ", page); }

bool BelongsToPage(const wxString& line, long page) { return Contains(line, PagePrefix(page)); }
bool IsHeaderLineOf(const wxString& line, long page) { return Contains(line, PagePrefix(page) + "H"); }
bool IsStyleLineOf(const wxString& line, long page)
{
    // The two tests are independent: the ":  S" may stand anywhere in the line. SetStyleLine is
    // stricter and wants the "S" directly behind the page's prefix.
    return Contains(line, PagePrefix(page)) && Contains(line, ":  S");
}
bool IsEntryLineOf(const wxString& line, long page) { return Contains(line, PagePrefix(page) + " "); }
bool IsBlankLineOf(const wxString& line, long page)
{
    return Contains(line, PagePrefix(page) + " " + kBlankText);
}
bool IsUnplacedLine(const wxString& line) { return Contains(line, kUnplacedMark); }

wxString UnplacedRecord(const wxString& line)
{
    // The mark is eight characters long and the ninth is the blank that MakeUnplacedLine writes,
    // so a record survives being written and loaded again.
    const size_t at = line.find(kUnplacedMark);
    if (at == wxString::npos || at + 9 > line.length())
        return wxString();
    return line.substr(at + 9);
}

wxString OneLine(const wxString& record)
{
    size_t end = record.length();
    while (end > 0 && (record[end - 1] == '\n' || record[end - 1] == '\r'))
        --end;
    return record.Left(end);
}

wxString MakeItemLine(long page, const wxString& record) { return PagePrefix(page) + " " + OneLine(record); }
wxString MakeBlankLine(long page) { return MakeItemLine(page, kBlankText); }
wxString MakeHeaderLine(long page, const wxString& header) { return PagePrefix(page) + "H" + header; }
wxString MakeStyleLine(long page, long count, const wxString& style)
{
    return PagePrefix(page) + wxString::Format("S%ld|", count) + style;
}
wxString MakeUnplacedLine(const wxString& record) { return kUnplacedLineStart + OneLine(record); }

bool PlacedText(const wxString& line, wxString& text)
{
    // For "00007:   rec" the first search gives 5 and the second -1, so the sum is 4 and the text
    // starts at 9. With both missing the sum is -2.
    const long p = Pos(line, ":  ") + Pos(line, ":H ");
    if (p < 0)
        return false;
    const size_t from = static_cast<size_t>(p) + 5;
    text = from < line.length() ? line.substr(from) : wxString();
    return true;
}

wxString EntryText(const wxString& line)
{
    const size_t at = line.find(": ");
    if (at == wxString::npos || at + 4 > line.length())
        return wxString();
    return line.substr(at + 4);
}

wxString HeaderText(const wxString& line)
{
    // The prefix of a well-formed line has no letters, so the first "H" is the mark and any "H" in
    // the title stays in the text.
    const size_t at = line.find('H');
    return at == wxString::npos ? wxString() : line.substr(at + 1);
}

StyleText SplitStyleText(const wxString& line)
{
    StyleText out;
    const size_t at = line.find(":  S");
    if (at == wxString::npos)
        return out;
    // "00007:  S4|Style 2" leaves "4|Style 2" here, which splits into count "4" and style "Style
    // 2".
    const wxString text = line.substr(at + 4);
    const size_t bar = text.find('|');
    if (bar == wxString::npos) {
        out.style = text;
    } else {
        out.count = text.Left(bar);
        out.style = text.substr(bar + 1);
    }
    return out;
}

wxString GetField(const wxString& text, int n)
{
    wxString field = itemrec::GetRecordField(text, n);
    size_t end = field.length();
    while (end > 0 && (field[end - 1] == '\n' || field[end - 1] == '\r' || field[end - 1] == '\t'))
        --end;
    field.Truncate(end);
    return field;
}

wxString ShownName(const wxString& record)
{
    // Also works on a whole entry line, as RemoveEntry needs: the prefix holds no TAB, so it only
    // lengthens the first field.
    const wxString label = GetField(record, 5);
    return label.length() > 1 ? label : GetField(record, 2);
}

// The TAB test keeps a record whose first field begins with the blank text from passing as an
// empty slot.
bool IsBlankEntry(const wxString& text) { return text.StartsWith(kBlankText) && text.find('\t') == wxString::npos; }

void LoadLine(const wxString& line, const WorkingLists& lists)
{
    // Unplaced lines must be taken out first, since they carry a page prefix too and PlacedText
    // would accept them.
    if (IsUnplacedLine(line)) {
        lists.unplaced.push_back(UnplacedRecord(line));
        return;
    }
    lists.pageLines.push_back(line);
    wxString placed;
    // Style and header lines pass this test as well, so a position in the placed list is not a row
    // number.
    if (PlacedText(line, placed))
        lists.placed.push_back(placed);
}

bool AddUnplaced(const wxString& record, StringList& unplaced)
{
    if (record.empty())
        return false;
    unplaced.push_back(OneLine(record));
    return true;
}

StringList RecordsMissingFrom(const StringList& pageList, const StringList& itemRecords)
{
    // Unplaced lines count as held too, because EntryText finds their record at the same offset.
    std::unordered_set<std::wstring> held;
    for (const wxString& line : pageList)
        held.insert(EntryText(line).ToStdWstring());
    StringList missing;
    for (const wxString& record : itemRecords) {
        // Compared without its line end, as page lines store it, but handed back as it came. The
        // insert also remembers the record, so one repeated in the input is reported once.
        const wxString text = OneLine(record);
        // A line that names no file is no item.
        if (!GetField(text, 2).empty() && held.insert(text.ToStdWstring()).second)
            missing.push_back(record);
    }
    return missing;
}

StringList WriteBack(const StringList& pageLines, const StringList& unplaced)
{
    StringList out;
    out.reserve(pageLines.size() + unplaced.size());
    for (const wxString& line : pageLines)
        if (!line.empty())
            out.push_back(line);
    for (const wxString& record : unplaced)
        out.push_back(MakeUnplacedLine(record));
    return out;
}

void InsertAfterPage(StringList& pageLines, long page, const wxString& line)
{
    const wxString prefix = PagePrefix(page);
    bool seen = false;
    // Only the first run counts: with lines of pages 1, 1, 2, 1, a line for page 1 goes in at
    // index 2.
    for (size_t i = 0; i < pageLines.size(); ++i) {
        if (Contains(pageLines[i], prefix))
            seen = true;
        else if (seen) {
            pageLines.insert(pageLines.begin() + std::ptrdiff_t(i), line);
            return;
        }
    }
    pageLines.push_back(line);
}

void SetStyleLine(StringList& pageLines, long page, const wxString& line)
{
    const size_t none = wxString::npos;
    size_t style = none, entry = none;
    for (size_t i = 0; i < pageLines.size() && (style == none || entry == none); ++i) {
        if (style == none && Contains(pageLines[i], PagePrefix(page) + "S"))
            style = i;
        else if (entry == none && !IsHeaderLineOf(pageLines[i], page) && IsEntryLineOf(pageLines[i], page))
            entry = i;
    }
    if (style != none && (entry == none || style < entry)) {
        pageLines[style] = line;
        return;
    }
    // A style line that gets here stands after an entry. Erasing it shifts the indices found
    // above, so the place is searched anew; with header, item, style the new line ends up before
    // the header.
    if (style != none)
        pageLines.erase(pageLines.begin() + std::ptrdiff_t(style));
    const wxString prefix = PagePrefix(page);
    for (size_t i = 0; i < pageLines.size(); ++i)
        if (Contains(pageLines[i], prefix)) {
            pageLines.insert(pageLines.begin() + std::ptrdiff_t(i), line);
            return;
        }
    pageLines.push_back(line);
}

std::size_t EntryLineOfRow(const StringList& pageLines, long page, int row)
{
    int seen = 0;
    for (size_t i = 0; i < pageLines.size(); ++i) {
        const wxString& line = pageLines[i];
        if (IsHeaderLineOf(line, page) || !IsEntryLineOf(line, page))
            continue;
        // Rows count from 0. A negative row never matches, which lets SwapEntries ask for the row
        // above the first.
        if (seen++ == row)
            return i;
    }
    return wxString::npos;
}

bool RemoveEntry(const WorkingLists& lists, long page, int row, const wxString& text)
{
    StringList& lines = lists.pageLines;
    const size_t lineAt = EntryLineOfRow(lines, page, row);
    // A blank slot has no record to hand over, so the result is false even when its line was
    // removed.
    if (text == kBlankText) {
        if (lineAt != wxString::npos && IsBlankLineOf(lines[lineAt], page))
            lines.erase(lines.begin() + std::ptrdiff_t(lineAt));
        return false;
    }
    // The row's own line on this page gives its record; another item of the
    // same name elsewhere stays where it is.
    wxString record;
    bool found = false;
    // The name is checked as well as the row, so a row number that no longer fits the list does
    // not take off an item with another name.
    if (lineAt != wxString::npos && ShownName(lines[lineAt]) == text) {
        record = EntryText(lines[lineAt]);
        lines.erase(lines.begin() + std::ptrdiff_t(lineAt));
        found = true;
    }
    StringList& placed = lists.placed;
    auto at = std::find(placed.begin(), placed.end(), record);
    // Without a record from the row, the search above ran on an empty text, so its result is
    // replaced here.
    if (!found)
        at = std::find_if(placed.begin(), placed.end(),
                          [&](const wxString& r) { return r.find(text, 5) != wxString::npos; });
    if (at != placed.end()) {
        if (!found) {
            // Copied before the erase below ends the iterator. If this page has no line for the
            // record, it still moves to the unplaced ones.
            record = *at;
            const wxString line = MakeItemLine(page, record);
            const auto own = std::find_if(lines.begin(), lines.end(),
                                          [&](const wxString& l) { return Contains(l, line); });
            if (own != lines.end())
                lines.erase(own);
        }
        placed.erase(at);
        found = true;
    }
    if (found)
        lists.unplaced.push_back(record);
    return found;
}

void SwapEntries(const WorkingLists& lists, long page, int row, int step)
{
    StringList& lines = lists.pageLines;
    const size_t a = EntryLineOfRow(lines, page, row);
    const size_t b = EntryLineOfRow(lines, page, row + step);
    if (a == wxString::npos || b == wxString::npos)
        return;
    std::swap(lines[a], lines[b]);
    // The lines have already changed places, so the record that stood at a is now read at b.
    const wxString recordA = EntryText(lines[b]);
    const wxString recordB = EntryText(lines[a]);
    StringList& placed = lists.placed;
    const auto pa = std::find(placed.begin(), placed.end(), recordA);
    const auto pb = std::find(placed.begin(), placed.end(), recordB);
    if (pa != placed.end() && pb != placed.end())
        std::iter_swap(pa, pb);
}

long LastPageNumber(const StringList& lines)
{
    long last = 0;
    for (const wxString& line : lines) {
        const size_t at = line.find(":  S");
        if (at == wxString::npos || at <= 4)
            continue;
        long page = 0;
        // "00012:  S4|Style 2" gives 12. Reading stops at the first other character or after nine
        // digits, which keeps the value within a 32-bit long.
        for (size_t i = 0; i < at && i < 9 && wxIsdigit(line[i]); ++i)
            page = page * 10 + (line[i] - '0');
        if (page > last)
            last = page;
    }
    return last;
}

void PageIndex::Build(const StringList& lines)
{
    m_lines.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString& line = lines[i];
        // Every ":  " is looked at, since a record's text may contain a page prefix too and the
        // substring tests would count it.
        for (size_t colon = line.find(":  "); colon != wxString::npos; colon = line.find(":  ", colon + 1)) {
            // The digits before the colon hold the prefixes of every page
            // whose number their last five (or more, without a leading
            // zero beyond the fifth) digits spell.
            size_t first = colon;
            while (first > 0 && wxIsdigit(line[first - 1]))
                --first;
            const size_t run = colon - first;
            // "123456:  " is listed for page 23456 and for page 123456, just as BelongsToPage
            // answers. "000012:  " is listed for page 12 only, as PagePrefix pads to five digits
            // and no further.
            for (size_t len = 5; len <= run && len <= 9; ++len) {
                const size_t from = colon - len;
                if (len > 5 && line[from] == '0')
                    continue;
                long page = 0;
                for (size_t k = from; k < colon; ++k)
                    page = page * 10 + (line[k] - '0');
                std::vector<size_t>& at = m_lines[page];
                // Lines are visited in ascending order, so a look at the last index is enough to
                // enter a line once per page.
                if (at.empty() || at.back() != i)
                    at.push_back(i);
            }
        }
    }
}

const std::vector<std::size_t>& PageIndex::LinesOf(long page) const
{
    // One shared empty list lets a page without lines be returned by reference. The indices fit
    // the list as Build saw it; after an insertion or removal Build must run again, which ends
    // references returned earlier.
    static const std::vector<std::size_t> none;
    const auto it = m_lines.find(page);
    return it == m_lines.end() ? none : it->second;
}

LineKind KindOf(const wxString& line)
{
    const size_t colon = line.find(":  ");
    // A mark must follow the two blanks: "00007:  " has its colon at 5 and length 8, so it is no
    // page line.
    if (colon == wxString::npos || colon == 0 || colon + 3 >= line.length())
        return LineKind::Other;
    for (size_t i = 0; i < colon; ++i)
        if (line[i] < '0' || line[i] > '9')
            return LineKind::Other;
    switch (static_cast<wchar_t>(line[colon + 3])) {
    case 'S': return LineKind::Style;
    case 'H': return LineKind::Header;
    case ' ': return LineKind::Entry;
    default: return LineKind::Other;
    }
}

}  // namespace pagelist
