/*
 * Checks that an index built over a list of record lines answers as a scan from the head of that
 * list does. The fixed cases compare line number, value and line with the list-based functions of
 * the same names, and the number also with a local substring scan. The random test uses that local
 * scan alone. In both, the list is filled before the index is built and stays unchanged while it
 * is asked.
 */
#include "catalog/RecordIndex.h"

#include "catalog/SettingsRecords.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// The plain first-match scan as the rule reads: the oracle.
std::size_t Oracle(const StringList& list, const wxString& owner, const wxString& key)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        // Owner and key may each sit anywhere in the line and may overlap: "GENFXGEN" and "FX" are
        // both found in the owner text alone. An empty text is found in every line.
        if (list[i].Find(owner) != wxNOT_FOUND && list[i].Find(key) != wxNOT_FOUND)
            return i;
    }
    return records::npos;
}
} // namespace

TEST(CRecordIndex, AgreesWithPlainScanOnFixedCases)
{
    const StringList list = {
        "GENFXGEN\tRE\tFX\tHC|6|norm|0000FF\tBG|2|norm|FFFFFE\n",
        "RingsGoldC:\\a.jpg\tRE\tItemDesc\tmentions RingsGoldC:\\b.jpg and ItemPrice",
        "RingsGoldC:\\b.jpg\tRE\tItemPrice\t5",
        "RingsGoldC:\\a.jpg\tRE\tItemPrice\t7",
        "a line without tabs RingsGoldC:\\b.jpg ItemPrice",
        "RingsGoldC:\\a.jpg2\tRE\tItemPrice\t9",
        "",
    };
    const CRecordIndex index(list);
    struct Case { wxString owner, key; };
    const Case cases[] = {
        {"RingsGoldC:\\a.jpg", "ItemPrice"}, {"RingsGoldC:\\b.jpg", "ItemPrice"},
        {"RingsGoldC:\\b.jpg", "ItemDesc"}, {"C:\\a.jpg2", "ItemPrice"}, {"a.jpg", "Price"},
        {"GENFXGEN", "FX"}, {"FFFFFE", "HC"}, {"", "ItemPrice"}, {"Rings", ""}, {"", ""},
        {"Gold\tRE", "Item"}, {"RE\tItemPrice", "5"}, {"nobody", "ItemPrice"},
        {"RingsGoldC:\\a.jpg", "nokey"}, {"without tabs", "Price"}, {"Rings\nGold", "x"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(index.FindRecordIndex(c.owner, c.key), records::FindRecordIndex(list, c.owner, c.key))
            << c.owner << " / " << c.key;
        EXPECT_EQ(index.GetRecordValue(c.owner, c.key), GetRecordValue(list, c.owner, c.key));
        EXPECT_EQ(index.FindRecordLine(c.owner, c.key), FindRecordLine(list, c.owner, c.key));
        // The oracle searches for the owner exactly as given, so it is asked only when the owner
        // has no line break.
        if (!c.owner.Contains("\n"))
        {
            EXPECT_EQ(index.FindRecordIndex(c.owner, c.key), Oracle(list, c.owner, c.key));
        }
    }
    // Asking twice (from the kept candidates) gives the same.
    EXPECT_EQ(index.FindRecordIndex("RingsGoldC:\\a.jpg", "ItemPrice"), 1u);
    EXPECT_EQ(index.FindRecordIndex("RingsGoldC:\\a.jpg", "ItemPrice"), 1u);
}

TEST(CRecordIndex, AgreesWithPlainScanOnRandomLists)
{
    std::mt19937 rng(777);
    // Owners lie inside one another, and "RE" also matches the marker, so hits outside the owner
    // field are frequent.
    const StringList owners = {"RingsGoldC:\\a.jpg", "RingsGoldC:\\a.jpg2", "Gold", "GENFXGEN",
                               "C:\\a.jpg", "Rings", "RE", "jpg", "a"};
    const StringList keys = {"b1", "bx10", "ItemDesc", "Desc", "FX", "AX", "RE", "Style", "b", ""};
    const StringList values = {"", "x", "b1 text", "Gold", "has RingsGoldC:\\a.jpg inside", "ItemDesc",
                               "two\tparts"};
    auto pick = [&](const StringList& from) { return from[rng() % from.size()]; };
    for (int round = 0; round < 300; ++round)
    {
        StringList list;
        // 0 to 39 lines, so an empty list is possible too.
        const int n = static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i)
        {
            if (rng() % 15 == 0)
                list.push_back(pick(values));   // a line of another form
            else
                list.push_back(pick(owners) + "\tRE\t" + pick(keys) + "\t" + pick(values));
        }
        const CRecordIndex index(list);
        for (int q = 0; q < 40; ++q)
        {
            const wxString owner = pick(owners), key = pick(keys);
            // No owner or key here holds a line break, so the oracle applies to every query.
            ASSERT_EQ(index.FindRecordIndex(owner, key), Oracle(list, owner, key))
                << "round " << round << " owner " << owner << " key " << key;
        }
    }
}
