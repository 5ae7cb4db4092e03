#include "pages/PageText.h"

#include "items/RecFX.h"
#include "platform/TextFile.h"

#include <sys/stat.h>

wxString g_previewItemFile;

namespace pages {

wxString ColorToHtml(long color)
{
    if (color == -1)
        return wxString();
    return "#" + RecFX::ColorToHex(static_cast<std::int32_t>(color));
}

std::string EncodeHtmlLatin1(const wxString& page)
{
    std::string bytes;
    bytes.reserve(page.length());
    for (wxUniChar c : page)
    {
        const wxUint32 code = c.GetValue();
        if (code <= 0xFF)
            bytes += static_cast<char>(code);
        else
        {
            bytes += "&#";
            bytes += std::to_string(code);
            bytes += ';';
        }
    }
    return bytes;
}

bool SavePageFile(const wxString& path, const wxString& page, wxString* reason)
{
    g_previewItemFile.clear();
    return platform::SaveFileAtomic(path, EncodeHtmlLatin1(page), reason);
}

namespace {
// A file of exactly these bytes; through a link, as the write would go.
bool FileHolds(const wxString& path, const std::string& bytes)
{
    struct stat st;
    if (::stat(path.fn_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(bytes.size()))
        return false;
    std::string held;
    return platform::ReadFileBytes(path, held) && held == bytes;
}
}  // namespace

bool SaveChangedPageFile(const wxString& path, const wxString& page, wxString* reason)
{
    g_previewItemFile.clear();
    const std::string bytes = EncodeHtmlLatin1(page);
    return FileHolds(path, bytes) || platform::SaveFileAtomic(path, bytes, reason);
}

namespace {

// Text with the characters that would end or change an attribute or mark-up
// as character references; in an address also "#", "?" and "%" escaped, so
// they stay part of the file's name.
wxString Escaped(const wxString& text, bool address)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': out << "&amp;"; break;
        case '<': out << "&lt;"; break;
        case '>': out << "&gt;"; break;
        case '"': out << "&quot;"; break;
        case '#': out << (address ? "%23" : "#"); break;
        case '?': out << (address ? "%3F" : "?"); break;
        case '%': out << (address ? "%25" : "%"); break;
        default: out << c;
        }
    }
    return out;
}

}  // namespace

wxString EscapeHtmlText(const wxString& text) { return Escaped(text, false); }

wxString AttributePath(const wxString& path) { return Escaped(path, true); }

}  // namespace pages
