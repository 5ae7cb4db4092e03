#include "platform/ResourcePath.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString MoxResourcePath(const wxString& relative)
{
    // The program's folder stays the same while it runs: asked of the
    // system once, not for every page shown.
    static const wxString programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const wxString besideProgram = programFolder + "/resources/" + relative;
    if (wxFileName::Exists(besideProgram))
        return besideProgram;
    return wxString(MOX_SOURCE_DIR) + "/resources/" + relative;
}
