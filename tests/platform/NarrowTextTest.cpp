#include "platform/NarrowList.h"
#include "platform/NarrowText.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace platform;

namespace {

wxString Chars(std::initializer_list<std::uint32_t> values)
{
    std::wstring w;
    for (std::uint32_t v : values)
        w.push_back(static_cast<wchar_t>(v));
    return wxString(w);
}

std::uint32_t Value(wchar_t c) { return static_cast<std::uint32_t>(c); }

}  // namespace

// Every kind of value comes back, the ones no UTF-8 converter takes included,
// and takes the bytes its form says.
TEST(NarrowText, EveryOddValueComesBack)
{
    struct Case { std::uint32_t value; std::string bytes; };
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD800, "\xED\xA0\x80"},    // lone surrogates: three bytes like their neighbours
        {0xDBFF, "\xED\xAF\xBF"},
        {0xDC00, "\xED\xB0\x80"},
        {0xDFFF, "\xED\xBF\xBF"},
        {0xFFFE, "\xEF\xBF\xBE"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xF4\x90\x80\x80"},   // past Unicode
        {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
        {0x200000, "\xF8\x88\x80\x80\x80"},
        {0x3FFFFFF, "\xFB\xBF\xBF\xBF\xBF"},
        {0x4000000, "\xFC\x84\x80\x80\x80\x80"},
        {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
        {0x80000000, "\xFE\x82\x80\x80\x80\x80\x80"},
        {0xFFFFFFFF, "\xFE\x83\xBF\xBF\xBF\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const wxString text = Chars({0x61, c.value, 0x62});
        EXPECT_EQ(ToNarrow(text), "a" + c.bytes + "b");
        const wxString back = FromNarrow(ToNarrow(text));
        ASSERT_EQ(back.length(), 3u);
        EXPECT_EQ(Value(back.ToStdWstring()[1]), c.value);
    }
}

// Valid UTF-8 is its own narrow form, both ways.
TEST(NarrowText, ValidUtf8IsItsOwnForm)
{
    const std::string texts[] = {"", "plain", "caf\xC3\xA9", "\xE2\x82\xAC 5", "\xF0\x9D\x84\x9E clef",
                                 "\xF4\x8F\xBF\xBF", "tab\there\nline"};
    for (const std::string& t : texts) {
        ASSERT_TRUE(IsValidUtf8(t));
        EXPECT_EQ(ToNarrow(wxString::FromUTF8(t.data(), t.size())), t);
        EXPECT_EQ(FromNarrow(t), wxString::FromUTF8(t.data(), t.size()));
    }
}

// A text occurs in another as characters exactly when its narrow form occurs
// in the other's as bytes: random texts over values of every length.
TEST(NarrowText, SearchOnBytesAgreesWithSearchOnCharacters)
{
    const std::uint32_t alphabet[] = {0x61, 0x09, 0xC3, 0xA9, 0xE9, 0x20AC, 0xD800, 0xDC00, 0x1D11E,
                                      0x110000, 0x7FFFFFFF, 0xFFFFFFFF, 0x80, 0xBF};
    std::mt19937 rng(2024);
    auto random = [&](std::size_t most) {
        std::wstring w;
        const std::size_t n = rng() % (most + 1);
        for (std::size_t i = 0; i < n; ++i)
            w.push_back(static_cast<wchar_t>(alphabet[rng() % std::size(alphabet)]));
        return w;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::wstring hay = random(12), needle = random(3);
        std::string narrowHay, narrowNeedle;
        AppendNarrow(narrowHay, hay);
        AppendNarrow(narrowNeedle, needle);
        ASSERT_EQ(hay.find(needle) != std::wstring::npos, narrowHay.find(narrowNeedle) != std::string::npos)
            << round;
        std::wstring back;
        FromNarrow(narrowHay, back);
        ASSERT_EQ(back, hay);
    }
}

// The narrow line decoder gives each line exactly as the wide one does, and
// says the same of the bytes.
TEST(NarrowText, LinesDecodeAsTheWideDecoderDoes)
{
    const std::string cases[] = {
        "",
        "one",
        "a\r\nb\r\n",
        "a\nb",
        "a\rb\rc",
        "a\r\nlone\rCR\nend",
        "Caf\xC3\xA9\r\nCaf\xE9\r\nCaf\xC3\xA9",       // one Windows-1252 line
        "\x80 \x99 \x9F\n\x81\x8D\x8F\x90\x9D",         // every high Windows-1252 byte kind
        "ok\nbad \xC3 byte\nok",
        "Caf\xC3\xA9\r\nCaf\xE2\x82",                   // cut inside a character
        "x\xF0\x9F\x98",
        "\xE9\nx\xE2\x82",                              // after a Windows-1252 line: not a cut
        "surrogate \xED\xA0\x80 bytes\n",               // not UTF-8: Windows-1252
        "past \xF4\x90\x80\x80 Unicode",
        "\n\n\r\n",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        std::vector<wxString> wide;
        std::vector<std::string> narrow;
        const LineDecoding w = DecodeTextLines(bytes, wide);
        const LineDecoding n = DecodeTextLinesNarrow(bytes, narrow);
        EXPECT_EQ(n.windows1252Lines, w.windows1252Lines);
        EXPECT_EQ(n.cutCharacter, w.cutCharacter);
        ASSERT_EQ(narrow.size(), wide.size());
        for (std::size_t i = 0; i < wide.size(); ++i) {
            EXPECT_EQ(narrow[i], ToNarrow(wide[i])) << i;
            EXPECT_TRUE(IsValidUtf8(narrow[i])) << i;
        }
    }
}

TEST(NarrowList, ReadsAndComparesAsAListOfTexts)
{
    const StringList texts = {"a", "", wxString(L"caf\u00e9"), Chars({0xD800, 0x110000})};
    NarrowList list(texts);
    ASSERT_EQ(list.size(), texts.size());
    EXPECT_EQ(list, texts);
    EXPECT_EQ(list.Strings(), texts);
    EXPECT_EQ(StringList(list.begin(), list.end()), texts);
    EXPECT_EQ(list[2], texts[2]);
    EXPECT_EQ(list.back(), texts[3]);
    EXPECT_EQ(list.Narrow(2), "caf\xC3\xA9");
    EXPECT_NE(list, (StringList{"a", "", "cafe", texts[3]}));

    NarrowList more = {"x"};
    AppendLines(list, more);
    EXPECT_TRUE(more.empty());
    EXPECT_EQ(list.back(), "x");
    NarrowList empty;
    AppendLines(empty, list);
    EXPECT_EQ(empty.size(), texts.size() + 1);
    EXPECT_TRUE(list.empty());
}

// Random appends, replacements (shorter, longer, by a line of the list
// itself), removals and hand-overs against a plain list of byte texts: the
// lines stay right while their buffer fills with dead bytes and is compacted.
TEST(NarrowList, ChangesAgreeWithAPlainListAcrossCompactions)
{
    std::mt19937 rng(4711);
    auto text = [&] {
        std::string t(rng() % 3 == 0 ? rng() % 300 : rng() % 12, 'x');
        for (char& c : t)
            c = static_cast<char>('a' + rng() % 26);
        return t;
    };
    for (int round = 0; round < 20; ++round) {
        NarrowList list;
        std::vector<std::string> plain;
        for (int step = 0; step < 400; ++step) {
            const std::size_t at = plain.empty() ? 0 : rng() % plain.size();
            switch (plain.empty() ? 0 : rng() % 7) {
            case 0: {
                const std::string t = text();
                list.PushNarrow(t);
                plain.push_back(t);
                break;
            }
            case 1:
                // A line of the list itself, whose bytes may move as it grows.
                list.PushNarrow(list.Narrow(at));
                plain.push_back(plain[at]);
                break;
            case 2: {
                const std::string t = text();
                list.Replace(at, t);
                plain[at] = t;
                break;
            }
            case 3: {
                const std::size_t from = rng() % plain.size();
                list.Replace(at, list.Narrow(from));
                plain[at] = std::string(plain[from]);
                break;
            }
            case 4:
                list.Erase(at);
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 5: {
                std::vector<std::size_t> gone;
                for (std::size_t i = at; i < plain.size(); i += 1 + rng() % 4)
                    gone.push_back(i);
                list.EraseLines(gone);
                for (auto i = gone.rbegin(); i != gone.rend(); ++i)
                    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(*i));
                break;
            }
            default: {
                // A run of lines handed over: a long run takes the buffer.
                const std::size_t last = at + rng() % (plain.size() - at + 1);
                NarrowList taken = list.TakeLines(at, last);
                ASSERT_EQ(taken.size(), last - at);
                std::vector<std::string> moved;
                for (std::size_t i = at; i < last; ++i) {
                    ASSERT_EQ(taken.Narrow(i - at), plain[i]);
                    moved.push_back(std::move(plain[i]));
                    plain[i].clear();
                }
                if (rng() % 2) {
                    // And back at the end.
                    AppendLines(list, taken);
                    EXPECT_TRUE(taken.empty());
                    plain.insert(plain.end(), moved.begin(), moved.end());
                }
                break;
            }
            }
            ASSERT_EQ(list.size(), plain.size()) << round << " " << step;
            for (std::size_t i = 0; i < plain.size(); ++i)
                ASSERT_EQ(list.Narrow(i), plain[i]) << round << " " << step << " line " << i;
        }
    }
}

TEST(NarrowList, TakingLinesLeavesThemEmptyWhicheverSideIsCopied)
{
    const StringList texts = {"item one", "CODE:7300", "a long record line of the section",
                              "another long record line of it", "CODE:9P77", "page"};
    for (const auto& [first, last] : {std::pair<std::size_t, std::size_t>{2, 4}, {0, 1}, {5, 6}, {3, 3}}) {
        NarrowList list(texts);
        NarrowList taken = list.TakeLines(first, last);
        EXPECT_EQ(taken.Strings(), StringList(texts.begin() + std::ptrdiff_t(first), texts.begin() + std::ptrdiff_t(last)));
        ASSERT_EQ(list.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(list[i], i >= first && i < last ? wxString() : texts[i]) << first << " " << i;
    }
}

// Decoding into a narrow list that holds the bytes gives the lines of the
// decoding into texts, Windows-1252 lines among UTF-8 ones included.
TEST(NarrowList, DecodedLinesAreThoseOfTheTextDecoding)
{
    const std::string cases[] = {"a\r\nb\n\nc", "one\rtwo\r", "caf\xC3\xA9\n\xE9t\xE9\r\nok\n\xE0 \xE8\n", "cut \xC3", ""};
    for (const std::string& bytes : cases) {
        NarrowList narrow;
        std::vector<wxString> wide;
        const LineDecoding a = DecodeTextLinesNarrow("skipped\n" + bytes, 8, narrow);
        const LineDecoding b = DecodeTextLines(bytes, wide);
        EXPECT_EQ(narrow.Strings(), StringList(wide.begin(), wide.end())) << bytes;
        EXPECT_EQ(a.cutCharacter, b.cutCharacter) << bytes;
        EXPECT_EQ(a.windows1252Lines, b.windows1252Lines) << bytes;
    }
}
