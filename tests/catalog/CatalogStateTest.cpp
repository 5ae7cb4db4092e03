/*
 * Exercises CatalogState in memory, with no file on disk. The first test sets named members,
 * writes m_file to bytes with WriteCatalog, reads them with ReadCatalog and applies them to a
 * second state, so a value set by name has to travel through m_file to arrive. The second test
 * feeds the same pairs to two states, one of which also keeps a set of known pairs, and compares
 * both the answers and the lists.
 */
#include "catalog/CatalogState.h"

#include <gtest/gtest.h>

using namespace catalog;

TEST(CatalogState, NamedSectionsAreTheFileData)
{
    CatalogState state;
    state.m_pageList.push_back("page");
    state.m_companyInfo[0] = "Ann's Rings";
    state.m_customFolders.push_back("Rings\tGold");
    state.m_bBorders = 0;
    state.m_pageColors[2] = 0x123456;
    state.m_shippingAmounts[0] = "4.50";
    state.m_shippingPercent[0] = 1;
    state.m_aboutUsTitle = "About us";

    // Written and read back as the file, the sections come back as set.
    state.m_file.hasCompany = state.m_file.hasPageColors = state.m_file.hasSectionColors = true;
    // Setting the named members raises none of these flags here, so the test raises them itself
    // before writing.
    state.m_file.hasShipping = true;
    const ReadResult read = ReadCatalog(WriteCatalog(state.m_file));
    ASSERT_EQ(read.status, ReadStatus::Ok);
    CatalogState loaded;
    ApplyLoadedSections(loaded.m_file, CatalogData(read.data));
    EXPECT_EQ(loaded.m_pageList, state.m_pageList);
    EXPECT_EQ(loaded.m_companyInfo, state.m_companyInfo);
    EXPECT_EQ(loaded.m_customFolders, state.m_customFolders);
    EXPECT_EQ(loaded.m_bBorders, 0);
    EXPECT_EQ(loaded.m_pageColors, state.m_pageColors);
    EXPECT_EQ(loaded.m_shippingAmounts, state.m_shippingAmounts);
    EXPECT_EQ(loaded.m_shippingPercent, state.m_shippingPercent);
    EXPECT_EQ(loaded.m_aboutUsTitle, "About us");
}

TEST(CatalogState, ItemCategoryLookUpWithAndWithoutTheSetAgree)
{
    const std::pair<const char*, const char*> items[] = {
        {"Rings", "Gold"}, {"Chains", "Gold"}, {"Rings", "Silver"}, {"", "Gold"}, {"", "Other"}, {"Chains", "Tin"}};
    CatalogState plain, withSet;
    CatalogState::KnownCategories known = withSet.CategorySet();
    EXPECT_TRUE(known.empty());
    for (const auto& [category, sub] : items)
        EXPECT_EQ(plain.AddItemCategory(category, sub), withSet.AddItemCategory(category, sub, &known))
            << category << " " << sub;
    // The six pairs differ, so each is appended once, at the same index in both lists: index 2 is
    // Rings with Silver.
    EXPECT_EQ(plain.m_itemCategories, (StringList{"Rings", "Chains", "Rings", "", "", "Chains"}));
    EXPECT_EQ(plain.m_itemSubcategories, (StringList{"Gold", "Gold", "Silver", "Gold", "Other", "Tin"}));
    EXPECT_EQ(withSet.m_itemCategories, plain.m_itemCategories);
    EXPECT_EQ(withSet.m_itemSubcategories, plain.m_itemSubcategories);
    EXPECT_EQ(known, plain.CategorySet());
    // The answer is true for a pair already held and false for a new one.
    EXPECT_TRUE(plain.AddItemCategory("Rings", "Gold"));
    EXPECT_FALSE(plain.AddItemCategory("Pearls", "White"));
}
