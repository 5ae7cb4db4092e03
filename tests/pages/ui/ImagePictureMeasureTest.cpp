/*
 * The measurer is run over nine paths, some of them real pictures and the rest cut, altered,
 * missing or no picture at all, and must report each size or refuse. The damaged PNGs are made by
 * editing saved ones byte by byte.
 */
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
    // A picture is measured by its header, never decoded: a file cut after
    // it still has its size, and one that states too many pixels has none.
    wxImage(3000, 2000).SaveFile(folder + "/whole.png", wxBITMAP_TYPE_PNG);
    // A PNG's size lies in bytes 16 to 23 and its first chunk ends at byte 33, so 40 bytes keep
    // the size but almost no pixel data.
    testenv::WriteFile(folder + "/cut.png", testenv::ReadFile(folder + "/whole.png").substr(0, 40));
    std::string bomb = testenv::ReadFile(folder + "/a.png");
    // Width is the big-endian number at byte 16 and height the one at 20, so this file states
    // 20000 x 20000, or 400 million pixels. The strings need their explicit length because they
    // begin with a zero byte.
    for (int at : {16, 20})
        bomb.replace(static_cast<std::size_t>(at), 4, std::string("\x00\x00\x4e\x20", 4));   // 20000
    testenv::WriteFile(folder + "/bomb.png", bomb);
    // Only the width changes here, to 100000. The height stays 2000, so 200 million pixels must be
    // refused even with one ordinary side.
    testenv::WriteFile(folder + "/wide.png", testenv::ReadFile(folder + "/cut.png").replace(16, 4, std::string("\x00\x01\x86\xa0", 4)));

    pages::ImagePictureMeasure measure;
    struct Case { wxString path; bool ok; double width, height; };
    const Case cases[] = {
        {folder + "/a.png", true, 30, 21},
        {folder + "/b.jpg", true, 7, 5},
        {folder + "/not.jpg", false, -1, -1},
        {folder + "/cut.png", true, 3000, 2000},
        {folder + "/bomb.png", false, -1, -1},
        {folder + "/wide.png", false, -1, -1},
        {folder + "/missing.jpg", false, -1, -1},
        {"", false, -1, -1},
        {folder, false, -1, -1},
    };
    for (const Case& c : cases)
    {
        // Starting at -1 shows that a refused file leaves both results untouched.
        double width = -1, height = -1;
        EXPECT_EQ(measure.GetPictureSize(c.path, width, height), c.ok) << c.path;
        EXPECT_EQ(width, c.width) << c.path;
        EXPECT_EQ(height, c.height) << c.path;
    }
}
