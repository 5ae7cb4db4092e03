#include "app/ScanNaming.h"

#include <gtest/gtest.h>

TEST(ScanNaming, FirstPagePathFollowsFolderCompanyAndCounter)
{
    struct Case { const char* folder; const char* company; int counter; const char* path; int after; };
    const Case cases[] = {
        {"/home/ann/scans", "Acme", 0, "/home/ann/scans/Acme1.bmp", 1},
        {"/home/ann/scans", "", 0, "/home/ann/scans/ScanImage1.bmp", 1},
        {"C:\\", "", 4, "C:\\ScanImage5.bmp", 5},         // drive root: one backslash
        {"/", "Acme", 9, "/Acme10.bmp", 10},                 // file system root: one slash
        {"C:\\scans", "Acme", 0, "C:\\scans\\Acme1.bmp", 1},
        {"C:\\scans\\", "Acme", 0, "C:\\scans\\\\Acme1.bmp", 1}, // only a bare root loses its separator
    };
    for (const Case& c : cases) {
        CScanNaming naming(0);
        int counter = c.counter;
        EXPECT_EQ(naming.BeginAcquisition(c.folder, c.company, counter), c.path) << c.folder;
        EXPECT_EQ(counter, c.after) << c.folder;
        // The first delivered page goes to that same path.
        EXPECT_EQ(naming.NextPagePath(counter), c.path) << c.folder;
        EXPECT_EQ(counter, c.after) << c.folder;
    }
}

TEST(ScanNaming, FurtherPagesTakeConsecutiveNumbers)
{
    int counter = 7;
    CScanNaming naming(counter);
    EXPECT_EQ(naming.m_scanNumber, 7);
    EXPECT_EQ(naming.BeginAcquisition("/s", "", counter), "/s/ScanImage8.bmp");
    EXPECT_EQ(naming.NextPagePath(counter), "/s/ScanImage8.bmp");
    EXPECT_EQ(naming.NextPagePath(counter), "/s/ScanImage9.bmp");
    EXPECT_EQ(naming.NextPagePath(counter), "/s/ScanImage10.bmp");
    EXPECT_EQ(counter, 10);
    // A second acquisition goes on from there.
    EXPECT_EQ(naming.BeginAcquisition("/s", "", counter), "/s/ScanImage11.bmp");
}

TEST(ScanNaming, NegativeCounterKeepsTheFramesOwnNumber)
{
    CScanNaming naming(-1);
    EXPECT_EQ(naming.m_scanNumber, 0);
    naming.m_scanNumber = 3;
    int counter = -1; // a catalog without a stored counter
    EXPECT_EQ(naming.BeginAcquisition("/s", "X", counter), "/s/X4.bmp");
    EXPECT_EQ(counter, 4);
}
