// The mail message as the server receives it: recipients, headers, parts,
// content types and the texts in each charset, without a display.
#include "publish/MailEncodings.h"
#include "publish/MailMessage.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <wx/base64.h>

#include <wx/regex.h>
#include <string>
#include <vector>

using mail::BodyPart;
using mail::Message;

namespace {

// Pins the time, host, boundary and unique part, so that the rendered text can be compared
// exactly. Parts looks for this same boundary, so the two have to change together.
mail::RenderContext FixedContext()
{
    mail::RenderContext context;
    context.now = 1'800'000'000;
    context.hostName = "desk.example";
    context.boundary = "BOUNDARY";
    context.uniquePart = "u42";
    return context;
}

// For messages that must render. On failure the text stays empty, and the test goes on to fail at
// its own checks with the problem already printed. Tests of refused messages call Message::Render
// themselves.
std::string Render(const Message& message)
{
    std::string out;
    wxString problem;
    EXPECT_TRUE(message.Render(FixedContext(), out, problem)) << problem;
    return out;
}

// The header block (up to the first empty line).
std::string Headers(const std::string& text) { return text.substr(0, text.find("\r\n\r\n") + 2); }

// The MIME parts between the boundaries, each with its own headers.
std::vector<std::string> Parts(const std::string& text)
{
    std::vector<std::string> parts;
    const std::string open = "--BOUNDARY\r\n";
    // The header's boundary="BOUNDARY" has no leading dashes, so the search first stops at a real
    // delimiter line.
    size_t at = text.find(open);
    while (at != std::string::npos) {
        const size_t start = at + open.size();
        size_t next = text.find("--BOUNDARY", start);
        // A last part without a delimiter after it is left out, so a missing closing boundary
        // shows as a part too few.
        if (next == std::string::npos)
            break;
        // The CR LF before the next delimiter stays with the part, which is why expected bodies
        // end in "\r\n".
        parts.push_back(text.substr(start, next - start));
        // Goes on while the delimiter found opens another part. The closing "--BOUNDARY--" differs
        // after the name and ends the loop.
        at = text.compare(next, open.size(), open) == 0 ? next : std::string::npos;
    }
    return parts;
}

// The part must hold the empty line that ends its headers; the 4 skips that line's two CR LF
// pairs.
std::string PartBody(const std::string& part) { return part.substr(part.find("\r\n\r\n") + 4); }

std::string FromBase64(const std::string& lines)
{
    std::string flat;
    // The line breaks go first, because wxBase64Decode is strict by default and refuses white
    // space.
    for (char c : lines)
        if (c != '\r' && c != '\n')
            flat += c;
    const wxMemoryBuffer data = wxBase64Decode(flat);
    // Built with its length, since file data may hold zero bytes.
    return std::string(static_cast<const char*>(data.GetData()), data.GetDataLen());
}

// The base of most message tests: two open recipients, one blind copy and one text. The text goes
// in through AddBodyPart, which makes the message multipart even with a single part, and Parts
// relies on that. A message made with AddTextBody alone has no boundaries.
Message SampleMessage()
{
    Message m;
    m.AddRecipients("a@example.com; b@example.com", mail::kTo);
    m.AddRecipients("c@example.com", mail::kBcc);
    m.SetSubject("Hi");
    m.SetFrom("seller@example.com", "Acme Sales");
    m.AddHeaderLine("X-Program: CSTMPMessageTester");
    BodyPart text;
    text.text = "Hello";
    text.contentType = "text/text";
    m.AddBodyPart(text);
    return m;
}

}  // namespace

// Commas and semicolons both separate, but not inside quotes: "Doe, Ann" stays in one entry.
// Blanks around an entry are trimmed, and empty entries are dropped, so " ; ,, " gives an empty
// list.
TEST(MailLists, SplitAtCommasAndSemicolons)
{
    struct Case
    {
        const char* list;
        std::vector<wxString> entries;
    };
    const Case cases[] = {
        {"a@x.org", {"a@x.org"}},
        {"a@x.org; b@x.org", {"a@x.org", "b@x.org"}},
        {"a@x.org,b@x.org ;c@x.org", {"a@x.org", "b@x.org", "c@x.org"}},
        {" ; ,, ", {}},
        {"   ", {}},
        {"Ann <a@x.org>, b@x.org;", {"Ann <a@x.org>", "b@x.org"}},
        {"\"Doe, Ann\" <a@x.org>; b@x.org", {"\"Doe, Ann\" <a@x.org>", "b@x.org"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mail::SplitList(c.list), c.entries) << c.list;
}

// With angle brackets the address is the trimmed text between them; without them it is the entry
// itself.
TEST(MailLists, AddressOfAnEntry)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a@x.org", "a@x.org"},
        {"Ann <a@x.org>", "a@x.org"},
        {"\"Doe, Ann\" < a@x.org >", "a@x.org"},
        {"<a@x.org>", "a@x.org"},
    };
    for (const auto& [entry, address] : cases)
        EXPECT_EQ(mail::AddressOf(entry), address) << entry;
    // An address is sent within one line of the mail dialogue, so blanks and line breaks are
    // refused, as are an empty text and a bracket that is not closed.
    for (const char* bad : {"", "a b@x.org", "a@x.org\r\nRCPT TO:<z@y>", "<a@x.org"})
        EXPECT_FALSE(mail::IsUsableAddress(bad)) << bad;
    EXPECT_TRUE(mail::IsUsableAddress("a.b+c@x.org"));
}

// The extension is the text after the last dot of the file name alone: a dot in a folder such as
// My.Pictures does not count, with slashes or backslashes. It keeps its case, and GetContentType
// ignores case. An extension it has no type for, png included, gives application/octet-stream.
TEST(MailContentTypes, ByTheLastDotOfTheFileName)
{
    struct Case
    {
        const char* path;
        const char* extension;
        const char* type;
    };
    const Case cases[] = {
        {"/pics/cat.jpg", "jpg", "image/jpg"},
        {"/pics/cat.JPG", "JPG", "image/jpg"},
        {"/pics/cat.Jpg", "Jpg", "image/jpg"},
        {"C:\\My.Pictures\\cat.jpg", "jpg", "image/jpg"},
        {"/home/me/My.Pictures/cat", "", "application/octet-stream"},
        {"/pics/cat.png", "png", "application/octet-stream"},
        {"/docs/report.pdf", "pdf", "application/pdf"},
        {"/docs/report.PDF", "PDF", "application/pdf"},
        {"/docs/letter.Doc", "Doc", "application/msword"},
        {"/docs/letter.rtf", "rtf", "application/msword"},
        {"/docs/notes.TXT", "TXT", "text/txt"},
        {"/pics/a.b.gif", "gif", "image/gif"},
        {"/pics/scan.TIFF", "TIFF", "image/tiff"},
        {"/pics/old.bmp", "bmp", "image/bmp"},
        {"/files/archive.tar.gz", "gz", "application/octet-stream"},
        {"/files/program.exe", "exe", "application/octet-stream"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mail::GetFileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(mail::GetContentType(mail::GetFileExtension(c.path)), c.type) << c.path;
    }
}

TEST(MailMessageText, HeadersOfTheSenderAndTheRecipients)
{
    const std::string text = Render(SampleMessage());
    const std::string head = Headers(text);
    EXPECT_NE(head.find("From: Acme Sales <seller@example.com>\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("Reply-To: Acme Sales <seller@example.com>\r\n"), std::string::npos);
    // Each further recipient goes on a line of its own that starts with a blank, which is how a
    // mail header is continued.
    EXPECT_NE(head.find("To: a@example.com,\r\n b@example.com\r\n"), std::string::npos);
    EXPECT_NE(head.find("Subject: Hi\r\n"), std::string::npos);
    EXPECT_NE(head.find("X-Program: CSTMPMessageTester\r\n"), std::string::npos);
    EXPECT_NE(head.find("MIME-Version: 1.0\r\n"), std::string::npos);
    // Put together from the fixed context: the time, the unique part and the host name.
    EXPECT_NE(head.find("Message-ID: <1800000000.u42@desk.example>\r\n"), std::string::npos);
    // wx's matcher: GCC 12 warns falsely inside std::regex in the sanitizer build.
    const wxRegEx date("\r\nDate: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-9]{1,2} "
                       "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                       "[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} [+-][0-9]{4}\r\n",
                       wxRE_EXTENDED);
    ASSERT_TRUE(date.IsValid());
    // The context fixes the moment but not the time zone it is written in, so just the form of the
    // date is checked.
    EXPECT_TRUE(date.Matches(wxString::FromUTF8(head))) << head;
    // A blind copy goes to the envelope only.
    EXPECT_EQ(text.find("c@example.com"), std::string::npos);
    EXPECT_EQ(head.find("Bcc"), std::string::npos);
    // The envelope has the bare addresses of all recipients, in the order they were added, with
    // the blind copy last.
    EXPECT_EQ(SampleMessage().EnvelopeRecipients(),
              (std::vector<wxString>{"a@example.com", "b@example.com", "c@example.com"}));
    // Every line ends in CR LF.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
}

TEST(MailMessageText, SenderAndRecipientForms)
{
    struct Case
    {
        const char* name;
        const char* to;
        const char* from;
        const char* toHeader;
    };
    // A name with a comma is quoted, because a bare comma would start another address. A letter
    // beyond ASCII makes the name an encoded word in the message's charset, by default iso-8859-1:
    // Jörg is the bytes 4A F6 72 67, in base64 SvZyZw==. A line break becomes a blank, and the
    // name is then quoted.
    const Case cases[] = {
        {"", "a@x.org", "From: seller@example.com\r\n", "To: a@x.org\r\n"},
        {"Acme", "Ann <a@x.org>", "From: Acme <seller@example.com>\r\n", "To: Ann <a@x.org>\r\n"},
        {"Doe, John", "\"Lee, Ann\" <a@x.org>", "From: \"Doe, John\" <seller@example.com>\r\n",
         "To: \"Lee, Ann\" <a@x.org>\r\n"},
        {"Jörg", "a@x.org", "From: =?iso-8859-1?B?SvZyZw==?= <seller@example.com>\r\n", "To: a@x.org\r\n"},
        // A line break typed into a box starts no header of its own.
        {"Acme\r\nBcc: z@evil.example", "a@x.org", "From: \"Acme Bcc: z@evil.example\" <seller@example.com>\r\n",
         "To: a@x.org\r\n"},
    };
    for (const Case& c : cases) {
        // The message has no body part at all; it must still render with its headers.
        Message m;
        m.AddRecipients(wxString::FromUTF8(c.to), mail::kTo);
        m.SetFrom("seller@example.com", wxString::FromUTF8(c.name));
        const std::string head = Headers(Render(m));
        EXPECT_NE(head.find(c.from), std::string::npos) << head;
        // Skips the six characters of "From: ", since Reply-To repeats the sender in the same
        // form.
        EXPECT_NE(head.find(std::string("Reply-To: ") + (c.from + 6)), std::string::npos) << head;
        EXPECT_NE(head.find(c.toHeader), std::string::npos) << head;
    }
}

TEST(MailMessageText, PartsInOrderWithTheirTypes)
{
    const wxString folder = testenv::NewFolder("files");
    // The length is given for the first four bytes. In all these are 207 bytes, or 276 base64
    // characters, enough to need several lines.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, '\x01') + "end";
    testenv::WriteFile(folder + "/cat.jpg", jpeg);
    testenv::WriteFile(folder + "/notes.pdf", "%PDF-1.4 tiny");

    Message m = SampleMessage();
    // GetBodyPart gives access to the stored part, so it can still be changed after it was added.
    m.GetBodyPart(0).contentLocation = "http://desk.example/";
    for (const char* name : {"cat.jpg", "notes.pdf"}) {
        BodyPart file;
        file.file = folder + "/" + name;
        // The id is the full path, while the name and filename fields checked below carry the file
        // name alone.
        file.contentId = file.file;
        file.contentType = mail::GetContentType(mail::GetFileExtension(file.file));
        m.AddBodyPart(file);
    }
    const std::string text = Render(m);
    EXPECT_NE(Headers(text).find("Content-Type: multipart/mixed; boundary=\"BOUNDARY\"\r\n"), std::string::npos);
    const std::vector<std::string> parts = Parts(text);
    ASSERT_EQ(parts.size(), 3u) << text;
    EXPECT_EQ(parts[0],
              "Content-Type: text/text; charset=\"iso-8859-1\"\r\nContent-Transfer-Encoding: 7bit\r\n"
              "Content-Location: http://desk.example/\r\n\r\nHello\r\n");
    EXPECT_NE(parts[1].find("Content-Type: image/jpg; name=\"cat.jpg\"\r\n"), std::string::npos) << parts[1];
    EXPECT_NE(parts[1].find("Content-Transfer-Encoding: base64\r\n"), std::string::npos);
    EXPECT_NE(parts[1].find("Content-Disposition: attachment; filename=\"cat.jpg\"\r\n"), std::string::npos);
    EXPECT_NE(parts[1].find("Content-ID: <" + (folder + "/cat.jpg").ToStdString() + ">\r\n"), std::string::npos);
    EXPECT_EQ(parts[1].find("Content-Location"), std::string::npos) << "only the first part has one";
    EXPECT_EQ(FromBase64(PartBody(parts[1])), jpeg);
    EXPECT_NE(parts[2].find("Content-Type: application/pdf; name=\"notes.pdf\"\r\n"), std::string::npos);
    EXPECT_EQ(FromBase64(PartBody(parts[2])), "%PDF-1.4 tiny");
    // Base64 lines stay within 76 characters.
    for (const std::string& part : {parts[1], parts[2]}) {
        const std::string body = PartBody(part);
        size_t start = 0;
        while (start < body.size()) {
            // Each body ends in CR LF, so a line end is found every time and the loop stops
            // exactly at the end of the body.
            const size_t end = body.find("\r\n", start);
            ASSERT_LE(end - start, 76u);
            start = end + 2;
        }
    }
    // The message must end with the closing boundary, 14 characters with its CR LF; without it a
    // mail reader cannot tell that the last part is complete.
    EXPECT_TRUE(text.size() > 12 && text.compare(text.size() - 14, 14, "--BOUNDARY--\r\n") == 0);
}

TEST(MailMessageText, AMissingFileStopsTheMessage)
{
    Message m = SampleMessage();
    BodyPart file;
    file.file = testenv::Root() + "/gone.jpg";
    file.contentType = "image/jpg";
    m.AddBodyPart(file);
    // A start value that shows whether Render touches its output. It must not on failure, so that
    // a caller is not left with half a message.
    std::string out = "untouched";
    wxString problem;
    EXPECT_FALSE(m.Render(FixedContext(), out, problem));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(problem.Contains("gone.jpg")) << problem;
}

TEST(MailMessageText, BuiltBodiesAndAttachmentLists)
{
    const wxString folder = testenv::NewFolder("files");
    testenv::WriteFile(folder + "/a.gif", "GIF89a");
    testenv::WriteFile(folder + "/b.txt", "notes");
    Message m;
    m.AddRecipients("a@x.org", mail::kTo);
    m.AddTextBody("Hello");
    EXPECT_FALSE(m.IsMime());
    // One string holds several files. Each becomes a part after the text, with its content type
    // taken from its extension.
    m.AddAttachments(folder + "/a.gif, " + folder + "/b.txt");
    EXPECT_TRUE(m.IsMime()) << "a file makes the message MIME";
    ASSERT_EQ(m.GetBodyPartCount(), 3u);
    EXPECT_EQ(m.GetBodyPart(0).contentType, "text/plain");
    EXPECT_EQ(m.GetBodyPart(1).contentType, "image/gif");
    EXPECT_EQ(m.GetBodyPart(2).contentType, "text/txt");
    m.RemoveBodyPart(0);
    // Removing a part moves the later ones down, so indexes taken before the removal no longer
    // fit.
    EXPECT_EQ(m.GetBodyPart(0).file, folder + "/a.gif");

    // One text without MIME: a single part, not multipart.
    Message single;
    single.AddRecipients("a@x.org", mail::kTo);
    single.AddTextBody("Plain");
    const std::string text = Render(single);
    EXPECT_EQ(text.find("multipart"), std::string::npos);
    EXPECT_NE(text.find("Content-Type: text/plain; charset=\"iso-8859-1\"\r\n"), std::string::npos);
    // The last 11 characters: the empty line after the headers, the text and its CR LF, with no
    // boundary before or after.
    EXPECT_TRUE(text.size() > 11 && text.compare(text.size() - 11, 11, "\r\n\r\nPlain\r\n") == 0) << text;
}

// "Hello" must come out as the same five bytes in every charset of the list. An entry that writes
// ASCII letters differently, as UTF-16 does, would fail here. The charset's name has to appear in
// the header exactly as the list spells it.
TEST(MailCharsets, EveryEncodingOfTheListWritesPlainText)
{
    for (const MailEncoding& encoding : g_mailEncodings) {
        Message m = SampleMessage();
        m.SetCharset(encoding.charset);
        const std::vector<std::string> parts = Parts(Render(m));
        ASSERT_EQ(parts.size(), 1u) << encoding.charset;
        EXPECT_EQ(parts[0], "Content-Type: text/text; charset=\"" + std::string(encoding.charset) +
                                "\"\r\nContent-Transfer-Encoding: 7bit\r\n\r\nHello\r\n")
            << encoding.charset;
    }
}

TEST(MailCharsets, TextsInTheirCharset)
{
    struct Case
    {
        const char* charset;
        const char* text;  // UTF-8
        std::string bytes;
    };
    // Some literals are split, as in "\xDF" "e", because a hex escape would take the following e
    // as one more digit. The hz-gb-2312 case holds the gb2312 bytes without their top bit, D6 D0
    // CE C4 becoming VPND, between ~{ and ~}, and a plain tilde is doubled. The iso-2022-jp text
    // must switch back to ASCII at its end.
    const Case cases[] = {
        {"iso-8859-1", "Grüße", "Gr\xFC\xDF" "e"},
        {"windows-1252", "5 €", "5 \x80"},
        {"iso-8859-15", "5 €", "5 \xA4"},
        {"windows-1251", "Мир", "\xCC\xE8\xF0"},
        {"koi8-r", "Мир", "\xED\xC9\xD2"},
        {"utf-8", "Grüße", "Gr\xC3\xBC\xC3\x9F" "e"},
        {"iso-2022-jp", "日本", "\x1B$BF|K\\\x1B(B"},
        {"hz-gb-2312", "中文 ~", "~{VPND~} ~~"},
        {"ks_c_5601", "한국", "\xC7\xD1\xB1\xB9"},
        {"euc-kr", "한국", "\xC7\xD1\xB1\xB9"},
        {"gb2312", "中文", "\xD6\xD0\xCE\xC4"},
        {"big5", "中文", "\xA4\xA4\xA4\xE5"},
        {"utf-7", "€", "+IKw-"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        EXPECT_TRUE(mail::ConvertToCharset(wxString::FromUTF8(c.text), c.charset, bytes)) << c.charset;
        EXPECT_EQ(bytes, c.bytes) << c.charset;
    }
}

TEST(MailCharsets, TextsThatDoNotFitAreRefused)
{
    // One letter that does not fit refuses the whole text. Windows-1251 does have the euro sign,
    // so it is the ü and ß that fail there. An unknown charset is refused even for plain ASCII.
    const std::pair<const char*, const char*> cases[] = {
        {"iso-8859-1", "日本"}, {"windows-1251", "Grüße €"}, {"iso-2022-jp", "Ω€ü"}, {"no-such-charset", "Hi"}};
    for (const auto& [charset, text] : cases) {
        std::string bytes = "kept";
        EXPECT_FALSE(mail::ConvertToCharset(wxString::FromUTF8(text), charset, bytes)) << charset;
        // As with Render, a failed conversion leaves the output as it was.
        EXPECT_EQ(bytes, "kept");
        Message m = SampleMessage();
        m.SetCharset(charset);
        m.GetBodyPart(0).text = wxString::FromUTF8(text);
        std::string out;
        wxString problem;
        EXPECT_FALSE(m.Render(FixedContext(), out, problem)) << charset;
        // The problem has to name the charset, so that the user knows which setting to change.
        EXPECT_TRUE(problem.Contains(charset)) << problem;
    }
}

TEST(MailCharsets, BodiesAndSubjectsBeyondAscii)
{
    struct Case
    {
        const char* charset;
        const char* subject;
        const char* text;
        std::string subjectHeader;
        std::string encoding;
        std::string body;
    };
    // The transfer encoding follows the converted bytes, not the letters: iso-2022-jp writes
    // Japanese in 7-bit bytes and stays "7bit", while ü in UTF-8 calls for quoted-printable. In a
    // 7bit body "=" and a blank at a line's end stay as they are; in quoted-printable a TAB at a
    // line's end is written =09. An ASCII subject is not encoded, whatever the charset.
    const Case cases[] = {
        {"iso-8859-1", "Grüße", "Grüße\nzwei", "Subject: =?iso-8859-1?B?R3L832U=?=\r\n", "quoted-printable",
         "Gr=FC=DFe\r\nzwei\r\n"},
        {"iso-2022-jp", "日本", "日本", "Subject: =?iso-2022-jp?B?GyRCRnxLXBsoQg==?=\r\n", "7bit",
         "\x1B$BF|K\\\x1B(B\r\n"},
        {"utf-8", "Hi", "a = b \nend", "Subject: Hi\r\n", "7bit", "a = b \r\nend\r\n"},
        {"utf-8", "Hi", "tab\t\nü", "Subject: Hi\r\n", "quoted-printable", "tab=09\r\n=C3=BC\r\n"},
    };
    for (const Case& c : cases) {
        Message m = SampleMessage();
        m.SetCharset(c.charset);
        m.SetSubject(wxString::FromUTF8(c.subject));
        m.GetBodyPart(0).text = wxString::FromUTF8(c.text);
        const std::string text = Render(m);
        EXPECT_NE(Headers(text).find(c.subjectHeader), std::string::npos) << c.charset << "\n" << Headers(text);
        const std::vector<std::string> parts = Parts(text);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_NE(parts[0].find("Content-Transfer-Encoding: " + c.encoding + "\r\n"), std::string::npos)
            << parts[0];
        EXPECT_EQ(PartBody(parts[0]), c.body) << c.charset;
    }
}

// The text is plain ASCII, but 2000 characters in one line exceed the 998 that mail allows, so
// quoted-printable is chosen for its soft line breaks.
TEST(MailCharsets, LongLinesAreFoldedSoftly)
{
    Message m = SampleMessage();
    m.GetBodyPart(0).text = wxString(2000, 'x');
    const std::vector<std::string> parts = Parts(Render(m));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NE(parts[0].find("quoted-printable"), std::string::npos);
    std::string joined;
    const std::string body = PartBody(parts[0]);
    size_t start = 0;
    while (start < body.size()) {
        const size_t end = body.find("\r\n", start);
        std::string line = body.substr(start, end - start);
        // The limit includes the closing "=", which leaves 75 characters of text per line and so
        // at least 27 lines here.
        EXPECT_LE(line.size(), 76u);
        // A "=" at the end marks a break that is not part of the text. The text itself has no "=",
        // so removing it and joining the lines must give back the 2000 letters.
        if (!line.empty() && line.back() == '=')
            line.pop_back();
        joined += line;
        start = end + 2;
    }
    EXPECT_EQ(joined, std::string(2000, 'x'));
}
