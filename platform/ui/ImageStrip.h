#pragma once
// A row of square pictures in one PNG file, cut into an image list.
#include <wx/string.h>

class wxImageList;

// `count` pictures of `size` pixels from the strip; a picture the file lacks
// (or a missing file) is blank. Magenta is transparent where the file has no
// alpha. The caller owns the list.
wxImageList* LoadImageStrip(const wxString& file, int size, int count);
