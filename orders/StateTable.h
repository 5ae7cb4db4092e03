#pragma once
// The US states, the District of Columbia, the territories and the
// armed-forces regions with their two-letter postal codes, for the order
// form's tax rule. Names sit in entries 0 to 64; the code of name i sits in
// entry i + 1 of the code table. Every other entry stays empty.
#include <wx/string.h>

#include <array>

using StateTable = std::array<wxString, 100>;

constexpr int kStateCount = 65;

// Fills both tables as above (the main view calls this from its constructor).
void InitStateTables(StateTable& names, StateTable& codes);

// The name entry equal to the text (exact, case-sensitive), in upper case;
// "" when none.
wxString LookupStateName(const StateTable& names, const wxString& text);
// The code of the name entry equal to the text; "" when none.
wxString LookupStateCode(const StateTable& names, const StateTable& codes, const wxString& text);
