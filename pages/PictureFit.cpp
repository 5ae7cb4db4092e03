#include "pages/PictureFit.h"

namespace pages {

bool FitPictureSize(IPictureMeasure* measure, const wxString& path, wxString& width, wxString& height,
                    int maxWidth, int maxHeight)
{
    if (path.empty())
        return false;
    double w = 0, h = 0;
    if (!measure || !measure->GetPictureSize(path, w, h)) {
        w = kFallbackPictureWidth;
        h = kFallbackPictureHeight;
    }
    // A picture of no size would never shrink below the box's 0 x 0 limit;
    // any positive box is reached in a bounded number of steps.
    while ((w > maxWidth || h > maxHeight) && (w > 0 || h > 0) && maxWidth >= 0 && maxHeight >= 0)
        w *= 0.9, h *= 0.9;
    width = wxString::Format("%d", static_cast<int>(w));
    height = wxString::Format("%d", static_cast<int>(h));
    return true;
}

}  // namespace pages
