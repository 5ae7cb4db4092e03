/*
 * Checks the free functions that search and edit plain lists of tab-separated lines, without a
 * Catalog around them. The searches run over one shared constant list and are judged by the line
 * index they return, with -1 for no match. The functions that edit a list get their own copy or a
 * small local one, and the tests compare both what was changed and what had to stay as it was.
 */
#include "catalog/ItemLists.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace catalog;

namespace {

// The first operand is made a wxString so that + joins text; two char pointers could not be added.
// Without a label the line still ends in an empty last field.
wxString Line(const char* category, const char* sub, const char* path, const char* label = "")
{
    return wxString(category) + "\t" + sub + "\t" + path + "\tkeys\tdesc\t" + label + "\n";
}

// The expected indexes in the tests are positions in this list, so a line added anywhere but at
// the end shifts them.
const StringList kRecords = {
    Line("Rings", "Gold", "/pics/a.jpg", "Ring A"),       // 0
    Line("Rings", "Silver", "/pics/b.jpg"),               // 1
    Line("Rings", "Gold", "/pics/c.jpg", "Ring C"),       // 2
    Line("Chains", "Gold", "/pics/d.jpg", "Chain D"),     // 3
    Line("Rings", "Gold", "C:\\old\\e.jpg", "Ring E"),    // 4
};

}  // namespace

TEST(ItemLists, RemovedLineIsFoundByPathOrLabel)
{
    struct Case
    {
        const char* category;
        const char* sub;
        const char* text;
        bool anyLine;
        int index;
        const char* why;
    };
    const Case cases[] = {
        {"Rings", "Gold", "/pics/c.jpg", false, 2, "a path finds its own line"},
        {"Rings", "Silver", "/pics/b.jpg", false, 1, "in its sub-category"},
        {"Rings", "Gold", "Ring C", false, 2, "a label finds the line of its path"},
        {"Rings", "Gold", "Ring E", false, 4, "a drive path of a label"},
        {"Chains", "Gold", "Chain D", false, 3, "the label only under its category"},
        {"Rings", "Gold", "/pics/none.jpg", false, -1, "a path no line holds"},
        {"Rings", "Silver", "/pics/a.jpg", false, -1, "a path of another sub-category"},
        {"Rings", "Gold", "Nobody", false, 0, "an unknown label: any line of the sub-category"},
        {"Rings", "Copper", "Nobody", false, -1, "no line of the sub-category"},
        {"Rings", "Silver", "Chain D", true, -1, "a catalog page: the label's path, other sub-category"},
        {"Chains", "Gold", "Ring C", true, 2, "a catalog page: the label's path in any line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindRemovedItemLine(kRecords, c.category, c.sub, c.text, c.anyLine), c.index) << c.why;
}

TEST(ItemLists, RemovedLineNamesTheLineTheLabelCameFrom)
{
    wxString labelLine;
    EXPECT_EQ(FindRemovedItemLine(kRecords, "Rings", "Gold", "Ring C", false, &labelLine), 2);
    EXPECT_EQ(labelLine, kRecords[2]);
    // Cleared so that the line left by the label search cannot pass for a result of the path
    // search, which must leave it empty.
    labelLine.clear();
    EXPECT_EQ(FindRemovedItemLine(kRecords, "Rings", "Gold", "/pics/a.jpg", false, &labelLine), 0);
    EXPECT_TRUE(labelLine.empty());
}

TEST(ItemLists, PathLineBeforeTheLabelLineIsFound)
{
    // The line holding the path comes before the line that gives the label.
    const StringList records = {
        Line("Rings", "Gold", "/pics/x.jpg"),
        Line("Rings", "Gold", "/pics/x.jpg", "Ring X"),
    };
    EXPECT_EQ(FindRemovedItemLine(records, "Rings", "Gold", "Ring X", false), 0);
    EXPECT_EQ(FindRemovedItemLine({}, "Rings", "Gold", "Ring X", false), -1);
}

TEST(ItemLists, FolderLinesAreTakenFolderByFolder)
{
    StringList records = kRecords;
    std::vector<std::pair<size_t, wxString>> told;
    const StringList taken = TakeFolderLines(records, "Rings", {"Silver", "Gold"},
                                             [&](size_t i, const wxString& line) { told.emplace_back(i, line); });
    // Silver first, then Gold in their old order; the other category stays.
    EXPECT_EQ(taken, (StringList{kRecords[1], kRecords[0], kRecords[2], kRecords[4]}));
    EXPECT_EQ(records, (StringList{kRecords[3]}));
    // Each line was told the index it stood at as it went.
    const std::vector<std::pair<size_t, wxString>> expected = {
        {1, kRecords[1]}, {0, kRecords[0]}, {0, kRecords[2]}, {1, kRecords[4]}};
    // The indexes shift as lines leave: once b and a are gone, c stands at 0, and after it d is at
    // 0 and e at 1. A listener that mirrors the list can therefore erase at each index in turn.
    EXPECT_EQ(told, expected);

    StringList unchanged = kRecords;
    EXPECT_TRUE(TakeFolderLines(unchanged, "Rings", {"Copper"}).empty());
    EXPECT_EQ(unchanged, kRecords);
}

TEST(ItemLists, PageListLineTakesTheNewKey)
{
    StringList pages = {"P0001 \tRings\tGold\t/a.jpg\tpage 1", "P0002 \tRings\tGold\t/b.jpg\tpage 2",
                        "P0003 \tRings\tGold\t/b.jpg\tcopy"};
    // The old key comes without a closing tab and the new one with it, yet a single tab remains
    // before "page 2". The tab after the page number also goes, leaving four spaces before the new
    // key.
    RenamePageListItem(pages, "Rings\tGold\t/b.jpg", "Chains\tGold\t/b.jpg\t");
    EXPECT_EQ(pages[0], "P0001 \tRings\tGold\t/a.jpg\tpage 1");
    EXPECT_EQ(pages[1], "P0002    Chains\tGold\t/b.jpg\tpage 2");
    EXPECT_EQ(pages[2], "P0003 \tRings\tGold\t/b.jpg\tcopy");  // only the first line

    // A key that no line holds must leave the list untouched, here with a line that ends right
    // after its path.
    StringList none = {"P0001 \tRings\tGold\t/a.jpg"};
    RenamePageListItem(none, "Rings\tGold\t/z.jpg", "X");
    EXPECT_EQ(none[0], "P0001 \tRings\tGold\t/a.jpg");
}
