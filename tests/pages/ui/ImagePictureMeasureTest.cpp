#include "pages/ui/ImagePictureMeasure.h"

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/image.h>

TEST(ImagePictureMeasure, ReadsPictureSizesAndRefusesOtherFiles)
{
    const wxString folder = testenv::NewFolder("pictures");
    wxInitAllImageHandlers();
    ASSERT_TRUE(wxImage(30, 21).SaveFile(folder + "/a.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(wxImage(7, 5).SaveFile(folder + "/b.jpg", wxBITMAP_TYPE_JPEG));
    testenv::WriteFile(folder + "/not.jpg", "this is no picture");

    pages::ImagePictureMeasure measure;
    struct Case { wxString path; bool ok; double width, height; };
    const Case cases[] = {
        {folder + "/a.png", true, 30, 21},
        {folder + "/b.jpg", true, 7, 5},
        {folder + "/not.jpg", false, -1, -1},
        {folder + "/missing.jpg", false, -1, -1},
        {"", false, -1, -1},
        {folder, false, -1, -1},
    };
    for (const Case& c : cases)
    {
        double width = -1, height = -1;
        EXPECT_EQ(measure.GetPictureSize(c.path, width, height), c.ok) << c.path;
        EXPECT_EQ(width, c.width) << c.path;
        EXPECT_EQ(height, c.height) << c.path;
    }
}
