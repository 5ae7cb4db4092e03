/*
 * Pins down how category names are collected and how the folders of a category are enumerated. A
 * lookup selects a category and then asks for folders one at a time until an empty string:
 * matching lines from the custom list behind g_pViewCustomFolders come first, then the strings
 * under the category's header in the template. That pointer is shared by the whole process, so
 * tests set it through a scoped helper. Categories added to one CCatSubInfo change its own
 * template and leave other instances as they were.
 */
#include "items/CatSubInfo.h"
#include "items/CategoryInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Every name the enumeration yields up to (not including) the first "".
StringList Enumerate(CCatSubInfo& info, const wxString& category)
{
    info.SelectCategory(category);
    StringList names;
    // The limit is far above the 216 template strings, so an enumeration that fails to end is
    // reported as a failure and does not hang the run.
    for (int guard = 0; guard < 1000; ++guard)
    {
        wxString name = info.GetNextSubCategory();
        if (name.empty())
            return names;
        names.push_back(name);
    }
    ADD_FAILURE() << "enumeration of " << category << " never ended";
    return names;
}

// Points the custom-folder hook at a list for one test and back again after.
class CustomFolders
{
public:
    explicit CustomFolders(StringList lines)
        : m_lines(std::move(lines))
    {
        // The hook points into this object, so the object has to stay alive for as long as lookups
        // run.
        g_pViewCustomFolders = &m_lines;
    }
    // Resets to null and not to an earlier value, so two of these should not be alive at the same
    // time.
    ~CustomFolders() { g_pViewCustomFolders = nullptr; }

private:
    StringList m_lines;
};

// The first list is taken by value, so appending to it leaves the caller's list unchanged.
StringList Concat(StringList a, const StringList& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST(CCategoryInfo, KeepsEachNameOnceInOrderCaseSensitive)
{
    CCategoryInfo info;
    struct Step { const char* name; int result; };
    // Names are compared exactly: a different first letter or a trailing space makes a new name,
    // and a repeat returns 0 without moving the first entry.
    const Step steps[] = {
        {"Rings", 1}, {"Watches", 1}, {"Rings", 0}, {"rings", 1}, {"Rings ", 1}, {"Watches", 0},
    };
    for (const Step& s : steps)
        EXPECT_EQ(info.AddCategory(s.name), s.result) << s.name;

    // FirstCategory reports whether there is anything to walk and puts the walk at the start. The
    // first name itself comes from the NextCategory call after it.
    ASSERT_EQ(info.FirstCategory(), 1);
    StringList seen;
    for (wxString n = info.NextCategory(); !n.empty(); n = info.NextCategory())
        seen.push_back(n);
    EXPECT_EQ(seen, (StringList{"Rings", "Watches", "rings", "Rings "}));
    // Asking again past the end gives another empty string and does not wrap round to "Rings".
    EXPECT_EQ(info.NextCategory(), "");
    // A new First restarts the walk.
    ASSERT_EQ(info.FirstCategory(), 1);
    EXPECT_EQ(info.NextCategory(), "Rings");
}

TEST(CCategoryInfo, EmptyListsAndRemoveAll)
{
    CCategoryInfo info;
    EXPECT_EQ(info.FirstCategory(), 0);
    // Next is allowed even when First has returned 0, and yields the same empty string that ends a
    // walk.
    EXPECT_EQ(info.NextCategory(), "");
    EXPECT_EQ(info.FirstCustomCategory(), 0);
    EXPECT_EQ(info.NextCustomCategory(), "");

    info.AddCategory("A");
    EXPECT_EQ(info.AddCustomCategory("Mine"), 1);
    EXPECT_EQ(info.AddCustomCategory("Mine"), 0);
    ASSERT_EQ(info.FirstCustomCategory(), 1);
    EXPECT_EQ(info.NextCustomCategory(), "Mine");
    EXPECT_EQ(info.NextCustomCategory(), "");
    // The two lists are separate.
    EXPECT_EQ(info.GetCategories(), StringList{"A"});

    info.RemoveAll();
    EXPECT_TRUE(info.GetCategories().empty());
    EXPECT_TRUE(info.GetCustomCategories().empty());
    EXPECT_EQ(info.FirstCategory(), 0);
    EXPECT_EQ(info.NextCategory(), "");
    // A result of 1 shows that the name was forgotten along with the list, since a remembered "A"
    // would return 0.
    EXPECT_EQ(info.AddCategory("A"), 1);
}

TEST(CCatSubInfo, BuiltInTemplateHasTenCategoriesAnd216Strings)
{
    const StringList& t = CCatSubInfo::BuiltInTemplate();
    ASSERT_EQ(t.size(), 216u);
    // The counts leave out the header lines: 206 folders plus 10 headers make the 216 strings.
    const std::vector<std::pair<wxString, size_t>> headers = {
        {":Jewelry Catalog", 29},
        {":Legal Documents, Law Office Records", 7},
        {":General Tax Records", 22},
        {":Residential", 44},
        {":Rental Contracts for Landlords and Tentants", 3},
        {":Finacial and Investment Documents", 19},
        {":Resturant Menu", 23},
        {":Computer Store Catalog", 40},
        {":General Documents and Papers", 18},
        {":Project Plans", 1},
    };
    size_t pos = 0;
    for (const auto& [header, count] : headers)
    {
        // Stops the test here, because the next line would otherwise index past the end of the
        // template.
        ASSERT_LT(pos, t.size());
        EXPECT_EQ(t[pos], header);
        for (size_t i = 1; i <= count; ++i)
            EXPECT_FALSE(t[pos + i].StartsWith(":")) << header << " entry " << i;
        // Steps over the header and its folders: from 0 to 30 after Jewelry Catalog, then to 38
        // after Legal Documents.
        pos += count + 1;
    }
    EXPECT_EQ(pos, t.size());
    CCatSubInfo info;
    EXPECT_EQ(info.GetTemplate(), t);
}

TEST(CCatSubInfo, TemplateLookupsYieldFoldersInOrderThenEmpty)
{
    struct Case { const char* category; StringList expected; };
    const Case cases[] = {
        {"Jewelry Catalog",
         {"Sale Items", "Necklaces", "Sets", "Earrings", "Rings", "Pearls", "Bracelets",
          "Specials", "Diamonds", "Watches", "Pendents", "Men's Jewelry", "Watches",
          "Featured Jewerly", "Gifts", "Custom Items", "Birth Stones", "Wholesale",
          "Wholesale Diamonds", "Antiques", "Wedding Bands", "Engagement Rings",
          "Anniversary Rings", "Silver", "Stones", "Gold", "Gold Rings", "Note", "Settings"}},
        {"Resturant Menu",
         {"Salads", "First Courses", "Soups", "Pizza", "Pasta", "Drinks", "Wines",
          "Red Wines", "White Wines", "Fish", "Sea Food", "Desserts", "Specials",
          "Recommandations", "Cheif Specials", "International Menu", "Appetizer", "Dinners",
          "Launch", "Breakfast", "Cheese", "Art", "Location"}},
        {"Rental Contracts for Landlords and Tentants",
         {"Rent Documents", "Lease Documents", "Repair Records"}},
        {"Legal Documents, Law Office Records",
         {"Disclosures", "Contacts", "Forms", "Court Documents", "Trust Documents",
          "Last Will and Testiments", "Attorney Documents"}},
        {"Project Plans", {"Schedules"}},
        // No header: nothing from the template; other spellings are other names.
        {"Boats", {}},
        {"Restaurant Menu", {}},
        {"jewelry catalog", {}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        // A fresh object for each case keeps the position of one lookup from affecting the next.
        CCatSubInfo info;
        EXPECT_EQ(Enumerate(info, c.category), c.expected) << c.category;
        // Past the end stays empty rather than running into the next category.
        EXPECT_EQ(info.GetNextSubCategory(), "") << c.category;
    }
}

TEST(CCatSubInfo, JewelryWatchesTwiceAndDuplicatesKept)
{
    CCatSubInfo info;
    StringList j = Enumerate(info, "Jewelry Catalog");
    ASSERT_EQ(j.size(), 29u);
    EXPECT_EQ(j[9], "Watches");   // position 10 of 29
    EXPECT_EQ(j[12], "Watches");  // position 13 of 29

    StringList f = Enumerate(info, "Finacial and Investment Documents");
    ASSERT_EQ(f.size(), 19u);
    EXPECT_EQ(std::count(f.begin(), f.end(), wxString("Bonds")), 2);
    StringList c = Enumerate(info, "Computer Store Catalog");
    ASSERT_EQ(c.size(), 40u);
    EXPECT_EQ(std::count(c.begin(), c.end(), wxString("Floppy Disk")), 2);
    EXPECT_EQ(Enumerate(info, "Residential").size(), 44u);
    EXPECT_EQ(Enumerate(info, "General Tax Records").size(), 22u);
    EXPECT_EQ(Enumerate(info, "General Documents and Papers").size(), 18u);
}

TEST(CCatSubInfo, SelectCategoryReturnsPositionAfterHeader)
{
    CCatSubInfo info;
    // The result is the index of the first folder, one past the header. Jewelry Catalog has its
    // header at 0 and 29 folders, so the next header is at 30 and its folders start at 31.
    EXPECT_EQ(info.SelectCategory("Jewelry Catalog"), 1u);
    EXPECT_EQ(info.SelectCategory("Legal Documents, Law Office Records"), 31u);
    // The nine categories before this one take 9 headers and 205 folders, which puts its header at
    // 214.
    EXPECT_EQ(info.SelectCategory("Project Plans"), 215u);
    EXPECT_EQ(info.SelectCategory("Boats"), CCatSubInfo::npos);
    // A folder name is not a header.
    EXPECT_EQ(info.SelectCategory("Watches"), CCatSubInfo::npos);
}

TEST(CCatSubInfo, CustomFoldersComeFirstInListOrder)
{
    // A custom line is a colon, the category, a TAB and the folder. The Residential lines are
    // split by another category here to show that order is kept among the matching lines.
    CustomFolders folders({
        ":Residential\tPool",
        ":Rental Contracts for Landlords and Tentants\tDeposits",
        ":Residential\tBarn",
        ":Residential\tShed",
    });
    CCatSubInfo info;
    CCatSubInfo reference;
    StringList templateOnly;
    {
        const StringList& t = CCatSubInfo::BuiltInTemplate();
        // Cuts the 44 Residential folders straight out of the template by position, so the
        // expected list does not depend on the enumeration being tested.
        size_t at = reference.SelectCategory("Residential");
        templateOnly.assign(t.begin() + static_cast<std::ptrdiff_t>(at),
                            t.begin() + static_cast<std::ptrdiff_t>(at + 44));
    }
    // The three custom folders come in list order, followed by all the template folders.
    EXPECT_EQ(Enumerate(info, "Residential"), Concat({"Pool", "Barn", "Shed"}, templateOnly));
    EXPECT_EQ(Enumerate(info, "Rental Contracts for Landlords and Tentants"),
              (StringList{"Deposits", "Rent Documents", "Lease Documents", "Repair Records"}));
}

TEST(CCatSubInfo, CustomFolderLineCases)
{
    struct Case {
        const char* name;
        StringList lines;
        const char* category;
        StringList expected;
    };
    // A line matches when the category text occurs after position 0 and a TAB follows it directly.
    // In ":Boats\tSails" the match is at 1; "Boats\tSails" matches at 0 and is passed over, and
    // ":Boats Sails" has a space where the TAB is needed.
    const Case cases[] = {
        {"no header, one custom line", {":Boats\tSails"}, "Boats", {"Sails"}},
        {"name that ends another category's name matches it too",
         {":Home Sales\tX"}, "Sales", {"Home Sales\tX"}},
        {"folder starting with letters of the category keeps them", {":Boats\tBoathouse"},
         "Boats", {"Boathouse"}},
        {"leading TABs dropped", {":Boats\t\t\tSails"}, "Boats", {"Sails"}},
        {"a match at the very start does not count", {"Boats\tSails"}, "Boats", {}},
        {"name without TAB after it does not count", {":Boats Sails"}, "Boats", {}},
        {"case-sensitive", {":boats\tSails"}, "Boats", {}},
        {"other categories skipped", {":Cars\tWheels", ":Boats\tSails", ":Cars\tDoors",
                                      ":Boats\tOars"}, "Boats", {"Sails", "Oars"}},
        {"empty list", {}, "Boats", {}},
    };
    for (const Case& c : cases)
    {
        // Declared before the lookup object and alive until the end of the loop body, so the hook
        // is valid while folders are read.
        CustomFolders folders(c.lines);
        CCatSubInfo info;
        EXPECT_EQ(Enumerate(info, c.category), c.expected) << c.name;
    }
}

TEST(CCatSubInfo, WithoutViewThereIsNoCustomPhase)
{
    // A null hook means there is no custom list at all, and the lookup goes straight to the
    // template.
    g_pViewCustomFolders = nullptr;
    CCatSubInfo info;
    EXPECT_EQ(Enumerate(info, "Boats"), StringList{});
    EXPECT_EQ(Enumerate(info, "Project Plans"), StringList{"Schedules"});
}

TEST(CCatSubInfo, AddSubCategoryInsertsSecondOrAppendsHeader)
{
    CCatSubInfo info;
    // The result tells whether a header had to be created: 0 when the category was already there,
    // 1 when it was appended.
    EXPECT_EQ(info.AddSubCategory("Residential", "Pool"), 0);
    StringList r = Enumerate(info, "Residential");
    // The new folder goes in behind the first one, so 44 becomes 45 and "Bedrooms" keeps its place
    // at the front.
    ASSERT_EQ(r.size(), 45u);
    EXPECT_EQ(r[0], "Bedrooms");
    EXPECT_EQ(r[1], "Pool");
    EXPECT_EQ(r[2], "Bathrooms");

    // A name the category already has goes in again.
    EXPECT_EQ(info.AddSubCategory("Project Plans", "Schedules"), 0);
    EXPECT_EQ(Enumerate(info, "Project Plans"), (StringList{"Schedules", "Schedules"}));

    EXPECT_EQ(info.AddSubCategory("Boats", "Sails"), 1);
    const StringList& t = info.GetTemplate();
    // Guards the index below: size() is unsigned, so subtracting 2 from a smaller size would wrap
    // to a huge number.
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2], ":Boats");
    EXPECT_EQ(t.back(), "Sails");
    EXPECT_EQ(Enumerate(info, "Boats"), StringList{"Sails"});

    // The second pair for Boats goes under the header just appended.
    EXPECT_EQ(info.AddSubCategory("Boats", "Oars"), 0);
    // Second place is also the end when the category has a single folder, so "Oars" follows
    // "Sails".
    EXPECT_EQ(Enumerate(info, "Boats"), (StringList{"Sails", "Oars"}));

    // Additions stay in their instance.
    CCatSubInfo fresh;
    EXPECT_EQ(Enumerate(fresh, "Boats"), StringList{});
    EXPECT_EQ(Enumerate(fresh, "Residential").size(), 44u);
}

TEST(CCatSubInfo, SelectingAgainRestartsTheEnumeration)
{
    CCatSubInfo info;
    EXPECT_EQ(info.AddSubCategory("Boats", "Sails"), 1);
    // Selecting again restarts at the header's first folder.
    EXPECT_EQ(Enumerate(info, "Boats"), StringList{"Sails"});
    // Nothing is reset between the two walks except by the SelectCategory call inside Enumerate.
    EXPECT_EQ(Enumerate(info, "Boats"), StringList{"Sails"});
}
