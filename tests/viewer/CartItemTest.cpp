// What the add-to-cart dialog offers for an item of the viewer's catalog.
#include "viewer/CartItem.h"

#include "catalog/ItemProperties.h"
#include "catalog/SettingsRecords.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(ViewerCartItem, OfferFromTheItemsRecords)
{
    // Category, subcategory and full path run together without separators: Rings, Gold,
    // /cat/Data\a.jpg. The settings are stored under this key, while the item line holds only the
    // relative path, so the call below needs both.
    const wxString key = "RingsGold/cat/Data\\a.jpg";
    struct Case
    {
        const char* what;
        const char* label;
        const char* heading;
        const char* price;
        const char* number;
        CartOffer expected;
    };
    for (const Case& c : {
             Case{"label first", "Gold band", "Heading", "$12.50", "R-1", {"Gold band", "R-1", "$12.50"}},
             Case{"then the heading", "", "Heading", "12", "", {"Heading", "", "12"}},
             Case{"then the file", "", "", "12", "N", {"Data\\a.jpg", "N", "12"}},
             // Without a price nothing is offered.
             Case{"no price", "Gold band", "Heading", "", "R-1", {"", "", ""}},
         }) {
        // New for each case: a price kept from an earlier row would give the "no price" row an
        // offer.
        RecordList settings;
        auto set = [&](const char* name, const char* value) {
            // An empty column stores no record, so those rows test a missing setting and not an
            // empty one.
            if (*value)
                SetRecordValue(settings, key, name, value, itementry::kPropertyMatch);
        };
        set("ItemHeading", c.heading);
        set("ItemPrice", c.price);
        set("ItemNumber", c.number);
        // Another item's price is not this one's.
        SetRecordValue(settings, "RingsGold/cat/Data\\b.jpg", "ItemPrice", "99", itementry::kPropertyMatch);
        // The label is the sixth field; keywords and description stay empty.
        const StringList lines = {wxString("Rings\tGold\tData\\a.jpg\t\t\t") + c.label + "\n"};
        const CartOffer got = CartOfferOf(settings, lines, CurrentPair{"Rings", "Gold"}, "Data\\a.jpg", key);
        EXPECT_EQ(got.name, c.expected.name) << c.what;
        EXPECT_EQ(got.number, c.expected.number) << c.what;
        EXPECT_EQ(got.price, c.expected.price) << c.what;
    }
}
