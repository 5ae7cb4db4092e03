#pragma once
// The program's list of texts. Records are kept in order and addressed by
// index; positions are indices.
#include <wx/string.h>
#include <vector>

using StringList = std::vector<wxString>;

namespace platform {
// Moves the lines of `from` to the end of `to` and leaves `from` empty,
// without copying a text: wxString has no move, so a list that grows the
// usual way copies every line it already holds.
inline void AppendLines(StringList& to, StringList& from)
{
    if (to.empty()) {
        to.swap(from);
        from.clear();
        return;
    }
    StringList joined(to.size() + from.size());
    std::size_t i = 0;
    for (StringList* part : {&to, &from})
        for (wxString& line : *part)
            joined[i++].swap(line);
    to.swap(joined);
    from.clear();
}

// Makes room for `more` lines beyond those held, swapping the held lines
// over instead of copying them as a growing list would.
inline void ReserveLines(StringList& list, std::size_t more)
{
    if (list.capacity() - list.size() >= more)
        return;
    StringList grown;
    grown.reserve(list.size() + more);
    for (wxString& line : list)
        grown.emplace_back().swap(line);
    list.swap(grown);
}

// Appends the text by swapping it in (it is left empty); a full list
// doubles as a vector would, without copying its lines.
inline void AppendSwapped(StringList& list, wxString& text)
{
    if (list.size() == list.capacity())
        ReserveLines(list, list.size() < 8 ? 8 : list.size());
    list.emplace_back().swap(text);
}
}
