// Lines and handle slots that stay, marked gone, until a command's end: every
// answer and every notice is the one the removal of each line at once gives.
#include "catalog/Catalog.h"
#include "catalog/CatalogObserver.h"
#include "catalog/ItemLists.h"
#include "catalog/ItemRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace catalog;

namespace {

// Indexing by the remainder works for a plain array of any length; an empty one would mean a
// division by zero. The array's C string turns into a wxString on return.
template<class T>
wxString Pick(std::mt19937& random, const T& from)
{
    return from[random() % std::size(from)];
}

// What the observers are told, one text each.
struct Told : CatalogObserver
{
    // Kept in order of arrival, so comparing two of these vectors checks the order of the notices
    // as well as their texts and line numbers.
    std::vector<std::string> told;
    void ItemAdded(int line, const AddedItem& item) override
    {
        told.push_back("added " + std::to_string(line) + " " + item.nodeText.ToStdString() + " " +
                       item.fullPath.ToStdString());
    }
    void ItemRemoved(int line, const wxString& removed) override
    {
        told.push_back("removed " + std::to_string(line) + " " + removed.ToStdString());
    }
    void UnsavedStateChanged(bool unsaved) override { told.push_back(unsaved ? "unsaved" : "saved"); }
};

}  // namespace

// A plain vector of marks is the model: after each step every slot's answer is compared with a
// fresh count over the marks. The fixed seed makes each run repeat the same steps.
TEST(LiveCounts, CountsAndPlacesAnswerAsTheMarksThroughAppendsAndDrops)
{
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        // May be 0, so the counts also start from nothing; the first step then has to append, as
        // there is no slot to choose and the remainder below would divide by zero.
        const std::size_t first = random() % 20;
        itemrec::LiveCounts live(first);
        std::vector<char> there(first, 1);
        for (int step = 0; step < 60; ++step) {
            if (random() % 3 == 0 || there.empty()) {
                live.Append();
                there.push_back(1);
            } else {
                // Chosen among all slots, dropped ones too, so Drop must answer true the first
                // time and false for a slot already gone.
                const std::size_t at = random() % there.size();
                EXPECT_EQ(live.Drop(at), bool(there[at]));
                there[at] = 0;
            }
            // Number of slots still there in front of i. For the marks 1, 0, 1, Before gives 0, 1,
            // 1, Nth(0) is 0, Nth(1) is 2 and the final count is 2.
            int before = 0;
            for (std::size_t i = 0; i < there.size(); ++i) {
                ASSERT_EQ(live.Before(i), before) << "round " << round;
                ASSERT_EQ(live.There(i), bool(there[i]));
                if (there[i]) {
                    ASSERT_EQ(live.Nth(before++), i) << "round " << round;
                }
            }
            ASSERT_EQ(live.Count(), before);
            // An ordinal past the last one still there, or a negative one, gives the number of all
            // slots, dropped ones included: 3 for the marks 1, 0, 1.
            EXPECT_EQ(live.Nth(before), there.size());
            EXPECT_EQ(live.Nth(-1), there.size());
        }
    }
}

// Two tables take the same random steps, one writing straight to its slots and one going through
// the pending object. Counts and answers must agree after each step, the slots themselves only
// after WriteBack.
TEST(PendingHandles, AnswerAsTheTableAndWriteBackTheSameSlots)
{
    constexpr std::size_t kSlots = 12;
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        std::array<int, kSlots> plainSlots{}, pendingSlots{};
        int plainCount = 0, pendingCount = 0;
        const int capacity = int(random() % kSlots) + 1;
        // Fills from none to all of the capacity with handles 1 to 6, so the same handle can stand
        // in several slots.
        for (int i = 0, n = int(random() % (capacity + 1)); i < n; ++i) {
            plainSlots[size_t(i)] = pendingSlots[size_t(i)] = int(random() % 6) + 1;
            ++plainCount;
            ++pendingCount;
        }
        // Made once the slots hold their starting handles, and kept for the whole round because
        // each step's table is given its address.
        itemrec::PendingHandles<int, kSlots> pending(pendingSlots, pendingCount);
        for (int step = 0; step < 40; ++step) {
            // The capacity lent one more slot now and then, as a move does.
            const int cap = random() % 4 == 0 ? std::min(capacity + 1, int(kSlots)) : capacity;
            // The tables last one step only. What carries over to the next step lies in the
            // arrays, the counts and the pending object, which lets the capacity differ from step
            // to step.
            itemrec::HandleTable<int, kSlots> plain{plainSlots, plainCount, cap};
            itemrec::HandleTable<int, kSlots> staying{pendingSlots, pendingCount, cap, &pending};
            // i runs from -1 to 12, one past the array at either end, so the calls below must also
            // agree on slots that do not exist.
            const int i = int(random() % (kSlots + 2)) - 1, h = int(random() % 6) + 1;
            switch (random() % 6) {
            case 0:
            case 1:
                ASSERT_EQ(staying.Add(h), plain.Add(h));
                break;
            case 2:
            case 3:
                staying.Remove(i);
                plain.Remove(i);
                break;
            case 4:
                staying.Set(i, h);
                plain.Set(i, h);
                break;
            default: {
                // Within the array, but possibly beyond the handles in use or the capacity.
                const int to = int(random() % kSlots);
                staying.Move(i, to);
                plain.Move(i, to);
                break;
            }
            }
            ASSERT_EQ(pendingCount, plainCount) << "round " << round;
            // Reads one slot beyond both ends. The search below likewise asks for 0 and 7, which
            // no step puts in.
            for (int k = -1; k <= int(kSlots); ++k)
                ASSERT_EQ(staying.Get(k), plain.Get(k)) << "round " << round << " slot " << k;
            for (int handle = 0; handle <= 7; ++handle)
                ASSERT_EQ(staying.Find(handle), plain.Find(handle)) << "round " << round;
        }
        // Until this call pendingSlots may differ from plainSlots. Afterwards the whole arrays
        // must match, including the slots behind the count.
        pending.WriteBack();
        EXPECT_EQ(pendingSlots, plainSlots) << "round " << round;
    }
}

namespace {
// Several of these texts begin or end others: "C" and "Cat", "/p/a.jp" and "/p/a.jpg", which also
// ends "/q/p/a.jpg". A search that compared only part of a field would answer wrongly. A label can
// also equal a path or its file name.
const char* const kCategories[] = {"C", "Cat"};
const char* const kSubcategories[] = {"S", "Sub"};
const char* const kPaths[] = {"/p/a.jpg", "/p/a.jp", "/q/p/a.jpg", "/p/Sub/c.jpg", "rel/d.jpg"};
const char* const kLabels[] = {"", "Ring", "Rin", "/p/a.jpg", "a.jpg"};
}  // namespace

// Items added and removed one by one while the removed lines stay, against
// the same steps with each line gone at once: the same notices, the same
// answers (a position there is the number here), the same lines at the end.
TEST(StayingLines, AnswerAndTellAsLinesRemovedAtOnce)
{
    std::mt19937 random(23);
    for (int round = 0; round < 300; ++round) {
        Catalog staying, plain;
        // Up to nine items go in before the observers are attached, so they cause no notices. With
        // so few texts to pick from, repeated items are likely.
        for (int n = int(random() % 10); n > 0; --n) {
            const wxString c = Pick(random, kCategories), s = Pick(random, kSubcategories),
                           p = Pick(random, kPaths), l = Pick(random, kLabels);
            staying.AddItem(c, s, p, l, "k", "d");
            plain.AddItem(c, s, p, l, "k", "d");
            if (random() % 2) {
                staying.SetItemMarked(itemrec::MakeTreeKey(c, s, p), true);
                plain.SetItemMarked(itemrec::MakeTreeKey(c, s, p), true);
            }
        }
        Told stayingTold, plainTold;
        staying.AddObserver(&stayingTold);
        plain.AddObserver(&plainTold);
        staying.BeginLineIndex(true);
        plain.BeginLineIndex();
        for (int step = 0; step < 25; ++step) {
            if (random() % 2 == 0 && plain.ItemLineCount() > 0) {
                // From -1 up to the line count, so both catalogs are also asked to remove a line
                // that does not exist. With three lines the number is -1 to 3.
                const int line = int(random() % (plain.m_itemRecords.size() + 1)) - (random() % 4 == 0);
                EXPECT_EQ(staying.RemoveItem(staying.ItemLinePosition(line)), plain.RemoveItem(line));
            } else {
                const wxString c = Pick(random, kCategories), s = Pick(random, kSubcategories),
                               p = Pick(random, kPaths), l = Pick(random, kLabels);
                EXPECT_EQ(staying.AddItem(c, s, p, l, "k", "d"), plain.AddItem(c, s, p, l, "k", "d"));
            }
            ASSERT_EQ(staying.ItemLineCount(), int(plain.m_itemRecords.size()));
            ASSERT_EQ(stayingTold.told, plainTold.told) << "round " << round;
            for (int line = 0; line < plain.ItemLineCount(); ++line)
                ASSERT_EQ(staying.m_itemRecords[size_t(staying.ItemLinePosition(line))], plain.m_itemRecords[size_t(line)]);
            for (int query = 0; query < 8; ++query) {
                const wxString c = Pick(random, kCategories), s = Pick(random, kSubcategories);
                const wxString name = random() % 2 ? Pick(random, kLabels) : Pick(random, kPaths);
                const int after = int(random() % 14);
                const auto samePlace = [&](int there, int here) {
                    return here < 0 ? there < 0 : there == staying.ItemLinePosition(here);
                };
                ASSERT_TRUE(samePlace(staying.FindLineWithName(c + "\t" + s + "\t", name, after),
                                      plain.FindLineWithName(c + "\t" + s + "\t", name, after)))
                    << "round " << round;
                ASSERT_EQ(staying.FindItemField(c, s, name, 3), plain.FindItemField(c, s, name, 3));
                wxString stayingLabel, plainLabel;
                ASSERT_TRUE(samePlace(staying.FindRemovedItemLine(c, s, name, false, &stayingLabel),
                                      plain.FindRemovedItemLine(c, s, name, false, &plainLabel)))
                    << "round " << round;
                ASSERT_EQ(stayingLabel, plainLabel);
            }
        }
        // Closes up the lines still marked gone; only then can the two line vectors be compared
        // directly.
        staying.EndLineIndex();
        plain.EndLineIndex();
        EXPECT_EQ(staying.m_itemRecords, plain.m_itemRecords) << "round " << round;
        EXPECT_EQ(staying.m_markedItems, plain.m_markedItems);
        EXPECT_EQ(staying.m_missingItems, plain.m_missingItems);
        EXPECT_EQ(staying.m_errorItems, plain.m_errorItems);
        EXPECT_EQ(staying.ItemLineCount(), int(staying.m_itemRecords.size()));
        // The observers are declared after the catalogs and so are destroyed first; taking them
        // off leaves no catalog with a dangling pointer.
        staying.RemoveObserver(&stayingTold);
        plain.RemoveObserver(&plainTold);
    }
}

TEST(StayingLines, AnyOtherChangeOfTheLinesClosesThemUpFirst)
{
    Catalog catalog;
    catalog.AddItem("C", "S", "/p/a.jpg", "Ring", "", "");
    catalog.AddItem("C", "S", "/p/b.jpg", "Band", "", "");
    catalog.BeginLineIndex(true);
    ASSERT_TRUE(catalog.RemoveItem(0));
    EXPECT_EQ(catalog.m_itemRecords.size(), 2u);
    // Gone already: the same line is not removed twice.
    EXPECT_FALSE(catalog.RemoveItem(0));
    // The first line is marked gone but still takes up position 0, so the only remaining line,
    // number 0, is at position 1.
    EXPECT_EQ(catalog.ItemLinePosition(0), 1);
    // Answers 0, not 1: the marked line is dropped before the record is changed, which moves
    // "/p/b.jpg" to the front.
    EXPECT_EQ(catalog.SetItemRecord("C", "S", "/p/b.jpg", "Bangle", "", ""), 0);
    ASSERT_EQ(catalog.m_itemRecords.size(), 1u);
    EXPECT_EQ(catalog.m_itemRecords[0], itemrec::BuildRecordLine("C", "S", "/p/b.jpg", "Bangle", "", ""));
    catalog.EndLineIndex();
    EXPECT_EQ(catalog.m_itemRecords.size(), 1u);
}
