/*
 * Turns message texts into the bytes of the character set chosen for a mail. ConvertToCharset
 * takes the text as UTF-8 and then goes one of three ways: UTF-8 is copied as it is, HZ is
 * converted to GB2312 and recoded to 7 bits by hand, and other charsets go to iconv under the name
 * IconvName gives. The caller's output is written only after the whole text has converted.
 */
#include "publish/MailEncodings.h"

#include <cerrno>
#include <iconv.h>

const std::array<MailEncoding, 23> g_mailEncodings = {{
    {"Arabic (Windows)", "windows-1256"},
    {"Baltic (Windows)", "windows-1257"},
    {"Central European (ISO)", "iso-8859-2"},
    {"Central European (Windows)", "windows-1250"},
    {"Chinese Simplified (GB2312)", "gb2312"},
    {"Chinese Simplified (HZ)", "hz-gb-2312"},
    {"Chinese Traditional (Big5)", "big5"},
    {"Cyrilic (KOI8-R)", "koi8-r"},
    {"Cyrillic (Windows)", "windows-1251"},
    {"Greek (Windows)", "windows-1253"},
    {"Hebrew (Windows)", "windows-1255"},
    {"Japanese (JIS)", "iso-2022-jp"},
    {"Korean", "ks_c_5601"},
    {"Korean (EUC)", "euc-kr"},
    {"Latin 9 (ISO)", "iso-8859-15"},
    {"Thai (Windows)", "windows-874"},
    {"Turkish (Windows)", "windows-1254"},
    {"Unicode (UTF-7)", "utf-7"},
    {"Unicode (UTF-8)", "utf-8"},
    {"Vietnamese (Windows)", "windows-1258"},
    {"Turkish (Windows)", "windows-1254"},
    {"Western European (ISO)", "iso-8859-1"},
    {"Western European (Windows)", "windows-1252"},
}};

namespace mail {

namespace {

// iconv's name of a charset where the mail name differs.
wxString IconvName(const wxString& charset)
{
    // Upper and lower case count as the same, so "KS_C_5601" gives CP949 too; another name only
    // changes its case, as "koi8-r" to "KOI8-R".
    const wxString lower = charset.Lower();
    if (lower == "ks_c_5601")
        return "CP949";
    return lower.Upper();
}

bool Iconv(const std::string& utf8, const wxString& to, std::string& out)
{
    iconv_t cd = iconv_open(to.utf8_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string result;
    char buffer[4096];
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    bool ok = true;
    // The last round, with no input, closes a shifted state (JIS, UTF-7).
    for (bool flush = false;;) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = flush ? iconv(cd, nullptr, nullptr, &outPtr, &outLeft)
                               : iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        result.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r == static_cast<size_t>(-1)) {
            // E2BIG only means that the buffer is full: what fitted is already appended, and in
            // and inLeft have moved on, so the next round continues from there. Other errors end
            // the conversion.
            if (errno == E2BIG)
                continue;
            ok = false;
            break;
        }
        if (flush)
            break;
        flush = true;
    }
    // Failed conversions come through here as well, so the descriptor is closed on either outcome.
    iconv_close(cd);
    if (ok)
        out = std::move(result);
    return ok;
}

// HZ: GB2312 in 7 bits, two-byte runs between "~{" and "~}", "~" as "~~".
std::string HzFromGb2312(const std::string& gb)
{
    // The bytes B0 A1 become "~{0!~}": both lose their high bit, and the run stays open until an
    // ASCII byte or the end. A line feed is ASCII, so no run reaches over a line end.
    std::string hz;
    bool wide = false;
    for (size_t i = 0; i < gb.size(); ++i) {
        const auto b = static_cast<unsigned char>(gb[i]);
        if (b < 0x80) {
            if (wide) {
                hz += "~}";
                wide = false;
            }
            hz += static_cast<char>(b);
            if (b == '~')
                hz += '~';
            continue;
        }
        if (!wide) {
            hz += "~{";
            wide = true;
        }
        hz += static_cast<char>(b & 0x7F);
        // Taking the second byte here keeps the loop on first bytes and ASCII bytes.
        if (i + 1 < gb.size())
            hz += static_cast<char>(static_cast<unsigned char>(gb[++i]) & 0x7F);
    }
    if (wide)
        hz += "~}";
    return hz;
}

}  // namespace

bool ConvertToCharset(const wxString& text, const wxString& charset, std::string& out)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::string source(utf8.data(), utf8.length());
    const wxString lower = charset.Lower();
    if (lower == "utf-8") {
        out = source;
        return true;
    }
    if (lower == "hz-gb-2312") {
        std::string gb;
        if (!Iconv(source, "GB2312", gb))
            return false;
        out = HzFromGb2312(gb);
        return true;
    }
    return Iconv(source, IconvName(charset), out);
}

}  // namespace mail
