#pragma once
// A mail message as the mail dialog builds it (recipients, subject, texts,
// files, the sender, extra header lines, body parts) and its text as sent:
// RFC 5322 headers with Date and Message-ID, MIME parts, texts in the
// message's charset, files in base64, CR LF line ends.
#include <wx/string.h>

#include <ctime>
#include <string>
#include <vector>

namespace mail {

enum RecipientKind { kTo = 0, kCc = 1, kBcc = 2 };

// The entries of a recipient or file list: split at "," and ";" outside
// double quotes, trimmed, empty entries left out.
std::vector<wxString> SplitList(const wxString& list);
// The address of an entry: the part inside "<...>" of "Name <address>",
// else the whole entry.
wxString AddressOf(const wxString& entry);
// Whether an address can go to the server as it is: not empty, and without
// blanks, control characters or angle brackets.
bool IsUsableAddress(const wxString& address);

// The text after the last "." of the file name (folders do not count);
// empty when the name has no dot.
wxString GetFileExtension(const wxString& path);
// The MIME type of a file extension: pictures "image/<ext>", "pdf"
// "application/pdf", "doc" and "rtf" "application/msword", "txt" "text/txt"
// (in any case, the subtype in lower case); anything else
// "application/octet-stream".
wxString GetContentType(const wxString& extension);

struct BodyPart
{
    wxString text;
    wxString contentType;
    wxString file;             // an attached file; empty for a text part
    wxString contentId;
    wxString contentLocation;
};

// What the text of a message depends on besides the message.
struct RenderContext
{
    std::time_t now = 0;
    wxString hostName;  // the local machine, for Message-ID
    wxString boundary;  // between the MIME parts
    wxString uniquePart;  // makes the Message-ID unique

    // The present time, this machine and fresh random texts.
    static RenderContext ForNow();
};

class Message
{
public:
    void SetMime(bool on) { m_mime = on; }
    bool IsMime() const { return m_mime; }
    void SetCharset(const wxString& charset) { m_charset = charset; }
    const wxString& GetCharset() const { return m_charset; }

    // Adds the entries of the list as recipients of the kind.
    void AddRecipients(const wxString& list, RecipientKind kind);
    const std::vector<wxString>& GetRecipients(RecipientKind kind) const { return m_recipients[kind]; }
    // The addresses of every recipient (To, CC and BCC), in this order.
    std::vector<wxString> EnvelopeRecipients() const;

    void SetSubject(const wxString& subject) { m_subject = subject; }
    void AddTextBody(const wxString& text);
    void AddHtmlBody(const wxString& html, const wxString& baseLocation);
    // A file part for each entry of the list.
    void AddAttachments(const wxString& list);
    // From and Reply-To: the address, with the name as display name when it
    // is not empty.
    void SetFrom(const wxString& address, const wxString& name);
    const wxString& GetFromAddress() const { return m_fromAddress; }
    void AddHeaderLine(const wxString& line) { m_headerLines.push_back(line); }

    size_t GetBodyPartCount() const { return m_parts.size(); }
    const BodyPart& GetBodyPart(size_t index) const { return m_parts[index]; }
    BodyPart& GetBodyPart(size_t index) { return m_parts[index]; }
    void RemoveBodyPart(size_t index);
    // Appends a copy; a message with parts added this way is sent as MIME.
    void AddBodyPart(const BodyPart& part);

    // The message as sent. false, with a text for the user in problem, when
    // a text cannot be written in the charset or a file cannot be read.
    bool Render(const RenderContext& context, std::string& out, wxString& problem) const;

private:
    bool m_mime = false;
    wxString m_charset = "iso-8859-1";
    std::vector<wxString> m_recipients[3];
    wxString m_subject;
    wxString m_fromAddress, m_fromName;
    std::vector<wxString> m_headerLines;
    std::vector<BodyPart> m_parts;
};

}  // namespace mail
