#include "catalog/ItemRecordsMove.h"

#include "catalog/SettingsRecords.h"
#include "catalog/ItemProperties.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace {
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}
const wxString kOld = "RingsGold/pics/a.jpg";
const wxString kNew = "ChainsSilver/pics/a.jpg";
const wxString kFormats = "H|3|Bold|255\tS|2|Default|0\n";
const wxString kRows = "GENAXGEN-:|A-100|Small|4.50~";
}  // namespace

TEST(ItemRecordsMove, CarriesPropertiesFormatsAndPriceTableAndDropsTheRest)
{
    RecordList list = {
        Line("GENFXGEN", "FX", "defaults"),
        Line(kOld, "ItemHeading", "Gold ring"),
        Line(kOld, "weblink", "example.org"),
        Line(kOld, "FX", kFormats),
        Line(kOld, "Style", "Classic"),
        Line(kOld, "b1", ""),
        Line(kOld, "AX", kRows),
        // Another item whose key holds the moved one's: its records stay.
        Line(kOld + ".bak", "ItemHeading", "other"),
        // Left under the new key by an item that stood there before.
        Line(kNew, "ItemHeading", "stale"),
    };
    const itemmove::MovedRecords moved = itemmove::MoveItemRecords(list, kOld, kNew);
    EXPECT_EQ(moved.properties, 2);
    EXPECT_TRUE(moved.formats);
    EXPECT_TRUE(moved.priceTable);
    EXPECT_EQ(moved.dropped, 2);   // the web link and the empty b1
    const StringList expected = {
        Line("GENFXGEN", "FX", "defaults"),
        Line(kOld + ".bak", "ItemHeading", "other"),
        Line(kNew, "ItemHeading", "Gold ring"),
        Line(kNew, "Style", "Classic"),
        Line(kNew, "FX", kFormats),
        Line(kNew, "AX", kRows),
    };
    EXPECT_EQ(list.Lines(), expected);
    // The index answers from the moved lines.
    EXPECT_EQ(GetRecordValue(list, kNew, "ItemHeading"), "Gold ring");
    EXPECT_EQ(GetRecordValue(list, kOld, "weblink"), "");
}

TEST(ItemRecordsMove, TextsBeyondAsciiMoveAsTheyStand)
{
    // Owners, keys and values of several bytes a character: an owner that
    // only shares the first bytes of another's character is not its own.
    const wxString oldKey = wxString::FromUTF8("Ringe\xC3\xA9Gold/pics/\xE2\x82\xAC.jpg");
    const wxString newKey = wxString::FromUTF8("Ketten\xC3\xBC/pics/\xE2\x82\xAC.jpg");
    const wxString other = wxString::FromUTF8("Ringe\xC3\xA8Gold/pics/\xE2\x82\xAC.jpg");
    const wxString heading = wxString::FromUTF8("Gold \xF0\x9F\x92\x8D");
    const wxString rows = wxString::FromUTF8("GENAXGEN-:|A-100|\xC3\x9C" "bergr\xC3\xB6\xC3\x9F" "e|4.50~");
    RecordList list = {
        Line(oldKey, "ItemHeading", heading),
        Line(other, "ItemHeading", "other"),
        Line(oldKey, wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e"), "dropped"),
        Line(oldKey, "AX", rows),
        Line(oldKey, "b1", ""),
    };
    const itemmove::MovedRecords moved = itemmove::MoveItemRecords(list, oldKey, newKey);
    EXPECT_EQ(moved.properties, 1);
    EXPECT_TRUE(moved.priceTable);
    EXPECT_EQ(moved.dropped, 2);
    const StringList expected = {
        Line(other, "ItemHeading", "other"),
        Line(newKey, "ItemHeading", heading),
        Line(newKey, "AX", rows),
    };
    EXPECT_EQ(list.Lines(), expected);
    EXPECT_EQ(GetRecordValue(list, newKey, "ItemHeading"), heading);
}

TEST(ItemRecordsMove, PriceTableWithoutRowsAndCatalogDefaultsStayBehind)
{
    // No own formats: the item keeps following the catalog's defaults.
    RecordList list = {Line("GENFXGEN", "FX", kFormats), Line(kOld, "AX", "GENAXGEN-:"),
                       Line(kOld, "ItemPrice", "$12")};
    const itemmove::MovedRecords moved = itemmove::MoveItemRecords(list, kOld, kNew);
    EXPECT_FALSE(moved.formats);
    EXPECT_FALSE(moved.priceTable);
    const StringList expected = {Line("GENFXGEN", "FX", kFormats), Line(kNew, "ItemPrice", "$12")};
    EXPECT_EQ(list.Lines(), expected);
}

TEST(ItemRecordsMove, EqualOrEmptyKeysChangeNothing)
{
    const RecordList before = {Line(kOld, "ItemHeading", "Gold ring")};
    for (const auto& [from, to] : {std::pair<wxString, wxString>{kOld, kOld}, {"", kNew}, {kOld, ""}}) {
        RecordList list = before;
        itemmove::MoveItemRecords(list, from, to);
        EXPECT_EQ(list, before) << from << " -> " << to;
    }
}

TEST(ItemRecordsMove, ManyMovesAtOnceEqualMovingEachInTurn)
{
    // Owners that share keys, hold each other, or a TAB; moves that meet
    // again at one key or chain (a's new key is b's old one).
    const wxString owners[] = {"A", "B", "AB", "C", "A\tRE", "D", "", wxString::FromUTF8("\xC3\x84"), wxString::FromUTF8("A\xC3\x84")};
    const wxString keys[] = {"ItemHeading", "ItemPrice", "Style", "FX", "AX", "weblink", "b1"};
    const wxString values[] = {"", "x", "1~2", "two\tparts"};
    std::mt19937 random(99);
    auto pick = [&random](const auto& from) { return from[random() % std::size(from)]; };
    for (int round = 0; round < 2000; ++round) {
        StringList lines;
        for (int n = int(random() % 25); n > 0; --n)
            lines.push_back(Line(pick(owners), pick(keys), pick(values)));
        std::vector<std::pair<wxString, wxString>> moves;
        for (int n = int(random() % 4); n > 0; --n)
            moves.emplace_back(pick(owners), pick(owners) + (random() % 3 == 0 ? "2" : ""));
        RecordList together(lines), inTurn(lines);
        itemmove::MoveItemsRecords(together, moves);
        for (const auto& [from, to] : moves)
            itemmove::MoveItemRecords(inTurn, from, to);
        ASSERT_EQ(together.Lines(), inTurn.Lines()) << "round " << round;
        // The index answers as the lines stand.
        for (const wxString& owner : owners)
            ASSERT_EQ(together.Find(owner, "Style"), inTurn.Find(owner, "Style")) << "round " << round;
    }
}
