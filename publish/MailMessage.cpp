/*
 * Builds a mail message and writes it out as one string of headers and MIME parts. The Add and Set
 * methods only collect entries, so charset and file errors first show in Render, which turns the
 * collected values into header lines and part bodies through the helpers above it. The time, host
 * name and random texts come from a RenderContext, so rendering twice with one context keeps the
 * same Message-ID and boundary. Bcc recipients appear only in EnvelopeRecipients, not in the
 * rendered headers.
 */
#include "publish/MailMessage.h"
#include "publish/MailEncodings.h"
#include "pages/WebExport.h"
#include "platform/PathUtil.h"
#include "platform/TextFile.h"

#include <wx/base64.h>
#include <wx/utils.h>

#include <cctype>
#include <random>

namespace mail {

namespace {

bool IsSeparator(wxUniChar c) { return c == ',' || c == ';'; }

// A header value on one line: a line break typed or pasted into a box
// must not start a header of its own.
wxString OneLine(const wxString& value)
{
    // The pair CR LF is replaced first, so that it gives one blank and not two.
    wxString line = value;
    line.Replace("\r\n", " ");
    line.Replace("\r", " ");
    line.Replace("\n", " ");
    return line;
}

// A zero byte counts as not ASCII, which sends a text holding one to quoted-printable in TextBody.
bool IsAscii(const std::string& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0')
            return false;
    return true;
}

bool IsAscii(const wxString& text)
{
    for (wxUniChar c : text)
        if (c.GetValue() >= 0x80 || c.GetValue() == 0)
            return false;
    return true;
}

// Cuts the base64 text into lines of 76 characters, each ended by CR LF: 100 bytes give 136
// characters, so one line of 76 and one of 60. Empty input gives an empty string.
std::string Base64Lines(const std::string& bytes)
{
    const wxString encoded = wxBase64Encode(bytes.data(), bytes.size());
    const std::string flat = encoded.ToStdString();
    std::string out;
    out.reserve(flat.size() + flat.size() / 76 * 2 + 2);
    for (size_t i = 0; i < flat.size(); i += 76) {
        out.append(flat, i, 76);
        out += "\r\n";
    }
    return out;
}

// A header text as it goes out: plain when it is short ASCII, else RFC 2047
// encoded words in the charset, a few characters each so that every word
// stays within its length and holds whole characters.
bool HeaderText(const wxString& value, const wxString& charset, std::string& out)
{
    const wxString text = OneLine(value);
    // The limit leaves room for the header's name within the 998 characters that RFC 5322 allows a
    // line.
    if (IsAscii(text) && text.length() < 900) {
        out = text.ToStdString();
        return true;
    }
    out.clear();
    constexpr size_t kChunk = 12;
    // A text of 30 characters gives words of 12, 12 and 6. Each piece is converted by a call of
    // its own, so in a shifting charset such as iso-2022-jp each word starts and ends in the ASCII
    // state, as RFC 2047 demands.
    for (size_t i = 0; i < text.length(); i += kChunk) {
        std::string bytes;
        if (!ConvertToCharset(text.Mid(i, kChunk), charset, bytes))
            return false;
        // The line break and blank fold the header. Readers drop white space between two encoded
        // words, so the text gains no blank from it.
        if (!out.empty())
            out += "\r\n ";
        // In utf-8 the text "Grüße" becomes "=?utf-8?B?R3LDvMOfZQ==?=".
        out += "=?" + charset.ToStdString() + "?B?" + wxBase64Encode(bytes.data(), bytes.size()).ToStdString() +
               "?=";
    }
    return true;
}

// A mailbox as it stands in an address header.
bool Mailbox(const wxString& name, const wxString& address, const wxString& charset, std::string& out)
{
    const wxString plainAddress = OneLine(address);
    if (name.empty()) {
        out = plainAddress.ToStdString();
        return true;
    }
    wxString shown = OneLine(name);
    std::string encodedName;
    if (IsAscii(shown)) {
        // Names with specials are quoted so that a comma does not split them.
        if (shown.find_first_of("()<>[]:;@\\,.\"") != wxString::npos) {
            // Backslashes must be doubled before the quotes are escaped, or the backslashes added
            // for the quotes would be doubled too.
            shown.Replace("\\", "\\\\");
            shown.Replace("\"", "\\\"");
            shown = "\"" + shown + "\"";
        }
        // An encoded name is left without quotes, because readers do not decode an encoded word
        // inside a quoted string.
        encodedName = shown.ToStdString();
    } else if (!HeaderText(shown, charset, encodedName)) {
        return false;
    }
    out = encodedName + " <" + plainAddress.ToStdString() + ">";
    return true;
}

// A recipient entry as typed ("Name <address>" or an address).
bool Recipient(const wxString& entry, const wxString& charset, std::string& out)
{
    const wxString address = AddressOf(entry);
    // An unchanged entry has no "<...>" part, so there is no name to look for.
    if (address == entry)
        return Mailbox(wxString(), address, charset, out);
    wxString name = entry.BeforeFirst('<').Trim().Trim(false);
    // Quotes typed around the name are taken off, since Mailbox adds its own where they are
    // needed; otherwise they would be escaped and shown as part of the name.
    if (name.length() >= 2 && name.StartsWith("\"") && name.EndsWith("\""))
        name = name.Mid(1, name.length() - 2);
    return Mailbox(name, address, charset, out);
}

// Bytes that may stand in a Content-ID between its angle brackets: the
// printable ones, the rest as %XX.
std::string IdText(const wxString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string out;
    for (size_t i = 0; i < utf8.length(); ++i) {
        const auto b = static_cast<unsigned char>(utf8.data()[i]);
        // The percent sign is escaped as well, so that a "%" in the result always starts an
        // escape: "a b%" becomes "a%20b%25".
        if (b > 0x20 && b < 0x7F && b != '<' && b != '>' && b != '%') {
            out += static_cast<char>(b);
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

// A file name as a parameter: quoted ASCII, else RFC 2231 in UTF-8 (its
// unreserved characters plain, the rest as %XX, as in a link).
std::string NameParameter(const char* parameter, const wxString& name)
{
    // A quote or backslash would need escaping inside the quoted form, so names holding one take
    // the RFC 2231 form even when they are ASCII.
    if (IsAscii(name) && name.find_first_of("\"\\\r\n") == wxString::npos)
        return std::string(parameter) + "=\"" + name.ToStdString() + "\"";
    return std::string(parameter) + "*=utf-8''" + pages::LinkTarget(OneLine(name)).ToStdString();
}

// Quoted-printable, lines of at most 76 characters, CR LF line ends.
std::string QuotedPrintable(const std::string& bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    size_t lineLength = 0;
    auto put = [&](const std::string& piece) {
        // The limit is 75 because the "=" of a soft line break takes the last of the 76 places.
        // With 74 characters on the line, "=3D" would make 77, so the line is broken first. Pieces
        // are put whole, so an escape is never split.
        if (lineLength + piece.size() > 75) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += piece;
        lineLength += piece.size();
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n') {
            out += "\r\n";
            lineLength = 0;
            continue;
        }
        // A blank or TAB at the end of a line is written as =20 or =09, since mail servers may
        // strip white space there.
        const bool lineEnds = i + 1 == bytes.size() || bytes[i + 1] == '\n';
        const bool literal = (b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !lineEnds);
        if (literal)
            put(std::string(1, static_cast<char>(b)));
        else
            put(std::string{'=', hex[b >> 4], hex[b & 15]});
    }
    return out;
}

// The body of a text in the charset: 7bit when it is short-lined ASCII,
// else quoted-printable. Line ends become CR LF.
bool TextBody(const wxString& text, const wxString& charset, std::string& encoding, std::string& body)
{
    wxString lines = text;
    // Reduces the three kinds of line end to LF, so that the code below and QuotedPrintable have a
    // single one to look for.
    lines.Replace("\r\n", "\n");
    lines.Replace("\r", "\n");
    std::string bytes;
    if (!ConvertToCharset(lines, charset, bytes))
        return false;
    bool shortLines = true;
    size_t length = 0;
    for (char c : bytes) {
        // Counts the bytes since the last LF; one line of more than 998 sends the whole text to
        // quoted-printable, which can break it without changing it.
        length = c == '\n' ? 0 : length + 1;
        if (length > 998)
            shortLines = false;
    }
    if (IsAscii(bytes) && shortLines) {
        encoding = "7bit";
        body.clear();
        for (char c : bytes) {
            if (c == '\n')
                body += "\r\n";
            else
                body += c;
        }
    } else {
        encoding = "quoted-printable";
        body = QuotedPrintable(bytes);
    }
    // Ends the last line, so that a boundary put after this body starts on a line of its own. An
    // empty body needs nothing, as the blank line after the part's headers already does this.
    if (!body.empty() && body.back() != '\n')
        body += "\r\n";
    return true;
}

// The day and month names come from fixed tables because a mail date is in English whatever the
// user's locale.
std::string DateText(std::time_t now)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in minutes, and its sign is split off so that hours and minutes divide
    // cleanly: -12600 seconds give -210, then 210, then "-0330".
    const long offset = local.tm_gmtoff / 60;
    const long magnitude = offset < 0 ? -offset : offset;
    return wxString::Format("%s, %d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday], local.tm_mday,
                            months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min,
                            local.tm_sec, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60)
        .ToStdString();
}

// Either separator ends the folder part, so a path written with backslashes does not put its
// folders into the attachment's name.
wxString FileNameOf(const wxString& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == wxString::npos ? path : path.Mid(slash + 1);
}

// Each number from the engine gives 16 digits; for 24 digits two are drawn and the 32 digits are
// cut. The engine is seeded once and goes on from call to call, so successive texts differ.
wxString RandomHex(int digits)
{
    static std::random_device device;
    static std::mt19937_64 engine(device());
    wxString out;
    while (static_cast<int>(out.length()) < digits)
        out += wxString::Format("%016llx", static_cast<unsigned long long>(engine()));
    return out.Left(static_cast<size_t>(digits));
}

}  // namespace

// The quotes stay in the entry, where Recipient removes them. After an opening quote without a
// partner the rest of the list is one entry.
std::vector<wxString> SplitList(const wxString& list)
{
    std::vector<wxString> entries;
    wxString entry;
    auto finish = [&] {
        entry.Trim().Trim(false);
        if (!entry.empty())
            entries.push_back(entry);
        entry.clear();
    };
    // A quoted display name may hold a separator ("Doe, Ann" <a@x.org>).
    bool quoted = false;
    for (wxUniChar c : list) {
        if (c == '"')
            quoted = !quoted;
        if (IsSeparator(c) && !quoted)
            finish();
        else
            entry += c;
    }
    // The last entry has no separator after it and is added here; for an empty list this adds
    // nothing.
    finish();
    return entries;
}

wxString AddressOf(const wxString& entry)
{
    const size_t open = entry.rfind('<');
    const size_t close = entry.rfind('>');
    if (open != wxString::npos && close != wxString::npos && close > open)
        return entry.Mid(open + 1, close - open - 1).Trim().Trim(false);
    return entry;
}

// This looks at single characters only; it does not ask for an "@" or a domain.
bool IsUsableAddress(const wxString& address)
{
    if (address.empty())
        return false;
    for (wxUniChar c : address) {
        const auto v = c.GetValue();
        if (v <= 0x20 || v == 0x7F || c == '<' || c == '>')
            return false;
    }
    return true;
}

// Folders are cut off first, so "v1.2/readme" has no extension; "a.tar.gz" gives "gz".
wxString GetFileExtension(const wxString& path)
{
    const wxString name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    return dot == wxString::npos ? wxString() : name.Mid(dot + 1);
}

// The extension is expected without its dot, as GetFileExtension returns it.
wxString GetContentType(const wxString& extension)
{
    const wxString ext = extension.Lower();
    if (ext == "bmp" || ext == "gif" || ext == "tiff" || ext == "jpg")
        return "image/" + ext;
    if (ext == "pdf")
        return "application/pdf";
    if (ext == "doc" || ext == "rtf")
        return "application/msword";
    if (ext == "txt")
        return "text/txt";
    return "application/octet-stream";
}

RenderContext RenderContext::ForNow()
{
    RenderContext context;
    context.now = std::time(nullptr);
    context.hostName = wxGetFullHostName();
    if (context.hostName.empty())
        context.hostName = "localhost";
    // The "=_" in the boundary cannot occur in base64 or quoted-printable bodies; in a 7bit text
    // the random digits keep a match very unlikely.
    context.boundary = "----=_Part_" + RandomHex(24);
    context.uniquePart = RandomHex(16);
    return context;
}

// Adds to the recipients already there; calling it again does not replace them.
void Message::AddRecipients(const wxString& list, RecipientKind kind)
{
    for (const wxString& entry : SplitList(list))
        m_recipients[kind].push_back(entry);
}

// The addresses are for the mail server, so display names are dropped. Repeated addresses are
// kept: one that stands in both To and Cc comes out twice.
std::vector<wxString> Message::EnvelopeRecipients() const
{
    std::vector<wxString> addresses;
    for (const auto& kind : m_recipients)
        for (const wxString& entry : kind)
            addresses.push_back(AddressOf(entry));
    return addresses;
}

// The MIME flag stays as it is, so a message with just this text is written as a single part. A
// second part makes Render use multipart.
void Message::AddTextBody(const wxString& text)
{
    BodyPart part;
    part.text = text;
    part.contentType = "text/plain";
    m_parts.push_back(part);
}

void Message::AddHtmlBody(const wxString& html, const wxString& baseLocation)
{
    BodyPart part;
    part.text = html;
    part.contentType = "text/html";
    part.contentLocation = baseLocation;
    m_parts.push_back(part);
}

// Only the path is kept here; the file is read in Render and must still exist then. An empty list
// adds no part and leaves the MIME flag alone.
void Message::AddAttachments(const wxString& list)
{
    for (const wxString& file : SplitList(list)) {
        BodyPart part;
        part.file = file;
        part.contentType = GetContentType(GetFileExtension(file));
        m_parts.push_back(part);
        m_mime = true;
    }
}

void Message::SetFrom(const wxString& address, const wxString& name)
{
    m_fromAddress = address;
    m_fromName = name;
}

// An index past the end is ignored. Later parts move down by one, and the MIME flag stays set, so
// a message that had attachments is still written as multipart.
void Message::RemoveBodyPart(size_t index)
{
    if (index < m_parts.size())
        m_parts.erase(m_parts.begin() + static_cast<std::ptrdiff_t>(index));
}

void Message::AddBodyPart(const BodyPart& part)
{
    m_parts.push_back(part);
    m_mime = true;
}

// On failure out keeps its old value, because the message is put together in head and body and
// assigned at the end.
bool Message::Render(const RenderContext& context, std::string& out, wxString& problem) const
{
    // Returns false so that callers can set the problem text and leave in one statement.
    auto unwritable = [&](const wxString& what) {
        problem = wxString::Format("The %s cannot be written in the character set \"%s\".\n"
                                   "Choose another encoding in the mail server settings.",
                                   what, m_charset);
        return false;
    };
    std::string head;
    std::string from;
    if (!Mailbox(m_fromName, m_fromAddress, m_charset, from))
        return unwritable("sender's name");
    head += "From: " + from + "\r\n";
    head += "Reply-To: " + from + "\r\n";
    static const char* const kListHeaders[] = {"To", "Cc"};
    // The kind is also the index into kListHeaders, which has no entry for Bcc; those recipients
    // must not be shown to the others.
    for (int kind : {kTo, kCc}) {
        if (m_recipients[kind].empty())
            continue;
        std::string line;
        for (const wxString& entry : m_recipients[kind]) {
            std::string mailbox;
            if (!Recipient(entry, m_charset, mailbox))
                return unwritable("recipient's name");
            // Each mailbox after the first goes on a continuation line, whose leading blank keeps
            // it part of the same header.
            line += (line.empty() ? "" : ",\r\n ") + mailbox;
        }
        head += std::string(kListHeaders[kind]) + ": " + line + "\r\n";
    }
    if (!m_subject.empty()) {
        std::string subject;
        if (!HeaderText(m_subject, m_charset, subject))
            return unwritable("subject");
        head += "Subject: " + subject + "\r\n";
    }
    head += "Date: " + DateText(context.now) + "\r\n";
    head += "Message-ID: <" + wxString::Format("%lld.%s", static_cast<long long>(context.now), context.uniquePart)
                                  .ToStdString() +
            "@" + IdText(context.hostName) + ">\r\n";
    // Extra lines are put on one line each, so an entry with a line break in it still makes only
    // one header.
    for (const wxString& line : m_headerLines)
        head += OneLine(line).ToStdString() + "\r\n";

    // One part's headers and body.
    auto renderPart = [&](const BodyPart& part, std::string& text) {
        std::string headers;
        std::string body;
        // An empty file name marks a text part; otherwise the file's bytes are sent and the part's
        // text is not used.
        if (part.file.empty()) {
            std::string encoding;
            if (!TextBody(part.text, m_charset, encoding, body))
                return unwritable("message text");
            headers += "Content-Type: " + OneLine(part.contentType).ToStdString() + "; charset=\"" +
                       m_charset.ToStdString() + "\"\r\n";
            headers += "Content-Transfer-Encoding: " + encoding + "\r\n";
        } else {
            std::string bytes;
            wxString reason;
            if (!platform::ReadFileBytes(platform::NativePath(part.file), bytes, &reason)) {
                problem = wxString::Format("The file \"%s\" could not be attached.\n%s", part.file, reason);
                return false;
            }
            const wxString name = FileNameOf(part.file);
            headers += "Content-Type: " + OneLine(part.contentType).ToStdString() + "; " +
                       NameParameter("name", name) + "\r\n";
            headers += "Content-Transfer-Encoding: base64\r\n";
            headers += "Content-Disposition: attachment; " + NameParameter("filename", name) + "\r\n";
            body = Base64Lines(bytes);
        }
        if (!part.contentId.empty())
            headers += "Content-ID: <" + IdText(part.contentId) + ">\r\n";
        if (!part.contentLocation.empty())
            headers += "Content-Location: " + IdText(part.contentLocation) + "\r\n";
        // The empty line between headers and body is added here, so a single part's text can
        // follow the message's headers directly.
        text = headers + "\r\n" + body;
        return true;
    };

    // One text or HTML part goes out without a multipart wrapper, unless the MIME flag is set.
    const bool single = !m_mime && m_parts.size() == 1 && m_parts[0].file.empty();
    std::string body;
    if (m_parts.empty()) {
        // Without parts, this line break is the empty line that ends the headers.
        body = "\r\n";
    } else if (single) {
        std::string part;
        if (!renderPart(m_parts[0], part))
            return false;
        head += "MIME-Version: 1.0\r\n";
        // The part's own Content-Type and encoding lines come first in its text and so become
        // headers of the message.
        body = part;
    } else {
        const std::string boundary = context.boundary.ToStdString();
        head += "MIME-Version: 1.0\r\n";
        head += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
        // The leading line break ends the message's headers; the sentence stands before the first
        // boundary, where mail programs that know MIME ignore it.
        body = "\r\nThis is a multi-part message in MIME format.\r\n";
        for (const BodyPart& part : m_parts) {
            std::string text;
            if (!renderPart(part, text))
                return false;
            body += "--" + boundary + "\r\n" + text;
        }
        // The two dashes after the boundary mark the end of the last part.
        body += "--" + boundary + "--\r\n";
    }
    out = head + body;
    return true;
}

}  // namespace mail
