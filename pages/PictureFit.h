#pragma once
// The size at which a picture fits a box without changing its shape, as the
// decimal texts a picture tag takes. The multi-item print layouts fit each
// item's picture into their box with it.
#include "pages/PictureMeasure.h"

namespace pages {

// Nothing for an empty path (false; both texts keep what they held, so a
// caller's previous slot sizes stand). Otherwise the picture's size, both
// sides multiplied by 0.9 while the width is above maxWidth or the height
// above maxHeight, each cut to a whole number; a picture that cannot be
// measured is fitted from the fallback size. True.
bool FitPictureSize(IPictureMeasure* measure, const wxString& path, wxString& width, wxString& height,
                    int maxWidth, int maxHeight);

}  // namespace pages
