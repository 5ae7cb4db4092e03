/*
 * Builds the page chooser's labels from the catalog's page list and cuts a label at its first tab
 * for display.
 */
#include "viewer/PageCombo.h"

#include "design/PageList.h"

namespace viewer {

StringList PageComboEntries(const StringList& pageList)
{
    const long last = pagelist::LastPageNumber(pageList);
    StringList entries;
    if (last <= 1)
        return entries;
    // Each page's header, found in one pass: its last header line wins.
    std::vector<wxString> headers(size_t(last) + 1);
    for (const wxString& line : pageList) {
        if (pagelist::KindOf(line) != pagelist::LineKind::Header)
            continue;
        long page = 0;
        // The number comes from the line's first five characters; a header whose number is
        // unreadable or outside 1 to last is skipped, which keeps the index below inside the
        // vector.
        if (!line.Left(5).ToLong(&page) || page < 1 || page > last)
            continue;
        headers[size_t(page)] = pagelist::HeaderText(line);
    }
    for (long page = 1; page <= last; ++page) {
        const wxString header = headers[size_t(page)].Left(kPageComboHeaderLength);
        entries.push_back(header.empty() ? wxString::Format("Page %ld", page) : header);
    }
    return entries;
}

wxString PageComboText(const wxString& entry)
{
    return entry.BeforeFirst('\t');
}

}  // namespace viewer
