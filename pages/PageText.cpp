#include "pages/PageText.h"

#include "items/RecFX.h"
#include "platform/TextFile.h"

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

wxString EscapeHtmlText(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': out << "&amp;"; break;
        case '<': out << "&lt;"; break;
        case '>': out << "&gt;"; break;
        case '"': out << "&quot;"; break;
        default: out << c;
        }
    }
    return out;
}

}  // namespace pages
