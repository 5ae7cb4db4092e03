#include "platform/NarrowText.h"

#include <cstdint>

namespace platform {

void AppendNarrow(std::string& out, std::wstring_view text)
{
    static_assert(sizeof(wchar_t) == 4, "the forms cover 32-bit characters");
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        // A run of ASCII, nearly every text, goes in at once.
        std::size_t run = i;
        while (run < n && static_cast<std::uint32_t>(text[run]) < 0x80)
            ++run;
        if (run > i) {
            const std::size_t at = out.size();
            out.resize(at + (run - i));
            char* d = out.data() + at;
            for (; i < run; ++i)
                *d++ = static_cast<char>(text[i]);
            continue;
        }
        const auto v = static_cast<std::uint32_t>(text[i++]);
        // Bytes after the lead, and the lead's marker bits.
        unsigned tail;
        unsigned lead;
        if (v < 0x800) {
            tail = 1;
            lead = 0xC0;
        } else if (v < 0x10000) {
            tail = 2;
            lead = 0xE0;
        } else if (v < 0x200000) {
            tail = 3;
            lead = 0xF0;
        } else if (v < 0x4000000) {
            tail = 4;
            lead = 0xF8;
        } else if (v < 0x80000000u) {
            tail = 5;
            lead = 0xFC;
        } else {
            tail = 6;   // 0xFE carries no value bits: 36 bits of room after it
            lead = 0xFE;
        }
        const unsigned shift = 6 * tail;
        out.push_back(static_cast<char>(lead | (shift < 32 ? v >> shift : 0)));
        for (unsigned k = tail; k-- > 0;)
            out.push_back(static_cast<char>(0x80 | ((v >> (6 * k)) & 0x3F)));
    }
}

std::string ToNarrow(const wxString& text)
{
    const std::wstring& w = text.ToStdWstring();
    std::string out;
    out.reserve(w.size());
    AppendNarrow(out, w);
    return out;
}

void FromNarrow(std::string_view bytes, std::wstring& out)
{
    // Never more characters than bytes: write in place, cut to size after.
    out.resize(bytes.size());
    wchar_t* const first = out.data();
    wchar_t* d = first;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i++];
        if (c < 0x80) {
            *d++ = static_cast<wchar_t>(c);
            continue;
        }
        unsigned tail;
        std::uint32_t v;
        if (c < 0xE0) {
            tail = 1;
            v = c & 0x1F;
        } else if (c < 0xF0) {
            tail = 2;
            v = c & 0x0F;
        } else if (c < 0xF8) {
            tail = 3;
            v = c & 0x07;
        } else if (c < 0xFC) {
            tail = 4;
            v = c & 0x03;
        } else if (c < 0xFE) {
            tail = 5;
            v = c & 0x01;
        } else {
            tail = 6;
            v = 0;
        }
        // Bytes of our own making; a cut tail (never made) ends the text.
        for (; tail > 0 && i < n; --tail)
            v = (v << 6) | (s[i++] & 0x3F);
        *d++ = static_cast<wchar_t>(v);
    }
    out.resize(static_cast<std::size_t>(d - first));
}

wxString FromNarrow(std::string_view bytes) { return FromNarrow(bytes, 0); }

wxString FromNarrow(std::string_view bytes, std::size_t room)
{
    // Decoded through one reused buffer: a line costs one text, not two.
    static thread_local std::wstring buffer;
    FromNarrow(bytes, buffer);
    wxString text;
    text.reserve(buffer.size() + room);
    text.append(buffer.data(), buffer.size());
    return text;
}

}  // namespace platform
