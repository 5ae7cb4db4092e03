#include "pages/ui/ImagePictureMeasure.h"

#include "platform/PathUtil.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

namespace pages {

bool ImagePictureMeasure::GetPictureSize(const wxString& path, double& width, double& height)
{
    const wxString native = platform::NativePath(path);
    if (native.empty() || !wxFileName::FileExists(native))
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    wxLogNull quiet;   // an unreadable picture is answered with false, not a message
    wxImage image;
    if (!image.LoadFile(native) || !image.IsOk())
        return false;
    width = image.GetWidth();
    height = image.GetHeight();
    return true;
}

}  // namespace pages
