/*
 * Cuts a one-row PNG into square pictures for an image list, adding a cleared one wherever the
 * strip falls short.
 */
#include "platform/ui/ImageStrip.h"
#include "platform/ui/PictureFile.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imaglist.h>

wxImageList* LoadImageStrip(const wxString& file, int size, int count)
{
    auto* list = new wxImageList(size, size, true, count);
    wxImage strip;
    // Must precede LoadFile, which fails without a registered PNG handler.
    EnsureImageHandlers();
    if (wxFileName::FileExists(file))
        strip.LoadFile(file, wxBITMAP_TYPE_PNG);
    for (int i = 0; i < count; ++i) {
        wxImage picture;
        // With size 16, a 40-pixel-wide strip fills pictures 0 and 1; picture 2 would need 48.
        if (strip.IsOk() && strip.GetWidth() >= size * (i + 1) && strip.GetHeight() >= size)
            picture = strip.GetSubImage(wxRect(size * i, 0, size, size));
        else
            picture = wxImage(size, size, true);
        if (!picture.HasMask() && !picture.HasAlpha())
            picture.SetMaskColour(255, 0, 255);
        list->Add(wxBitmap(picture));
    }
    return list;
}
