#pragma once
// Lookups over the viewer's item lines ("category TAB sub-category TAB path
// TAB keywords TAB description TAB label", ended by a line feed). The rules
// differ from the creator's on purpose: a record with too few fields answers
// with its first field, and keywords and descriptions come from the last
// matching line.
#include "platform/StringList.h"

#include <wx/string.h>

namespace viewer {

// Field n (0 = first) of a TAB-separated record; the record's first field
// when it has fewer TABs than n asks for (for 0: none at all).
wxString RecordField(const wxString& record, int n);
// The third field of an item line; "" when no TAB follows it.
wxString RecordPathField(const wxString& line);
// The part of a stored path after its last backslash.
wxString ExtractFileName(const wxString& path);

// Keywords and description of the last line that begins with the category
// and holds the sub-category and the file name; "" when none does.
wxString FindItemKeywords(const StringList& lines, const wxString& category, const wxString& subcategory,
                          const wxString& name);
wxString FindItemDescription(const StringList& lines, const wxString& category, const wxString& subcategory,
                             const wxString& name);

// The current category pair the lookups fall back on.
struct CurrentPair
{
    wxString category, subcategory;
};

// The stored path of a tree text: a text that is a path already comes back
// unchanged; else the path of the first line of the pair (the given one,
// which becomes current, or the current one when category is empty) that
// holds the text past its folder names (past the 12th character, or in the
// path field or later of a line that opens with the pair).
wxString FindItemFileName(const StringList& lines, CurrentPair& current, const wxString& category,
                          const wxString& subcategory, const wxString& text);
// The label of the first line of the pair that holds the path's file name;
// the current pair is only read.
wxString FindItemLabel(const StringList& lines, const CurrentPair& current, const wxString& category,
                       const wxString& subcategory, const wxString& path);

}  // namespace viewer
