#pragma once
// Every amount, quantity and rate a user types is read by this one rule, in
// the creator and the viewer alike, so a text means the same number wherever
// it is entered or shown.
#include <wx/string.h>

// The digits and "." of the text, in their order, read as a decimal number
// up to the first character that cannot continue it (a second "." ends it):
// "$1,250.50" is 1250.5, "-5" is 5, "1.2.3" is 1.2, "5e3" is 53; 0 when no
// digit is left. The point is always ".", whatever the user's locale says.
double ParsePrice(const wxString& text);
