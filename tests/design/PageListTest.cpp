// The page-list helpers over one list that holds every line form.
#include "design/PageList.h"

#include <gtest/gtest.h>

namespace {

// The three records differ in their labels: a full one, an empty one and a single character. Each
// ends with a line break, and lines built from them keep it unless a helper cuts it.
const wxString kRecA = "Rings\tGold\t/pics/a.jpg\tka\tda\tRing A\n";
const wxString kRecB = "Rings\tGold\t/pics/b.jpg\tkb\tdb\t\n";
const wxString kRecC = "Watches\tSteel\t/pics/c.jpg\tkc\tdc\tX\n";

// Page 1 with header, style and two entries; page 3 designed before page 2;
// page 4 without a style line; two unplaced items.
StringList Fixture()
{
    // Tests address these lines by position, so an insertion in the middle would shift the numbers
    // used in LineKindsPerPage and TextsBehindThePrefix.
    return {
        "00001:  HSpring Catalog\tHC|3|B|255",
        "00001:  S4|Style 2",
        "00001:   " + kRecA,
        "00001:   [__]",
        "00003:  S2|Style 1",
        "00003:   " + kRecB,
        "00002:  HSecond",
        "00002:  S12|Style 17",
        "00002:   " + kRecC,
        "00004:   " + kRecA,
        "00000:   " + kRecB,
        "00000:   " + kRecC,
    };
}

TEST(PageList, PrefixesKeepFiveDigitsOrMore)
{
    // The number is padded to five digits but not cut, so 123456 gives a longer prefix. Two spaces
    // end the prefix, and the next character tells the form: H, S, or a third space for an entry.
    EXPECT_EQ(pagelist::PagePrefix(1), "00001:  ");
    EXPECT_EQ(pagelist::PagePrefix(9), "00009:  ");
    EXPECT_EQ(pagelist::PagePrefix(12), "00012:  ");
    EXPECT_EQ(pagelist::PagePrefix(123456), "123456:  ");
    // The record's line end stays out of the page line.
    EXPECT_EQ(pagelist::MakeUnplacedLine(kRecA), "00000:   Rings\tGold\t/pics/a.jpg\tka\tda\tRing A");
    EXPECT_EQ(pagelist::MakeItemLine(2, "r\r\n"), "00002:   r");
    EXPECT_EQ(pagelist::MakeBlankLine(3), "00003:   [__]");
    EXPECT_EQ(pagelist::MakeHeaderLine(2, "T"), "00002:  HT");
    EXPECT_EQ(pagelist::MakeStyleLine(2, 4, "Style 2"), "00002:  S4|Style 2");
}

TEST(PageList, LineKindsPerPage)
{
    const StringList list = Fixture();
    struct Case
    {
        size_t line;
        long page;
        bool belongs, header, style, entry, blank, unplaced;
    };
    const Case cases[] = {
        {0, 1, true, true, false, false, false, false},  {1, 1, true, false, true, false, false, false},
        {2, 1, true, false, false, true, false, false},  {3, 1, true, false, false, true, true, false},
        {4, 3, true, false, true, false, false, false},  {5, 3, true, false, false, true, false, false},
        {5, 1, false, false, false, false, false, false}, {6, 2, true, true, false, false, false, false},
        {9, 4, true, false, false, true, false, false},  {10, 0, true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " page " << c.page);
        const wxString& line = list[c.line];
        EXPECT_EQ(pagelist::BelongsToPage(line, c.page), c.belongs);
        EXPECT_EQ(pagelist::IsHeaderLineOf(line, c.page), c.header);
        EXPECT_EQ(pagelist::IsStyleLineOf(line, c.page), c.style);
        EXPECT_EQ(pagelist::IsEntryLineOf(line, c.page), c.entry);
        EXPECT_EQ(pagelist::IsBlankLineOf(line, c.page), c.blank);
        EXPECT_EQ(pagelist::IsUnplacedLine(line), c.unplaced);
    }
}

TEST(PageList, TextsBehindThePrefix)
{
    const StringList list = Fixture();
    wxString placed;
    // PlacedText cuts the prefix and the form character, and returns false for a text without a
    // prefix. It leaves the line end alone: kRecA comes back with its own.
    ASSERT_TRUE(pagelist::PlacedText(list[0], placed));
    EXPECT_EQ(placed, "Spring Catalog\tHC|3|B|255");
    ASSERT_TRUE(pagelist::PlacedText(list[1], placed));
    EXPECT_EQ(placed, "4|Style 2");
    ASSERT_TRUE(pagelist::PlacedText(list[2], placed));
    EXPECT_EQ(placed, kRecA);
    EXPECT_FALSE(pagelist::PlacedText("no prefix here", placed));

    EXPECT_EQ(pagelist::EntryText(list[3]), "[__]");
    EXPECT_EQ(pagelist::EntryText(list[5]), kRecB);
    EXPECT_EQ(pagelist::HeaderText(list[6]), "Second");
    EXPECT_EQ(pagelist::UnplacedRecord(list[10]), kRecB);

    const pagelist::StyleText style = pagelist::SplitStyleText(list[7]);
    EXPECT_EQ(style.count, "12");
    EXPECT_EQ(style.style, "Style 17");
    // Without a bar the whole text is taken as the style and the count is empty.
    EXPECT_EQ(pagelist::SplitStyleText("00001:  SStyle 3").style, "Style 3");
    EXPECT_EQ(pagelist::SplitStyleText("00001:  SStyle 3").count, "");
}

TEST(PageList, FieldsAndShownNames)
{
    EXPECT_EQ(pagelist::GetField(kRecA, 0), "Rings");
    EXPECT_EQ(pagelist::GetField(kRecA, 2), "/pics/a.jpg");
    EXPECT_EQ(pagelist::GetField(kRecA, 5), "Ring A");  // the line end is cut
    EXPECT_EQ(pagelist::GetField(kRecA, 6), "");
    EXPECT_EQ(pagelist::GetField("", 0), "");
    EXPECT_EQ(pagelist::GetField("a\t\t\n", 1), "");
    // Fields are split at the tabs, so a full page line works too: its prefix just becomes part of
    // field 0.
    EXPECT_EQ(pagelist::GetField("00001:   " + kRecA, 2), "/pics/a.jpg");

    // A label is shown when it is longer than one character; otherwise the path takes its place.
    EXPECT_EQ(pagelist::ShownName(kRecA), "Ring A");
    EXPECT_EQ(pagelist::ShownName(kRecB), "/pics/b.jpg");       // no label
    EXPECT_EQ(pagelist::ShownName(kRecC), "/pics/c.jpg");       // a one-character label
    EXPECT_TRUE(pagelist::IsBlankEntry("[__]"));
    EXPECT_FALSE(pagelist::IsBlankEntry(kRecA));
}

TEST(PageList, LastPageIsTheHighestStyledPage)
{
    // Page 4 has an entry but no style line, so it does not count.
    EXPECT_EQ(pagelist::LastPageNumber(Fixture()), 3);
    // Styled out of order: page 3 chosen before page 2 stays reachable.
    EXPECT_EQ(pagelist::LastPageNumber({"00001:  S2|Style 1", "00003:  S2|Style 1", "00002:  S2|Style 1"}), 3);
    EXPECT_EQ(pagelist::LastPageNumber({"00001:   " + kRecA, "00001:  HTitle"}), 0);
    EXPECT_EQ(pagelist::LastPageNumber({}), 0);
    EXPECT_EQ(pagelist::LastPageNumber({"123456:  S2|Style 1"}), 123456);
}

TEST(PageList, IndexFindsTheLinesOfEveryPageInOrder)
{
    StringList list = Fixture();
    // A record that itself holds another page's prefix belongs to both, as
    // the substring rule says.
    list.push_back("00005:   Cat\tSub\t/odd/00001:  name.jpg\t\t\t\n");
    pagelist::PageIndex index;
    index.Build(list);
    // A plain search with BelongsToPage is the measure for the index, also on page 6, which has no
    // lines. The added line has index 12, so page 1 must give 0, 1, 2, 3 and 12.
    for (long page = 0; page <= 6; ++page) {
        std::vector<size_t> expected;
        for (size_t i = 0; i < list.size(); ++i)
            if (pagelist::BelongsToPage(list[i], page))
                expected.push_back(i);
        EXPECT_EQ(index.LinesOf(page), expected) << "page " << page;
    }
    index.Build({"123456:  S2|Style 1", "0000007:   x"});
    EXPECT_EQ(index.LinesOf(123456), (std::vector<size_t>{0}));
    EXPECT_EQ(index.LinesOf(23456), (std::vector<size_t>{0}));  // "23456:  " is in the line too
    // "0000007:  " holds "00007:  " from its third character on, so extra leading zeros do not
    // hide page 7.
    EXPECT_EQ(index.LinesOf(7), (std::vector<size_t>{1}));
}

}  // namespace

TEST(PageList, LinesToldByTheirForm)
{
    using pagelist::LineKind;
    // The start of the line decides. A description that holds ":  H" or ":  S" leaves an entry an
    // entry, digits are required before the colon, and a bare prefix is Other.
    const std::pair<const char*, LineKind> cases[] = {
        {"00001:  S4|Style 2", LineKind::Style},
        {"00001:  HTitle\tHC12", LineKind::Header},
        {"123456:  HSix digits", LineKind::Header},
        {"00001:   Cat\tSub\t/p.jpg\tk\tSale:  Half price\tLabel", LineKind::Entry},
        {"00001:   Cat\tSub\t/p.jpg\tk\tTime:  Sunday", LineKind::Entry},
        {"00001:   [__]", LineKind::Entry},
        {"00000:   Cat\tSub\t/p.jpg", LineKind::Entry},
        {"Cat\tSub\t/p.jpg\tk\tnote:  Here", LineKind::Other},
        {":  HNo number", LineKind::Other},
        {"00001:  ", LineKind::Other},
        {"", LineKind::Other},
    };
    for (const auto& [line, kind] : cases)
        EXPECT_EQ(pagelist::KindOf(line), kind) << line;
}

// The page build skips entries that stand before the style line, so a style line behind them would
// drop them from the page. SetStyleLine keeps the place of a style that already stands before the
// entries. Otherwise the new line goes before the page's first line, header included, and a later
// style line is removed.
TEST(PageList, AStyleChosenForAPageStandsBeforeItsEntries)
{
    const wxString a = "00001:   " + pagelist::OneLine(kRecA), b = "00001:   " + pagelist::OneLine(kRecB);
    const wxString c = "00002:   " + pagelist::OneLine(kRecC);
    const wxString style = "00001:  S4|Style 3";
    struct Case
    {
        const char* what;
        StringList before, after;
    };
    const Case cases[] = {
        {"a page with no lines gets it at the end", {c}, {c, style}},
        {"entries placed without a style", {"00001:  HHeader", a, "00001:   [__]", b, c},
         {style, "00001:  HHeader", a, "00001:   [__]", b, c}},
        {"a style after the entries moves before them", {a, b, "00001:  S2|Style 1", c}, {style, a, b, c}},
        {"a style before the entries is replaced in place", {"00001:  HHeader", "00001:  S2|Style 1", a, c},
         {"00001:  HHeader", style, a, c}},
        {"the page's lines after another page's", {c, a}, {c, style, a}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A copy, since SetStyleLine changes the list it is given and the case table is const.
        StringList lines = k.before;
        pagelist::SetStyleLine(lines, 1, style);
        EXPECT_EQ(lines, k.after);
    }
}

TEST(PageList, RecordsOnNoLineAreMissingFromThePageList)
{
    // Page lines have no line end while the catalog's records do, and the two must match all the
    // same. kRecB stands on an unplaced line, which counts as being on the list.
    const StringList pages = {"00001:  S4|Style 2", "00001:   " + pagelist::OneLine(kRecA),
                              "00000:   " + pagelist::OneLine(kRecB)};
    EXPECT_EQ(pagelist::RecordsMissingFrom(pages, {kRecA, kRecB, kRecC}), StringList{kRecC});
    EXPECT_EQ(pagelist::RecordsMissingFrom(pages, {kRecA, kRecB}), StringList{});
    // A record twice in the catalog is offered once.
    EXPECT_EQ(pagelist::RecordsMissingFrom({}, {kRecC, kRecC}), StringList{kRecC});
}
