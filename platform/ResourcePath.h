#pragma once
#include <wx/string.h>

// The path of a file of the program's resources: the "resources" folder beside
// the program when there is one, else the one of the source tree.
wxString MoxResourcePath(const wxString& relative);
