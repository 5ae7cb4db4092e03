// The index of the item lines kept while a command adds and removes items
// one by one: every look-up through it answers as the walk over the lines,
// through appends, removals anywhere, duplicates of one path, labels equal to
// another item's path, and changes made behind its back.
#include "catalog/Catalog.h"
#include "catalog/ItemLists.h"
#include "catalog/ItemRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

using namespace catalog;

namespace {

// The pools overlap on purpose: "C" begins "Cat", "/p/a.jp" begins "/p/a.jpg", "/q/p/a.jpg" ends
// with it, and "/p/a.jpg" is both a path and a label. A look-up that compared only part of a field
// would answer differently from the walk.
const char* const kCategories[] = {"C", "Cat", "Cat A"};
const char* const kSubcategories[] = {"S", "Sub", "Sub 1"};
const char* const kPaths[] = {"/p/a.jpg", "/p/a.jp", "/q/p/a.jpg", "C:\\x\\b.jpg", "/p/Sub/c.jpg", "rel/d.jpg"};
const char* const kLabels[] = {"", "Ring", "Rin", "/p/a.jpg", "Sub", "a.jpg"};

// The array is taken by reference because std::size needs its length, which a decayed pointer has
// lost. The pool must not be empty, as its size is the divisor.
template<class T>
wxString Pick(std::mt19937& random, const T& from)
{
    return from[random() % std::size(from)];
}

// Every look-up the index serves, asked of both catalogs.
void ExpectSameAnswers(std::mt19937& random, const Catalog& indexed, const Catalog& plain, int round)
{
    // A failed ASSERT in here leaves only this helper, so the calling test goes on with its next
    // step.
    for (int query = 0; query < 12; ++query) {
        const wxString c = Pick(random, kCategories), s = Pick(random, kSubcategories);
        const wxString name = random() % 2 ? Pick(random, kLabels) : Pick(random, kPaths);
        const wxString prefix = c + "\t" + s + "\t";
        // The prefixes are 4 characters ("C", "S" and two tabs) to 12 ("Cat A", "Sub 1") long, so
        // 0 to 13 covers values below, at and beyond the length of each.
        const int after = int(random() % 14);
        ASSERT_EQ(indexed.FindLineWithName(prefix, name, after), plain.FindLineWithName(prefix, name, after))
            << "round " << round;
        ASSERT_EQ(indexed.FindItemField(c, s, name, 3), plain.FindItemField(c, s, name, 3)) << "round " << round;
        const bool anyLine = random() % 2;
        wxString indexedLabel, plainLabel;
        // The indexed side goes through the catalog's method, the plain side through the free
        // function over the raw lines. Both label strings start empty, so they must also agree
        // when neither call fills one in.
        ASSERT_EQ(indexed.FindRemovedItemLine(c, s, name, anyLine, &indexedLabel),
                  FindRemovedItemLine(plain.m_itemRecords, c, s, name, anyLine, &plainLabel))
            << "round " << round;
        ASSERT_EQ(indexedLabel, plainLabel) << "round " << round;
    }
}

}  // namespace

TEST(ItemLineIndex, LookUpsAnswerAsTheWalkThroughAddsAndRemovals)
{
    // A fixed seed repeats the same draws on each run of a build, so the round number in a failure
    // message is enough to find the case again.
    std::mt19937 random(31);
    for (int round = 0; round < 300; ++round) {
        Catalog indexed, plain;
        // Zero to nine lines are put straight into the records before the index begins, so it has
        // to take in lines that AddItem never saw.
        for (int n = int(random() % 10); n > 0; --n) {
            const wxString line = itemrec::BuildRecordLine(Pick(random, kCategories), Pick(random, kSubcategories),
                                                           Pick(random, kPaths), Pick(random, kLabels), "k", "d");
            indexed.m_itemRecords.push_back(line);
            plain.m_itemRecords.push_back(line);
        }
        // Only one catalog gets an index; the other stays the reference for every comparison
        // below.
        indexed.BeginLineIndex();
        for (int step = 0; step < 25; ++step) {
            // About one step in three removes a line. The check for empty records also guards the
            // modulo by their size in the next statement.
            if (random() % 3 == 0 && !indexed.m_itemRecords.empty()) {
                const int line = int(random() % indexed.m_itemRecords.size());
                indexed.RemoveItem(line);
                plain.RemoveItem(line);
            } else {
                // The values are drawn once and kept, so both catalogs receive the same item;
                // drawing inside each AddItem call would make them drift apart.
                const wxString c = Pick(random, kCategories), s = Pick(random, kSubcategories),
                               p = Pick(random, kPaths), l = Pick(random, kLabels);
                indexed.AddItem(c, s, p, l, "k", "d");
                plain.AddItem(c, s, p, l, "k", "d");
            }
            // The look-ups answer with line positions, so comparing them means something only
            // while both record lists are equal.
            ASSERT_EQ(indexed.m_itemRecords, plain.m_itemRecords) << "round " << round;
            ExpectSameAnswers(random, indexed, plain, round);
        }
        // A line changed behind the index's back: the look-ups walk again.
        if (!indexed.m_itemRecords.empty()) {
            // The line goes without RemoveItem, so the index gets no call telling it that the
            // records became shorter.
            indexed.m_itemRecords.pop_back();
            plain.m_itemRecords.pop_back();
            ExpectSameAnswers(random, indexed, plain, round);
        }
        indexed.EndLineIndex();
        ExpectSameAnswers(random, indexed, plain, round);
    }
}

TEST(ItemLineIndex, ALineRewrittenInPlaceEndsTheIndex)
{
    Catalog catalog;
    catalog.AddItem("C", "S", "/p/a.jpg", "Ring", "", "");
    catalog.BeginLineIndex();
    catalog.SetItemRecord("C", "S", "/p/a.jpg", "Band", "", "");
    EXPECT_EQ(catalog.FindLineWithName("C\tS\t", "Band", 4), 0);
    EXPECT_EQ(catalog.FindLineWithName("C\tS\t", "Ring", 4), -1);
    catalog.EndLineIndex();
}

TEST(ListedKeys, CountsFollowTheListThroughPushesRemovalsAndWritesBehindIt)
{
    // The keys object does not own the list: each call is handed it, and has to answer for what it
    // holds at that moment, even after direct writes.
    itemrec::ListedKeys keys;
    StringList list;
    keys.PushBack(list, "a");
    keys.PushBack(list, "b");
    keys.PushBack(list, "a");
    // From a, b, a only the first "a" goes, leaving b, a, so the key must still count as present.
    EXPECT_TRUE(keys.RemoveFirst(list, "a"));
    EXPECT_EQ(list, StringList({"b", "a"}));
    EXPECT_TRUE(keys.Contains(list, "a"));
    EXPECT_FALSE(keys.RemoveFirst(list, "c"));
    list.push_back("c");
    EXPECT_TRUE(keys.Contains(list, "c"));
    list.clear();
    EXPECT_FALSE(keys.Contains(list, "a"));
    EXPECT_FALSE(keys.RemoveFirst(list, "b"));
}

TEST(ListedKeys, RemovingFirstEntriesByCountKeepsTheRestInOrderAndCounted)
{
    // Walking a, b, a, c, a, b with two "a" and one "b" to take drops the first three entries and
    // leaves c, a, b. The count for "z" finds nothing and changes nothing.
    itemrec::ListedKeys keys;
    StringList list;
    for (const char* key : {"a", "b", "a", "c", "a", "b"})
        keys.PushBack(list, key);
    // Two of "a", one of "b", and a key the list does not hold.
    keys.RemoveFirstOf(list, {{L"a", 2}, {L"b", 1}, {L"z", 3}});
    EXPECT_EQ(list, StringList({"c", "a", "b"}));
    EXPECT_TRUE(keys.Contains(list, "a"));
    // One "a" was left, so this removal must bring its count to nothing; a count not lowered by
    // the bulk removal would still report it.
    EXPECT_TRUE(keys.RemoveFirst(list, "a"));
    EXPECT_FALSE(keys.Contains(list, "a"));
    // Counts larger than the list holds take every entry of the key.
    keys.RemoveFirstOf(list, {{L"b", 5}});
    EXPECT_EQ(list, StringList({"c"}));
    EXPECT_FALSE(keys.Contains(list, "b"));
    EXPECT_TRUE(keys.Contains(list, "c"));
}

namespace {
// Hashes under which different texts share one, so the entries themselves
// must tell them apart.
std::uint64_t OneHash(std::wstring_view) { return 7; }
// Two-letter texts all hash to 2 here, while "k0" and "k10" differ, so some texts collide and
// others do not.
std::uint64_t LengthHash(std::wstring_view text) { return text.size(); }
}  // namespace

TEST(ListedKeys, TextsSharingAHashAreToldApart)
{
    for (itemrec::ListedKeys::Hash hash : {OneHash, LengthHash}) {
        itemrec::ListedKeys keys(hash);
        StringList list;
        keys.PushBack(list, "ab");
        EXPECT_TRUE(keys.Contains(list, "ab"));
        EXPECT_FALSE(keys.Contains(list, "cd"));
        EXPECT_FALSE(keys.RemoveFirst(list, "cd"));
        // The list is now ab, cd, ab under one hash value. Taking the first "ab" must leave cd, ab
        // and must not disturb what is known of "cd".
        keys.PushBack(list, "cd");
        keys.PushBack(list, "ab");
        EXPECT_TRUE(keys.Contains(list, "cd"));
        EXPECT_TRUE(keys.RemoveFirst(list, "ab"));
        EXPECT_EQ(list, StringList({"cd", "ab"}));
        EXPECT_TRUE(keys.RemoveFirst(list, "ab"));
        EXPECT_FALSE(keys.Contains(list, "ab"));
        EXPECT_TRUE(keys.Contains(list, "cd"));
        keys.RemoveFirstOf(list, {{L"cd", 1}});
        EXPECT_FALSE(keys.Contains(list, "cd"));
        // The one text of a hash, then another one after it went.
        keys.PushBack(list, "xy");
        EXPECT_FALSE(keys.Contains(list, "cd"));
        EXPECT_TRUE(keys.Contains(list, "xy"));
    }
}

// Random pushes, removals and writes behind its back, answered as the plain
// list answers, under the real hash and under ones where texts collide.
TEST(ListedKeys, AnswersAsTheListUnderAnyHash)
{
    for (itemrec::ListedKeys::Hash hash : {itemrec::ListedKeys::Hash(nullptr), OneHash, LengthHash}) {
        itemrec::ListedKeys keys(hash);
        StringList list;
        // The generator is seeded anew for each hash, so all three face the same sequence of
        // steps.
        std::mt19937 random(11);
        // Twelve possible texts over 600 steps make duplicates and repeated hits common.
        auto text = [&] { return wxString::Format("k%u", unsigned(random() % 12)); };
        for (int step = 0; step < 600; ++step) {
            const wxString key = text();
            switch (random() % 6) {
            case 0:
            case 1:
                keys.PushBack(list, key);
                break;
            case 2: {
                // Taken out behind its back.
                auto at = std::find(list.begin(), list.end(), key);
                if (at != list.end())
                    list.erase(at);
                break;
            }
            case 3: {
                // The expected result is worked out on a copy beforehand, since RemoveFirst
                // changes the list itself.
                StringList expected = list;
                auto at = std::find(expected.begin(), expected.end(), key);
                const bool there = at != expected.end();
                if (there)
                    expected.erase(at);
                ASSERT_EQ(keys.RemoveFirst(list, key), there) << step;
                ASSERT_EQ(list, expected) << step;
                break;
            }
            case 4:
                if (random() % 4 == 0)
                    list.push_back(key);  // written behind its back
                else {
                    // The count is 0, 1 or 2; with 0 the key is named but no entry may go.
                    std::unordered_map<std::wstring, int> counts{{key.ToStdWstring(), int(random() % 3)}};
                    StringList expected;
                    // The loop counts down in a copy, because it lowers the numbers and operator[]
                    // adds entries for other keys, while RemoveFirstOf must get the counts as
                    // drawn. With a count of 2 the key's entries meet 2, 1, 0, so the third is the
                    // first one kept.
                    auto left = counts;
                    for (const wxString& entry : list)
                        if (left[entry.ToStdWstring()]-- <= 0)
                            expected.push_back(entry);
                    keys.RemoveFirstOf(list, counts);
                    ASSERT_EQ(list, expected) << step;
                }
                break;
            default:
                break;
            }
            // The question uses a fresh draw, so it often concerns a key the step did not touch,
            // and it is asked even after the steps that do nothing.
            const wxString asked = text();
            ASSERT_EQ(keys.Contains(list, asked), std::find(list.begin(), list.end(), asked) != list.end())
                << step << " " << asked;
        }
    }
}
