#pragma once
#include <wx/string.h>

namespace platform {
// The folder for temporary files: TMPDIR, else TMP, else /tmp.
wxString TempFolder();
}
