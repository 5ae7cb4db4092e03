#pragma once
// Loading picture files and measuring them in device pixels for the page
// writers. Failures are told to the user in a message box and give 0.
#include <wx/string.h>

class wxDC;
class wxImage;

// Registers the picture formats wxImage reads (once).
void EnsureImageHandlers();

// Loads the picture at `path` into `picture` (replacing what it held).
int LoadPictureFile(const wxString& path, wxImage& picture);

// The picture's height and width in pixels of the device: its natural size at
// 96 dots per inch converted to the device's resolution (a printer context,
// or none, counts as 96). Returns 1, or 0 when the picture cannot be loaded.
int GetPictureSizeInPixels(wxDC* dc, const wxString& path, double& height, double& width);
