/*
 * Keeps ten display formats as text pieces of the form code|size|style|colour and moves them
 * between the members and one TAB-separated record line per owner. Load fills the members from the
 * owner's line or, failing that, the default owner's; a setter rebuilds one piece; Save writes all
 * ten, so Load comes before a partial change. Getters split the piece anew at each call, and the
 * style getters also renew the field's open and close tags.
 */
#include "items/RecFX.h"

#include "items/PGeneralCata.h"

namespace {
// Indexed by Field like kFormatMembers, so both must keep the same order. It is also the order of
// the pieces in the record line.
const char* const kCodes[RecFX::kFieldCount] = {"HC", "SC", "ST", "BT", "PT",
                                                "RF", "CM", "BO", "BP", "BG"};
const char* const kDefaultOwner = "GENFXGEN";
const char* const kKey = "FX";

// Trailing separators and line ends go; an empty piece reads as one blank.
wxString CleanPiece(wxString piece, const char* separator)
{
    while (!piece.empty() && (piece.Last() == *separator || piece.Last() == '\n'
                              || piece.Last() == '\r'))
        piece.RemoveLast();
    return piece.empty() ? wxString(" ") : piece;
}

// Piece n (n >= 1) after the n-th separator; a piece beyond the last
// separator reads as one blank.
wxString PieceAfter(const wxString& text, int n, char separator)
{
    // Empty text stays empty, while a missing piece of a non-empty text reads as one blank.
    if (text.empty())
        return wxString();
    std::size_t start = 0;
    for (int i = 0; i < n; ++i)
    {
        const std::size_t at = text.find(separator, start);
        if (at == wxString::npos)
            return wxString(" ");
        start = at + 1;
    }
    const std::size_t end = text.find(separator, start);
    const char sep[2] = {separator, 0};
    // The last piece runs to the end of the text and may carry the line feed, which CleanPiece
    // takes off. Piece 2 of "HC|6|norm|0000FF" is "norm".
    return CleanPiece(text.substr(start, end == wxString::npos ? wxString::npos : end - start), sep);
}
} // namespace

// Lets Load, Save and the constructors walk the ten named members by index. Changing the order
// would shift the fields of stored records.
wxString RecFX::* const RecFX::kFormatMembers[RecFX::kFieldCount] = {
    &RecFX::Header,           &RecFX::SubHeaderField,   &RecFX::SideTextField, &RecFX::BottomTextField,
    &RecFX::PriceField,       &RecFX::ReferField,       &RecFX::CommentField,  &RecFX::BorderField,
    &RecFX::BulletPointField, &RecFX::BackGroundField,
};

const std::array<wxString, RecFX::kFieldCount>& RecFX::CreatorDefaults()
{
    static const std::array<wxString, kFieldCount> kDefaults = {
        "HC|6|norm|0000FF", "SC|5|norm|0000FF", "ST|2|norm|000000", "BT|2|norm|000000",
        "PT|3|norm|FF0000", "RF|1|norm|000000", "CM|1|norm|000000", "BO|1|norm|000000",
        "BP|2|norm|000000", "BG|2|norm|FFFFFE",
    };
    return kDefaults;
}

RecFX::RecFX(RecordList& records)
    : RecFX(records, CreatorDefaults(), true)
{
}

RecFX::RecFX(RecordList& records, const std::array<wxString, kFieldCount>& defaults,
             bool backgroundColorInTags)
    : m_records(&records)
    , m_backgroundColorInTags(backgroundColorInTags)
{
    // The members hold complete formats from the start, so getters work before any Load, and Load
    // has something to leave in place.
    for (int k = 0; k < kFieldCount; ++k)
        Format(k) = defaults[static_cast<std::size_t>(k)];
}

RecFX::~RecFX() = default;

// Part 0 is the code, 1 the size, 2 the style and 3 the colour. Without any "|", part 0 is the
// whole text.
wxString RecFX::GetFormatPart(const wxString& format, int n)
{
    if (n <= 0)
    {
        const std::size_t bar = format.find('|');
        return format.substr(0, bar);
    }
    return PieceAfter(format, n, '|');
}

wxString RecFX::ParseLine(const wxString& line, int n)
{
    return PieceAfter(line, n, '\t');
}

// Reads decimal digits up to the first other character; text without leading digits gives 0. "-1"
// and "4294967295" both give -1.
std::int32_t RecFX::ParseColor(const wxString& text)
{
    std::size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::uint32_t value = 0;
    while (i < text.length() && text[i] >= '0' && text[i] <= '9')
    {
        // Beyond 32 bits the value wraps, as the stored signed number would.
        value = value * 10u + static_cast<std::uint32_t>(text[i].GetValue() - '0');
        ++i;
    }
    // Negating the unsigned value avoids signed overflow, even for "-2147483648".
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// Returns the line used, or "" when neither owner has one; the formats then stay unchanged.
wxString RecFX::Load()
{
    PGeneralCata page(*m_records);
    // The whole line is needed: GetRecordValue would return only the text after the last TAB,
    // which is the background piece.
    m_line = page.FindRecordLine(m_owner, kKey);
    // Only the reading falls back. m_owner stays, so a later Save gives the owner a record of its
    // own and leaves the default one alone.
    if (m_line.empty())
        m_line = page.FindRecordLine(kDefaultOwner, kKey);
    if (m_line.empty())
        return wxString();

    // A line cut short leaves the formats it lacks as they were.
    const int tabs = static_cast<int>(m_line.Freq('\t'));
    for (int k = 0; k < kFieldCount; ++k)
    {
        // The first format follows the third TAB and the tenth the twelfth. A line with 5 TABs
        // sets HC, SC and ST only; without the test below, the others would be overwritten with
        // blanks.
        const int n = k + 3;
        if (n > tabs)
            break;
        Format(k) = ParseLine(m_line, n);
    }
    return m_line;
}

wxString RecFX::LoadFor(const wxString& owner)
{
    SetOwner(owner);
    return Load();
}

// Joins the ten pieces into a single value with TABs between them, in the order Load expects. The
// returned text is that value, without owner and key.
wxString RecFX::Save()
{
    wxString value;
    for (int k = 0; k < kFieldCount; ++k)
    {
        if (k)
            value << '\t';
        value << Format(k);
    }
    value << '\n';
    PGeneralCata page(*m_records);
    page.SetRecordValue(m_owner, kKey, value);
    return value;
}

// Builds the whole piece anew: header, 4, "BI", 255 gives "HC|4|BI|255". The colour is written in
// decimal, as ParseColor reads it. Only the header and the background have a negative size raised
// to 1.
void RecFX::SetFieldFormat(Field f, int size, const wxString& style, std::int32_t color)
{
    if ((f == kHeader || f == kBackground) && size < 0)
        size = 1;
    wxString format;
    format << kCodes[f] << '|' << size << '|' << (style.empty() ? wxString("Default") : style)
           << '|' << color;
    Format(f) = format;
}

void RecFX::SetHeaderFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kHeader, s, st, c); }
void RecFX::SetSubHeaderFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kSubHeader, s, st, c); }
void RecFX::SetSideTextFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kSideText, s, st, c); }
void RecFX::SetPriceFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kPrice, s, st, c); }
void RecFX::SetReferenceFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kReference, s, st, c); }
void RecFX::SetCommentFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kComment, s, st, c); }
void RecFX::SetBulletPointFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kBulletPoint, s, st, c); }
void RecFX::SetBackgroundFormat(int s, const wxString& st, std::int32_t c) { SetFieldFormat(kBackground, s, st, c); }

wxString RecFX::SizeOf(Field f)
{
    return m_bFormatsOff ? wxString() : GetFormatPart(Format(f), 1);
}

// Besides returning the style, this refreshes m_openTag and m_closeTag for the field, so call it
// after a format changes and before using the tags. With formats off it returns early and the tags
// keep their former content.
wxString RecFX::StyleOf(Field f)
{
    if (m_bFormatsOff)
        return wxString();
    const wxString style = GetFormatPart(Format(f), 2);
    m_openTag[f] = FieldStyleToHtml(style, Format(f));
    m_closeTag[f] = GetCloseTags(style, Format(f));
    return style;
}

std::int32_t RecFX::ColorOf(Field f)
{
    // With formats off the colour is 0, not the -1 that stands for none.
    return m_bFormatsOff ? 0 : ParseColor(GetFormatPart(Format(f), 3));
}

wxString RecFX::GetHeaderSize() { return SizeOf(kHeader); }
wxString RecFX::GetSubHeaderSize() { return SizeOf(kSubHeader); }
wxString RecFX::GetSideTextSize() { return SizeOf(kSideText); }
wxString RecFX::GetPriceSize() { return SizeOf(kPrice); }
wxString RecFX::GetReferenceSize() { return SizeOf(kReference); }
wxString RecFX::GetCommentSize() { return SizeOf(kComment); }
wxString RecFX::GetBulletPointSize() { return SizeOf(kBulletPoint); }

wxString RecFX::GetHeaderStyle() { return StyleOf(kHeader); }
wxString RecFX::GetSubHeaderStyle() { return StyleOf(kSubHeader); }
wxString RecFX::GetSideTextStyle() { return StyleOf(kSideText); }
wxString RecFX::GetPriceStyle() { return StyleOf(kPrice); }
wxString RecFX::GetReferenceStyle() { return StyleOf(kReference); }
wxString RecFX::GetCommentStyle() { return StyleOf(kComment); }
wxString RecFX::GetBulletPointStyle() { return StyleOf(kBulletPoint); }

std::int32_t RecFX::GetHeaderColor() { return ColorOf(kHeader); }
std::int32_t RecFX::GetSubHeaderColor() { return ColorOf(kSubHeader); }
std::int32_t RecFX::GetSideTextColor() { return ColorOf(kSideText); }
std::int32_t RecFX::GetBottomTextColor() { return ColorOf(kBottomText); }
std::int32_t RecFX::GetPriceColor() { return ColorOf(kPrice); }
std::int32_t RecFX::GetReferenceColor() { return ColorOf(kReference); }
std::int32_t RecFX::GetCommentColor() { return ColorOf(kComment); }
std::int32_t RecFX::GetBulletPointColor() { return ColorOf(kBulletPoint); }

// Gives 0 with formats off and -1 for no background, that is, when the piece has no "|" or holds
// the FFFFFE marker.
std::int32_t RecFX::GetBackgroundColor()
{
    if (m_bFormatsOff)
        return 0;
    const wxString& format = BackGroundField;
    if (format.find('|') == wxString::npos)
        return -1;
    const wxString color = GetFormatPart(format, 3);
    // Compared as text before parsing, because ParseColor stops at the first F and would return 0,
    // a real colour.
    if (color == "FFFFFE")
        return -1;
    return ParseColor(color);
}

// Bold, italic and underline are recognised by capital letters anywhere in the style and opened in
// that order, ahead of the font tag. The size is copied from the format as text.
wxString RecFX::FieldStyleToHtml(const wxString& style, const wxString& format)
{
    wxString tag;
    if (style.Contains("B"))
        tag << "<B>";
    if (style.Contains("I"))
        tag << "<I>";
    if (style.Contains("U"))
        tag << "<U>";
    tag << (format.Contains("ST") ? "<FONT FACE=\"Verdana\"" : "<FONT FACE=\"Arial\"");
    tag << " Size=" << GetFormatPart(format, 1);
    tag << " color=\"";

    // The field named in the format gives the colour; the order decides
    // when a format holds more than one code.
    struct Pick { const char* code; Field field; };
    static const Pick kOrder[] = {
        {"HC", kHeader}, {"SC", kSubHeader}, {"ST", kSideText}, {"BT", kBottomText},
        {"PT", kPrice}, {"RF", kReference}, {"CM", kComment}, {"BG", kBackground},
        {"BP", kBulletPoint},
    };
    for (const Pick& p : kOrder)
    {
        if (!format.Contains(p.code))
            continue;
        if (p.field == kBackground)
        {
            // With the flag off the search goes on, so a background format normally ends with an
            // empty colour. The border code BO is not in the table and gets none either.
            if (!m_backgroundColorInTags)
                continue;
            tag << ColorToHex(GetBackgroundColor());
        }
        else
            tag << ColorToHex(ColorOf(p.field));
        break;
    }
    return tag;
}

// Closes in the reverse of the opening order so that the tags nest: for "BU" the font closes
// first, then U, then B.
wxString RecFX::GetCloseTags(const wxString& style, const wxString& /*format*/) const
{
    wxString tag = "</FONT>";
    if (style.Contains("U"))
        tag << "</U>";
    if (style.Contains("I"))
        tag << "</I>";
    if (style.Contains("B"))
        tag << "</B>";
    return tag;
}

// Expects a colour from 0 to 0xFFFFFF, or -1, which gives "".
wxString RecFX::ColorToHex(std::int32_t color)
{
    if (color == -1)
        return wxString();
    wxString hex = wxString::Format("%x", static_cast<unsigned>(color));
    // Padding keeps each colour at a fixed position: 255 prints as "ff", becomes "0000ff" and is
    // returned as "ff0000".
    while (hex.length() < 6)
        hex.Prepend("0");
    hex.Truncate(6);
    // 0x00BBGGRR printed as BBGGRR; the page wants RRGGBB.
    return hex.Mid(4, 2) + hex.Mid(2, 2) + hex.Mid(0, 2);
}
