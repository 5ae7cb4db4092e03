// The preview page of a background picture.
#include "design/BackgroundPictures.h"

#include <gtest/gtest.h>

TEST(BackgroundPictures, APathCannotLeaveThePagesAttribute)
{
    const wxString page = design::BackgroundPreviewPageText("/pics/a \"b\" #1.jpg", "");
    EXPECT_EQ(page.Freq('"'), 4);
    EXPECT_TRUE(page.Contains("file:///pics/a%20%22b%22%20%231.jpg")) << page;
}
