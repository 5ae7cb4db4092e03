#include "platform/ResourcePath.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString MoxResourcePath(const wxString& relative)
{
    const wxString besideProgram =
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/resources/" + relative;
    if (wxFileName::Exists(besideProgram))
        return besideProgram;
    return wxString(MOX_SOURCE_DIR) + "/resources/" + relative;
}
