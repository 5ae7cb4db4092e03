/*
 * Checks three lookups of the viewer against tables of cases: the icon of a category name, the
 * test for a tree colour, and the entries of the page list. None needs a window or a catalog file.
 * The icon and page tables run in loops that name the failing row, so a new case is one more row.
 */
#include "viewer/CategoryIcons.h"
#include "viewer/PageCombo.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(CategoryIcons, ByExactName)
{
    struct Case
    {
        const char* name;
        int normal;
        int selected;
    };
    // The names are matched as spelled here, "Tentants" and "Finacial" included; the corrected
    // spellings below get image 8, as does an empty name. "General Documents and Papers" is the
    // one row whose selected image differs from its normal one.
    const Case cases[] = {
        {"Real Estate Papers, Deeds, Titles, Mortgage", 0, 0},
        {"Legal Documents, Law Office Records", 1, 1},
        {"General Tax Records", 2, 2},
        {"Wills and Trust, Estate documents", 11, 11},
        {"Rental Contracts for Landlords and Tentants", 0, 0},
        {"Finacial and Investment Documents", 3, 3},
        {"Insurance Documents", 9, 9},
        {"Business Receipts and Sales Records", 10, 10},
        {"General Documents and Papers", 5, 4},
        {"Jewelry", 8, 8},
        // Letter case, spelling and surrounding blanks all count.
        {"general documents and papers", 8, 8},
        {"Rental Contracts for Landlords and Tenants", 8, 8},
        {"Financial and Investment Documents", 8, 8},
        {"General Tax Records ", 8, 8},
        {"", 8, 8},
    };
    for (const Case& c : cases) {
        const CategoryImages images = CategoryIcon(c.name);
        EXPECT_EQ(images.normal, c.normal) << c.name;
        EXPECT_EQ(images.selected, c.selected) << c.name;
    }
}

TEST(CategoryIcons, CatalogTreeColourOnlyAboveOneHundred)
{
    // The bound is exclusive: 100 is still no colour, 101 is the first.
    EXPECT_FALSE(IsCatalogTreeColour(-1));
    EXPECT_FALSE(IsCatalogTreeColour(100));
    EXPECT_TRUE(IsCatalogTreeColour(101));
}

TEST(PageCombo, OneEntryPerPage)
{
    struct Case
    {
        const char* what;
        StringList pages;
        StringList entries;
    };
    const wxString longHeader(wxString('h', 90));
    // A single page gives no entries at all. Otherwise the highest page with a style line sets the
    // count: style lines for 3 and then 1 give three entries, and page 2 gets one from its header
    // alone. A page without a header shows its number.
    const Case cases[] = {
        {"no pages", {}, {}},
        {"one page", {"00001:  S4|Style 1", "00001:  HOnly"}, {}},
        {"headers, cut at a tab, else the number",
         {"00001:  S4|Style 1", "00001:  HFirst\t1|2|3", "00001:   Rings\tGold\ta.jpg", "00002:  S4|Style 2",
          "00003:  S4|Style 1", "00003:  H" + longHeader},
         {"First", "Page 2", longHeader.Left(80)}},
        {"the highest style line counts, not the last",
         {"00003:  S4|Style 1", "00001:  S4|Style 1", "00002:  HSecond"},
         {"Page 1", "Second", "Page 3"}},
        {"a page's last header", {"00002:  S4|Style 1", "00001:  HOne", "00001:  HLater"}, {"Later", "Page 2"}},
    };
    for (const Case& c : cases) {
        StringList shown;
        // Only the text after PageComboText is compared, so the cut at the tab and at 80
        // characters may happen in either function.
        for (const wxString& entry : PageComboEntries(c.pages))
            shown.push_back(PageComboText(entry));
        EXPECT_EQ(shown, c.entries) << c.what;
    }
}
