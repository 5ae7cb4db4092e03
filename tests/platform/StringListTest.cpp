/*
 * Moves lines into a StringList, in bulk with AppendLines or singly with AppendSwapped, and checks
 * that they arrive whole and in order while their source is left empty. Texts of 300 characters
 * and more are mixed with short and empty ones.
 */
#include "platform/StringList.h"

#include <gtest/gtest.h>

TEST(AppendLines, MovesEveryLineInOrderAndEmptiesTheSource)
{
    struct Case
    {
        StringList to, from, joined;
    };
    const wxString longLine(300, L'\u00e9');
    const Case cases[] = {
        {{}, {}, {}},
        {{}, {"a", "b"}, {"a", "b"}},
        {{"a"}, {}, {"a"}},
        {{"a", longLine}, {"", longLine, "c"}, {"a", longLine, "", longLine, "c"}},
    };
    for (const Case& c : cases) {
        // The cases are const and AppendLines empties its source, so each run works on copies.
        StringList to = c.to, from = c.from;
        platform::AppendLines(to, from);
        EXPECT_EQ(to, c.joined);
        EXPECT_TRUE(from.empty());
    }
}

// Appended one by one, through growth and past a reserve, the lines stay
// whole and in order, and each appended text is left empty.
TEST(AppendSwapped, KeepsEveryLineInOrderAsTheListGrows)
{
    const wxString longLine(300, L'\u00e9');
    for (const size_t reserved : {size_t(0), size_t(5), size_t(100)}) {
        StringList list = {"first"};
        platform::ReserveLines(list, reserved);
        EXPECT_GE(list.capacity(), 1 + reserved);
        StringList expected = list;
        for (int i = 0; i < 40; ++i) {
            wxString text = i % 3 ? wxString::Format("line %d", i) : longLine + wxString::Format("%d", i);
            // This copy has to come before AppendSwapped, which leaves text empty.
            expected.push_back(text);
            platform::AppendSwapped(list, text);
            EXPECT_TRUE(text.empty());
        }
        EXPECT_EQ(list, expected) << reserved;
    }
}
