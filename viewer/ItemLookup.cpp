/*
 * Searches the item lines as plain text and cuts the wanted field out at its TABs. Keywords and
 * descriptions come from a scan that starts at the end of the list; paths and labels are found
 * with a key made of the category pair. FindItemFileName can change the current pair, and later
 * lookups with an empty category depend on it, so the order of calls matters. A search without a
 * match gives an empty string.
 */
#include "viewer/ItemLookup.h"

#include "catalog/ItemRecords.h"

#include <algorithm>

namespace viewer {

namespace {

wxString FirstField(const wxString& record)
{
    const size_t tab = record.find('\t');
    return tab == wxString::npos ? record : record.substr(0, tab);
}

// Field n of the last line that begins with the category and holds both
// texts after it.
wxString LastMatchField(const StringList& lines, const wxString& category, const wxString& subcategory,
                        const wxString& name, int n)
{
    // Scanned backwards, so the later of two matching lines wins.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const wxString& line = *it;
        // The category is tested as a prefix and the other two texts may stand anywhere in the
        // line; an empty text matches every line.
        if (!line.StartsWith(category) || line.find(subcategory) == wxString::npos ||
            line.find(name) == wxString::npos)
            continue;
        wxString value = RecordField(line, n);
        // A field at the end of the record still carries the line feed.
        while (value.EndsWith("\n"))
            value.RemoveLast();
        return value;
    }
    return wxString();
}

// The closing TAB keeps "Gold" from matching "Golden". When the category is empty, the given
// sub-category is ignored too.
wxString PairKey(const CurrentPair& current, const wxString& category, const wxString& subcategory)
{
    return category.empty() ? current.category + '\t' + current.subcategory + '\t'
                            : category + '\t' + subcategory + '\t';
}

// Whether the line holds the key and, at a position above `after`, the text.
bool Holds(const wxString& line, const wxString& key, const wxString& text, size_t after)
{
    return line.find(key) != wxString::npos && itemrec::ContainsAfter(line, text, int(after));
}

}  // namespace

wxString RecordField(const wxString& record, int n)
{
    if (record.empty())
        return wxString();
    if (n <= 0)
        return FirstField(record);
    size_t start = 0;
    // Each round moves start past one more TAB: for "a", "b" and "c" joined by TABs and n = 2,
    // start goes from 0 to 2 to 4, and the result is "c".
    for (int i = 0; i < n; ++i) {
        const size_t tab = record.find('\t', start);
        if (tab == wxString::npos)
            return FirstField(record);
        start = tab + 1;
    }
    const size_t end = record.find('\t', start);
    return end == wxString::npos ? record.substr(start) : record.substr(start, end - start);
}

wxString RecordPathField(const wxString& line)
{
    const size_t first = line.find('\t');
    // Without a first TAB the second search is skipped, because npos + 1 would wrap to 0 and
    // search from the beginning.
    const size_t second = first == wxString::npos ? first : line.find('\t', first + 1);
    if (second == wxString::npos)
        return wxString();
    const size_t end = line.find('\t', second + 1);
    if (end == wxString::npos)
        return wxString();
    return line.substr(second + 1, end - second - 1);
}

wxString ExtractFileName(const wxString& path)
{
    const size_t slash = path.rfind('\\');
    return slash == wxString::npos ? path : path.substr(slash + 1);
}

wxString FindItemKeywords(const StringList& lines, const wxString& category, const wxString& subcategory,
                          const wxString& name)
{
    return LastMatchField(lines, category, subcategory, name, 3);
}

wxString FindItemDescription(const StringList& lines, const wxString& category, const wxString& subcategory,
                             const wxString& name)
{
    return LastMatchField(lines, category, subcategory, name, 4);
}

wxString FindItemFileName(const StringList& lines, CurrentPair& current, const wxString& category,
                          const wxString& subcategory, const wxString& text)
{
    // A stored Windows path, or a path the item entry took from this disk.
    if (text.find('\\') != wxString::npos || text.StartsWith("/"))
        return text;
    const wxString key = PairKey(current, category, subcategory);
    // Done before the search, so the given pair becomes current even when no line matches. A text
    // that was already a path has returned above and leaves the pair alone.
    if (!category.empty())
        current = {category, subcategory};
    // For the pair "Rings" and "Gold" the key has 11 characters, so on a line opening with it the
    // limit is 10 and a name at position 11, the start of the path, is found.
    for (const wxString& line : lines) {
        // Past the folder names: beyond the 12th character, or from the
        // path field on when the line opens with them (short names would
        // otherwise never match a bare file name).
        const size_t after = line.StartsWith(key) ? std::min<size_t>(12, key.length() - 1) : 12;
        if (Holds(line, key, text, after))
            return RecordPathField(line);
    }
    return wxString();
}

wxString FindItemLabel(const StringList& lines, const CurrentPair& current, const wxString& category,
                       const wxString& subcategory, const wxString& path)
{
    const wxString key = PairKey(current, category, subcategory);
    const wxString name = ExtractFileName(path);
    const int at = itemrec::FindLineWithName(lines, key, name, 4);
    if (at >= 0) {
        wxString text = lines[size_t(at)];
        // The line feed has to go before the cut, or it would become part of the label.
        while (text.EndsWith("\n"))
            text.RemoveLast();
        // The label is the last field, so it is taken from the end: a line ending in "Band" after
        // its last TAB gives "Band", and one ending in a TAB gives an empty label.
        const size_t tab = text.rfind('\t');
        return tab == wxString::npos ? text : text.substr(tab + 1);
    }
    return wxString();
}

}  // namespace viewer
