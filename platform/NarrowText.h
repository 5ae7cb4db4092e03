#pragma once
// Wide text kept as bytes: UTF-8, extended so that every value a wxString
// can hold comes back unchanged. Surrogate values take three bytes like any
// other value below 0x10000, values above 0x10FFFF take the old four-, five-
// and six-byte forms, and values from 0x80000000 on (a wchar_t is 32 bits) a
// seven-byte form led by 0xFE. Valid UTF-8 is its own narrow form, so lines
// read from a UTF-8 file are kept as read.
//
// The form is self-synchronising (a lead byte is never a continuation byte
// and no form is the prefix of another), so one text occurs in another as
// characters exactly when its narrow form occurs in the other's as bytes:
// searches need not widen.
#include <wx/string.h>

#include <string>
#include <string_view>

namespace platform {

// Appends the narrow form of the text.
void AppendNarrow(std::string& out, std::wstring_view text);
std::string ToNarrow(const wxString& text);
// The text back from its narrow form; out is cleared first.
void FromNarrow(std::string_view bytes, std::wstring& out);
wxString FromNarrow(std::string_view bytes);
// The same with room for `room` characters more in the text's own buffer.
wxString FromNarrow(std::string_view bytes, std::size_t room);

}  // namespace platform
