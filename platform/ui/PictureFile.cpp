#include "platform/ui/PictureFile.h"
#include "platform/ui/DialogKit.h"

#include <wx/dc.h>
#include <wx/dcprint.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>

#include <cmath>
#include <vector>

namespace {
void PictureMessage(const wxString& text)
{
    wxMessageDialog box(platform::DialogParent(), text, "Moxaria (MOX) 2.0", wxOK | wxICON_EXCLAMATION);
    box.ShowModal();
}

// value * numerator / denominator rounded to the nearest whole number.
long MulDiv(long value, long numerator, long denominator)
{
    return std::lround(static_cast<double>(value) * numerator / denominator);
}
}

void EnsureImageHandlers()
{
    // Checking one kind is not enough: a window that needs only PNG may have
    // registered that one alone, and every JPEG would then fail to load.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG) || !wxImage::FindHandler(wxBITMAP_TYPE_JPEG) ||
        !wxImage::FindHandler(wxBITMAP_TYPE_GIF) || !wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxInitAllImageHandlers();   // adds only the kinds not yet registered
}

int LoadPictureFile(const wxString& path, wxImage& picture)
{
    EnsureImageHandlers();
    wxLogNull quiet; // our own messages below replace wx's
    wxFFile file;
    if (!file.Open(path, "rb")) {
        PictureMessage("Could not read file");
        return 0;
    }
    const wxFileOffset size = file.Length();
    if (size == wxInvalidOffset) {
        PictureMessage("Could not read file");
        return 0;
    }
    if (size == 0) {
        PictureMessage("File seems to be empty");
        return 0;
    }
    std::vector<char> bytes(static_cast<size_t>(size));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) {
        PictureMessage("Could not read file");
        return 0;
    }
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage loaded;
    if (!loaded.LoadFile(stream, wxBITMAP_TYPE_ANY)) {
        PictureMessage("Running out of Disk Space. Could not load image (hr failure)");
        return 0;
    }
    if (!loaded.IsOk() || loaded.GetWidth() <= 0 || loaded.GetHeight() <= 0) {
        PictureMessage("Could not load image (pgpPicture failure)");
        return 0;
    }
    picture = loaded;
    return 1;
}

int GetPictureSizeInPixels(wxDC* dc, const wxString& path, double& height, double& width)
{
    wxImage picture;
    if (!LoadPictureFile(path, picture))
        return 0;
    // The size in hundredths of a millimetre at the picture's natural 96 dpi,
    // then in pixels of the device.
    const long himetricX = MulDiv(picture.GetWidth(), 2540, 96);
    const long himetricY = MulDiv(picture.GetHeight(), 2540, 96);
    wxSize ppi(96, 96);
    if (dc && dc->IsOk() && !wxDynamicCast(dc, wxPrinterDC)) {
        ppi = dc->GetPPI();
        if (ppi.x <= 0 || ppi.y <= 0)
            ppi = wxSize(96, 96);
    }
    width = static_cast<double>(MulDiv(himetricX, ppi.x, 2540));
    height = static_cast<double>(MulDiv(himetricY, ppi.y, 2540));
    return 1;
}
