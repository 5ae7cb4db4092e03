#pragma once
// Picture sizes for the page writers, read with wxImage.
#include "pages/PictureMeasure.h"

namespace pages {

class ImagePictureMeasure : public IPictureMeasure
{
public:
    // The size the picture at the path states in its header (a stored path
    // with "\" works too), without decoding it; a small file of another
    // kind is decoded. False for a file that is missing or no picture wx can
    // read, and for a picture above kMaxPicturePixels.
    bool GetPictureSize(const wxString& path, double& width, double& height) override;
};

}  // namespace pages
