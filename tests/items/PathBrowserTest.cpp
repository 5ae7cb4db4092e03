/*
 * Exercises the folder browser's logic on plain data: ParseMounts turns a mount table into a list
 * of roots, LinesFor lays the start folder out as indented lines below its root, and PathOf turns
 * a line back into a full path. LinesFor also reports the line to select through its last
 * argument.
 */
#include "items/PathBrowser.h"

#include <gtest/gtest.h>

TEST(PathBrowser, MountPointsComeFromTheTableRootFirst)
{
    // The table covers an escaped space (\040), a mount point listed twice, which must appear
    // once, and a line without fields, which is skipped.
    const wxString table = "sysfs /sys sysfs rw 0 0\n"
                           "/dev/sda1 / ext4 rw 0 0\n"
                           "/dev/sdb1 /media/ann/My\\040Disc vfat rw 0 0\n"
                           "tmpfs /tmp tmpfs rw 0 0\n"
                           "tmpfs /tmp tmpfs rw 0 0\n"
                           "broken-line\n";
    EXPECT_EQ(pathbrowser::ParseMounts(table), (StringList{"/", "/media/ann/My Disc", "/sys", "/tmp"}));
    EXPECT_EQ(pathbrowser::ParseMounts(""), StringList{"/"});
}

TEST(PathBrowser, TheStartFolderIsListedBelowTheRootThatHoldsIt)
{
    const StringList roots = {"/", "/media/disc", "/tmp"};
    // Starts at a value that is neither a line index nor the -1 for no selection, so a missing
    // assignment shows.
    int selected = -2;
    const auto lines = pathbrowser::LinesFor(roots, "/media/disc/photos/2024", selected);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].text, "photos");
    EXPECT_EQ(lines[2].indent, 1);
    EXPECT_EQ(lines[3].text, "2024");
    EXPECT_EQ(lines[3].indent, 2);
    EXPECT_EQ(lines[4].text, "/tmp");
    EXPECT_EQ(selected, 3);
    // The path is put together from the line and its parents: "2024" at indent 2, "photos" at
    // indent 1, then the root "/media/disc".
    EXPECT_EQ(pathbrowser::PathOf(lines, 3), "/media/disc/photos/2024");
    EXPECT_EQ(pathbrowser::PathOf(lines, 2), "/media/disc/photos");
    EXPECT_EQ(pathbrowser::PathOf(lines, 1), "/media/disc");
    EXPECT_EQ(pathbrowser::PathOf(lines, 4), "/tmp");
    EXPECT_EQ(pathbrowser::PathOf(lines, 0), "/");
    EXPECT_EQ(pathbrowser::PathOf(lines, -1), "");

    // A folder whose name only begins like a mount point belongs to "/".
    const auto home = pathbrowser::LinesFor(roots, "/tmpfiles/a", selected);
    EXPECT_EQ(pathbrowser::PathOf(home, selected), "/tmpfiles/a");
    EXPECT_EQ(home[1].text, "tmpfiles");

    // A path no root holds selects nothing.
    pathbrowser::LinesFor(roots, "relative/path", selected);
    EXPECT_EQ(selected, -1);
    pathbrowser::LinesFor(roots, "/", selected);
    EXPECT_EQ(selected, 0);
}
