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
        StringList to = c.to, from = c.from;
        platform::AppendLines(to, from);
        EXPECT_EQ(to, c.joined);
        EXPECT_TRUE(from.empty());
    }
}
