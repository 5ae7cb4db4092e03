#pragma once
// The program's list of texts. Records are kept in order and addressed by
// index; positions are indices.
#include <wx/string.h>
#include <vector>

using StringList = std::vector<wxString>;
