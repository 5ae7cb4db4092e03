#include "catalog/NameLookupsAhead.h"
#include "catalog/ItemRecords.h"

#include <gtest/gtest.h>

#include <optional>

using namespace itemrec;

namespace {
// The name an item added from this line looks up: its label, else its path.
wxString NameOf(const wxString& line)
{
    const wxString label = GetRecordField(line, 5);
    return label.empty() ? GetRecordField(line, 2) : label;
}
}  // namespace

// Lines added as read (with their line end): each item's own question is
// answered as the plain scan of the lines added answers it; any other
// question is not answered, and none once a line went in otherwise.
TEST(NameLookupsAhead, AnswersTheLinesOwnQuestionsWhileTheLinesAreThoseRead)
{
    const StringList read = {
        "Rings\tGold\t/p/a.jpg\tk\td\tRing A",
        "Rings\tGold\t/p/b.jpg\tk\td\tRing",          // held by the line before
        "XRings\tGold\t/p/c.jpg\tk\td\tRing C",       // a category ending in another
        "Rings\tGold\t/p/d.jpg\tk\td\tRing C",        // found in the line before
        "Rings\tSilver\t/p/e.jpg\tk\td\tRing A",      // another folder
        "Rings\tGold\trel.jpg\t\t\t",                 // no label: its path
        "Rings\tGold\trel.jpg",                       // fewer fields
        "Rings\tGold\t/p/f.jpg\tRing D\td\tx\ty",     // a TAB after the label
        "Rings",                                      // one field
        "Rings\tGold\t/p/g.jpg\tk\td\tRing D",        // its name in an earlier keyword
    };
    NameLookupsAhead ahead(read, 12);
    StringList added;
    for (const wxString& line : read) {
        added.push_back(line + "\n");
        const wxString category = GetRecordField(line, 0), sub = GetRecordField(line, 1);
        const wxString name = NameOf(line);
        const std::optional<int> found = ahead.Find(added, category, sub, name, 12);
        if (line.Freq('\t') >= 2) {
            ASSERT_TRUE(found.has_value()) << line;
            EXPECT_EQ(*found, FindLineWithName(added, category + "\t" + sub + "\t", name, 12)) << line;
        }
        EXPECT_FALSE(ahead.Find(added, category, sub, name + "x", 12)) << line;
        EXPECT_FALSE(ahead.Find(added, category, sub + "x", name, 12)) << line;
        EXPECT_FALSE(ahead.Find(added, category, sub, name, 0)) << line;
    }
    EXPECT_EQ(ahead.Find(added, "Rings", "Gold", "Ring D", 12), 7);

    // A line that went in otherwise: no answer from then on.
    NameLookupsAhead changed(read, 12);
    StringList other = {read[0] + "\n", "Rings\tGold\t/p/b.jpg\tk\td\tRing B\n"};
    EXPECT_FALSE(changed.Find(other, "Rings", "Gold", "Ring", 12));
    other.push_back(read[2] + "\n");
    EXPECT_FALSE(changed.Find(other, "XRings", "Gold", "Ring C", 12));

    // Lines taken away, or more lines than were read: no answer.
    NameLookupsAhead cut(read, 12);
    StringList some = {read[0] + "\n", read[1] + "\n"};
    EXPECT_EQ(cut.Find(some, "Rings", "Gold", "Ring", 12), 0);
    some.pop_back();
    EXPECT_FALSE(cut.Find(some, "Rings", "Gold", "Ring A", 12));
    StringList more;
    for (const wxString& line : read)
        more.push_back(line + "\n");
    more.push_back(read[0] + "\n");
    NameLookupsAhead fewer(read, 12);
    EXPECT_FALSE(fewer.Find(more, "Rings", "Gold", "Ring A", 12));
}

// Its worker stops when it goes, however far it got.
TEST(NameLookupsAhead, StopsWhenItGoes)
{
    StringList read;
    for (int i = 0; i < 20000; ++i)
        read.push_back(wxString::Format("Cat %d\tSub\t/p/%d.jpg\tk\td\tLabel %d", i % 9, i, i));
    for (int round = 0; round < 3; ++round) {
        NameLookupsAhead ahead(read, 12);
        if (round == 1) {
            StringList added = {read[0] + "\n"};
            EXPECT_EQ(ahead.Find(added, "Cat 0", "Sub", "Label 0", 12), 0);
        }
    }
}
