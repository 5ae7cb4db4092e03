#include "catalog/CatalogFile.h"
#include "platform/TextFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace catalog;

namespace {

std::string Fixture(const char* name)
{
    return testenv::ReadFile(wxString(MOX_SOURCE_DIR) + "/tests/fixtures/catalog/" + name);
}

const std::string kStart("\xE1\x10\x00\x00\r\n", 6);

// A file body from lines, each ended CR LF, after the raw start.
std::string File(std::initializer_list<const char*> lines)
{
    std::string out = kStart;
    for (const char* l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// The lines of written bytes (CR LF split), the first (raw) line left out.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> out;
    size_t pos = bytes.find("\r\n") + 2;
    while (pos < bytes.size()) {
        size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(pos));
            break;
        }
        out.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

template<size_t N>
std::string Bytes(const char (&text)[N]) { return std::string(text, N - 1); }
}  // namespace

TEST(CatalogFile, EmptyCatalogHasOnlyTheSectionsAlwaysWritten)
{
    const std::string bytes = WriteCatalog(CatalogData());
    EXPECT_EQ(bytes, Fixture("empty.mox"));
    EXPECT_EQ(bytes.substr(0, 6), kStart);
    auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 1u + 18 + 1 + 7 + 1 + 3);
    EXPECT_EQ(lines[0], "CODE:12399");
    EXPECT_EQ(lines[19], "CODE:9200");
    EXPECT_EQ(lines[26], "1");
    EXPECT_EQ(lines[27], "CODE:9201");
}

TEST(CatalogFile, RingsFixtureReadsToItsModel)
{
    ReadResult r = ReadCatalog(Fixture("rings.mox"));
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_FALSE(r.incomplete);
    const CatalogData& d = r.data;
    ASSERT_EQ(d.items.size(), 4u);
    EXPECT_EQ(d.items[0], "Rings\tGold\tC:\\Pictures\\Rings\\r1.jpg\tgold ring\tA gold ring\tGold Ring");
    auto f = SplitItemLine(d.items[1]);
    EXPECT_EQ(f[2], "C:\\Pictures\\Rings\\r2.jpg");
    EXPECT_EQ(f[3], "");
    EXPECT_EQ(f[5], "");
    EXPECT_EQ((StringList{"Rings", "Watches"}), d.wizardFirst);
    EXPECT_EQ((StringList{"Gold", "Steel"}), d.wizardSecond);
    EXPECT_EQ(d.company[0], "Tamberline Jewels");
    EXPECT_EQ(d.company[9], "info@example.com");
    EXPECT_EQ(d.company[17], "");
    EXPECT_EQ((StringList{":Rings\tPlatinum"}), d.customFolders);
    EXPECT_EQ(d.propertyRecords.size(), 3u);
    ASSERT_EQ(d.settingsRecords.size(), 5u);
    EXPECT_EQ(d.settingsRecords[3], "");  // the empty line after a field-format record
    EXPECT_EQ(d.pageList.size(), 4u);
    EXPECT_TRUE(d.hasShipping);
    EXPECT_EQ((std::array<int, 6>{1, 0, 0, 0, 0, 1}), d.shippingPercent);
    EXPECT_EQ(d.shippingAmounts[1], "10.00");
    EXPECT_EQ(d.shippingAmounts[5], "7");
    EXPECT_EQ((std::array<long, 6>{16777215, -1, 255, -1, -1, -1}), d.pageColors);
    EXPECT_EQ(d.borders, 0);
    EXPECT_EQ((std::array<long, 3>{-1, 12632256, -1}), d.sectionColors);
    // CR CR LF on disk comes back as the edit control's CR LF.
    EXPECT_EQ(d.cartTemplate, "<form>\r\n<input name=\"q\">\n");
    EXPECT_EQ(d.htmlHeader, "<b>Our rings</b>\n");
    EXPECT_EQ(d.htmlFooter, wxString::FromUTF8("Prices in \u20ac\n"));
    EXPECT_EQ(d.scanCounter, 7);
    EXPECT_EQ(d.aboutUsTitle, "About Us");
    EXPECT_EQ(d.aboutUsText, "We sell rings.\r\nSince 1990.\n");
    EXPECT_EQ(d.returnPolicyTitle, "Returns");
    EXPECT_EQ(d.returnPolicyText, "Thirty days.\n");
}

TEST(CatalogFile, FixturesWrittenAgainGiveTheSameBytes)
{
    for (const char* name : {"rings.mox", "empty.mox", "merge-base.mox", "merge-other.mox"}) {
        SCOPED_TRACE(name);
        const std::string original = Fixture(name);
        ReadResult first = ReadCatalog(original);
        ASSERT_EQ(first.status, ReadStatus::Ok);
        const std::string written = WriteCatalog(first.data);
        EXPECT_EQ(written, original);
        ReadResult second = ReadCatalog(written);
        EXPECT_TRUE(second.data == first.data);
        EXPECT_EQ(WriteCatalog(second.data), written);
    }
}

TEST(CatalogFile, ModelWrittenReadsBackTheSameAndWritesTheSameBytes)
{
    CatalogData d;
    d.items = {"A\tB\tC:\\x\\a.jpg\tk\td\tL", "A\tC\tC:\\x\\b.jpg\t\t\t"};
    d.wizardFirst = {"A", ""};
    d.wizardSecond = {"B", "whole line"};
    d.hasCompany = true;
    d.company[0] = "Shop";
    d.company[17] = "last";
    d.customFolders = {":A\tF1", ":A\tF2"};
    d.propertyRecords = {"P\tRE\tExterior\tC:\\p\\e.jpg"};
    d.settingsRecords = {"AB\tRE\tItemDesc\ttext", "", "GENSTYLE\tRE\tStyle\tStyle 1"};
    d.pageList = {"00001:C:\\x\\a.jpg"};
    d.hasShipping = true;
    d.shippingPercent = {0, 1, 0, 1, 0, 1};
    d.shippingAmounts = {"1", "2", "3", "", "", ""};
    d.hasPageColors = true;
    d.pageColors = {1, 2, 3, 4, 5, -1};
    d.borders = 0;
    d.hasSectionColors = true;
    d.sectionColors = {200, 300, -1};
    d.cartTemplate = "line 1\r\nline 2\n";
    d.htmlHeader = "head\n";
    d.htmlFooter = "\n";
    d.hasScanCounter = true;
    d.scanCounter = 0;
    d.aboutUsTitle = "About";
    d.aboutUsText = "text\r\nmore\n";
    d.returnPolicyTitle = "";
    d.returnPolicyText = "only text\n";
    const std::string bytes = WriteCatalog(d);
    ReadResult r = ReadCatalog(bytes);
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_TRUE(r.data == d);
    EXPECT_EQ(WriteCatalog(r.data), bytes);
}

TEST(CatalogFile, SectionsAreWrittenOnlyUnderTheirConditions)
{
    CatalogData d;
    d.propertyRecords = {"P\tRE\tk\tv"};  // no settings records
    d.htmlFooter = "foot";                 // header empty: both written
    d.scanCounter = -1;
    d.aboutUsText = "x";
    auto lines = Lines(WriteCatalog(d));
    auto has = [&](const char* m) { return std::find(lines.begin(), lines.end(), m) != lines.end(); };
    EXPECT_TRUE(has("CODE:7200"));
    EXPECT_FALSE(has("CODE:7300"));
    EXPECT_FALSE(has("CODE:12398"));
    EXPECT_FALSE(has("CODE:52"));
    EXPECT_FALSE(has("CODE:9P77"));
    EXPECT_FALSE(has("CODE:959H"));
    EXPECT_FALSE(has("CODE:55ST"));
    EXPECT_TRUE(has("CODE:9555"));
    EXPECT_TRUE(has("CODE:9556"));
    EXPECT_FALSE(has("CODE:95"));
    EXPECT_TRUE(has("CODE:125LTABOUT"));
    EXPECT_FALSE(has("CODE:125LTRETURNS"));
    // Writer order: 7200 before 9200, 9555 before 9556 before the About Us text.
    auto pos = [&](const char* m) { return std::find(lines.begin(), lines.end(), m) - lines.begin(); };
    EXPECT_LT(pos("CODE:12399"), pos("CODE:7200"));
    EXPECT_LT(pos("CODE:7200"), pos("CODE:9200"));
    EXPECT_LT(pos("CODE:9201"), pos("CODE:9555"));
    EXPECT_LT(pos("CODE:9556"), pos("CODE:125LTABOUT"));
    d.scanCounter = 0;
    d.shippingAmounts[0] = "5";
    lines = Lines(WriteCatalog(d));
    EXPECT_TRUE(has("CODE:95"));
    EXPECT_TRUE(has("CODE:959H"));
}

TEST(CatalogFile, MultiLineTextGainsOneLineEndOnceThenStaysTheSame)
{
    CatalogData d;
    d.cartTemplate = "a\r\nb";  // as an edit control holds it
    const std::string first = WriteCatalog(d);
    EXPECT_NE(first.find("CODE:55ST\r\na\r\r\nb\r\n"), std::string::npos);
    ReadResult r = ReadCatalog(first);
    EXPECT_EQ(r.data.cartTemplate, "a\r\nb\n");
    const std::string second = WriteCatalog(r.data);
    EXPECT_EQ(second, first);
    EXPECT_EQ(ReadCatalog(second).data.cartTemplate, "a\r\nb\n");
}

TEST(CatalogFile, SixLineColourSectionKeepsBordersOnAndReadsOn)
{
    ReadResult r = ReadCatalog(Fixture("six-colors.mox"));
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_FALSE(r.incomplete);
    EXPECT_EQ((std::array<long, 6>{1, 2, 3, 4, 5, 6}), r.data.pageColors);
    EXPECT_EQ(r.data.borders, 1);
    EXPECT_EQ((std::array<long, 3>{7, 8, 9}), r.data.sectionColors);
    EXPECT_EQ(r.data.scanCounter, 3);
    EXPECT_EQ(r.data.company[0], "Hat Shop");
    // Written again, the section has its seventh line.
    auto lines = Lines(WriteCatalog(r.data));
    auto at = std::find(lines.begin(), lines.end(), "CODE:9200");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 7), "1");
    EXPECT_EQ(*(at + 8), "CODE:9201");
}

TEST(CatalogFile, EachItemSectionEndMarkerEndsTheItems)
{
    for (const char* marker : kItemSectionEndMarkers) {
        SCOPED_TRACE(marker);
        ReadResult r = ReadCatalog(File({"A\tB\tC:\\a.jpg\t\t\t", marker, "x"}));
        EXPECT_EQ(r.data.items.size(), 1u);
    }
    // These markers do not end the item section: they stay item lines.
    for (const char* marker : {"CODE:7200", "CODE:7300", "CODE:125LTABOUT", "CODE:125LTRETURNS"}) {
        SCOPED_TRACE(marker);
        ReadResult r = ReadCatalog(File({"A\tB\tC:\\a.jpg\t\t\t", marker, "CODE:12399"}));
        ASSERT_EQ(r.data.items.size(), 2u);
        EXPECT_EQ(r.data.items[1], marker);
    }
}

TEST(CatalogFile, ReaderRules)
{
    // The first line is skipped even when it is an item line.
    ReadResult r = ReadCatalog("A\tB\tC:\\first.jpg\t\t\t\r\nA\tB\tC:\\second.jpg\t\t\t\r\nCODE:12399\r\n");
    ASSERT_EQ(r.data.items.size(), 1u);
    EXPECT_TRUE(r.data.items[0].Contains("second"));

    // LF alone ends lines too; a lone CR stays in the line.
    r = ReadCatalog("x\nA\tB\tC:\\a.jpg\tk\td\tl\rl\nCODE:9201\n1\n2\n3\n");
    ASSERT_EQ(r.data.items.size(), 1u);
    EXPECT_EQ(SplitItemLine(r.data.items[0])[5], "l\rl");
    EXPECT_EQ((std::array<long, 3>{1, 2, 3}), r.data.sectionColors);

    // Fewer than 18 company lines: the following marker and lines are taken.
    r = ReadCatalog(File({"CODE:12399", "Shop", "CODE:9200", "1", "2", "3", "4", "5", "6", "0",
                          "CODE:9201", "1", "2", "3", "x", "y", "z", "w", "q", "r", "s", "t"}));
    EXPECT_EQ(r.data.company[1], "CODE:9200");
    EXPECT_FALSE(r.data.hasPageColors);

    // A section out of order is not read, nor anything after it.
    r = ReadCatalog(File({"CODE:9200", "1", "2", "3", "4", "5", "6", "0", "CODE:52", ":A\tB",
                          "CODE:95", "4"}));
    EXPECT_TRUE(r.data.hasPageColors);
    EXPECT_TRUE(r.data.customFolders.empty());
    EXPECT_FALSE(r.data.hasScanCounter);

    // Pairs of "CODE:12398": split at the first TAB, TABs after it skipped.
    r = ReadCatalog(File({"CODE:12398", "Cat\tSub", "Cat\t\t\tSub2", "NoTab", "\tLead", "CODE:12399"}));
    EXPECT_EQ((StringList{"Cat", "Cat", "", ""}), r.data.wizardFirst);
    EXPECT_EQ((StringList{"Sub", "Sub2", "NoTab", "Lead"}), r.data.wizardSecond);

    // "CODE:52": ":" lines and repeats left out.
    r = ReadCatalog(File({"CODE:52", ":", ":A\tB", ":A\tB", ":A\tC", "CODE:9200"}));
    EXPECT_EQ((StringList{":A\tB", ":A\tC"}), r.data.customFolders);

    // A list section ends at any line that holds "CODE:".
    r = ReadCatalog(File({"CODE:52", "CODE:7300", "o\tRE\tk\tv", "see CODE: here", "o2\tRE\tk\tv"}));
    EXPECT_EQ((StringList{"o\tRE\tk\tv"}), r.data.settingsRecords);

    // Numbers: junk reads as 0; huge values are clamped, never undefined.
    r = ReadCatalog(File({"CODE:9201", "12abc", "  -5", "99999999999999999999999", "CODE:95", "-3000000000000000000000"}));
    EXPECT_EQ(r.data.sectionColors[0], 12);
    EXPECT_EQ(r.data.sectionColors[1], -5);
    EXPECT_EQ(r.data.sectionColors[2], LONG_MAX);
    EXPECT_EQ(r.data.scanCounter, INT_MIN);
    EXPECT_EQ(ParseDecimal("2000000000000000000"), 2000000000000000000L);
    EXPECT_EQ(ParseDecimal("20000000000000000000"), LONG_MAX);
    EXPECT_EQ(ParseDecimal("-9223372036854775808"), LONG_MIN);
    EXPECT_EQ(ParseDecimal(""), 0);
}

// Lines full of near misses ('C' four places before ':', "CODE" without its
// colon) stay in the list; "CODE:" anywhere in a line ends it, wherever it
// falls against the reader's blocks of bytes.
TEST(CatalogFile, AListEndsAtTheMarkerWhereverItStands)
{
    const std::string filler = "C:\\Cats\\CCCC:x CODE;CODe:CODE CxxE:\tRE\tComments\tCategory C   :";
    for (size_t length = 0; length <= 90; length += 7) {
        std::string plain;
        while (plain.size() < length)
            plain += filler;
        plain.resize(length);
        for (size_t at = 0; at <= length; ++at) {
            SCOPED_TRACE(testing::Message() << "length " << length << " at " << at);
            const std::string marked = plain.substr(0, at) + "CODE:" + plain.substr(at);
            ReadResult r = ReadCatalog(File({"CODE:52", "CODE:7300", plain.c_str(), marked.c_str(), "o\tRE\tk\tv"}));
            ASSERT_EQ(r.data.settingsRecords.size(), 1u);
            EXPECT_EQ(r.data.settingsRecords[0], wxString::FromUTF8(plain));
        }
    }
}

TEST(CatalogFile, CutOffFilesAreReadAsFarAsTheyGoAndFlagged)
{
    // Inside the company lines.
    ReadResult r = ReadCatalog(File({"A\tB\tC:\\a.jpg\t\t\t", "CODE:12399", "Shop", "Street"}));
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_TRUE(r.incomplete);
    EXPECT_EQ(r.data.company[1], "Street");
    EXPECT_EQ(r.data.company[2], "");
    // Inside the colours: missing numbers are 0.
    r = ReadCatalog(File({"CODE:9200", "5", "6"}));
    EXPECT_TRUE(r.incomplete);
    EXPECT_EQ(r.data.pageColors[1], 6);
    EXPECT_EQ(r.data.pageColors[2], 0);
    // Only items, no sections at all.
    r = ReadCatalog(File({"A\tB\tC:\\a.jpg\t\t\t"}));
    EXPECT_TRUE(r.incomplete);
    // A whole catalog is not flagged.
    EXPECT_FALSE(ReadCatalog(Fixture("empty.mox")).incomplete);
    // The same file without its last line end still reads whole.
    std::string noEnd = Fixture("empty.mox");
    noEnd.resize(noEnd.size() - 2);
    r = ReadCatalog(noEnd);
    EXPECT_FALSE(r.incomplete);
    EXPECT_EQ(r.data.sectionColors[2], -1);
}

TEST(CatalogFile, FilesThatAreNoCatalogAreRefused)
{
    struct Case { std::string bytes; ReadStatus status; };
    const std::vector<Case> cases = {
        {"", ReadStatus::Empty},
        {Bytes("\xE1\x10\x00\x00\r\n\x89PNG\x00\x00\x01"), ReadStatus::Binary},
        {std::string("just one line"), ReadStatus::NotCatalog},
        {std::string("line one\r\nline two\r\nthree\r\n"), ReadStatus::NotCatalog},
        {kStart, ReadStatus::NotCatalog},
    };
    for (const Case& c : cases) {
        ReadResult r = ReadCatalog(c.bytes);
        EXPECT_EQ(r.status, c.status) << c.bytes;
        EXPECT_TRUE(r.data == CatalogData());
    }
    std::string huge(kMaxCatalogBytes + 1, 'a');
    EXPECT_EQ(ReadCatalog(huge).status, ReadStatus::TooLarge);
    EXPECT_EQ(DescribeReadStatus(ReadStatus::Binary, "/x/a.mox"),
              "The file /x/a.mox is not an MOX item list (it holds binary data). The open item list was kept.");
    EXPECT_EQ(DescribeReadStatus(ReadStatus::Empty, "/x/a.mox"),
              "The file /x/a.mox is empty; it holds no item list. The open item list was kept.");
}

TEST(CatalogFile, TextIsUtf8OrElseWindows1252)
{
    ReadResult r = ReadCatalog(File({"CODE:12399", "Caf\xC3\xA9 \xE2\x82\xAC"}));
    EXPECT_EQ(r.data.company[0], wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC"));
    r = ReadCatalog(File({"CODE:12399", "Caf\xE9 \x80"}));
    EXPECT_EQ(r.data.company[0], wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC"));
    // Written back, the text is UTF-8.
    EXPECT_NE(WriteCatalog(r.data).find("Caf\xC3\xA9 \xE2\x82\xAC\r\n"), std::string::npos);
}

// Plain ASCII text is stored without the converter; every text must give the
// bytes the converter gives.
TEST(CatalogFile, TextBytesAreTheConvertersWhateverTheText)
{
    const wxString texts[] = {
        "plain", "two\nlines\n", "\n", "cr lf\r\n", "lone\rcr", "tab\tand ~ \x7f",
        wxString("nul\0inside", 11), wxString::FromUTF8("caf\xC3\xA9\n"), wxString::FromUTF8("\xE2\x82\xAC"),
        wxString::FromUTF8("\xF0\x9F\x92\x8D ring"), wxString::FromUTF8("end \xC2\x80"),
        // Long texts, plain ASCII taken a block at a time, with an odd
        // character in the first block, past it, or right at its end.
        wxString('a', 63), wxString('b', 64), wxString('c', 65), wxString('d', 200),
        wxString('e', 63) + wxString::FromUTF8("\xC3\xA9"), wxString('f', 130) + wxString::FromUTF8("\xC3\xA9 x"),
        wxString('g', 64) + "\n" + wxString('h', 70), wxString('i', 127) + "\n", wxString::FromUTF8("\xC3\xA9") + wxString('j', 90),
    };
    for (const wxString& text : texts) {
        std::string out = "before";
        AppendText(out, text);
        EXPECT_EQ(out, "before" + platform::ToCatalogText(text)) << text;
    }
}

// The record lines, held narrow, are written byte for byte as a list of
// texts is (the page list here): odd characters that the converter refuses,
// line feeds and non-ASCII text included. The hash is of those same bytes.
TEST(CatalogFile, RecordLinesWriteAsAnyOtherLines)
{
    auto chars = [](std::initializer_list<std::uint32_t> values) {
        std::wstring w;
        for (std::uint32_t v : values)
            w.push_back(static_cast<wchar_t>(v));
        return wxString(w);
    };
    const StringList lines = {
        "plain\tRE\tk\tv",
        "",
        wxString::FromUTF8("caf\xC3\xA9\tRE\tItemPrice\t\xE2\x82\xAC 5"),
        "GENFXGEN\tRE\tFX\tHC|6|norm|0000FF\n",
        "lone\rcr",
        "o\tRE\tk\t" + chars({0xD800}),
        "o\tRE\tk\t" + chars({0x61, 0xDC00, 0x62, 0x0A}),
        "o\tRE\tk\t" + chars({0x110000, 0x7FFFFFFF, 0xFFFFFFFF}),
        wxString::FromUTF8("\xF0\x9F\x92\x8D ring"),
    };
    CatalogData d;
    d.pageList = lines;
    d.settingsRecords = NarrowList(lines);
    d.propertyRecords = NarrowList(lines);
    const std::string bytes = WriteCatalog(d);
    auto section = [&](const std::string& marker, const std::string& next) {
        const size_t from = bytes.find(marker + "\r\n");
        const size_t to = bytes.find(next + "\r\n", from);
        EXPECT_NE(from, std::string::npos);
        EXPECT_NE(to, std::string::npos);
        return bytes.substr(from + marker.size() + 2, to - from - marker.size() - 2);
    };
    const std::string pages = section("CODE:9P77", "CODE:9200");
    EXPECT_EQ(section("CODE:7200", "CODE:7300"), pages);
    EXPECT_EQ(section("CODE:7300", "CODE:9P77"), pages);
    const CatalogLists lists{d.items, d.propertyRecords, d.settingsRecords, d.scanCounter, false};
    EXPECT_EQ(HashCatalog(d, lists), ContentHash(bytes));
}

// Long record lists, copied out of any file's bytes, go in a run of lines
// at a time: every run, a run with an odd line somewhere in it and a line
// longer than a run included, is written and hashed as the same lines are
// as a list of texts.
TEST(CatalogFile, LongRecordListsWriteAsAnyOtherLines)
{
    auto plain = [](int n) {
        StringList lines;
        for (int i = 0; i < n; ++i)
            lines.push_back(wxString::Format("Category %d\tRE\tItemDesc\tValue %d, some text", i % 25, i));
        return lines;
    };
    auto with = [&](int n, int at, const wxString& odd) {
        StringList lines = plain(n);
        lines.insert(lines.begin() + at, odd);
        return lines;
    };
    wxString lone;
    lone.append(1, static_cast<wchar_t>(0xDC00));
    const StringList cases[] = {
        plain(5000),
        with(5000, 2500, "a line\nwith a line feed"),
        with(5000, 4999, "o\tRE\tk\t" + lone),
        with(5000, 1, wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC")),
        with(3000, 1500, wxString('x', 70000)),
        {wxString('y', 40000), wxString('z', 40000) + "\n", "last"},
    };
    for (const StringList& lines : cases) {
        CatalogData d;
        d.pageList = lines;
        d.settingsRecords = NarrowList(lines);
        const std::string bytes = WriteCatalog(d);
        const size_t settings = bytes.find("CODE:7300\r\n");
        const size_t pages = bytes.find("CODE:9P77\r\n");
        const size_t end = bytes.find("CODE:9200\r\n", pages);
        ASSERT_NE(settings, std::string::npos);
        ASSERT_NE(pages, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        EXPECT_TRUE(bytes.compare(settings + 11, pages - settings - 11, bytes, pages + 11, end - pages - 11) == 0)
            << lines.size();
        const CatalogLists lists{d.items, d.propertyRecords, d.settingsRecords, d.scanCounter, false};
        EXPECT_EQ(HashCatalog(d, lists), ContentHash(bytes)) << lines.size();
    }
}

// The record sections read each line as the line decoder of the other
// sections does: UTF-8, else Windows-1252, a cut last character left out.
TEST(CatalogFile, RecordLinesReadAsTheLineDecoderReadsThem)
{
    const std::string bodies[] = {
        "o\tRE\tk\tv\r\n\r\nCaf\xC3\xA9\tRE\tk\t\xE2\x82\xAC\r\n",
        "o\tRE\tk\tCaf\xE9 \x80\r\nCaf\xC3\xA9\r\n",
        "a \xC3 stray byte\nnext\n",
        "surrogate \xED\xA0\x80 bytes\r\n",
        "Caf\xC3\xA9\r\nCaf\xE2\x82",
        "x\xF0\x9F\x98",
        "\xE9\r\nx\xE2\x82",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(::testing::PrintToString(body));
        bool cut = false;
        const StringList expected = DecodeLines(body, &cut);
        for (const char* marker : {"CODE:7200", "CODE:7300"}) {
            // "CODE:52" ends the items; the record sections follow it.
            const ReadResult r = ReadCatalog(kStart + "CODE:52\r\n" + marker + "\r\n" + body);
            ASSERT_EQ(r.status, ReadStatus::Ok);
            const NarrowList& got = std::string(marker) == "CODE:7200" ? r.data.propertyRecords
                                                                       : r.data.settingsRecords;
            EXPECT_EQ(got.Strings(), expected);
        }
    }
}

TEST(CatalogFile, PublishedCopyOfASmallModelLineByLine)
{
    ReadResult r = ReadCatalog(Fixture("rings.mox"));
    ASSERT_EQ(r.status, ReadStatus::Ok);
    PublishOptions o;
    o.titleScreen = "C:\\Pictures\\front page.jpg";
    o.projectUrl = "www.example.com";
    o.videoFile = "D:\\Video\\intro.avi";
    o.paymentMethods = {1, 0, 1, 0, 0, 0, 1, 0, 0, 1};
    o.indexMessageOnCd = 1;
    o.viewerFullScreen = 0;
    o.vatTax = "7.5";
    const std::string bytes = WritePublishedCatalog(r.data, o);
    EXPECT_EQ(bytes.substr(0, 6), kStart);
    std::vector<std::string> expected = {
        "Rings\tGold\tData\\r1.jpg\tgold ring\tA gold ring\tGold Ring",
        "Rings\tGold\tData\\r2.jpg\t\t\t",
        "Rings\tSilver\tData\\s1.jpg\tsilver\tA silver ring\t",
        "Watches\tSteel\tData\\w1.jpg\t\tSteel \\ watch\tDiver",
        "CODE:12398", "Rings\tGold", "Watches\tSteel",
        "CODE:7200",
        "House1\tRE\tExterior\tData\\front.jpg",
        "House1\tRE\tPrice\t100000",
        "House2\tRE\tExterior\tnone",
        "CODE:7300",
        "RingsGoldData\\r1.jpg\tRE\tItemPrice\t$100",
        "GENFXGEN\tRE\tFX\t1|12|Bold|0\t2|10|Normal|255",
        "GENREC\tRE\tDefaultBG\tData\\bg.jpg",
        "CODE:9P77",
        "S4:Style 3",
        "00001:Data\\r1.jpg",
        "00000:   Data\\r2.jpg",
        "H00001:Our rings",
        "CODE:9200", "16777215", "-1", "255", "-1", "-1", "-1", "0",
        "CODE:9201", "-1", "12632256", "-1",
        "CODE:8500", "\\Data\\front page.jpg",
        "CODE:5555", "1",
        "CODE:12399",
        "Tamberline Jewels", "12 Main Street", "Suite 4", "Springfield", "IL", "62701", "USA",
        "555-0100", "555-0101", "info@example.com", "", "", "", "", "", "", "", "",
        "www.example.com",
        "CODE:2700", "Data\\intro.avi",
        "CODE:959H", "1", "0", "0", "0", "0", "1", "5", "10.00", "", "", "", "7",
        "CODE:9CCH", "1", "0", "1", "0", "0", "0", "1", "0", "0", "1", "1", "0", "7.5",
        "CODE:125LTABOUT", "About Us", "We sell rings.\r", "Since 1990.",
        "CODE:125LTRETURNS", "Returns", "Thirty days.",
    };
    EXPECT_EQ(Lines(bytes), expected);
    // The copy has none of the sections kept only in the creator's file.
    for (const char* m : {"CODE:52", "CODE:55ST", "CODE:9555", "CODE:9556", "CODE:95"})
        EXPECT_EQ(bytes.find(std::string(m) + "\r\n"), std::string::npos) << m;

    o.titleScreen = "Using default";
    o.videoFile.clear();
    auto lines = Lines(WritePublishedCatalog(r.data, o));
    auto at = std::find(lines.begin(), lines.end(), "CODE:8500");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "\\Data\\Company.jpg");
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "CODE:2700"), lines.end());
    o.titleScreen.clear();
    lines = Lines(WritePublishedCatalog(r.data, o));
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "CODE:8500"), lines.end());
}

// The published copy's records section holds each record as the line
// rewrite gives it, whether the path is rewritten in place or not.
TEST(CatalogFile, PublishedRecordsAreTheLineRewritesWritten)
{
    CatalogData data;
    data.items = {"R\tG\t/home/u/pics/a.jpg\t\t\t", "R\tG\t/home/u/pics/a.jpg.bak\t\t\t",
                  wxString::FromUTF8("R\tG\t/home/u/caf\xC3\xA9.jpg\t\t\t")};
    data.settingsRecords = {
        "RG/home/u/pics/a.jpg\tRE\tItemDesc\tsee http://x.org/y",
        "RG/home/u/pics/a.jpg.bak\tRE\tItemDesc\ttwo\nlines",
        wxString::FromUTF8("RG/home/u/caf\xC3\xA9.jpg\tRE\tItemDesc\tcaf\xC3\xA9"),
        wxString::FromUTF8("RG/home/u/pics/a.jpg\tRE\tItemDesc\tna\xC3\xAFve"),
        "GENFXGEN\tRE\tFX\t/home/u/pics/a.jpg",
        "GENREC\tRE\tDefaultBG\t/home/u/bg/back.jpg",
        "X\tRE\tPic\tC:\\p\\x.jpg\t/home/u/pics/a.jpg",
        "Other\tRE\tweblink\thttp://x.org/y",
        "Other\tRE\tNote\t/home/u/pics/a.jpg trailing",
        "/home/u/pics/a.jpg",
        // Runs of one owner, as an item's records stand: its path is looked
        // up once and must still give each line's own rewrite.
        "RG/home/u/pics/a.jpg\tRE\tItemHeading\tA ring",
        "RG/home/u/pics/a.jpg\tRE\tItemPrice\t$5",
        "RG/home/u/pics/a.jpg\tRE\tPic\tC:\\p\\y.jpg",
        wxString::FromUTF8("RG/home/u/pics/a.jpg\tRE\tItemDesc\tcaf\xC3\xA9"),
        "RG/home/u/pics/a.jpg\tRE\tb1\tx",
        "RG/home/u/pics/a.jpg.bak\tRE\tb1\ty",
        "RG/home/u/pics/b.jpg\tRE\tb1\t/home/u/pics/a.jpg",
        "RG/home/u/pics/b.jpg\tRE\tb2\tz",
        "RG/home/u/pics/a.jpg",
        "RG/home/u/pics/a.jpg\tRE\tb3\tw",
    };
    const RootPathSet roots(RootItemPaths(data.items));
    std::string expected = "\r\nCODE:7300\r\n";
    for (const wxString& line : data.settingsRecords) {
        wxString out;
        if (PublishedSettingsRecord(line, out, roots)) {
            AppendText(expected, out);
            expected += "\r\n";
        }
    }
    expected += "CODE:9200\r\n";
    EXPECT_NE(WritePublishedCatalog(data, PublishOptions()).find(expected), std::string::npos);
}

TEST(CatalogFile, PublishedLineRewrites)
{
    struct Case { const char* in; const char* out; };
    for (const Case& c : std::vector<Case>{
             {"A\tB\tC:\\Pictures\\Rings\\r1.jpg\tk\\w\td\\x\tl\\y", "A\tB\tData\\r1.jpg\tk\\w\td\\x\tl\\y"},
             {"A\tB\t/home/u/pics/a.jpg\t\t\t", "A\tB\tData\\a.jpg\t\t\t"},
             {"A\tB\tplain.jpg", "A\tB\tData\\plain.jpg"},
             {"no tabs", "no tabs"}}) {
        EXPECT_EQ(PublishedItemLine(c.in), c.out) << c.in;
    }
    EXPECT_EQ(PublishedPropertyRecord("H\tRE\tExterior\tno path"), "H\tRE\tExterior\tno path");
    EXPECT_EQ(PublishedPropertyRecord("H\tRE\tInterior\tC:\\a\\b.jpg"), "H\tRE\tInterior\tC:\\a\\b.jpg");
    wxString out;
    EXPECT_FALSE(PublishedSettingsRecord("GENSTYLE\tRE\tStyle\tStyle 1", out));
    EXPECT_FALSE(PublishedSettingsRecord("", out));
    ASSERT_TRUE(PublishedSettingsRecord("GENAXGEN\tRE\tAX\tC:\\kept\\as.is", out));
    EXPECT_EQ(out, "GENAXGEN\tRE\tAX\tC:\\kept\\as.is");
    // Paths of this system take the same "Data\" form.
    const StringList roots = RootItemPaths({"R\tG\t/home/u/pics/a.jpg\t\t\t", "R\tG\t/home/u/pics/a.jpg.bak\t\t\t",
                                            "R\tG\tC:\\x.jpg\t\t\t"});
    EXPECT_EQ(roots, (StringList{"/home/u/pics/a.jpg.bak", "/home/u/pics/a.jpg"}));
    ASSERT_TRUE(PublishedSettingsRecord("RG/home/u/pics/a.jpg\tRE\tItemDesc\tsee http://x.org/y", out, RootPathSet(roots)));
    EXPECT_EQ(out, "RGData\\a.jpg\tRE\tItemDesc\tsee http://x.org/y");
    ASSERT_TRUE(PublishedSettingsRecord("GENREC\tRE\tDefaultBG\t/home/u/bg/back.jpg", out, RootPathSet(roots)));
    EXPECT_EQ(out, "GENREC\tRE\tDefaultBG\tData\\back.jpg");
    EXPECT_FALSE(PublishedSettingsRecord("Other\tRE\tweblink\thttp://x.org/y", out, RootPathSet(roots)));
    EXPECT_EQ(PublishedPropertyRecord("H\tRE\tExterior\t/home/u/front.jpg"), "H\tRE\tExterior\tData\\front.jpg");
    for (const Case& c : std::vector<Case>{
             {"00001:/home/u/a.jpg", "00001:Data\\a.jpg"},
             {"00000:   /home/u/b.jpg", "00000:   Data\\b.jpg"},
             // A page's item line: only its path field changes.
             {"00001:   R\tG\t/home/u/a.jpg\tk/w\td/e\tL", "00001:   R\tG\tData\\a.jpg\tk/w\td/e\tL"},
             {"S4:Style 3/4", "S4:Style 3/4"},
             {"00001:C:\\p\\a.jpg", "00001:Data\\a.jpg"},
             {"a\\b", "a\\b"},               // last backslash before position 3
             {"abc\\d", "aData\\d"},
             {"S4:Style 3", "S4:Style 3"}}) {
        EXPECT_EQ(PublishedPageLine(c.in), c.out) << c.in;
    }
}

TEST(CatalogFile, LoadedSectionsMergeIntoTheOpenCatalog)
{
    CatalogData open = ReadCatalog(Fixture("merge-base.mox")).data;
    CatalogData other = ReadCatalog(Fixture("merge-other.mox")).data;
    ApplyLoadedSections(open, std::move(other));
    EXPECT_EQ(open.company[0], "Other Shop");
    EXPECT_EQ(open.company[1], "1 Hat Road");
    EXPECT_EQ((StringList{":Rings\tPlatinum", ":Hats\tFelt"}), open.customFolders);
    EXPECT_EQ(open.settingsRecords.size(), 2u);
    EXPECT_EQ(open.pageList.size(), 2u);
    EXPECT_EQ(open.pageColors[0], 255);
    EXPECT_EQ(open.borders, 0);
    EXPECT_EQ(open.scanCounter, 2);  // the other file has none: kept
    EXPECT_EQ(open.cartTemplate, "");  // emptied: the other file has no template
    EXPECT_EQ(open.aboutUsTitle, "About");
    EXPECT_EQ(open.aboutUsText, "Hats since 2001.\n");
}

TEST(CatalogFile, CustomCategoriesFile)
{
    const std::string bytes = WriteCustomCategories({":Rings\tPlatinum", ":Hats\tFelt"});
    EXPECT_EQ(bytes, Bytes("\x01\x00\x00\x00\r\n:\r\n:Rings\tPlatinum\r\n:Hats\tFelt\r\n"));
    EXPECT_EQ(WriteCustomCategories({}), Bytes("\x01\x00\x00\x00\r\n:\r\n"));
    StringList lines;
    ASSERT_EQ(ReadCustomCategories(bytes, lines), ReadStatus::Ok);
    EXPECT_EQ((StringList{":Rings\tPlatinum", ":Hats\tFelt"}), lines);
    // Without the ":" line every entry line is read.
    ASSERT_EQ(ReadCustomCategories(Bytes("\x01\x00\x00\x00\r\n:A\tB\r\n"), lines), ReadStatus::Ok);
    EXPECT_EQ((StringList{":A\tB"}), lines);
    EXPECT_EQ(ReadCustomCategories(Bytes("\x01\x00\x00\x00\r\n\x00\x01"), lines), ReadStatus::Binary);
}

// The reader fuzz target's property, over inputs of the kinds it explores:
// whatever reads, writes, and what that writes reads back to the same data
// and the same bytes.
TEST(CatalogFile, OddInputsReadWriteAndReadBackStably)
{
    const std::vector<std::string> inputs = {
        "\r\nA\tB\tC:\\a\r\rb.jpg\t\t\t\r\nCODE:12399\r\n",
        "x\nCODE:7300\nCODE:12399\n",                       // a marker that is an item line
        "x\nCODE:55ST\n\r\n\r\r\nCODE:9556\nfoot\n",          // texts of lone CRs, out of order
        "x\nCODE:9200\n1\n2\nCODE:9201\n",                   // cut inside the colours
        "x\nCODE:125LTABOUT\nCODE:125LTRETURNS\n",           // an empty About Us section
        "x\nCODE:959H\n7\n\n-0\n+1\n99999999999999999999\n1\na\nb\n",
        "x\nCODE:12398\n\t\t\t\n\n",
        std::string("x\nA\tB\tC\x01\x7f\tk\td\tl\n", 17),
        "x\nCODE:95\n-7\n",
        "x\nCODE:12399\n\xff\xfe\n",                         // not UTF-8: Windows-1252
    };
    for (const std::string& in : inputs) {
        SCOPED_TRACE(in);
        ReadResult r = ReadCatalog(in);
        if (r.status != ReadStatus::Ok)
            continue;
        const std::string written = WriteCatalog(r.data);
        ReadResult again = ReadCatalog(written);
        ASSERT_EQ(again.status, ReadStatus::Ok);
        EXPECT_EQ(WriteCatalog(again.data), written);
        (void)WritePublishedCatalog(r.data, PublishOptions());
    }
}

// Each line decodes on its own: a line that is not UTF-8 is Windows-1252 and
// garbles nothing else; a file cut inside a character keeps the text before
// it and is flagged incomplete; every kind of line end reads.
TEST(CatalogFile, DamagedTextStaysInItsLine)
{
    const wxString cafe = wxString::FromUTF8("Caf\xC3\xA9");
    struct Case
    {
        const char* what;
        std::string bytes;
        wxString title, text;   // of the About Us section, the file's last
        bool incomplete;
    };
    const std::string colours = "CODE:9200\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\nCODE:9201\r\n1\r\n2\r\n3\r\n";
    const std::string about = kStart + colours + "CODE:125LTABOUT\r\n";
    const std::string lf = "CODE:9200\n1\n2\n3\n4\n5\n6\n1\nCODE:9201\n1\n2\n3\nCODE:125LTABOUT\n";
    std::string cr = lf;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    const std::vector<Case> cases = {
        {"one Windows-1252 line among UTF-8 lines", about + "Caf\xC3\xA9\r\nCaf\xE9\r\nCaf\xC3\xA9\r\n",
         cafe, cafe + "\n" + cafe + "\n", false},
        {"a stray byte in one line", about + "Caf\xC3\xA9\r\nbad \xC3 byte\r\nCaf\xC3\xA9\r\n",
         cafe, wxString::FromUTF8("bad \xC3\x83 byte\n") + cafe + "\n", false},
        {"cut inside a character", about + "Caf\xC3\xA9\r\nCaf\xE2\x82", cafe, "Caf\n", true},
        {"cut inside a four-byte character", about + "Caf\xC3\xA9\r\nx\xF0\x9F\x98", cafe, "x\n", true},
        {"LF line ends", Bytes("\xE1\x10\x00\x00\n") + lf + "Caf\xC3\xA9\nB\nC\n", cafe, "B\nC\n", false},
        {"CR-only line ends", Bytes("\xE1\x10\x00\x00\r") + cr + "Caf\xC3\xA9\rB\rC\r", cafe, "B\nC\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = ReadCatalog(c.bytes);
        ASSERT_EQ(r.status, ReadStatus::Ok);
        EXPECT_EQ(r.incomplete, c.incomplete);
        EXPECT_EQ(r.data.aboutUsTitle, c.title);
        EXPECT_EQ(r.data.aboutUsText, c.text);
        EXPECT_EQ(r.data.sectionColors[2], 3);
        // Saved again, the file holds what was read: no line is garbled
        // further, and the text before a cut character is kept.
        const ReadResult again = ReadCatalog(WriteCatalog(r.data));
        EXPECT_FALSE(again.incomplete);
        EXPECT_EQ(again.data.aboutUsTitle, r.data.aboutUsTitle);
        EXPECT_EQ(again.data.aboutUsText, r.data.aboutUsText);
    }
}

TEST(CatalogFile, CustomCategoriesFileDamage)
{
    const std::string head = Bytes("\x01\x00\x00\x00\r\n:\r\n");
    struct Case
    {
        const char* what;
        std::string bytes;
        ReadStatus status;
        StringList lines;
        bool cut;
        const char* message;   // what the user is told, "" for a sound file
    };
    const std::vector<Case> cases = {
        {"CR LF", head + ":A\tB\r\n:C\tD\r\n", ReadStatus::Ok, {":A\tB", ":C\tD"}, false, ""},
        {"LF", Bytes("\x01\x00\x00\x00\n:\n:A\tB\n:C\tD\n"), ReadStatus::Ok, {":A\tB", ":C\tD"}, false, ""},
        {"CR only", Bytes("\x01\x00\x00\x00\r:\r:A\tB\r:C\tD\r"), ReadStatus::Ok, {":A\tB", ":C\tD"}, false, ""},
        {"CR only, one stray LF", Bytes("\x01\x00\x00\x00\r:\r:A\tB\r:C\tD\n:E\tF\r"), ReadStatus::Ok,
         {":A\tB", ":C\tD", ":E\tF"}, false, ""},
        {"mixed line ends, blank lines", Bytes("\x01\x00\x00\x00\n:A\tB\r\n\r\n:C\tD\n\r:E\tF"), ReadStatus::Ok,
         {":A\tB", ":C\tD", ":E\tF"}, false, ""},
        {"empty", "", ReadStatus::Ok, {}, false, ""},
        {"the mark alone", Bytes("\x01\x00\x00\x00"), ReadStatus::Ok, {}, false, ""},
        {"a web page", "<html>\n<body>\tHi</body>\n</html>\n", ReadStatus::NotCatalog, {}, false,
         "The file /x/dossum.cct is not a custom categories file. The custom categories were kept as they were."},
        {"another mark", Bytes("\x02\x00\x00\x00\r\n:A\tB\r\n"), ReadStatus::NotCatalog, {}, false,
         "The file /x/dossum.cct is not a custom categories file. The custom categories were kept as they were."},
        {"a Windows-1252 line", head + ":Caf\xE9\tB\r\n:Caf\xC3\xA9\tD\r\n", ReadStatus::Ok,
         {wxString::FromUTF8(":Caf\xC3\xA9\tB"), wxString::FromUTF8(":Caf\xC3\xA9\tD")}, false, ""},
        {"cut inside a character", head + ":A\tB\r\n:Caf\xC3", ReadStatus::Ok, {":A\tB", ":Caf"}, true, ""},
        {"a NUL byte", head + Bytes(":A\tB\r\n:C\0D\r\n"), ReadStatus::Binary, {}, false,
         "The file /x/dossum.cct holds binary data: it is not a custom categories file. "
         "The custom categories were kept as they were."},
        {"too large", head + std::string(kMaxCatalogBytes, 'a'), ReadStatus::TooLarge, {}, false,
         "The file /x/dossum.cct is too large to be a custom categories file. "
         "The custom categories were kept as they were."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringList lines{"left over"};
        bool cut = !c.cut;
        EXPECT_EQ(ReadCustomCategories(c.bytes, lines, &cut), c.status);
        EXPECT_EQ(lines, c.lines);
        if (c.status == ReadStatus::Ok) {
            EXPECT_EQ(cut, c.cut);
        }
        EXPECT_EQ(DescribeCustomCategoriesStatus(c.status, "/x/dossum.cct"), wxString(c.message));
    }
}

TEST(CatalogFile, CustomFoldersKeepEachLineOnceInOrder)
{
    StringList open = {":A\tB", ":C\tD"};
    StringList file = {":C\tD", ":", ":E\tF", ":A\tB", ":E\tF", ":G\tH"};
    AppendNewLines(open, file);
    EXPECT_EQ(open, (StringList{":A\tB", ":C\tD", ":E\tF", ":G\tH"}));
    const ReadResult r = ReadCatalog(File({"CODE:52", ":A\tB", ":", ":A\tB", ":C\tD", ":C\tD", "CODE:9201", "1", "2", "3"}));
    EXPECT_EQ(r.data.customFolders, (StringList{":A\tB", ":C\tD"}));
}

// The custom categories fuzz target's property over the kinds of input it
// explores: what reads writes and reads back to the same entries.
TEST(CatalogFile, CustomCategoriesOddInputsReadBackStably)
{
    const std::string mark("\x01\x00\x00\x00", 4);
    const std::vector<std::string> inputs = {
        "", mark, mark + "\r\nno line end", mark + "\r", mark + "\n\n\n", Bytes("\x01\x00\x00\x00\r\n:\r\n:\r\n"),
        mark + "\r\n\xff\xfe\r\n", mark + "\r\n\xc3", mark + "\r\nA\rB\r\n", mark + "\rA\rB\r",
        mark + "\r\n\t\t\r\n:A\t\tB",
    };
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE(bytes);
        StringList lines;
        ASSERT_EQ(ReadCustomCategories(bytes, lines), ReadStatus::Ok);
        StringList again;
        bool cut = true;
        ASSERT_EQ(ReadCustomCategories(WriteCustomCategories(lines), again, &cut), ReadStatus::Ok);
        EXPECT_FALSE(cut);
        EXPECT_EQ(again, lines);
    }
}

// The hash of bytes handed in pieces is that of the bytes whole, however
// they are cut (a writer hands them over line by line); other bytes, even
// one byte apart or one byte longer, hash otherwise.
TEST(ContentHash, TheSameBytesHashAlikeHoweverCut)
{
    std::string bytes;
    for (int i = 0; bytes.size() < 3 * 4096 + 123; ++i)
        bytes += "line " + std::to_string(i * 7919 % 1000) + "\r\n";
    const std::size_t whole = ContentHash(bytes);
    for (size_t piece : {size_t(1), size_t(7), size_t(31), size_t(32), size_t(33), size_t(4095), size_t(4096),
                         size_t(4097), size_t(10000)}) {
        SCOPED_TRACE(piece);
        ContentHasher hasher;
        for (size_t at = 0; at < bytes.size(); at += piece) {
            hasher.Add(std::string_view(bytes).substr(at, piece));
            hasher.Add({});
        }
        EXPECT_EQ(hasher.Value(), whole);
    }
    EXPECT_EQ(ContentHasher().Value(), ContentHash(""));
    // Two pieces, cut anywhere in the first few steps.
    for (size_t cut = 0; cut <= 100; ++cut) {
        ContentHasher hasher;
        hasher.Add(std::string_view(bytes).substr(0, cut));
        hasher.Add(std::string_view(bytes).substr(cut));
        EXPECT_EQ(hasher.Value(), whole) << cut;
    }

    std::vector<std::string> others = {bytes + '\0', bytes.substr(0, bytes.size() - 1), "", bytes + bytes,
                                       bytes.substr(32) + bytes.substr(0, 32)};
    for (size_t at : {size_t(0), size_t(8), size_t(31), size_t(4095), size_t(4096), bytes.size() - 1}) {
        others.push_back(bytes);
        others.back()[at] ^= 1;
    }
    for (const std::string& other : others)
        EXPECT_NE(ContentHash(other), whole) << other.size();
}

namespace {

// The hash of bytes handed in as held pieces of `piece` bytes, every
// `plainEvery`-th of them (from the second on) as plain bytes instead.
std::size_t HeldHash(std::string_view bytes, size_t piece, size_t plainEvery = 0)
{
    ContentHasher hasher;
    for (size_t at = 0, i = 0; at < bytes.size(); at += piece, ++i) {
        const std::string_view part = bytes.substr(at, piece);
        if (plainEvery > 0 && i % plainEvery == 1)
            hasher.Add(part);
        else
            hasher.AddHeld(part);
    }
    return hasher.Value();
}

}  // namespace

// Bytes of many blocks hash alike however they are handed in: whole, in
// plain pieces, in held pieces side by side in memory (their whole blocks
// hashed on other threads), held pieces with plain ones between them, held
// pieces from buffers of their own. Any byte of any block changed, two
// blocks exchanged, or a block left out gives another value.
TEST(ContentHash, ManyBlocksHashAlikeHeldOrNotAndEveryBlockCounts)
{
    constexpr size_t kBlock = ContentHasher::kBlock;
    std::string bytes;
    for (int i = 0; bytes.size() < 40 * kBlock + 321; ++i)
        bytes += "record " + std::to_string(i * 7919 % 100003) + "\tRE\tkey\tvalue\r\n";
    const std::string_view all(bytes);
    const std::size_t whole = ContentHash(bytes);
    for (size_t piece : {size_t(1000), kBlock - 1, kBlock, kBlock + 1, 3 * kBlock + 5, 20 * kBlock, bytes.size()}) {
        for (size_t plainEvery : {0, 2, 3}) {
            SCOPED_TRACE(std::to_string(piece) + " every " + std::to_string(plainEvery));
            EXPECT_EQ(HeldHash(all, piece, plainEvery), whole);
            ContentHasher plain;
            for (size_t at = 0; at < bytes.size(); at += piece)
                plain.Add(all.substr(at, piece));
            EXPECT_EQ(plain.Value(), whole);
        }
    }
    // Held pieces that do not follow each other in memory.
    std::vector<std::string> copies;
    for (size_t at = 0; at < bytes.size(); at += 5 * kBlock + 77)
        copies.push_back(bytes.substr(at, 5 * kBlock + 77));
    ContentHasher apart;
    for (const std::string& copy : copies)
        apart.AddHeld(copy);
    EXPECT_EQ(apart.Value(), whole);

    std::vector<std::string> others;
    for (size_t block = 0; block <= bytes.size() / kBlock; ++block)
        for (size_t at : {block * kBlock, block * kBlock + kBlock / 2 + 3, block * kBlock + kBlock - 1})
            if (at < bytes.size()) {
                others.push_back(bytes);
                others.back()[at] ^= 4;
            }
    std::string exchanged = bytes;
    std::copy_n(bytes.data() + 3 * kBlock, kBlock, exchanged.data() + 7 * kBlock);
    std::copy_n(bytes.data() + 7 * kBlock, kBlock, exchanged.data() + 3 * kBlock);
    others.push_back(exchanged);
    others.push_back(bytes.substr(0, 5 * kBlock) + bytes.substr(6 * kBlock));
    others.push_back(bytes.substr(0, 40 * kBlock));
    for (const std::string& other : others) {
        ASSERT_NE(other, bytes);
        EXPECT_NE(HeldHash(other, 6 * kBlock + 9), whole) << other.size();
        EXPECT_NE(ContentHash(other), whole) << other.size();
    }
}

// Texts that differ in one bit anywhere, or only in how many zero bytes they
// hold (the bytes after the last whole step are padded with zeros), all
// hash apart.
TEST(ContentHash, NearTextsHashApart)
{
    std::string text;
    for (int i = 0; text.size() < 100; ++i)
        text += "Rings\tGold " + std::to_string(i);
    std::set<std::size_t> seen = {ContentHash(text)};
    size_t texts = 1;
    for (size_t at = 0; at < text.size(); ++at)
        for (int bit = 0; bit < 8; ++bit, ++texts) {
            std::string other = text;
            other[at] = static_cast<char>(other[at] ^ (1 << bit));
            seen.insert(ContentHash(other));
        }
    for (size_t zeros = 0; zeros <= 70; ++zeros, ++texts)
        seen.insert(ContentHash(std::string(zeros, '\0')));
    EXPECT_EQ(seen.size(), texts);
}

// The item lines told early, before the rest of the file is decoded: the read
// ends as the plain read does, the lines told are its item lines, and a file
// whose lines told name an item is always read as a catalog.
TEST(CatalogFile, ItemLinesToldEarlyReadAsThePlainRead)
{
    const std::string item = "A\tB\t/p/a.jpg\tkw\tdesc\tlabel";
    struct Case
    {
        const char* what;
        std::string bytes;
        ReadVariant variant;
    };
    std::vector<Case> cases = {
        {"whole catalog", Fixture("empty.mox"), ReadVariant::CatalogFile},
        {"items and sections", File({item.c_str(), "A\tC\t/p/b.jpg\t\t\t", "CODE:12399", "Shop", "Street", "Town",
                                     "CODE:7300", "x\tRE\ty", "CODE:9201", "1", "2", "3"}),
         ReadVariant::CatalogFile},
        {"items only", File({item.c_str(), "A\tC\t/p/b.jpg\t\t\t"}), ReadVariant::CatalogFile},
        {"no item", File({"CODE:12399", "Shop"}), ReadVariant::CatalogFile},
        {"first line names no item", File({"\t\t\t", item.c_str(), "CODE:12399", "Shop"}), ReadVariant::CatalogFile},
        {"no lines", kStart, ReadVariant::CatalogFile},
        {"marker last, no line end", kStart + item + "\r\nCODE:12399", ReadVariant::CatalogFile},
        {"line ends CR only", "\xE1\x10\r" + item + "\rCODE:12399\rShop\rCODE:9201\r1\r", ReadVariant::CatalogFile},
        {"line ends LF only", kStart + item + "\nCODE:12399\nShop\n", ReadVariant::CatalogFile},
        {"Windows-1252 item", File({"Caf\xE9\tB\t/p/\x80.jpg\t\t\t", "CODE:12399", "Shop"}), ReadVariant::CatalogFile},
        {"cut character after the marker", File({item.c_str(), "CODE:12399", "Shop"}) + "Caf\xC3",
         ReadVariant::CatalogFile},
        {"marker cut inside a character", File({item.c_str()}) + "CODE:12399\xE2\x82", ReadVariant::CatalogFile},
        {"published copy", File({item.c_str(), "CODE:7200", "p\tq", "CODE:7300", "r\tRE\ts", "CODE:9CCH", "x"}),
         ReadVariant::PublishedCopy},
        {"record marker in a catalog file", File({item.c_str(), "CODE:7300", "CODE:12399", "Shop"}),
         ReadVariant::CatalogFile},
        {"published copy, records after a catalog marker",
         File({item.c_str(), "CODE:12399", "Shop", "Street", "Town", "CODE:7300", "r\tRE\ts", "CODE:9CCH", "x"}),
         ReadVariant::PublishedCopy},
        {"published copy without items", File({"CODE:7200", "p\tq", "CODE:9CCH", "x"}), ReadVariant::PublishedCopy},
        {"binary", kStart + std::string("A\tB\tC\0", 6), ReadVariant::CatalogFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult plain = ReadCatalog(std::string(c.bytes), c.variant);
        // Told and left in place: the same result.
        int told = 0;
        StringList toldLines;
        bool toldItem = false;
        const ReadResult kept = ReadCatalog(std::string(c.bytes), c.variant, [&](StringList& items, bool anyItem) {
            ++told;
            toldLines = items;
            toldItem = anyItem;
        });
        EXPECT_EQ(kept.status, plain.status);
        EXPECT_EQ(kept.incomplete, plain.incomplete);
        EXPECT_TRUE(kept.data == plain.data);
        if (plain.status == ReadStatus::Binary) {
            EXPECT_EQ(told, 0);
            continue;
        }
        ASSERT_EQ(told, 1);
        if (plain.status == ReadStatus::Ok) {
            EXPECT_EQ(toldLines, plain.data.items);
        }
        if (toldItem) {
            EXPECT_EQ(plain.status, ReadStatus::Ok);
        }
        // Taken when told: the rest of the result is the plain read's.
        StringList taken;
        ReadResult rest = ReadCatalog(std::string(c.bytes), c.variant, [&](StringList& items, bool) {
            taken.swap(items);
        });
        EXPECT_EQ(taken, toldLines);
        rest.data.items = plain.data.items;
        EXPECT_TRUE(rest.data == plain.data);
    }
    // Opened as a catalog, the file tells which it is; the lines told early
    // change nothing of the read either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadVariant told = IsPublishedCopy(c.bytes) ? ReadVariant::PublishedCopy : ReadVariant::CatalogFile;
        EXPECT_EQ(told, c.variant);
        const ReadResult plain = ReadCatalog(std::string(c.bytes), told);
        for (const bool early : {false, true}) {
            StringList taken;
            const ReadResult opened =
                early ? ReadCatalogOrCopy(std::string(c.bytes), [&](StringList& items, bool) { taken.swap(items); })
                      : ReadCatalogOrCopy(std::string(c.bytes));
            EXPECT_EQ(opened.status, plain.status) << early;
            EXPECT_EQ(opened.incomplete, plain.incomplete) << early;
            CatalogData data = opened.data;
            if (early)
                data.items = taken;
            EXPECT_TRUE(data == plain.data) << early;
        }
    }
}
