#pragma once
// Picture sizes for the page writers, read with wxImage.
#include "pages/PictureMeasure.h"

namespace pages {

class ImagePictureMeasure : public IPictureMeasure
{
public:
    // Reads the picture at the path (a stored path with "\" works too);
    // false for a file that is missing or no picture wx can read.
    bool GetPictureSize(const wxString& path, double& width, double& height) override;
};

}  // namespace pages
