/*
 * Runs the scanner class against SANE's test devices: listing them with their sources, then
 * acquiring pages into files. Acquire asks one callback for the path of the next page and reports
 * the written file to the other, returning the number of pages. An empty path stops it, and a
 * failure shows in the return value and in m_lastError.
 */
#include "platform/ui/Scanner.h"
#include "tests/support/GuiTest.h"
#include "tests/support/SaneTestScanners.h"

#include <wx/filename.h>
#include <wx/image.h>

TEST(Scanner, ListsTheTestScannersAndTheirSources)
{
    // The test devices are selected before the scanner object is made, an order each test here
    // keeps.
    testenv::UseSaneTestScanners();
    platform::Scanner scanner;
    ASSERT_TRUE(scanner.IsAvailable()) << scanner.m_lastError;
    std::vector<wxString> names;
    for (const platform::ScanDevice& d : scanner.Devices())
        names.push_back(d.name);
    EXPECT_EQ(names, (std::vector<wxString>{"test:0", "test:1"}));
    const StringList sources = scanner.Sources("test:0");
    EXPECT_NE(std::find(sources.begin(), sources.end(), "Automatic Document Feeder"), sources.end());
    EXPECT_TRUE(platform::Scanner::IsFeederSource("Automatic Document Feeder"));
    EXPECT_FALSE(platform::Scanner::IsFeederSource("Flatbed"));
}

TEST(Scanner, WritesEachPageAsABitmapFile)
{
    testenv::UseSaneTestScanners();
    const wxString folder = testenv::NewFolder("pages");
    platform::Scanner scanner;
    // One counter runs through all the acquisitions, so no page overwrites an earlier one.
    int next = 0;
    std::vector<wxString> done;
    auto pagePath = [&] { return wxString::Format("%s/p%d.bmp", folder, ++next); };
    auto pageDone = [&](const wxString& p) { done.push_back(p); };

    // A flatbed gives one page, a feeder every page it holds (ten in the test
    // scanner), a page count stops earlier.
    EXPECT_EQ(scanner.Acquire("test:0", "Flatbed", 0, pagePath, pageDone), 1);
    EXPECT_EQ(scanner.Acquire("test:0", "Automatic Document Feeder", 0, pagePath, pageDone), 10);
    EXPECT_EQ(scanner.Acquire("test:1", "Automatic Document Feeder", 3, pagePath, pageDone), 3);
    // 1 from the flatbed, 10 from the full feeder and 3 from the limited one.
    ASSERT_EQ(done.size(), 14u);
    EXPECT_TRUE(scanner.m_lastError.empty()) << scanner.m_lastError;
    wxImage page;
    ASSERT_TRUE(page.LoadFile(done.front(), wxBITMAP_TYPE_BMP));
    // 80 x 100 mm at 50 dpi.
    EXPECT_NEAR(page.GetWidth(), 157, 1);
    EXPECT_NEAR(page.GetHeight(), 196, 1);

    // No file name: the acquisition stops without writing.
    done.clear();
    EXPECT_EQ(scanner.Acquire("test:0", "Flatbed", 0, [] { return wxString(); }, pageDone), 0);
    EXPECT_TRUE(done.empty());
}

TEST(Scanner, UnknownDeviceWritesNothing)
{
    testenv::UseSaneTestScanners();
    platform::Scanner scanner;
    int asked = 0;
    // The page callback can be null here because no page is ever finished.
    EXPECT_EQ(scanner.Acquire("nosuch:0", "", 0, [&] { ++asked; return wxString("/x.bmp"); }, nullptr), 0);
    // An unknown device fails before a file name is requested, so the caller has used up no name.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(scanner.m_lastError.empty());
}
