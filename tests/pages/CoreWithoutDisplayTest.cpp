// The page writers are plain text work: their library must run where there is
// no display and no GUI library at all (the viewer's export, tests, tools).
#include "pages/HTMLWizard.h"
#include "pages/PageText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

TEST(PagesCore, WritesPagesWithoutDisplayOrGuiLibraries)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    RecordList records = {"Cat/pics/a.jpg\tRE\tItemHeading\tHead",
                          "Cat/pics/a.jpg\tRE\tStyle\tStyle 2"};
    pages::PageViewValues view;
    view.currentItemKey = "Cat";
    HTMLWizard writer(records, view);
    const wxString page = writer.ItemPageText("/pics/a.jpg", "", "T");
    EXPECT_NE(page.Find("Head"), wxNOT_FOUND);
    EXPECT_FALSE(pages::EncodeHtmlLatin1(page).empty());

    // No GUI toolkit is loaded into this program.
    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps.good());
    std::string line;
    while (std::getline(maps, line))
    {
        EXPECT_EQ(line.find("libwx_gtk"), std::string::npos) << line;
        EXPECT_EQ(line.find("libgtk-"), std::string::npos) << line;
        EXPECT_EQ(line.find("libX11"), std::string::npos) << line;
    }
}
