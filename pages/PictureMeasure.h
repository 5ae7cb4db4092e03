#pragma once
// How the page writers learn a picture's size. The GUI library measures with
// wxImage; tests give a fake. The writers stay free of any picture library.
#include <wx/string.h>

namespace pages {

class IPictureMeasure
{
public:
    virtual ~IPictureMeasure() = default;
    // The picture's width and height in pixels; false, leaving both as they
    // were, when the file cannot be read as a picture.
    virtual bool GetPictureSize(const wxString& path, double& width, double& height) = 0;
};

// Size in pixels a writer uses for a picture it cannot measure (no picture
// file, an unreadable one, or no measure given), so its tags never carry
// garbage.
constexpr int kFallbackPictureWidth = 100;
constexpr int kFallbackPictureHeight = 100;

}  // namespace pages
