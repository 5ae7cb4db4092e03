#pragma once
// The message encodings offered for mail, and the conversion of the texts
// of a message into the chosen character set.
#include <wx/string.h>

#include <array>
#include <string>

struct MailEncoding
{
    const char* friendlyName;  // what the configuration dialog lists
    const char* charset;       // what the message declares
};

// In the order the configuration dialog lists them; "Turkish (Windows)"
// stands twice, as users of the old lists knew it.
extern const std::array<MailEncoding, 23> g_mailEncodings;

namespace mail {

// Converts the text into the bytes of the charset. false, with out
// unchanged, when the charset is unknown or the text holds a character the
// charset cannot write: a message is never sent with replaced characters.
bool ConvertToCharset(const wxString& text, const wxString& charset, std::string& out);

}  // namespace mail
