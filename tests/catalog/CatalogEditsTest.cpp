// The small edits a view's command makes to the open catalog.
#include "catalog/CatalogEdits.h"

#include <gtest/gtest.h>

using namespace catalog;

namespace {
// Keeps each notification in order, so a test can check how many arrived as well as their values.
struct UnsavedState : CatalogObserver
{
    std::vector<bool> told;
    void UnsavedStateChanged(bool unsaved) override { told.push_back(unsaved); }
};
}  // namespace

TEST(CatalogEdits, AReplacedItemLineMarksTheCatalogChangedAndAMissingLineChangesNothing)
{
    Catalog catalog;
    catalog.m_itemRecords = {"Rings\tGold\t/p/a.jpg\t\t\tOld\n", "Rings\tGold\t/p/b.jpg\t\t\tB\n"};
    UnsavedState heard;
    catalog.AddObserver(&heard);
    // Two records make 0 and 1 the valid indexes; -1 and 2 fall just outside either end.
    for (int index : {-1, 2}) {
        EXPECT_FALSE(ReplaceItemLine(catalog, index, "x\n"));
        EXPECT_EQ(catalog.m_bCatalogModified, 0);
    }
    EXPECT_TRUE(ReplaceItemLine(catalog, 0, "Rings\tGold\t/p/a.jpg\t\t\tNew\n"));
    EXPECT_EQ(catalog.m_itemRecords,
              (StringList{"Rings\tGold\t/p/a.jpg\t\t\tNew\n", "Rings\tGold\t/p/b.jpg\t\t\tB\n"}));
    EXPECT_EQ(catalog.m_bCatalogModified, 1);
    // A single entry shows that the two refused calls notified nobody and the successful one
    // notified once.
    EXPECT_EQ(heard.told, (std::vector<bool>{true}));
    // The observer is destroyed before the catalog, being declared after it, so it must be
    // unregistered first.
    catalog.RemoveObserver(&heard);
}

TEST(CatalogEdits, PageLinesAreAddedAndClearedAndAnImportReservesRoom)
{
    Catalog catalog;
    AddUnplacedPageLine(catalog, "one\n");
    AddUnplacedPageLine(catalog, "two\n");
    EXPECT_EQ(catalog.m_pageList, (StringList{"one\n", "two\n"}));
    ClearPageList(catalog);
    EXPECT_TRUE(catalog.m_pageList.empty());
    ReserveForImport(catalog, 100, 19);
    // Reserving may allocate more than asked, so only the lower bound is checked.
    EXPECT_GE(catalog.m_itemRecords.capacity(), 100u);
    EXPECT_TRUE(catalog.m_itemRecords.empty());
}
