// The record list's index against the plain walk from the head, on fixed,
// random and adversarial lists, with sets, appends and removes interleaved
// with the lookups so that every answer comes from an index kept up to date.
#include "catalog/RecordList.h"

#include "catalog/SettingsRecords.h"
#include "platform/NarrowText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <thread>

namespace {
// The plain first-match walk as the rule reads.
std::size_t Oracle(const StringList& list, const wxString& owner, const wxString& key)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (list[i].Find(owner) != wxNOT_FOUND && list[i].Find(key) != wxNOT_FOUND)
            return i;
    }
    return records::npos;
}

std::size_t OracleContaining(const StringList& list, const wxString& text)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].find(text) != wxString::npos)
            return i;
    return records::npos;
}

// The lines whose owner field is the text, followed by a TAB.
std::vector<std::size_t> OracleOwnedBy(const StringList& list, const wxString& owner)
{
    std::vector<std::size_t> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].StartsWith(owner + "\t"))
            out.push_back(i);
    return out;
}

// SetRecordValue done by the plain walk on a plain list.
void PlainSet(StringList& list, const wxString& owner, const wxString& key, const wxString& value,
              records::KeyMatch match)
{
    const std::size_t i = records::ScanRecordIndex(list, owner, key, match);
    if (i == records::npos)
        list.push_back(records::MakeRecordLine(owner, key, value));
    else if (value.empty())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    else
        list[i] = records::MakeRecordLine(owner, key, value);
}

std::size_t PlainRemove(StringList& list, const wxString& text)
{
    wxString buf;
    const wxString& t = records::OneLine(text, buf);
    return static_cast<std::size_t>(
        std::erase_if(list, [&](const wxString& line) { return line.find(t) != wxString::npos; }));
}

// Texts chosen to trip an index: owners inside other owners, inside keys and
// inside values; owners shorter than a gram, with a TAB or a line break; keys
// inside keys; values that hold owners, keys and the marker.
struct Vocabulary
{
    StringList owners, keys, values;
};

const Vocabulary kPlain = {
    {"RingsGoldC:\\a.jpg", "RingsGoldC:\\a.jpg2", "Gold", "GENFXGEN", "C:\\a.jpg", "Rings", "RE",
     "jpg", "a"},
    {"b1", "bx10", "ItemDesc", "Desc", "FX", "AX", "RE", "Style", "b", ""},
    {"", "x", "b1 text", "Gold", "has RingsGoldC:\\a.jpg inside", "ItemDesc", "two\tparts"},
};

const Vocabulary kAdversarial = {
    {"GENREC", "GENRECX", "XGENREC", "ENRE", "Item", "ItemDesc", "Desc", "b10", "b1", "aaaa",
     "aaaaaaaa", "aaa", "\tRE\t", "RE\tItem", "Ring\ns", "Ring s", "photo00012.jpg",
     "CatSubphoto00012.jpg", "CatSubphoto000123.jpg", "Sub", "0001", "e\tb1"},
    {"b1", "b10", "bx10", "b", "ItemDesc", "Desc", "Item", "RE", "GENREC", "aaaa", "\t", "e\tb"},
    {"", "aaaaaaaaaaaa", "GENRECGENREC", "CatSubphoto00012.jpg", "photo000123.jpg", "b10 b1",
     "ItemDesc\tDesc", "Ring\r\ns", "x\ty\tz", "0001000100", "Ring s Sub"},
};

// A text of the given character values, any a wxString can hold.
wxString Chars(std::initializer_list<std::uint32_t> values)
{
    std::wstring w;
    for (std::uint32_t v : values)
        w.push_back(static_cast<wchar_t>(v));
    return wxString(w);
}

// Texts beyond ASCII, held in their narrow form of two to seven bytes a
// character: texts that share lead or continuation bytes, a text shorter
// than a gram in characters but not in bytes, lone surrogates and values
// beyond Unicode (which no UTF-8 converter accepts).
const wxString kE = Chars({0xE9});                  // two bytes
const wxString kEuro = Chars({0x20AC});             // three bytes
const wxString kClef = Chars({0x1D11E});            // four bytes
const wxString kHigh = Chars({0xD800});             // a lone surrogate
const wxString kLow = Chars({0xDC00});
const wxString kBeyond = Chars({0x110000});         // past Unicode
const wxString kFar = Chars({0x7FFFFFFF});          // six bytes
const wxString kTop = Chars({0xFFFFFFFF});          // seven bytes

const Vocabulary kWide = {
    {"Ring" + kE, "Ring" + kE + "s", kE + kE, kE, kEuro, "Gold" + kEuro + "C:\\a.jpg", kClef + "a",
     kHigh + kLow, kHigh, kLow + "x", "R" + kBeyond + "g", kFar, kTop + kTop, "Ring" + kTop, "Ring",
     Chars({0xC3}), Chars({0xA9}), Chars({0xE9, 0xE9, 0xE9})},
    {"b1", "It" + kE + "m", kEuro, kClef, kHigh, kBeyond, "bx10", "FX", ""},
    {"", kE + "x" + kEuro, "two\t" + kClef, "Ring" + kE + "s inside", kHigh + kLow + kHigh, kFar + kTop,
     "Gold" + kEuro, Chars({0xE9, 0xE0, 0x20AC, 0x10FFFF})},
};

wxString Pick(std::mt19937& rng, const StringList& from)
{
    return from[rng() % from.size()];
}

// Runs random changes and lookups on a record list and on a plain list and
// holds them equal after every step.
void RunAgainstPlainWalk(const Vocabulary& v, unsigned seed, int rounds, int steps)
{
    std::mt19937 rng(seed);
    for (int round = 0; round < rounds; ++round)
    {
        StringList plain;
        const int n = static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i)
        {
            if (rng() % 12 == 0)
                plain.push_back(Pick(rng, v.values));   // a line of another form
            else
                plain.push_back(Pick(rng, v.owners) + "\tRE\t" + Pick(rng, v.keys) + "\t" + Pick(rng, v.values));
        }
        RecordList list(plain);
        for (int step = 0; step < steps; ++step)
        {
            const wxString owner = Pick(rng, v.owners), key = Pick(rng, v.keys);
            const auto match = rng() % 5 == 0 ? records::KeyMatch::Field : records::KeyMatch::Anywhere;
            switch (rng() % 8)
            {
            case 0:
            case 1:
            {
                const wxString value = rng() % 4 == 0 ? wxString() : Pick(rng, v.values);
                SetRecordValue(list, owner, key, value, match);
                PlainSet(plain, owner, key, value, match);
                break;
            }
            case 2:
            {
                const wxString line = rng() % 6 == 0 ? Pick(rng, v.values)
                                                     : records::MakeRecordLine(owner, key, Pick(rng, v.values));
                list.push_back(line);
                plain.push_back(line);
                break;
            }
            case 3:
            {
                const wxString text = rng() % 2 ? owner : Pick(rng, v.values);
                ASSERT_EQ(RemoveItemRecords(list, text), PlainRemove(plain, text));
                break;
            }
            case 4:
                if (!plain.empty())
                {
                    const std::size_t at = rng() % plain.size();
                    if (rng() % 2)
                    {
                        list.Erase(at);
                        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
                    }
                    else
                    {
                        const wxString line = records::MakeRecordLine(owner, key, Pick(rng, v.values));
                        list.Replace(at, line);
                        plain[at] = line;
                    }
                }
                break;
            case 5:
            {
                // Every third line from a random one on, in one call.
                std::vector<std::size_t> at;
                for (std::size_t i = plain.empty() ? 0 : rng() % plain.size(); i < plain.size(); i += 3)
                    at.push_back(i);
                list.EraseLines(at);
                for (auto i = at.rbegin(); i != at.rend(); ++i)
                    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(*i));
                break;
            }
            case 6:
            {
                // Every first, second or third line from a random one on
                // goes and new lines come: a few (indexed line by line) or
                // as many as the list holds (indexed anew).
                std::vector<std::size_t> at;
                const std::size_t stride = 1 + rng() % 3;
                for (std::size_t i = plain.empty() ? 0 : rng() % plain.size(); i < plain.size(); i += stride)
                    at.push_back(i);
                std::vector<std::string> added;
                const std::size_t count = rng() % 2 ? rng() % 3 : rng() % (plain.size() + 2);
                for (std::size_t i = 0; i < count; ++i)
                    added.push_back(platform::ToNarrow(
                        rng() % 6 == 0 ? Pick(rng, v.values)
                                       : records::MakeRecordLine(Pick(rng, v.owners), Pick(rng, v.keys),
                                                                 Pick(rng, v.values))));
                list.EraseLinesAndAppend(at, added);
                for (auto i = at.rbegin(); i != at.rend(); ++i)
                    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(*i));
                for (const std::string& line : added)
                    plain.push_back(platform::FromNarrow(line));
                break;
            }
            default:
                break;   // lookups only
            }
            ASSERT_EQ(list, plain) << "round " << round << " step " << step;
            for (int q = 0; q < 6; ++q)
            {
                const wxString o = Pick(rng, v.owners), k = Pick(rng, v.keys);
                ASSERT_EQ(list.Find(o, k), records::ScanRecordIndex(plain, o, k))
                    << "round " << round << " step " << step << " owner [" << o << "] key [" << k << "]";
                ASSERT_EQ(list.Find(o, k, records::KeyMatch::Field),
                          records::ScanRecordIndex(plain, o, k, records::KeyMatch::Field))
                    << "owner [" << o << "] key [" << k << "]";
                ASSERT_EQ(list.Find(o, k, records::KeyMatch::Fields),
                          records::ScanRecordIndex(plain, o, k, records::KeyMatch::Fields))
                    << "owner [" << o << "] key [" << k << "]";
                if (!o.Contains("\n") && !k.Contains("\n"))
                {
                    ASSERT_EQ(list.Find(o, k), Oracle(plain, o, k));
                }
                ASSERT_EQ(list.FindContaining(o), OracleContaining(plain, o)) << "[" << o << "]";
                if (!o.Contains("\t"))
                {
                    ASSERT_EQ(list.LinesOwnedBy(o), OracleOwnedBy(plain, o)) << "[" << o << "]";
                }
            }
        }
    }
}
} // namespace

TEST(RecordList, AgreesWithPlainWalkOnFixedCases)
{
    const StringList plain = {
        "GENFXGEN\tRE\tFX\tHC|6|norm|0000FF\tBG|2|norm|FFFFFE\n",
        "RingsGoldC:\\a.jpg\tRE\tItemDesc\tmentions RingsGoldC:\\b.jpg and ItemPrice",
        "RingsGoldC:\\b.jpg\tRE\tItemPrice\t5",
        "RingsGoldC:\\a.jpg\tRE\tItemPrice\t7",
        "a line without tabs RingsGoldC:\\b.jpg ItemPrice",
        "RingsGoldC:\\a.jpg2\tRE\tItemPrice\t9",
        "",
    };
    const RecordList list(plain);
    struct Case { wxString owner, key; };
    const Case cases[] = {
        {"RingsGoldC:\\a.jpg", "ItemPrice"}, {"RingsGoldC:\\b.jpg", "ItemPrice"},
        {"RingsGoldC:\\b.jpg", "ItemDesc"}, {"C:\\a.jpg2", "ItemPrice"}, {"a.jpg", "Price"},
        {"GENFXGEN", "FX"}, {"FFFFFE", "HC"}, {"", "ItemPrice"}, {"Rings", ""}, {"", ""},
        {"Gold\tRE", "Item"}, {"RE\tItemPrice", "5"}, {"nobody", "ItemPrice"},
        {"RingsGoldC:\\a.jpg", "nokey"}, {"without tabs", "Price"}, {"Rings\nGold", "x"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(list.Find(c.owner, c.key), records::ScanRecordIndex(plain, c.owner, c.key))
            << c.owner << " / " << c.key;
        if (!c.owner.Contains("\n"))
        {
            EXPECT_EQ(list.Find(c.owner, c.key), Oracle(plain, c.owner, c.key));
        }
    }
    // The owner field must be the whole owner: a value or a longer owner that
    // holds it does not count.
    const struct { wxString owner, key; std::size_t at; } fields[] = {
        {"RingsGoldC:\\a.jpg", "ItemPrice", 3}, {"RingsGoldC:\\b.jpg", "ItemPrice", 2},
        {"RingsGoldC:\\a.jpg2", "ItemPrice", 5}, {"C:\\a.jpg2", "ItemPrice", records::npos},
        {"Rings", "ItemPrice", records::npos}, {"GENFXGEN", "FX", 0}, {"", "ItemPrice", records::npos},
    };
    for (const auto& c : fields)
    {
        EXPECT_EQ(list.Find(c.owner, c.key, records::KeyMatch::Fields), c.at) << c.owner;
        EXPECT_EQ(records::ScanRecordIndex(plain, c.owner, c.key, records::KeyMatch::Fields), c.at) << c.owner;
    }
    // Asking twice (from the kept line sets) gives the same.
    EXPECT_EQ(list.Find("RingsGoldC:\\a.jpg", "ItemPrice"), 1u);
    EXPECT_EQ(list.Find("RingsGoldC:\\a.jpg", "ItemPrice"), 1u);
    EXPECT_EQ(list.FindContaining("RingsGoldC:\\b.jpg"), 1u);
}

TEST(RecordList, AgreesWithPlainWalkWhileChanging)
{
    RunAgainstPlainWalk(kPlain, 777, 150, 60);
}

TEST(RecordList, AgreesWithPlainWalkOnAdversarialTexts)
{
    RunAgainstPlainWalk(kAdversarial, 4242, 150, 60);
}

TEST(RecordList, AgreesWithPlainWalkOnTextsBeyondAscii)
{
    RunAgainstPlainWalk(kWide, 31337, 150, 60);
}

// The lines come back as they went in, whatever character values they hold.
TEST(RecordList, HandsBackEveryCharacterAsStored)
{
    const StringList plain = {kHigh + "\tRE\t" + kBeyond + "\t" + kTop, "o\tRE\tk\t" + kFar + kLow,
                              kClef + kE + kEuro};
    RecordList list(plain);
    EXPECT_EQ(list, plain);
    EXPECT_EQ(list.Lines().Strings(), plain);
    EXPECT_EQ(GetRecordValue(list, kHigh, kBeyond), kTop);
    EXPECT_EQ(list.Find(kFar, "k"), 1u);
    EXPECT_EQ(list.Find(kLow, ""), 1u);
    EXPECT_EQ(list.FindContaining(kE + kEuro), 2u);
    EXPECT_EQ(list.LinesOwnedBy(kHigh), std::vector<std::size_t>{0});
}

// Many changes of long lines make the gram lists stale enough to be rebuilt
// in the middle of the run; more owners are asked than line sets are kept.
TEST(RecordList, StaysExactAcrossGramRebuildsAndManyOwners)
{
    std::mt19937 rng(99);
    StringList plain;
    RecordList list;
    const wxString filler(L'q', 300);
    for (int step = 0; step < 3000; ++step)
    {
        const wxString owner = wxString::Format("Cat%dSub/p/%d.jpg", int(rng() % 7), int(rng() % 60));
        const wxString key = kAdversarial.keys[rng() % kAdversarial.keys.size()];
        const wxString value = rng() % 5 == 0 ? wxString()
                                              : filler + wxString::Format("%d", int(rng() % 60)) + owner.Left(rng() % 12);
        SetRecordValue(list, owner, key, value);
        PlainSet(plain, owner, key, value, records::KeyMatch::Anywhere);
        if (step % 97 == 0)
        {
            const wxString text = wxString::Format("/p/%d.jpg", int(rng() % 60));
            ASSERT_EQ(RemoveItemRecords(list, text), PlainRemove(plain, text));
        }
        const wxString o = wxString::Format("Cat%dSub/p/%d", int(rng() % 7), int(rng() % 60));
        ASSERT_EQ(list.Find(o, key), records::ScanRecordIndex(plain, o, key)) << step;
        ASSERT_EQ(list.Find(o.Mid(4), key), records::ScanRecordIndex(plain, o.Mid(4), key)) << step;
    }
    ASSERT_EQ(list, plain);
}

// Texts cut from the lines themselves, of every length around the gram size
// and from every place: a line's start and end, across its first TAB, in
// the owner field and after it, so that occurrences fall on either side of
// the grams the index keeps. The lines come from a few characters (one of
// two bytes) so that grams repeat and share buckets, and the changes between
// the lookups leave entries stale and added until the index is rebuilt.
TEST(RecordList, FindsTextsCutFromItsLinesAtEveryLengthAndPlace)
{
    std::mt19937 rng(8086);
    const wxString letters[] = {"a", "b", "c", kE, "\t"};
    auto random = [&](std::size_t most, bool tabs) {
        wxString t;
        for (std::size_t n = rng() % (most + 1); n > 0; --n)
            t += letters[rng() % (tabs ? 5 : 4)];
        return t;
    };
    auto line = [&] {
        if (rng() % 10 == 0)
            return random(12, false);   // a line without TAB
        return random(9, false) + "\t" + random(16, true);
    };
    for (int round = 0; round < 12; ++round)
    {
        StringList plain;
        const int n = round < 10 ? static_cast<int>(rng() % 60) : 3000;
        for (int i = 0; i < n; ++i)
            plain.push_back(line());
        RecordList list(plain);
        for (int step = 0; step < 150; ++step)
        {
            const std::size_t at = plain.empty() ? 0 : rng() % plain.size();
            switch (plain.empty() ? 0 : rng() % 6)
            {
            case 0:
            case 1:
                plain.push_back(line());
                list.push_back(plain.back());
                break;
            case 2:
                plain[at] = rng() % 2 ? line() : plain[at].BeforeFirst('\t') + "\t" + random(16, true);
                list.Replace(at, plain[at]);
                break;
            case 3:
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
                list.Erase(at);
                break;
            default:
                break;
            }
            ASSERT_EQ(list, plain) << round << " " << step;
            if (plain.empty())
                continue;
            for (int q = 0; q < 12; ++q)
            {
                const wxString& from = plain[rng() % plain.size()];
                const std::size_t length = 1 + rng() % 9;
                const int tab = from.Find('\t');
                std::size_t start = 0;
                switch (rng() % 4)
                {
                case 0:
                    break;   // the line's start
                case 1:
                    start = from.length() > length ? from.length() - length : 0;   // its end
                    break;
                case 2:
                    // Across the first TAB, or ending just before it.
                    if (tab != wxNOT_FOUND)
                        start = static_cast<std::size_t>(tab) + 1 - std::min<std::size_t>(length, tab + 1) +
                                rng() % 2;
                    break;
                default:
                    start = from.empty() ? 0 : rng() % from.length();
                    break;
                }
                const wxString text = rng() % 8 == 0 ? random(length, false) : from.Mid(start, length);
                const wxString key = rng() % 2 ? wxString() : plain[rng() % plain.size()].Mid(rng() % 6, 1 + rng() % 5);
                ASSERT_EQ(list.FindContaining(text), OracleContaining(plain, text)) << "[" << text << "]";
                ASSERT_EQ(list.Find(text, key), Oracle(plain, text, key)) << "[" << text << "] [" << key << "]";
                if (!text.Contains("\t"))
                {
                    ASSERT_EQ(list.LinesOwnedBy(text), OracleOwnedBy(plain, text)) << "[" << text << "]";
                }
            }
            if (step % 50 == 49)
            {
                const wxString text = plain[rng() % plain.size()].Mid(rng() % 4, 4 + rng() % 3);
                ASSERT_EQ(RemoveItemRecords(list, text), PlainRemove(plain, text)) << "[" << text << "]";
            }
        }
    }
}

// Many owners' lines with the same text after the owner field (the same key
// and value), which names other owners and parts of them, before and after
// each way of changing the lines that share it: the first line that has the
// text, another one, every one of them, a line appended with it, a rebuild.
TEST(RecordList, AgreesWithPlainWalkWhereLinesShareTheirRest)
{
    auto owner = [](int i) { return wxString::Format("Cat%dSub/p/%d.jpg", i % 3, i); };
    const StringList rests = {"\tRE\tItemDesc\tsee Cat1Sub/p/7.jpg and Cat2Sub", "\tRE\tStyle\tDefault Style",
                              "\tRE\tb1\tCat0Sub/p/3.jpg", "\tRE\tweblink\tsee Cat1Sub/p/7.jpg and Cat2Sub"};
    StringList start;
    for (int i = 0; i < 30; ++i)
        for (std::size_t r = 0; r < rests.size(); ++r)
            if ((i + static_cast<int>(r)) % 4 != 0)
                start.push_back(owner(i) + rests[r]);
    start.insert(start.begin() + 5, "Cat1Sub/p/7.jpg\tRE");   // a rest too short for a gram

    // The place of the n-th line (from 0) with the rest.
    auto nth = [](const StringList& lines, const wxString& rest, int n) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].EndsWith(rest) && lines[i].Find('\t') == static_cast<int>(lines[i].length() - rest.length()) &&
                n-- == 0)
                return i;
        return lines.size();
    };
    struct Change
    {
        const char* name;
        std::function<void(RecordList&, StringList&)> apply;
    };
    auto replace = [](RecordList& l, StringList& p, std::size_t at, const wxString& line) {
        l.Replace(at, line);
        p[at] = line;
    };
    auto erase = [](RecordList& l, StringList& p, std::size_t at) {
        l.Erase(at);
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(at));
    };
    const Change changes[] = {
        {"none", [](RecordList&, StringList&) {}},
        {"first line's value changed",
         [&](RecordList& l, StringList& p) {
             const std::size_t at = nth(p, rests[0], 0);
             replace(l, p, at, p[at].BeforeFirst('\t') + "\tRE\tItemDesc\tplain");
         }},
        {"first line's owner changed",
         [&](RecordList& l, StringList& p) { replace(l, p, nth(p, rests[2], 0), owner(40) + rests[2]); }},
        {"first line removed", [&](RecordList& l, StringList& p) { erase(l, p, nth(p, rests[0], 0)); }},
        {"another line's value changed",
         [&](RecordList& l, StringList& p) {
             const std::size_t at = nth(p, rests[3], 4);
             replace(l, p, at, p[at].BeforeFirst('\t') + "\tRE\tweblink\tCat2Sub/p/11.jpg");
         }},
        {"another line removed", [&](RecordList& l, StringList& p) { erase(l, p, nth(p, rests[2], 3)); }},
        {"a line that had another rest given this one",
         [&](RecordList& l, StringList& p) {
             const std::size_t at = nth(p, rests[1], 2);
             replace(l, p, at, p[at].BeforeFirst('\t') + rests[0]);
         }},
        {"every line of it removed",
         [&](RecordList& l, StringList& p) {
             std::vector<std::size_t> at;
             for (int n = 0; nth(p, rests[3], n) < p.size(); ++n)
                 at.push_back(nth(p, rests[3], n));
             l.EraseLines(at);
             for (auto i = at.rbegin(); i != at.rend(); ++i)
                 p.erase(p.begin() + static_cast<std::ptrdiff_t>(*i));
         }},
        {"removed by its text", [&](RecordList& l, StringList& p) {
             EXPECT_EQ(l.RemoveContaining("Default Style"), PlainRemove(p, "Default Style"));
         }},
        {"appended",
         [&](RecordList& l, StringList& p) {
             for (const wxString& rest : rests) {
                 l.push_back(owner(50) + rest);
                 p.push_back(owner(50) + rest);
             }
         }},
        {"appended, then rebuilt",
         [&](RecordList& l, StringList& p) {
             l.push_back(owner(51) + rests[2]);
             p.push_back(owner(51) + rests[2]);
             l = NarrowList(p);
         }},
    };
    StringList texts = {"Cat1Sub/p/7.jpg", "Cat1Sub/p/7", "Cat2Sub", "Cat0Sub/p/3.jpg", "Sub/p/3.jpg", "Default Style",
                        "efault St", "see Cat1", "ItemDesc", "Cat2Sub/p/11.jpg", "plain", "Cat0Sub/p/40.jpg", "p/50.jpg"};
    for (int i = 0; i < 52; ++i)
        texts.push_back(owner(i));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        RecordList list{NarrowList(start)};
        StringList plain = start;
        // Asked before the change too, so that kept line sets are updated.
        EXPECT_EQ(list.FindContaining("Cat1Sub/p/7.jpg"), OracleContaining(plain, "Cat1Sub/p/7.jpg"));
        change.apply(list, plain);
        ASSERT_EQ(list, plain);
        for (const wxString& text : texts) {
            EXPECT_EQ(list.FindContaining(text), OracleContaining(plain, text)) << text;
            for (const wxString key : {"ItemDesc", "b1", "weblink", "Style"})
                EXPECT_EQ(list.Find(text, key), Oracle(plain, text, key)) << text << " " << key;
            EXPECT_EQ(list.LinesOwnedBy(text), OracleOwnedBy(plain, text)) << text;
        }
        // Every line that holds the text goes, as the plain walk finds them.
        const std::size_t lines = plain.size();
        EXPECT_EQ(RemoveItemRecords(list, "Cat1Sub/p/7.jpg"), PlainRemove(plain, "Cat1Sub/p/7.jpg"));
        EXPECT_LT(plain.size(), lines);
        ASSERT_EQ(list, plain);
    }
}

// Rests that differ from one another in a single byte, at every place, or in
// their length alone, under items whose records come in nearly the same
// order item after item: a build finds a rest again by the one that followed
// the line before's and by a hash, and must never take one of them for
// another. Every line that holds a text cut around the differing byte goes.
TEST(RecordList, TellsApartRestsThatDifferInOnePlace)
{
    const wxString base = "\tRE\tItemDesc\tA fine piece with a long description" + kE + " of it";
    StringList rests = {base};
    std::vector<std::size_t> changed = {base.length() - 1};
    for (std::size_t at = 1; at < base.length(); ++at)
    {
        wxString rest = base;
        rest[at] = rest[at] == 'Z' ? 'Y' : 'Z';
        rests.push_back(rest);
        changed.push_back(at);
    }
    // Longer and shorter by a byte, around each length the hash steps by.
    for (const std::size_t length : {4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33})
    {
        rests.push_back(base.Left(length));
        changed.push_back(length - 1);
        rests.push_back(base.Left(length) + "s");
        changed.push_back(length);
    }
    std::mt19937 rng(2718);
    std::vector<std::size_t> order(rests.size());
    for (std::size_t r = 0; r < order.size(); ++r)
        order[r] = r;
    StringList plain;
    for (int item = 0; item < 40; ++item)
    {
        // Now and then two records change places or one is left out.
        if (rng() % 3 == 0)
            std::swap(order[rng() % order.size()], order[rng() % order.size()]);
        const wxString owner = wxString::Format("Cat%dSub/p/%d.jpg", item % 3, item);
        for (const std::size_t r : order)
            if (rng() % 10 != 0)
                plain.push_back(owner + rests[r]);
        if (item % 7 == 0)
            plain.push_back("a line without a TAB " + base.Mid(4));
    }
    for (std::size_t r = 0; r < rests.size(); ++r)
    {
        const wxString& rest = rests[r];
        for (std::size_t length = 5; length <= 7; ++length)
            for (std::size_t from = changed[r] + 1 >= length ? changed[r] + 1 - length : 0;
                 from <= changed[r] && from + length <= rest.length(); ++from)
            {
                const wxString text = rest.Mid(from, length);
                if (text.Contains("\t"))
                    continue;
                RecordList list{NarrowList(plain)};
                ASSERT_EQ(list.FindContaining(text), OracleContaining(plain, text)) << "[" << text << "]";
                StringList expected = plain;
                ASSERT_EQ(list.RemoveContaining(text), PlainRemove(expected, text)) << "[" << text << "]";
                ASSERT_EQ(list, expected) << "[" << text << "]";
            }
    }
}

// Lists of a catalog's size and shape: items of twenty records, most of
// their rests shared, some naming other items, and owners inside other
// owners. Asked before and after changes that leave the built entries stale,
// and after a rebuild by assignment.
TEST(RecordList, LongListsAgreeWithPlainWalk)
{
    auto owner = [](int i) { return wxString::Format("Cat%dSub/p/%d.jpg", i % 4, i); };
    const char* const keys[] = {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments",
                                "Style", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11",
                                "bx12", "weblink"};
    for (const int lines : {20000, 24001})
    {
        SCOPED_TRACE(lines);
        std::mt19937 rng(static_cast<unsigned>(lines));
        StringList plain;
        for (int i = 0; static_cast<int>(plain.size()) < lines; ++i)
            for (const char* key : keys)
            {
                if (static_cast<int>(plain.size()) == lines)
                    break;
                wxString value = "Value of " + wxString(key) + " for this item";
                if (rng() % 5 == 0)
                    value = wxString::Format("see %s, item %d", owner(static_cast<int>(rng() % 1600)), i);
                plain.push_back(owner(i) + "\tRE\t" + key + "\t" + value);
            }
        RecordList list{NarrowList(plain)};
        const int items = lines / 20 + 1;
        auto check = [&](int round) {
            ASSERT_EQ(list, plain);
            for (int q = 0; q < 16; ++q)
            {
                const int i = static_cast<int>(rng() % static_cast<unsigned>(items + 5));
                const wxString o = q % 4 == 0 ? owner(i).Mid(rng() % 6) : owner(i);
                const wxString key = keys[rng() % 20];
                ASSERT_EQ(list.Find(o, key), records::ScanRecordIndex(plain, o, key)) << round << " " << o << " " << key;
                ASSERT_EQ(list.Find(o, key, records::KeyMatch::Fields),
                          records::ScanRecordIndex(plain, o, key, records::KeyMatch::Fields))
                    << round << " " << o << " " << key;
                ASSERT_EQ(list.FindContaining(o), OracleContaining(plain, o)) << round << " " << o;
                ASSERT_EQ(list.LinesOwnedBy(o), OracleOwnedBy(plain, o)) << round << " " << o;
            }
            const wxString text = wxString::Format("item %u", unsigned(rng() % static_cast<unsigned>(items)));
            ASSERT_EQ(list.FindContaining(text), OracleContaining(plain, text)) << round << " " << text;
        };
        check(0);
        for (int round = 1; round <= 3; ++round)
        {
            for (int c = 0; c < 30; ++c)
            {
                const std::size_t at = rng() % plain.size();
                if (c % 3 == 0)
                {
                    list.Erase(at);
                    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
                }
                else
                {
                    const wxString line = plain[at].BeforeFirst('\t') + "\tRE\tItemDesc\tValue of b1 for this item";
                    list.Replace(at, line);
                    plain[at] = line;
                }
            }
            const wxString gone = owner(static_cast<int>(rng() % static_cast<unsigned>(items)));
            ASSERT_EQ(RemoveItemRecords(list, gone), PlainRemove(plain, gone)) << gone;
            check(round);
        }
        list = NarrowList(plain);
        check(4);
    }
}

TEST(RecordList, TakingAndAssigningLinesRebuildsTheIndex)
{
    RecordList list = {"A\tRE\tk\t1", "B\tRE\tk\t2"};
    EXPECT_EQ(list.Find("B", "k"), 1u);
    StringList taken = list.TakeLines().Strings();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.Find("B", "k"), records::npos);
    taken.insert(taken.begin(), "B\tRE\tk\t0");
    list = std::move(taken);
    EXPECT_EQ(list.Find("B", "k"), 0u);
    list.clear();
    EXPECT_EQ(list.Find("B", "k"), records::npos);
    list.push_back("xB\tRE\tk\t3");
    EXPECT_EQ(list.Find("B", "k"), 0u);
}

// A list built on another thread (as an open builds the file's records on a
// worker) and handed over answers as the plain walk does, and is kept up to
// date as one built here is.
TEST(RecordList, BuiltOnAnotherThreadAgreesWithPlainWalk)
{
    std::mt19937 rng(4242);
    const wxString owners[] = {"RingsGold/p/a.jpg", "RingsGold/p/b.jpg", "GENREC", "Hats", "Rings" + kE};
    const wxString keys[] = {"ItemPrice", "ItemDesc", "Style", "b1"};
    for (const int n : {0, 1, 50, 2500}) {
        StringList plain;
        for (int i = 0; i < n; ++i)
            plain.push_back(owners[rng() % 5] + "\tRE\t" + keys[rng() % 4] + "\tvalue " +
                            wxString::Format("%u", unsigned(rng() % 40)));
        RecordList built;
        NarrowList lines(plain);
        std::thread worker([&built, &lines] { built = std::move(lines); });
        worker.join();
        RecordList here{NarrowList(plain)};
        for (RecordList* list : {&built, &here}) {
            StringList expected = plain;
            ASSERT_EQ(*list, expected);
            for (int round = 0; round < 2; ++round) {
                for (int q = 0; q < 60; ++q) {
                    const wxString owner = q % 7 == 0 ? wxString("value 1") : owners[rng() % 5].Mid(rng() % 4);
                    const wxString key = keys[rng() % 4];
                    ASSERT_EQ(list->Find(owner, key), records::ScanRecordIndex(expected, owner, key)) << owner << n;
                    ASSERT_EQ(list->FindContaining(owner), OracleContaining(expected, owner)) << owner << n;
                }
                // Kept up to date as a list built in one pass is.
                list->push_back("Hats\tRE\tStyle\tnew");
                expected.push_back("Hats\tRE\tStyle\tnew");
                list->Erase(0);
                expected.erase(expected.begin());
                ASSERT_EQ(*list, expected);
            }
        }
    }
}

// The lines' places after every way of emptying a list, and after lines
// come again: the first removal after a build is where the list starts to
// keep each line's number, and an emptied list goes on numbering.
TEST(RecordList, KeepsItsPlacesWhenEmptiedAndFilledAgain)
{
    const StringList start{"Hats/p/a.jpg\tRE\tStyle\twool", "Hats/p/b.jpg\tRE\tStyle\tfelt",
                           "Rings/p/c.jpg\tRE\tItemPrice\t12"};
    struct Way
    {
        const char* name;
        std::function<void(RecordList&)> empty;
    };
    const Way ways[] = {
        {"one by one", [](RecordList& l) { while (!l.empty()) l.Erase(l.size() - 1); }},
        {"from the front", [](RecordList& l) { while (!l.empty()) l.Erase(0); }},
        {"in one call", [](RecordList& l) { l.EraseLines({0, 1, 2}); }},
        {"by their text", [](RecordList& l) { EXPECT_EQ(l.RemoveContaining("\tRE\t"), 3u); }},
        {"first one, then the rest", [](RecordList& l) {
             l.Erase(1);
             l.push_back("Rings/p/d.jpg\tRE\tStyle\tgold");
             l.EraseLines({0, 1, 2});
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        RecordList list{NarrowList(start)};
        EXPECT_EQ(list.Find("Rings/p/c", "ItemPrice"), 2u);
        way.empty(list);
        ASSERT_TRUE(list.empty());
        EXPECT_EQ(list.Find("Rings/p/c", "ItemPrice"), records::npos);
        EXPECT_EQ(list.FindContaining("Hats/p/"), records::npos);
        StringList expected;
        for (const wxString& line : {start[2], start[0], start[1], start[2]}) {
            list.push_back(line);
            expected.push_back(line);
            ASSERT_EQ(list, expected);
            for (const wxString owner : {"Rings/p/c", "Hats/p/", "Hats/p/b.jpg", "p/"})
                for (const wxString key : {"ItemPrice", "Style"})
                    EXPECT_EQ(list.Find(owner, key), records::ScanRecordIndex(expected, owner, key))
                        << owner << " " << key;
            EXPECT_EQ(list.LinesOwnedBy("Rings/p/c.jpg"), OracleOwnedBy(expected, "Rings/p/c.jpg"));
        }
        list.Erase(1);
        expected.erase(expected.begin() + 1);
        EXPECT_EQ(list.Find("Hats/p/", "Style"), records::ScanRecordIndex(expected, "Hats/p/", "Style"));
        EXPECT_EQ(list.LinesOwnedBy("Rings/p/c.jpg"), OracleOwnedBy(expected, "Rings/p/c.jpg"));
    }
}
