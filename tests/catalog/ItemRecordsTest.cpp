#include "catalog/ItemRecords.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace itemrec;

TEST(ItemRecords, LineIsBuiltInFieldOrderWithLabelLast)
{
    EXPECT_EQ(BuildRecordLine("C", "S", "C:\\p\\a.jpg", "L", "K", "D"), "C\tS\tC:\\p\\a.jpg\tK\tD\tL\n");
    EXPECT_EQ(BuildRecordLine("C", "S", "C:\\p\\a.jpg", "", "", ""), "C\tS\tC:\\p\\a.jpg\t\t\t\n");
}

TEST(ItemRecords, TabsAndLineEndsInTextsCannotBreakTheLine)
{
    struct Case
    {
        const char* label;
        const char* keywords;
        const char* description;
    };
    const Case cases[] = {
        {"two\tparts", "k", "d"},
        {"l", "red\nblue", "d"},
        {"l", "k", "first line\r\nsecond\rthird"},
        {"end\n", "\t", "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        wxString line = BuildRecordLine("Cat", "Sub", "/p/a.jpg", c.label, c.keywords, c.description);
        SCOPED_TRACE(line.utf8_string());
        EXPECT_EQ(line.Freq('\t'), 5);
        EXPECT_EQ(line.Freq('\n'), 1);
        EXPECT_TRUE(line.EndsWith("\n"));
        EXPECT_EQ(line.Freq('\r'), 0);
        EXPECT_EQ(GetRecordField(line, 0), "Cat");
        EXPECT_EQ(GetRecordField(line, 2), "/p/a.jpg");
    }
    EXPECT_EQ(CleanField("first line\r\nsecond"), "first line second");
    EXPECT_EQ(CleanField("plain"), "plain");
    // Into a text's own buffer, as CleanField gives it.
    wxString field = "an earlier, longer field text";
    for (const char* text : {"a\tb", "plain", "", "x\r\ny\rz\n", "\t"}) {
        AssignCleanField(field, text);
        EXPECT_EQ(field, CleanField(text)) << text;
    }
}

TEST(ItemRecords, FieldReader)
{
    struct Case
    {
        const char* record;
        int n;
        const char* field;
    };
    const Case cases[] = {
        {"a\tb\tc", 0, "a"},
        {"a\tb\tc", 1, "b"},
        {"a\tb\tc", 2, "c"},
        {"abc", 0, "abc"},
        {"", 0, ""},
        {"", 3, ""},
        {"a\tb\tc", 5, ""},
        {"C\tS\tP\tK\tD\tL\n", 5, "L\n"},
        {"C\tS\tP\tK\tD\t\n", 5, "\n"},
        {"\tb", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRecordField(c.record, c.n), c.field) << c.record << " field " << c.n;
}

TEST(ItemRecords, TreeKeysSplitIntoThreeParts)
{
    KeyParts p = SplitItemKey(MakeTreeKey("Rings", "Gold", "C:\\pics\\a.jpg"));
    EXPECT_EQ(p.category, "Rings");
    EXPECT_EQ(p.subcategory, "Gold");
    EXPECT_EQ(p.path, "C:\\pics\\a.jpg");
    p = SplitItemKey("OnlyCategory");
    EXPECT_EQ(p.category, "OnlyCategory");
    EXPECT_EQ(p.subcategory, "");
    EXPECT_EQ(p.path, "");
    p = SplitItemKey("a\tb\tc\td");
    EXPECT_EQ(p.path, "c\td");
}

TEST(ItemRecords, PathOfALine)
{
    struct Case
    {
        const char* line;
        const char* path;
    };
    const Case cases[] = {
        {"C\tS\tC:\\p\\a.jpg\tK\tD\tL\n", "C:\\p\\a.jpg"},
        {"C\tS\t/home/u/a.jpg\tK\tD\tL\n", "/home/u/a.jpg"},
        {"C\tS\ta.jpg\tK\tD\tL\n", "Error File Path"},
        {":\\odd\tS\ta.jpg\t\t\t\n", "Error File Path"},
        {"C\tS\tD:\\x.doc", "D:\\x.doc"},
        {"C\tS\t/only/path", "/only/path"},
        {"C\tS\t/p/last\n", "/p/last\n"},  // a last field keeps its line end
        {"C\tS\t", "Error File Path"},
        {"C\tS", "Error File Path"},
        {"", "Error File Path"},
    };
    // Into a buffer that held a longer path before, and into an empty one.
    wxString buffer = "/a/path/longer/than/any/of/the/cases/above/by/far.jpg";
    for (const Case& c : cases) {
        EXPECT_EQ(LinePath(c.line), c.path) << c.line;
        LinePath(c.line, buffer);
        EXPECT_EQ(buffer, c.path) << c.line;
    }
}

TEST(ItemRecords, LabelOfALine)
{
    EXPECT_EQ(LineLabel("C\tS\tC:\\p\\a.jpg\tK\tD\tMy label\n"), "My label");
    EXPECT_EQ(LineLabel("C\tS\tC:\\p\\a.jpg\tK\tD\t\n"), "");
    EXPECT_EQ(LineLabel("C\tS\t/p/a.jpg\tK\tD\tL"), "L");
    EXPECT_EQ(LineLabel("C\tS\ta.jpg\tK\tD\tL\n"), "Error File Path");
}

TEST(ItemRecords, LookupsTakeTheFirstMatchingLine)
{
    StringList lines = {
        "Rings\tGold\tC:\\r\\a.jpg\tshiny\tA gold ring\tRing A\n",
        "Rings\tGold\tC:\\r\\b.jpg\tplain\tAnother ring\t\n",
        "RingsXL\tGold\tC:\\x\\c.jpg\tbig\tLarge\t\n",
        "Rings\tGold\tC:\\r\\a.jpg\tsecond\tDuplicate\t\n",
    };
    EXPECT_EQ(FindLine(lines, "b.jpg"), 1);
    EXPECT_EQ(FindLine(lines, "nothing"), -1);
    EXPECT_EQ(FindItemField(lines, "Rings", "Gold", "a.jpg", 3), "shiny");
    EXPECT_EQ(FindItemField(lines, "Rings", "Gold", "a.jpg", 4), "A gold ring");
    // A category matches a longer category name that begins with it.
    EXPECT_EQ(FindItemField(lines, "Rings", "Gold", "c.jpg", 3), "big");
    EXPECT_EQ(FindItemField(lines, "Rings", "Silver", "a.jpg", 3), "");
    // The name must lie past position 12.
    EXPECT_EQ(FindLineWithName(lines, "Rings\tGold\t", "Ring A", 12), 0);
    EXPECT_EQ(FindLineWithName(lines, "Rings\tGold\t", "Gold", 12), -1);
    EXPECT_EQ(FindLineWithName(lines, "Rings\tGold\t", "Duplicate", 12), 3);
}

// The index kept while a catalog is read answers as the plain scan does, also
// where the prefix stands inside a line (a category ending in the asked one,
// a sub-category name in a later field) and as the list grows.
TEST(ItemRecords, NameLineIndexGivesTheScansFirstLine)
{
    const StringList all = {
        "Rings\tGold\t/r/a.jpg\tshiny\tA gold ring\tRing A\n",
        "BigRings\tGold\t/r/b.jpg\t\t\tRing A\n",           // prefix inside the line
        "X\tRings\tGold\tRing B\tz\t\n",                   // prefix in later fields
        "Rings\tGold\t/r/c.jpg\tk\td\tRing A\n",
        "Rings\tSilver\t/r/d.jpg\tRing A\tGold\tRing C\n",
        "Watches\tRings\tGold\t\tRing D\n",                 // "Gold" with TAB after
        "Rings\tGold\n",                                       // no TAB after the field
        "R\tG\ta\n",
        "Rings\tGold\tRing E\t\t\t\n",                       // name within 12
        "Rings\tGold\t/r/e.jpg\tRing E\tRing E\tRing E\n",
    };
    struct Query
    {
        const char *category, *subcategory, *name;
        int after;
    };
    const Query queries[] = {
        {"Rings", "Gold", "Ring A", 12}, {"Rings", "Gold", "Ring B", 12}, {"Rings", "Gold", "Ring D", 12},
        {"Rings", "Gold", "Ring E", 12}, {"Rings", "Gold", "Ring E", 40}, {"Gold", "Ring B", "z", 0},
        {"Rings", "Silver", "Gold", 12}, {"Rings", "Silver", "Ring A", 4}, {"ings", "Gold", "b.jpg", 4},
        {"", "Gold", "Ring", 0},         {"R", "G", "a", 0},              {"Rings", "Gold", "none", 0},
        {"Rings", "Gold", "", 0},        {"Rings\tGold", "Ring B", "z", 0}, {"Nowhere", "Gold", "a", 0},
    };
    StringList lines;
    NameLineIndex index(lines);
    for (const wxString& line : all) {
        lines.push_back(line);
        for (const Query& q : queries) {
            wxString prefix;
            prefix << q.category << '\t' << q.subcategory << '\t';
            EXPECT_EQ(index.Find(q.category, q.subcategory, q.name, q.after),
                      FindLineWithName(lines, prefix, q.name, q.after))
                << lines.size() << " lines: " << q.category << "|" << q.subcategory << "|" << q.name;
        }
    }
    // Among the first lines only, asked of the full list or as it grows.
    for (const bool growing : {false, true}) {
        NameLineIndex limited(lines);
        for (size_t count = 0; count <= lines.size(); ++count)
            for (const Query& q : queries) {
                const StringList first(lines.begin(), lines.begin() + std::ptrdiff_t(count));
                const wxString category(q.category), sub(q.subcategory), name(q.name);
                EXPECT_EQ(limited.Find(category.ToStdWstring(), sub.ToStdWstring(), name.ToStdWstring(), q.after,
                                       growing ? count : lines.size() - count),
                          FindLineWithName(growing ? first
                                                   : StringList(lines.begin(),
                                                                lines.begin() + std::ptrdiff_t(lines.size() - count)),
                                           category + "\t" + sub + "\t", name, q.after))
                    << count << " lines: " << q.category << "|" << q.subcategory << "|" << q.name;
            }
    }
    // A list cut under the index is read again.
    lines.erase(lines.begin(), lines.begin() + 3);
    lines.resize(2);
    EXPECT_EQ(index.Find("Rings", "Gold", "Ring A", 12), FindLineWithName(lines, "Rings\tGold\t", "Ring A", 12));
}

// Many lines of few folders, as a catalog file read gives them: names met
// in one line only, in many, in none, and inside other names.
TEST(ItemRecords, NameLineIndexAmongManyLikeLines)
{
    StringList lines;
    NameLineIndex index(lines);
    std::uint32_t seed = 7;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const wxString names[] = {"Label 1", "Label 12", "bel 3", "12", wxString::FromUTF8("\xC3\xA9t\xC3\xA9"), "Ring", "zz", "Label 999", "a"};
    for (int i = 0; i < 400; ++i) {
        const wxString category = wxString::Format("Cat %u", next(3));
        const wxString sub = wxString::Format("Sub %u", next(2));
        wxString label = wxString::Format("Label %u", next(60));
        if (next(10) == 0)
            label += wxString::FromUTF8("\xC3\xA9t\xC3\xA9");
        lines.push_back(category + "\t" + sub + "\t/p/item" + wxString::Format("%d", i) + ".jpg\tkeys\tA ring\t" +
                        label + "\n");
        if (i % 7 != 0)
            continue;
        for (const wxString& name : names)
            for (int after : {0, 12, 30}) {
                EXPECT_EQ(index.Find(category, sub, name, after),
                          FindLineWithName(lines, category + "\t" + sub + "\t", name, after))
                    << i << " " << name << " " << after;
            }
    }
}

// The label of the line just appended is nearly always found in that line;
// an earlier line of the folder that holds it anywhere past place 12 (in a
// longer label, its path, keywords or description) is the answer instead.
TEST(ItemRecords, NameLineIndexPrefersAnEarlierLineHoldingTheLabel)
{
    struct Case
    {
        const char* earlier;  // a line added before the item, or "" for none
        const char* label;    // the item's label
        int expected;         // 0: the earlier line, 1: the item's own line
    };
    const Case cases[] = {
        {"", "Label 00001", 1},
        {"Cat 1\tFolder 1\t/p/a.jpg\tk\td\tLabel 000012\n", "Label 00001", 0},       // a longer label
        {"Cat 1\tFolder 1\t/p/Label 00001/a.jpg\tk\td\tOther\n", "Label 00001", 0},  // in the path
        {"Cat 1\tFolder 1\t/p/a.jpg\tLabel 00001\td\tOther\n", "Label 00001", 0},    // a keyword
        {"Cat 1\tFolder 1\t/p/a.jpg\tk\tsee Label 00001\tOther\n", "Label 00001", 0},  // the description
        {"Cat 1\tFolder 2\t/p/a.jpg\tk\td\tLabel 00001\n", "Label 00001", 1},        // another folder
        {"Cat 12\tFolder 1\t/p/a.jpg\tk\td\tLabel 00001\n", "Label 00001", 1},       // another category
        {"XCat 1\tFolder 1\t/p/a.jpg\tk\td\tLabel 00001\n", "Label 00001", 0},       // a category ending in it
        {"Cat 1\tFolder 1\t/p/a.jpg\tk\td\tLabel 00010\n", "Label 00001", 1},        // the same digits, moved
        {"Cat 1\tFolder 1\t/p/00001/Label 0000.jpg\tk\td\tx\n", "Label 00001", 1},   // its pieces, not it
    };
    for (const Case& c : cases) {
        StringList lines;
        NameLineIndex index(lines);
        // Other folders' lines before, as a catalog file has them.
        for (int i = 0; i < 30; ++i)
            lines.push_back(wxString::Format("Cat %d\tFolder %d\t/p/item%05d.jpg\tkeyword %d\tA description of item "
                                             "%d\tLabel %05d\n",
                                             i % 5 + 2, i % 3, i + 100, i + 100, i + 100, i + 100));
        const int first = int(lines.size());
        if (*c.earlier)
            lines.push_back(c.earlier);
        EXPECT_EQ(index.Find("Cat 1", "Folder 1", c.label, 12), FindLineWithName(lines, "Cat 1\tFolder 1\t", c.label, 12));
        const int own = int(lines.size());
        lines.push_back(wxString("Cat 1\tFolder 1\t/p/item.jpg\tkeys\tA ring\t") + c.label + "\n");
        const int found = index.Find("Cat 1", "Folder 1", c.label, 12);
        EXPECT_EQ(found, c.expected == 0 ? first : own) << c.earlier;
        EXPECT_EQ(found, FindLineWithName(lines, "Cat 1\tFolder 1\t", c.label, 12)) << c.earlier;
    }
}

TEST(ItemRecords, PathSeparatorAfterTheFirstCharacter)
{
    EXPECT_TRUE(HasPathSeparator("C:\\a"));
    EXPECT_TRUE(HasPathSeparator("/home/a"));
    EXPECT_FALSE(HasPathSeparator("/a"));
    EXPECT_FALSE(HasPathSeparator("\\"));
    EXPECT_FALSE(HasPathSeparator("Error File Path"));
}

TEST(ItemRecords, FileChecksAndDates)
{
    wxString folder = testenv::NewFolder("files");
    wxString now = folder + "/now.jpg";
    wxString later = folder + "/later.jpg";
    testenv::WriteFile(now, "12345");
    testenv::WriteFile(later, "x");
    ASSERT_TRUE(testenv::DateNextYear(later));

    EXPECT_TRUE(FileExists(now));
    EXPECT_TRUE(FileExists(folder));
    EXPECT_FALSE(FileExists(folder + "/none.jpg"));
    EXPECT_FALSE(FileExists(""));
    // A stored name joined to a native folder reaches the same file.
    EXPECT_TRUE(FileExists(folder + "\\now.jpg"));
    EXPECT_EQ(CheckItemFile(folder + "\\later.jpg"), ItemFileState::FutureDated);
    EXPECT_EQ(FindFileSize(now), 5);
    EXPECT_EQ(FindFileSize(folder + "/n*.jpg"), 5);
    EXPECT_EQ(FindFileSize(folder + "/none.jpg"), -1);
    EXPECT_EQ(CheckItemFileDate(now), 1);
    EXPECT_EQ(CheckItemFileDate(later), -1);
    EXPECT_EQ(CheckItemFileDate(folder + "/none.jpg"), 1);
    EXPECT_EQ(CheckItemFileDate("a.jpg"), 0);

    // Both checks in one look, as an inserted item's picture needs them.
    const std::pair<wxString, ItemFileState> states[] = {
        {now, ItemFileState::Present},
        {folder, ItemFileState::Present},
        {later, ItemFileState::FutureDated},
        {folder + "/none.jpg", ItemFileState::Missing},
        {"", ItemFileState::Missing},
        {"no-such-relative.jpg", ItemFileState::Missing},
    };
    for (const auto& [path, state] : states)
        EXPECT_EQ(CheckItemFile(path), state) << path;
}

TEST(ItemRecords, MovingALineAfterAnother)
{
    struct Case
    {
        StringList lines;
        const char* moving;
        const char* anchor;
        StringList expected;
        int from, to;
        bool moved;
    };
    const Case cases[] = {
        // Move up of b: the previous item a follows b.
        {{"K\ta", "K\tb", "K\tc"}, "a", "b", {"K\tb", "K\ta", "K\tc"}, 0, 1, true},
        // Move down of b: b follows c.
        {{"K\ta", "K\tb", "K\tc"}, "b", "c", {"K\ta", "K\tc", "K\tb"}, 1, 2, true},
        // Lines of other keys are passed over.
        {{"X\tb", "K\ta", "Y\tq", "K\tb"}, "a", "b", {"X\tb", "Y\tq", "K\tb", "K\ta"}, 1, 3, true},
        // The moving line already follows: it moves right behind the anchor.
        {{"K\tc", "K\tx", "K\ta"}, "c", "a", {"K\tx", "K\ta", "K\tc"}, 0, 2, true},
        {{"K\ta", "K\tb"}, "a", "z", {"K\ta", "K\tb"}, -1, -1, false},
    };
    for (const Case& c : cases) {
        StringList lines = c.lines;
        int from = -1, to = -1;
        EXPECT_EQ(MoveLineAfter(lines, "K\t", c.moving, c.anchor, from, to), c.moved);
        EXPECT_EQ(lines, c.expected);
        if (c.moved) {
            EXPECT_EQ(from, c.from);
            EXPECT_EQ(to, c.to);
        }
    }
}

TEST(ItemRecords, HandleTableKeepsCapacityAndOrder)
{
    std::array<int, 6> slots{};
    int count = 0;
    HandleTable<int, 6> table{slots, count, 5};
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(table.Add(i * 10));
    EXPECT_FALSE(table.Add(60));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(table.Get(4), 50);
    EXPECT_EQ(table.Get(5), 0);

    table.Remove(2);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(table.Get(2), 40);
    EXPECT_EQ(table.Get(3), 50);
    EXPECT_TRUE(table.Add(70));
    EXPECT_EQ(table.Get(4), 70);

    // A line without a slot leaves the count alone.
    table.Remove(5);
    table.Remove(9);
    table.Remove(-1);
    EXPECT_EQ(count, 5);

    table.Move(0, 3);
    EXPECT_EQ((std::array<int, 5>{table.Get(0), table.Get(1), table.Get(2), table.Get(3), table.Get(4)}),
              (std::array<int, 5>{20, 40, 50, 10, 70}));
    table.Move(3, 0);
    EXPECT_EQ(table.Get(0), 10);
    EXPECT_EQ(table.Get(1), 20);

    table.Set(1, 99);
    EXPECT_EQ(table.Get(1), 99);
    table.Set(7, 5);
    EXPECT_EQ(count, 5);
}
