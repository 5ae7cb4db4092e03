/*
 * Checks the short item list that is written from a catalog already read. Each test first reads a
 * copy from bytes, which fills the catalog and the item paths, and then passes both to the writer.
 * The tests compare the exact bytes, read a written list back as a copy, and make a write fail
 * over an existing file.
 */
#include "viewer/ItemList.h"

#include "viewer/PublishedCatalog.h"
#include "tests/support/TestEnv.h"
#include "tests/viewer/CopyReading.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace viewer;


TEST(ItemList, HoldsThreeFieldsAndTheCategoryPairs)
{
    Read r;
    // Keywords, description and label are dropped from the item lines, and the CODE:7200 section
    // goes as a whole; only the pairs under CODE:12398 are kept.
    r.Bytes(Copy({"Rings\tGold\tData\\a.jpg\tkw\tdesc\tBand", "Caf\xC3\xA9\tCups\tData\\c.jpg\t\t\t", "CODE:12398",
                   "Rings\tGold", "CODE:7200", "p\tRE\tk\tv"}));
    const std::string expected =
        Copy({"Rings\tGold\tData\\a.jpg", "Caf\xC3\xA9\tCups\tData\\c.jpg", "CODE:12398", "Rings\tGold"});
    EXPECT_EQ(ItemListBytes(r.catalog, r.state.itemPaths), expected);
}

TEST(ItemList, WithoutPairsHasNoSection)
{
    Read r;
    r.Bytes(Copy({"A\tB\tData\\a.jpg\t\t\t"}));
    // With no pairs, the CODE:12398 line itself is left out too.
    EXPECT_EQ(ItemListBytes(r.catalog, r.state.itemPaths), Copy({"A\tB\tData\\a.jpg"}));
}

TEST(ItemList, ReadsBackAsTheSameItemsWithoutTheirTexts)
{
    Read first;
    first.Bytes(Copy({"Rings\tGold\tData\\a.jpg\tkw\tdesc\tBand", "Rings\tSilver\tData\\b.jpg\t\t\t",
                       "Tools\tSaws\tData\\sub\\c.jpg\tx\ty\tz", "CODE:12398", "Rings\tGold"}));
    const wxString path = testenv::NewFolder("saved") + "/list.mox";
    wxString reason;
    ASSERT_TRUE(WriteItemList(path, first.catalog, first.state.itemPaths, reason)) << reason;

    Read again;
    // Both reads use the default folder "/cat/", not the folder of the saved file; the item paths
    // below can only be equal because of that.
    again.Bytes(testenv::ReadFile(path));
    EXPECT_EQ(again.catalog.m_itemCategories, first.catalog.m_itemCategories);
    EXPECT_EQ(again.catalog.m_itemSubcategories, first.catalog.m_itemSubcategories);
    EXPECT_EQ(again.state.itemPaths, first.state.itemPaths);
    EXPECT_EQ(again.catalog.m_pairCategories, first.catalog.m_pairCategories);
    // The texts come back as three empty fields, and a record's path loses "Data\" but keeps a
    // sub-folder: Data\sub\c.jpg becomes sub\c.jpg.
    EXPECT_EQ(again.catalog.m_itemRecords, (StringList{"Rings\tGold\ta.jpg\t\t\t\n", "Rings\tSilver\tb.jpg\t\t\t\n",
                                                       "Tools\tSaws\tsub\\c.jpg\t\t\t\n"}));
}

TEST(ItemList, AFailedWriteLeavesTheOldFileWhole)
{
    Read r;
    r.Bytes(Copy({"A\tB\tData\\a.jpg\t\t\t"}));
    const wxString path = testenv::NewFolder("old") + "/cdif.mox";
    const std::string old = Copy({"Old\tCatalog\tData\\o.jpg\t\t\t", "CODE:9200", "1"});
    testenv::WriteFile(path, old);
    // Without write permission on the existing file the write is expected to fail; it must then
    // give a reason and leave every old byte in place.
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    wxString reason;
    EXPECT_FALSE(WriteItemList(path, r.catalog, r.state.itemPaths, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(testenv::ReadFile(path), old);
}
