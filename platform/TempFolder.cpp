#include "platform/TempFolder.h"
#include <wx/utils.h>

namespace platform {
wxString TempFolder()
{
    for (const char* name : {"TMPDIR", "TMP"}) {
        wxString value;
        if (wxGetEnv(name, &value) && !value.empty())
            return value;
    }
    return "/tmp";
}
}
