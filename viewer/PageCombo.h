#pragma once
// The entries of the page combo: one per formatted page of the catalog.
#include "platform/StringList.h"

namespace viewer {

// The longest header the combo shows.
inline constexpr size_t kPageComboHeaderLength = 80;

// For each page 1 to the last: its (last) header cut to 80 characters, else
// "Page %d". Empty when the catalog has one page or none (the combo then
// keeps what it had).
StringList PageComboEntries(const StringList& pageList);

// What the combo shows of an entry: the text up to its first tab.
wxString PageComboText(const wxString& entry);

}  // namespace viewer
