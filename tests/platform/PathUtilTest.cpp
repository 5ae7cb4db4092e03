/*
 * Pins down path rules that work on the text alone, for stored paths with backslashes and native
 * ones with slashes. Splitting a path accepts both separators, while joining adds a backslash
 * where one is needed. No file is created for these cases.
 */
#include "platform/PathUtil.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PathUtil, NativePathTurnsBackslashesOnly)
{
    EXPECT_EQ(NativePath("Data\\name.jpg"), "Data/name.jpg");
    EXPECT_EQ(NativePath("C:\\x\\y.jpg"), "C:/x/y.jpg");
    EXPECT_EQ(NativePath("/home/u/a b.jpg"), "/home/u/a b.jpg");
    EXPECT_EQ(NativePath("/home/u\\mixed/x.jpg"), "/home/u/mixed/x.jpg");
    EXPECT_EQ(NativePath(""), "");
}

TEST(PathUtil, AbsoluteWhenDrivePartOrLeadingSlash)
{
    struct Case { const char* path; bool absolute; };
    const Case cases[] = {
        {"C:\\x\\y.jpg", true},
        {"d:\\", true},
        {"\\\\server\\share\\a.jpg", false},   // no drive part
        {"/home/u/a.jpg", true},
        {"Data\\name.jpg", false},
        {"name.jpg", false},
        {"C:/x/y.jpg", false},                  // only ":\" counts
        {"", false},
        {"folder/C:\\odd", true},               // ":\" anywhere
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
}

TEST(PathUtil, LastSeparatorRulesTreatBothSeparatorsAlike)
{
    struct Case { const char* path; int last; const char* name; const char* folder; };
    const Case cases[] = {
        {"C:\\x\\y.jpg", 4, "y.jpg", "C:\\x"},
        {"/home/u/y.jpg", 7, "y.jpg", "/home/u"},
        {"Data\\sub/y.jpg", 8, "y.jpg", "Data\\sub"},
        {"Data/sub\\y.jpg", 8, "y.jpg", "Data/sub"},
        {"y.jpg", wxNOT_FOUND, "y.jpg", ""},
        {"C:\\", 2, "", "C:"},
        {"/y.jpg", 0, "y.jpg", ""},
        {"", wxNOT_FOUND, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastSeparator(c.path), c.last) << c.path;
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    }
}

TEST(PathUtil, JoinKeepsTheStoredForm)
{
    // The backslash is added only when the folder is not empty and does not already end in a
    // separator of either kind.
    EXPECT_EQ(JoinStoredPath("Data", "a.jpg"), "Data\\a.jpg");
    EXPECT_EQ(JoinStoredPath("C:\\", "a.jpg"), "C:\\a.jpg");
    EXPECT_EQ(JoinStoredPath("/home/u/", "a.jpg"), "/home/u/a.jpg");
    EXPECT_EQ(JoinStoredPath("", "a.jpg"), "a.jpg");
}
