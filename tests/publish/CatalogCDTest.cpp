// The catalog CD's figures and its hand-over of the published catalog to the
// disc writer, without a window.
#include "platform/DiscWriter.h"
#include "publish/CatalogCD.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace publish;

namespace {

// The root and Data entries the writer lists, "\|name" and "\Data|name".
struct Listing : CDWriterEvents
{
    // Kept in the order in which the writer reports, which is why the test sorts before it
    // compares.
    std::vector<wxString> entries;
    void DirectoryEntry(const wxString& folder, const wxString& name, bool isFolder, int64_t) override
    {
        // The slash marks folders: the Data folder in the root is noted as "\|Data/", a file in it
        // as "\Data|ring.jpg". The size is not kept.
        entries.push_back(folder + "|" + name + (isFolder ? "/" : ""));
    }
};

// Scanning for recorders is switched off because these tests only fill, list and empty an image.
std::unique_ptr<platform::DiscWriter> ImageWriter()
{
    platform::DiscWriter::Setup setup;
    setup.scanRecorders = false;
    return std::make_unique<platform::DiscWriter>(setup);
}

// Setting the length without writing data leaves a hole, so a file of several gigabytes takes
// hardly any disk space. A failed assertion ends only this helper, not the test that called it.
void MakeSparseFile(const wxString& path, off_t size)
{
    const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

}

TEST(CatalogCD, WriteSpeedsStepDownFromTheDrivesHighest)
{
    struct Case
    {
        int max;
        std::vector<int> speeds;
    };
    // Above 4 the speed falls by four at a time, 4 is followed by 2, and the list ends at 1: from
    // 10 come 10, 6, 2, 1, and from 5 just 5 and 1. Zero or less gives an empty list.
    const Case cases[] = {
        {16, {16, 12, 8, 4, 2, 1}},
        {10, {10, 6, 2, 1}},
        {3, {3, 1}},
        {1, {1}},
        {4, {4, 2, 1}},
        {5, {5, 1}},
        {0, {}},
        {-2, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteSpeedSteps(c.max), c.speeds) << c.max;
    EXPECT_EQ(SpeedText(16), "16x");
    EXPECT_EQ(kDefaultSpeedText, "Default");
}

TEST(CatalogCD, ProgressOfTheTrackAndOfTheWhole)
{
    struct Case
    {
        int64_t bytes, trackSize;
        int track, tracks;
        int trackPercent, totalPercent;
    };
    // Percentages are rounded down, so 999 of 1000 is 99. The total counts finished tracks as 100
    // each: half of the second of two tracks is (100 + 50) / 2 = 75.
    const Case cases[] = {
        {0, 1000, 1, 1, 0, 0},
        {290, 1000, 1, 1, 29, 29},          // no 28 from a floating point 0.29
        {999, 1000, 1, 1, 99, 99},
        {1000, 1000, 1, 1, 100, 100},
        {500, 1000, 2, 2, 50, 75},
        {500, 0, 1, 1, 0, 0},               // before any track size: no fault
        {500, 1000, 2, 1, 50, 150},         // a second track of a one-track write
        {int64_t(700) * 1000 * 1000, int64_t(703) * 1000 * 1000, 1, 1, 99, 99},   // past 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << "/" << c.trackSize << " track " << c.track);
        const int t = TrackPercent(c.bytes, c.trackSize);
        EXPECT_EQ(t, c.trackPercent);
        // The total is worked out from the percentage just computed, so the two functions are
        // checked as a chain.
        EXPECT_EQ(TotalPercent(c.track, c.tracks, t), c.totalPercent);
    }
}

TEST(CatalogCD, SizeCheckAllowsSixHundredFiftyMegabytes)
{
    struct Case
    {
        int64_t builderTotal;
        int64_t shownMB;
        bool fits;
    };
    // The shown size stays at 650 up to a builder total of 648,999,999 and steps to 651 at
    // 649,000,000, exactly where the catalog stops fitting.
    const Case cases[] = {
        {0, 2, true},
        {1500000, 3, true},
        {648000000, 650, true},
        {648999999, 650, true},
        {649000000, 651, false},
        {int64_t(5) * 1000 * 1000 * 1000, 5002, false},   // a catalog past 4 GB does not wrap into "fits"
    };
    for (const Case& c : cases) {
        // The allowance is added before either function is asked, so the size shown and the
        // verdict rest on the same number.
        const int64_t checked = c.builderTotal + kImageAllowance;
        EXPECT_EQ(ImageMegabytes(checked), c.shownMB) << c.builderTotal;
        EXPECT_EQ(FitsOnDisc(checked), c.fits) << c.builderTotal;
    }
}

TEST(CatalogCD, VolumeNameFromTheCompany)
{
    EXPECT_EQ(DefaultVolumeName("Acme"), "Acme Catalog");
    // Without a company the name is a fixed one rather than " Catalog" with nothing before it.
    EXPECT_EQ(DefaultVolumeName(""), "New Disc1");
}

TEST(CatalogCD, ImageSizeSumsTheItemFilesAndCountsMissingOnesAsNothing)
{
    const wxString folder = testenv::NewFolder("items");
    testenv::WriteFile(folder + "/a.jpg", std::string(1000000, 'a'));
    testenv::WriteFile(folder + "/b.jpg", std::string(500000, 'b'));
    // Three gigabytes are 3,221,225,472 bytes, more than a signed 32-bit number holds; counted
    // twice, the file passes the unsigned range too.
    MakeSparseFile(folder + "/big.avi", off_t(3) * 1024 * 1024 * 1024);
    EXPECT_EQ(CatalogImageSize({}), 0);
    EXPECT_EQ(CatalogImageSize({folder + "/a.jpg", folder + "/b.jpg"}), 1500000);
    // A missing file, a folder and an empty path add nothing (not -1 each).
    EXPECT_EQ(CatalogImageSize({folder + "/a.jpg", folder + "/gone.jpg", folder, ""}), 1000000);
    // Stored paths with backslashes reach the same files.
    wxString stored = folder + "\\b.jpg";
    EXPECT_EQ(CatalogImageSize({stored}), 500000);
    // Past 32 bits the sum goes on.
    EXPECT_EQ(CatalogImageSize({folder + "/big.avi", folder + "/big.avi"}), int64_t(6) * 1024 * 1024 * 1024);
}

TEST(CatalogCD, EntriesReachTheImageInTheirFoldersOnce)
{
    const wxString folder = testenv::NewFolder("src");
    // Each file contains its own name, so its size is the length of that name: "cdif.mox" has 8
    // bytes.
    for (const char* name : {"cdif.mox", "Autorun.exe", "Company.html", "ring.jpg", "other ring.jpg"})
        testenv::WriteFile(folder + "/" + name, name);
    // This one has 13 bytes against the 8 of the first ring.jpg, so the image size shows which of
    // the two was taken.
    testenv::WriteFile(folder + "/second/ring.jpg", "a second ring");
    // The place in the image comes first, the source file second. No file is written for
    // missing.jpg, and ring.jpg is given its place twice.
    const std::vector<CDImageEntry> entries = {
        {"\\cdif.mox", folder + "/cdif.mox"},
        {"\\Autorun.exe", folder + "/Autorun.exe"},
        {"\\Data\\Company.html", folder + "/Company.html"},
        {"\\Data\\ring.jpg", folder + "/ring.jpg"},
        {"\\Data\\missing.jpg", folder + "/missing.jpg"},
        {"\\Data\\ring.jpg", folder + "/second/ring.jpg"},
        {"\\Data\\other ring.jpg", folder + "/other ring.jpg"},
    };
    auto writer = ImageWriter();
    Listing listing;
    writer->SetListener(&listing);
    AddedEntries result;
    // One missing source and one duplicate do not make the hand-over fail.
    ASSERT_TRUE(AddCDImageEntries(*writer, entries, result));
    EXPECT_EQ(result.duplicates, std::vector<wxString>{"\\Data\\ring.jpg"});
    // Added paths keep the order of the entries. The missing file appears neither here nor among
    // the duplicates.
    EXPECT_EQ(result.added, (std::vector<wxString>{"\\cdif.mox", "\\Autorun.exe", "\\Data\\Company.html",
                                                   "\\Data\\ring.jpg", "\\Data\\other ring.jpg"}));
    EXPECT_EQ(writer->GetFileCount(), 5);
    // No entry names the Data folder itself; it comes from the paths of the files, and once for
    // all of them.
    EXPECT_EQ(writer->GetDirectoryCount(), 1);
    ASSERT_TRUE(writer->ListDirectory("\\"));
    ASSERT_TRUE(writer->ListDirectory("\\Data"));
    // In sorted order "\Data|" comes before "\|", because "D" has a lower code than the bar, and
    // capitals come before small letters.
    std::sort(listing.entries.begin(), listing.entries.end());
    EXPECT_EQ(listing.entries, (std::vector<wxString>{"\\Data|Company.html", "\\Data|other ring.jpg",
                                                      "\\Data|ring.jpg", "\\|Autorun.exe", "\\|Data/",
                                                      "\\|cdif.mox"}));
    // The first of two entries with one place is the one on the disc.
    EXPECT_EQ(writer->GetImageSize(), int64_t(8 + 11 + 12 + 8 + 14));

    // Taking out what a hand-over added leaves the image as it was before.
    for (const wxString& path : result.added)
        EXPECT_TRUE(writer->RemoveItem(path)) << path;
    EXPECT_EQ(writer->GetFileCount(), 0);
}

TEST(CatalogCD, ACatalogWithoutEntriesHandsNothingOver)
{
    auto writer = ImageWriter();
    AddedEntries result;
    // An entry from before must be gone afterwards, even when there is nothing to hand over.
    result.added = {"stale"};
    EXPECT_FALSE(AddCDImageEntries(*writer, {}, result));
    EXPECT_TRUE(result.added.empty());
    EXPECT_EQ(writer->GetFileCount(), 0);
}
