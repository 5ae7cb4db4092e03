#include "pages/ui/ImagePictureMeasure.h"

#include "pages/PictureHeader.h"
#include "platform/PathUtil.h"
#include "platform/ui/PictureFile.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <fstream>
#include <string>

namespace pages {

namespace {

// Files of kinds whose header is not read are decoded to be measured only
// while they are this small, so they cannot hold a picture bomb either.
constexpr std::uintmax_t kDecodedFileBytes = 256 * 1024;

}  // namespace

bool ImagePictureMeasure::GetPictureSize(const wxString& path, double& width, double& height)
{
    const wxString native = platform::NativePath(path);
    if (native.empty() || !wxFileName::FileExists(native))
        return false;
    std::string head(kPictureHeaderBytes, '\0');
    std::uintmax_t fileBytes = 0;
    {
        std::ifstream in(native.fn_str(), std::ios::binary);
        if (!in)
            return false;
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        in.clear();
        in.seekg(0, std::ios::end);
        fileBytes = static_cast<std::uintmax_t>(in.tellg());
    }
    std::uint32_t w = 0, h = 0;
    if (!ReadPictureHeaderSize(head, w, h)) {
        if (fileBytes > kDecodedFileBytes)
            return false;
        EnsureImageHandlers();
        wxLogNull quiet;   // an unreadable picture is answered with false, not a message
        wxImage image;
        if (!image.LoadFile(native) || !image.IsOk())
            return false;
        w = static_cast<std::uint32_t>(image.GetWidth());
        h = static_cast<std::uint32_t>(image.GetHeight());
    }
    if (static_cast<std::uint64_t>(w) * h > kMaxPicturePixels)
        return false;
    width = w;
    height = h;
    return true;
}

}  // namespace pages
