/*
 * Exercises the itemlabel helpers on tab-separated label records, which hold category,
 * subcategory, picture path, keywords, description and label. FindLabelLine searches a whole list
 * and answers with a zero-based index or -1, ReplaceLabel gives back one line with a new label,
 * and CheckUrl classifies a typed address and fills in its full form. The tests share no state.
 */
#include "items/ItemLabels.h"

#include <gtest/gtest.h>

TEST(ItemLabels, LabelLineIsFoundByPathOrByATextPastTheNames)
{
    // The first two records agree in both names, so a search by path needs the whole key to reach
    // index 1. The third has "Rings" as a keyword while its category is "Chains".
    const StringList records = {
        "Rings\tGold\t/pics/gold.jpg\tkw\tdesc\t\n",
        "Rings\tGold\t/pics/ring.jpg\tkw\tdesc\tRing\n",
        "Chains\tGold\t/pics/b.jpg\tRings\tdesc\tOld\n",
    };
    struct Case
    {
        const char* category;
        const char* subcategory;
        const char* text;
        int line;
    } cases[] = {
        {"Rings", "Gold", "/pics/ring.jpg", 1},   // absolute path: by the whole key
        {"Rings", "Gold", "Ring", -1},            // first stands inside the category name
        {"Rings", "Gold", "Gold", -1},            // only inside the names
        {"Chains", "Gold", "Rings", 2},           // past the names, in the keywords
        {"Chains", "Gold", "Old", 2},
        {"Rings", "Silver", "Ring", -1},
        {"Rings", "Gold", "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemlabel::FindLabelLine(records, c.category, c.subcategory, c.text), c.line) << c.text;
}

TEST(ItemLabels, NewLabelReplacesTheLastFieldOnly)
{
    EXPECT_EQ(itemlabel::ReplaceLabel("R\tG\t/p/a.jpg\tkw\tdesc\told\n", "New"), "R\tG\t/p/a.jpg\tkw\tdesc\tNew\n");
    // A tab or line break inside a label would split the record, so they turn into spaces, CR LF
    // into just one. The closing line feed is added although the old line had none.
    EXPECT_EQ(itemlabel::ReplaceLabel("R\tG\t/p/a.jpg\tkw\tdesc\t", "Tab\there\r\nx"),
              "R\tG\t/p/a.jpg\tkw\tdesc\tTab here x\n");
}

TEST(ItemLabels, AddressCheck)
{
    using itemlabel::UrlCheck;
    struct Case
    {
        const char* typed;
        UrlCheck result;
        const char* full;
    } cases[] = {
        {"", UrlCheck::Blank, ""},
        {"www.example.org/rings", UrlCheck::Good, "http://www.example.org/rings"},
        {"https://example.org", UrlCheck::Good, "https://example.org"},
        {"http://", UrlCheck::Bad, ""},
        {"example", UrlCheck::Bad, ""},
        {".x", UrlCheck::Good, "http://.x"},   // the dot is past the added scheme
        {"javascript:go('http://a.b')", UrlCheck::Bad, ""},
        {"file:///etc/http://x.y", UrlCheck::Bad, ""},
        {"HTTPS://Example.org", UrlCheck::Good, "HTTPS://Example.org"},
    };
    for (const Case& c : cases) {
        // The leftover text proves that CheckUrl overwrites its output for blank and bad input
        // too.
        wxString full = "stale";
        EXPECT_EQ(itemlabel::CheckUrl(c.typed, full), c.result) << c.typed;
        EXPECT_EQ(full, c.full) << c.typed;
    }
}
