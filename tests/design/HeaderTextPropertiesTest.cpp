// The "HC|size|style|colour" text of a page header and its tags.
#include "design/HeaderTextProperties.h"

#include <gtest/gtest.h>

namespace {

TEST(HeaderTextProperties, FieldsOfThePropertyText)
{
    HeaderTextProperties p;
    struct Case
    {
        const char* text;
        int n;
        const char* field;
    };
    // A field that is empty or past the end reads as one blank, as field 3 of "HC|5" does, while
    // an empty text gives an empty field. A line end is dropped from the result.
    const Case cases[] = {
        {"HC|5|norm|0000FF", 0, "HC"}, {"HC|5|norm|0000FF", 3, "0000FF"}, {"HC|5||255", 2, " "},
        {"HC|5|B|255|\n", 3, "255"},   {"HC", 0, "HC"},                   {"", 1, ""},
        {"HC|5", 3, " "},              {"HC|5|B\n", 2, "B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.GetPropertyField(c.text, c.n), c.field) << c.text << " field " << c.n;
        EXPECT_EQ(p.m_scratch, c.field);
    }
}

TEST(HeaderTextProperties, AccessorsReadTheMember)
{
    HeaderTextProperties p;
    EXPECT_EQ(p.GetTextSize(), "5");
    EXPECT_EQ(p.GetColorText(), "0000FF");
    // The text here is "0000FF", whose leading digits are 0000, so the hexadecimal tail does not
    // reach the number.
    EXPECT_EQ(p.GetTextColor(), 0);  // only the leading digits count
    p.m_propertyText = "HC|3||255";
    EXPECT_EQ(p.GetTextStyle(), " ");
    EXPECT_EQ(p.GetTextColor(), 255);
}

TEST(HeaderTextProperties, TagsFollowTheStyleLetters)
{
    struct Case
    {
        const char* properties;
        const char* opening;
        const char* closing;
    };
    const Case cases[] = {
        {"HC|3|B|255", "<B><FONT FACE=\"Arial\" Size=3 color=\"ff0000", "</FONT></B>"},
        {"HC|2|BIU|65280", "<B><I><U><FONT FACE=\"Arial\" Size=2 color=\"00ff00", "</FONT></U></I></B>"},
        {"HC|4|norm|16711680", "<FONT FACE=\"Arial\" Size=4 color=\"0000ff", "</FONT>"},
        {"HC|4|U|-1", "<U><FONT FACE=\"Arial\" Size=4 color=\"", "</FONT></U>"},
        // Without the kind code no colour is written.
        {"XX|1|I|255", "<I><FONT FACE=\"Arial\" Size=1 color=\"", "</FONT></I>"},
    };
    for (const Case& c : cases) {
        HeaderTextProperties p;
        p.m_propertyText = c.properties;
        p.GetTextStyle();
        EXPECT_EQ(p.m_openingTags, c.opening) << c.properties;
        EXPECT_EQ(p.m_closingTags, c.closing) << c.properties;
    }
}

TEST(HeaderTextProperties, ColoursReadRedGreenBlue)
{
    EXPECT_EQ(HeaderTextProperties::ColorToHex(255), "ff0000");
    // The low byte of the number is red, so 0x123456 gives 56, 34, 12. A negative colour gives an
    // empty text.
    EXPECT_EQ(HeaderTextProperties::ColorToHex(0x123456), "563412");
    EXPECT_EQ(HeaderTextProperties::ColorToHex(0), "000000");
    EXPECT_EQ(HeaderTextProperties::ColorToHex(-1), "");
}

TEST(HeaderTextProperties, BuildWritesFourFields)
{
    HeaderTextProperties p;
    // A size of -2 is written as 1 and an empty style as "Default". The result is also kept in the
    // member, from which GetTextStyle reads below.
    EXPECT_EQ(p.BuildTextProperties(-2, "", 65280), "HC|1|Default|65280");
    EXPECT_EQ(p.m_propertyText, "HC|1|Default|65280");
    EXPECT_EQ(p.BuildTextProperties(6, "BI", 255), "HC|6|BI|255");
    EXPECT_EQ(p.GetTextStyle(), "BI");
}

}  // namespace
