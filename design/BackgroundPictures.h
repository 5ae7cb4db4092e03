#pragma once
// The predefined page backgrounds installed with the program (resources/
// templates, made by scripts/make-backgrounds.sh) and the preview page of a
// background picture.
#include <wx/string.h>

#include <array>

namespace design {

struct BackgroundPicture
{
    const char* text;  // the list's line; "Gray Rock" stands twice
    const char* file;  // in the templates folder
};
inline constexpr size_t kBackgroundCount = 29;
const std::array<BackgroundPicture, kBackgroundCount>& PredefinedBackgrounds();

// The folder of the predefined backgrounds.
wxString BackgroundFolder();

// The address a page gives for a picture file: a file URL, escaped.
wxString PictureUrl(const wxString& picturePath);

// The preview of a background: the body text in front of the picture.
wxString BackgroundPreviewPageText(const wxString& picturePath, const wxString& body);

}  // namespace design
