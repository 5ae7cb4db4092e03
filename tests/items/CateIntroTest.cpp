/*
 * Checks that chosen categories are kept once and in the order added, while category pairs may
 * repeat and live in two parallel lists owned by the catalog. Each test declares its catalog
 * before the wizard, so the catalog is destroyed after it.
 */
#include "items/CateIntro.h"

#include <gtest/gtest.h>

TEST(CateIntro, ChosenCategoriesHoldEachNameOnce)
{
    catalog::Catalog catalog;
    CCateIntro wizard(catalog);
    EXPECT_EQ(wizard.AddCategory("Residential"), 1);
    EXPECT_EQ(wizard.AddCategory("Jewelry Catalog"), 1);
    // The result is 1 for a name that was added and 0 for an exact repeat, so "residential" below
    // counts as new.
    EXPECT_EQ(wizard.AddCategory("Residential"), 0);
    EXPECT_EQ(wizard.AddCategory("residential"), 1);
    EXPECT_EQ(wizard.m_selectedCategories, (StringList{"Residential", "Jewelry Catalog", "residential"}));
    EXPECT_EQ(wizard.m_bBack, 0);
    EXPECT_EQ(wizard.m_bOpenedByEditor, 0);
    EXPECT_TRUE(wizard.m_titleText.empty());
}

TEST(CateIntro, PairListsStayTheSameLength)
{
    catalog::Catalog catalog;
    CCateIntro wizard(catalog);
    EXPECT_EQ(wizard.GetPairCount(), 0u);
    wizard.AddCategoryPair("Rings", "Gold");
    wizard.AddCategoryPair("Rings", "Silver");
    // An empty subcategory still takes a place, which keeps index 2 paired in both lists.
    wizard.AddCategoryPair("Watches", "");
    ASSERT_EQ(wizard.GetPairCount(), 3u);
    EXPECT_EQ(wizard.m_pairCategories, (StringList{"Rings", "Rings", "Watches"}));
    EXPECT_EQ(wizard.m_pairSubCategories, (StringList{"Gold", "Silver", ""}));
    // The pairs are the catalog's, saved with it.
    EXPECT_EQ(catalog.m_file.wizardFirst, wizard.m_pairCategories);
    EXPECT_EQ(catalog.m_file.wizardSecond, wizard.m_pairSubCategories);
    wizard.ClearCategoryPairs();
    EXPECT_TRUE(wizard.m_pairCategories.empty());
    EXPECT_TRUE(wizard.m_pairSubCategories.empty());
}
