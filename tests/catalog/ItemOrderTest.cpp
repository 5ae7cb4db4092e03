/*
 * Checks how item lines are grouped by category and sorted inside a sub-category, comparing whole
 * lists so that a lost or doubled line fails as well.
 */
#include "catalog/ItemOrder.h"

#include <gtest/gtest.h>

using namespace itemorder;

TEST(ItemOrder, CategoryOfALineLosesItsLeadingColons)
{
    EXPECT_EQ(LineCategory("::Rings\tGold\tC:\\a.jpg\n"), "Rings");
    EXPECT_EQ(LineCategory("Rings"), "Rings");
    EXPECT_EQ(LineCategory(""), "");
}

TEST(ItemOrder, LinesAreCollectedOncePerCategoryInTheNewOrder)
{
    const StringList records = {
        "A\tx\tC:\\a1.jpg\t\t\t\n",
        "C\tx\tC:\\c1.jpg\t\tabout A\t\n",  // mentions A, belongs to C
        "B\tx\tC:\\b1.jpg\t\t\t\n",
        "A\ty\tC:\\a2.jpg\t\t\t\n",
    };
    // B's one line leads, then A's two in their stored order, then C's, which is matched by its
    // first field and not by the "A" in its description.
    const StringList order = CollectByCategory(records, {"B", "A", "C"});
    EXPECT_EQ(order, (StringList{records[2], records[0], records[3], records[1]}));
    // A category left out of the order keeps its lines at the end.
    EXPECT_EQ(CollectByCategory(records, {"C"}), (StringList{records[1], records[0], records[2], records[3]}));
}

TEST(ItemOrder, NamesSortByCharacterCodeAndKeepEqualOnesInPlace)
{
    // Capitals have lower character codes than small letters, so "Zoo" comes before "apple".
    StringList names = {"pear", "apple", "Apple", "Zoo", "apple"};
    SortNames(names);
    EXPECT_EQ(names, (StringList{"Apple", "Zoo", "apple", "apple", "pear"}));
}

TEST(ItemOrder, SortedSubcategoryStaysWhereItStood)
{
    const StringList records = {
        "Other\tx\tC:\\o.jpg\t\t\tOther\n",
        "Rings\tGold\tC:\\p\\r1.jpg\t\t\tpearl ring\n",
        "Rings\tSilver\tC:\\p\\s1.jpg\t\t\tSilver\n",
        "Rings\tGold\tC:\\p\\r2.jpg\t\t\tAmber ring\n",
        "Rings\tGold\tC:\\p\\r3.jpg\t\t\tab\n",   // short label: sorted by its path
        "Rings\tGold\tC:\\p\\r4.jpg\t\t\tamber\n",
    };
    // The Gold lines gather at index 1, where the first of them stood, and Silver moves behind
    // them; "ab" sorts as "C:\p\r3.jpg", between "Amber ring" and "amber".
    const StringList sorted = SortSubcategoryItems(records, "Rings", "Gold");
    EXPECT_EQ(sorted, (StringList{records[0], records[3], records[4], records[5], records[1], records[2]}));
    // No item in the sub-category: nothing changes.
    EXPECT_EQ(SortSubcategoryItems(records, "Rings", "Bronze"), records);
}
