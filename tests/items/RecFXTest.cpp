/*
 * Exercises RecFX, which turns one line of ten text formats into sizes, colours, styles and font
 * tags. A format is a two-letter code, a size, a style and a colour joined by "|". LoadFor takes
 * the formats from the item's own line, else from the catalog-wide GENFXGEN line, else the
 * built-in defaults stay. Setters change the object alone, and Save writes the line to the shared
 * list under the current owner. Style getters also store the opening and closing tags of their
 * field, so those tags are there only after the getter has run.
 */
#include "items/RecFX.h"

#include "catalog/SettingsRecords.h"

#include <gtest/gtest.h>

namespace {
const wxString kItem = "RingsGoldC:\\pics\\a.jpg";

// Builds the value that Save is expected to write for untouched defaults: the formats joined by
// tabs, with one line feed after the last.
wxString DefaultValue()
{
    wxString v;
    const auto& d = RecFX::CreatorDefaults();
    for (size_t i = 0; i < d.size(); ++i)
        v << (i ? "\t" : "") << d[i];
    return v + "\n";
}

wxString FxLine(const wxString& owner, const wxString& value)
{
    return owner + "\tRE\tFX\t" + value;
}

// Expected opening tags are built on this and end right after the colour digits, without a closing
// quote or bracket.
const char* const kArialOpen = "<FONT FACE=\"Arial\"";
} // namespace

TEST(RecFX, NewCatalogAnswersFromDefaults)
{
    RecordList records;
    RecFX fx(records);
    // An empty result means that neither the item nor the catalog has a line. The formats are
    // still usable, since they hold the defaults.
    EXPECT_EQ(fx.LoadFor(kItem), "");
    EXPECT_EQ(fx.GetLine(), "");

    struct Size { wxString (RecFX::*get)(); const char* size; };
    const Size sizes[] = {
        {&RecFX::GetHeaderSize, "6"}, {&RecFX::GetSubHeaderSize, "5"},
        {&RecFX::GetSideTextSize, "2"}, {&RecFX::GetPriceSize, "3"},
        {&RecFX::GetReferenceSize, "1"}, {&RecFX::GetCommentSize, "1"},
        {&RecFX::GetBulletPointSize, "2"},
    };
    for (const Size& s : sizes)
        EXPECT_EQ((fx.*s.get)(), s.size);

    // "0000FF" and "FF0000" read as decimal numbers give 0.
    std::int32_t (RecFX::*const colors[])() = {
        &RecFX::GetHeaderColor, &RecFX::GetSubHeaderColor, &RecFX::GetSideTextColor,
        &RecFX::GetBottomTextColor, &RecFX::GetPriceColor, &RecFX::GetReferenceColor,
        &RecFX::GetCommentColor, &RecFX::GetBulletPointColor,
    };
    for (auto get : colors)
        EXPECT_EQ((fx.*get)(), 0);
    // The background has its own rule: its default FFFFFE answers -1, not the 0 that the other
    // fields give for text that is no decimal number.
    EXPECT_EQ(fx.GetBackgroundColor(), -1);

    EXPECT_EQ(fx.GetHeaderStyle(), "norm");
    // The tag is filled in by the GetHeaderStyle call just above, so the order of these checks
    // matters.
    EXPECT_EQ(fx.m_openTag[RecFX::kHeader], wxString(kArialOpen) + " Size=6 color=\"000000");
    EXPECT_EQ(fx.m_closeTag[RecFX::kHeader], "</FONT>");
    EXPECT_TRUE(records.empty());
}

TEST(RecFX, ItemFallsBackToCatalogDefaultsAndSavesItsOwnLine)
{
    // The empty second record must be passed over by the lookup and left in place by Save, which
    // is why the saved line lands at index 2.
    RecordList records = {FxLine("GENFXGEN",
                                 "HC|4|B|255\tSC|5|norm|0\tST|2|I|0\tBT|2|norm|0\tPT|3|norm|0\t"
                                 "RF|1|norm|0\tCM|1|norm|0\tBO|1|norm|0\tBP|2|norm|0\t"
                                 "BG|2|norm|FFFFFE\n"),
                          ""};
    RecFX fx(records);
    EXPECT_EQ(fx.LoadFor(kItem), records[0]);
    // The owner is the key that was asked for, not GENFXGEN, although the formats came from the
    // catalog line. Save therefore adds a line for the item and leaves the catalog's defaults
    // alone.
    EXPECT_EQ(fx.GetOwner(), kItem);
    EXPECT_EQ(fx.GetHeaderSize(), "4");
    EXPECT_EQ(fx.GetHeaderColor(), 255);
    EXPECT_EQ(fx.GetHeaderStyle(), "B");

    fx.SetPriceFormat(5, "U", 128);
    // Save returns only the value part. The stored line puts owner, RE and FX in front of it.
    const wxString value = fx.Save();
    EXPECT_TRUE(value.EndsWith("BG|2|norm|FFFFFE\n"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2], FxLine(kItem, value));
    EXPECT_TRUE(records[2].StartsWith(kItem + "\tRE\tFX\tHC|4|B|255\tSC|5|norm|0\t"));
    EXPECT_TRUE(records[2].Contains("\tPT|5|U|128\t"));

    // The item's own line wins over the catalog's from now on.
    RecFX again(records);
    again.LoadFor(kItem);
    EXPECT_EQ(again.GetPriceSize(), "5");
    EXPECT_EQ(again.GetPriceStyle(), "U");
    EXPECT_EQ(again.GetPriceColor(), 128);
}

TEST(RecFX, SaveTwiceRewritesOneLineEndingInLineFeed)
{
    RecordList records;
    RecFX fx(records);
    // Without a LoadFor the owner has to be set by hand, because it decides which line Save
    // writes.
    fx.SetOwner("GENFXGEN");
    EXPECT_EQ(fx.Save(), DefaultValue());
    EXPECT_EQ(records, StringList{FxLine("GENFXGEN", DefaultValue())});
    fx.SetHeaderFormat(3, "I", 1);
    const wxString v = fx.Save();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], FxLine("GENFXGEN", v));
    EXPECT_TRUE(records[0].EndsWith("\n"));
    EXPECT_EQ(records[0].Freq('\n'), 1);
    // Three tabs separate owner, RE, FX and value, and nine more separate the ten formats.
    EXPECT_EQ(records[0].Freq('\t'), 12);

    // Carrying formats to a new key leaves the old line in place.
    RecFX move(records);
    move.LoadFor("GENFXGEN");
    // Changing the owner after loading keeps the formats, so Save finds no line for "NewKey" and
    // appends one.
    move.SetOwner("NewKey");
    move.Save();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], FxLine("NewKey", v));
}

TEST(RecFX, LookupBySubstringTakesFirstLineWithOwnerAndFX)
{
    // The first owner is the wanted key with a "2" on its end. It contains the key, so it wins
    // over the exact match that follows, and the order of the records decides the result.
    RecordList records = {
        FxLine("RingsGoldC:\\pics\\a.jpg2", "HC|7|norm|1\n"),
        FxLine(kItem, "HC|2|norm|2\n"),
    };
    RecFX fx(records);
    fx.LoadFor(kItem);
    EXPECT_EQ(fx.GetHeaderSize(), "7");
    // A line cut short keeps the defaults for what it lacks.
    EXPECT_EQ(fx.GetSubHeaderSize(), "5");
}

TEST(RecFX, SettersBuildFormats)
{
    // The setters share one signature, so a member pointer lets a single table drive them all.
    struct Case { const char* what; void (RecFX::*set)(int, const wxString&, std::int32_t);
                  RecFX::Field field; int size; const char* style; std::int32_t color; const char* format; };
    // Heading and background raise a negative size to 1, while price and sub-heading store it as
    // given. An empty style is written as "Default", but a single space counts as a style and
    // stays.
    const Case cases[] = {
        {"heading: negative size becomes 1, empty style Default", &RecFX::SetHeaderFormat,
         RecFX::kHeader, -3, "", 255, "HC|1|Default|255"},
        {"price keeps a negative size", &RecFX::SetPriceFormat, RecFX::kPrice, -3, "B", 0, "PT|-3|B|0"},
        {"background size 0 stays", &RecFX::SetBackgroundFormat, RecFX::kBackground, 0, " ",
         12345, "BG|0| |12345"},
        {"background negative size becomes 1", &RecFX::SetBackgroundFormat, RecFX::kBackground,
         -1, "N", -1, "BG|1|N|-1"},
        {"heading size 0 stays", &RecFX::SetHeaderFormat, RecFX::kHeader, 0, "N", 0, "HC|0|N|0"},
        {"sub-heading", &RecFX::SetSubHeaderFormat, RecFX::kSubHeader, -2, "BI", 65280, "SC|-2|BI|65280"},
        {"side text", &RecFX::SetSideTextFormat, RecFX::kSideText, 8, "", 1, "ST|8|Default|1"},
        {"reference", &RecFX::SetReferenceFormat, RecFX::kReference, 1, "U", 2, "RF|1|U|2"},
        {"comment", &RecFX::SetCommentFormat, RecFX::kComment, 2, "norm", -1, "CM|2|norm|-1"},
        {"bullet points", &RecFX::SetBulletPointFormat, RecFX::kBulletPoint, 4, "B", 3, "BP|4|B|3"},
    };
    for (const Case& c : cases)
    {
        RecordList records;
        // A new object for each case keeps one setter's result from hiding a fault in the next.
        RecFX fx(records);
        (fx.*c.set)(c.size, c.style, c.color);
        EXPECT_EQ(fx.GetFormat(c.field), c.format) << c.what;
        EXPECT_TRUE(records.empty()) << c.what;
    }
}

TEST(RecFX, BackgroundColourRule)
{
    RecordList records;
    RecFX fx(records);
    EXPECT_EQ(fx.GetBackgroundColor(), -1);          // default FFFFFE
    fx.SetBackgroundFormat(0, " ", 0x00336699);
    // The colour is stored in decimal: 0x336699 is 51 * 65536 + 102 * 256 + 153 = 3368601.
    EXPECT_EQ(fx.GetFormat(RecFX::kBackground), "BG|0| |3368601");
    EXPECT_EQ(fx.GetBackgroundColor(), 0x00336699);
    fx.SetBackgroundFormat(0, " ", -1);
    EXPECT_EQ(fx.GetBackgroundColor(), -1);
    fx.SetFormat(RecFX::kBackground, "BG");
    EXPECT_EQ(fx.GetBackgroundColor(), -1);          // no "|"
    // A plain 0 is a real colour, black, and must not be confused with the -1 that stands for no
    // background colour.
    fx.SetFormat(RecFX::kBackground, "BG|2| |0");
    EXPECT_EQ(fx.GetBackgroundColor(), 0);
}

TEST(RecFX, TagsForStylesAndFields)
{
    struct Case { const char* what; const char* style; wxString format; wxString open; wxString close; };
    const wxString a = kArialOpen;
    // Tags open in the order B, I, U whatever the order of the style letters, and close in reverse
    // so that they nest. Styles without those capitals, such as "norm", give the font tag alone. A
    // colour of -1, or a field without a colour getter, leaves the digits out.
    const Case cases[] = {
        {"norm", "norm", "HC|6|norm|0000FF", a + " Size=6 color=\"000000", "</FONT>"},
        {"N", "N", "RF|1|N|0", a + " Size=1 color=\"000000", "</FONT>"},
        {"Default", "Default", "CM|1|Default|0", a + " Size=1 color=\"000000", "</FONT>"},
        {"blank", " ", "PT|3| |255", a + " Size=3 color=\"ff0000", "</FONT>"},
        {"BI on blue heading", "BI", "HC|4|BI|16711680",
         "<B><I>" + a + " Size=4 color=\"0000ff", "</FONT></I></B>"},
        {"BU", "BU", "SC|5|BU|0", "<B><U>" + a + " Size=5 color=\"000000", "</FONT></U></B>"},
        {"IUB in any order", "UIB", "BP|2|UIB|0", "<B><I><U>" + a + " Size=2 color=\"000000",
         "</FONT></U></I></B>"},
        {"lower case letters do not count", "bold", "BP|2|bold|0", a + " Size=2 color=\"000000",
         "</FONT>"},
        {"side text uses Verdana", "norm", "ST|2|norm|0",
         "<FONT FACE=\"Verdana\" Size=2 color=\"000000", "</FONT>"},
        {"background default has no colour digits", "norm", "BG|2|norm|FFFFFE",
         a + " Size=2 color=\"", "</FONT>"},
        {"border has no colour getter", "norm", "BO|1|norm|255", a + " Size=1 color=\"", "</FONT>"},
    };
    for (const Case& c : cases)
    {
        RecordList records;
        RecFX fx(records);
        // The colour comes from the record's own format of the named field.
        for (int f = 0; f < RecFX::kFieldCount; ++f)
        {
            // The two-letter code picks the field to replace, so "PT|3| |255" changes the price
            // format and leaves the other nine at their defaults. Without this step the tag would
            // carry the default colour.
            if (fx.GetFormat(RecFX::Field(f)).Left(2) == c.format.Left(2))
                fx.SetFormat(RecFX::Field(f), c.format);
        }
        EXPECT_EQ(fx.FieldStyleToHtml(c.style, c.format), c.open) << c.what;
        EXPECT_EQ(fx.GetCloseTags(c.style, c.format), c.close) << c.what;
    }
}

TEST(RecFX, StyleGettersStoreTagsPerField)
{
    RecordList records;
    RecFX fx(records);
    // 255 has its low byte set, and that byte is red, so the tag below reads ff0000. The price
    // colour 0x0000FF00 gives 00ff00.
    fx.SetSideTextFormat(3, "BU", 255);
    fx.SetPriceFormat(4, "I", 0x0000FF00);
    EXPECT_EQ(fx.GetSideTextStyle(), "BU");
    EXPECT_EQ(fx.m_openTag[RecFX::kSideText], "<B><U><FONT FACE=\"Verdana\" Size=3 color=\"ff0000");
    EXPECT_EQ(fx.m_closeTag[RecFX::kSideText], "</FONT></U></B>");
    EXPECT_EQ(fx.GetPriceStyle(), "I");
    EXPECT_EQ(fx.m_openTag[RecFX::kPrice], "<I><FONT FACE=\"Arial\" Size=4 color=\"00ff00");
    EXPECT_EQ(fx.m_closeTag[RecFX::kPrice], "</FONT></I>");
    // Other fields' tags are untouched.
    EXPECT_EQ(fx.m_openTag[RecFX::kHeader], "");

    struct Getter { wxString (RecFX::*get)(); RecFX::Field field; };
    const Getter getters[] = {
        {&RecFX::GetHeaderStyle, RecFX::kHeader}, {&RecFX::GetSubHeaderStyle, RecFX::kSubHeader},
        {&RecFX::GetReferenceStyle, RecFX::kReference}, {&RecFX::GetCommentStyle, RecFX::kComment},
        {&RecFX::GetBulletPointStyle, RecFX::kBulletPoint},
    };
    for (const Getter& g : getters)
    {
        // These fields were not set, so they answer with the default style. The call itself is
        // what fills the two tags checked next.
        EXPECT_EQ((fx.*g.get)(), "norm");
        EXPECT_TRUE(fx.m_openTag[g.field].StartsWith("<FONT FACE=\"Arial\" Size="));
        EXPECT_EQ(fx.m_closeTag[g.field], "</FONT>");
    }
}

TEST(RecFX, FormatsOffAnswersAsIfEmpty)
{
    RecordList records;
    RecFX fx(records);
    fx.SetHeaderFormat(4, "B", 255);
    fx.SetBackgroundFormat(0, " ", 77);
    // Called for its side effect: it stores the bold heading tag, which is then compared after
    // formats are switched off.
    fx.GetHeaderStyle();
    const wxString open = fx.m_openTag[RecFX::kHeader];
    // With this flag set, sizes and styles answer empty and colours 0, even for the background,
    // which was set to 77. Style getters then leave the tags as they were: the heading keeps its
    // old one and side text never gets one.
    fx.m_bFormatsOff = 1;
    EXPECT_EQ(fx.GetHeaderSize(), "");
    EXPECT_EQ(fx.GetHeaderStyle(), "");
    EXPECT_EQ(fx.GetSideTextStyle(), "");
    EXPECT_EQ(fx.GetHeaderColor(), 0);
    EXPECT_EQ(fx.GetBottomTextColor(), 0);
    EXPECT_EQ(fx.GetBackgroundColor(), 0);
    EXPECT_EQ(fx.m_openTag[RecFX::kHeader], open);
    EXPECT_EQ(fx.m_openTag[RecFX::kSideText], "");
}

TEST(RecFX, ColorToHexAndParts)
{
    struct Hex { std::int32_t color; const char* hex; };
    // The low byte comes first: 0x123456 is written as 56, 34, 12. Of a longer number the first
    // six hex digits count, so 0x1234567 gives the same text and -2, which is fffffffe, gives
    // ffffff. -1 stands for no colour and gives an empty string.
    const Hex hexes[] = {
        {-1, ""}, {0, "000000"}, {255, "ff0000"}, {0xFF0000, "0000ff"}, {0x00FF00, "00ff00"},
        {0x123456, "563412"}, {0x1, "010000"}, {0x1234567, "563412"}, {-2, "ffffff"},
    };
    for (const Hex& h : hexes)
        EXPECT_EQ(RecFX::ColorToHex(h.color), h.hex) << h.color;

    struct Part { const char* format; int n; const char* part; };
    // Parts count from 0, the code. An empty or missing part comes back as one space, but an empty
    // format gives an empty string. A line feed after the last part is dropped.
    const Part parts[] = {
        {"HC|6|norm|0000FF", 0, "HC"}, {"HC|6|norm|0000FF", 1, "6"}, {"HC|6|norm|0000FF", 2, "norm"},
        {"HC|6|norm|0000FF", 3, "0000FF"}, {"BG|2||FFFFFE", 2, " "}, {"BG|2|norm|FFFFFE\n", 3, "FFFFFE"},
        {"HC|6|norm|", 3, " "}, {"HC|6", 2, " "}, {"", 1, ""}, {"HC", 0, "HC"},
    };
    for (const Part& p : parts)
        EXPECT_EQ(RecFX::GetFormatPart(p.format, p.n), p.part) << p.format << " " << p.n;

    struct Num { const char* text; std::int32_t value; };
    // Reading skips leading spaces, takes a sign and stops at the first character that is no
    // digit. "0000FF" is thus 0, and "  -12x" is -12.
    const Num nums[] = {{"255", 255}, {"0000FF", 0}, {" ", 0}, {"  -12x", -12}, {"+7", 7},
                        {"FF0000", 0}, {"16711680", 16711680}, {"", 0}, {"-1", -1}};
    for (const Num& n : nums)
        EXPECT_EQ(RecFX::ParseColor(n.text), n.value) << n.text;

    // Fields count from 0, so owner, RE and FX take 0 to 2 and the formats start at 3. An empty
    // field reads as one space, and the last one loses its line feed.
    EXPECT_EQ(RecFX::ParseLine("o\tRE\tFX\ta\t\tc\n", 3), "a");
    EXPECT_EQ(RecFX::ParseLine("o\tRE\tFX\ta\t\tc\n", 4), " ");
    EXPECT_EQ(RecFX::ParseLine("o\tRE\tFX\ta\t\tc\n", 5), "c");
    EXPECT_EQ(RecFX::ParseLine("", 3), "");
}

TEST(RecFX, TenNamedFormatsInStorageOrder)
{
    RecordList records;
    RecFX fx(records);
    struct Member { wxString RecFX::*member; RecFX::Field field; const char* creator; };
    // The rows must stay in storage order, because the loop further down uses the row number as
    // the position of the format in the line.
    const Member members[] = {
        {&RecFX::Header, RecFX::kHeader, "HC|6|norm|0000FF"},
        {&RecFX::SubHeaderField, RecFX::kSubHeader, "SC|5|norm|0000FF"},
        {&RecFX::SideTextField, RecFX::kSideText, "ST|2|norm|000000"},
        {&RecFX::BottomTextField, RecFX::kBottomText, "BT|2|norm|000000"},
        {&RecFX::PriceField, RecFX::kPrice, "PT|3|norm|FF0000"},
        {&RecFX::ReferField, RecFX::kReference, "RF|1|norm|000000"},
        {&RecFX::CommentField, RecFX::kComment, "CM|1|norm|000000"},
        {&RecFX::BorderField, RecFX::kBorder, "BO|1|norm|000000"},
        {&RecFX::BulletPointField, RecFX::kBulletPoint, "BP|2|norm|000000"},
        {&RecFX::BackGroundField, RecFX::kBackground, "BG|2|norm|FFFFFE"},
    };
    for (const Member& m : members)
    {
        EXPECT_EQ(fx.*m.member, m.creator);
        EXPECT_EQ(fx.GetFormat(m.field), m.creator);
    }

    // A loaded line lands in the members field by field; a setter changes its own.
    wxString value;
    // Placeholder texts F0 to F9 name their own position, so a format that lands in the wrong
    // member shows at once. They also prove that loading does not check the shape of a format.
    for (int k = 0; k < RecFX::kFieldCount; ++k)
        value << (k ? "\t" : "") << "F" << k;
    records.push_back(kItem + "\tRE\tFX\t" + value + "\n");
    ASSERT_FALSE(fx.LoadFor(kItem).empty());
    for (int k = 0; k < RecFX::kFieldCount; ++k)
        EXPECT_EQ(fx.*members[k].member, wxString::Format("F%d", k));
    fx.SetPriceFormat(4, "B", 255);
    EXPECT_EQ(fx.PriceField, "PT|4|B|255");
    // Writing straight to the member is enough for Save to pick it up, as the named members are
    // the storage itself. Formats that were not touched go back unchanged.
    fx.BorderField = "BO|9|norm|0";
    EXPECT_EQ(fx.Save(), "F0\tF1\tF2\tF3\tPT|4|B|255\tF5\tF6\tBO|9|norm|0\tF8\tF9\n");
}
