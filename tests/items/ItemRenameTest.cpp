/*
 * Exercises the helpers for renaming a picture: completing a typed name with the old extension,
 * refusing names that hold more than a file name, and numbering names until one is free. Numbering
 * asks a callback whether a path is taken and keeps its place in the caller's counter, so one
 * counter can serve a run of files.
 */
#include "items/ItemRename.h"

#include <gtest/gtest.h>

#include <set>

TEST(ItemRename, TypedNamesAreCompletedFromTheOldFileName)
{
    struct Case
    {
        const char* name;
        const char* oldPath;
        const char* result;
    } cases[] = {
        {"cover", "/pics/a.jpg", "cover.jpg"},
        {"ab.x", "/pics/a.jpg", "ab.x.jpg"},        // first dot at 2
        {"abc.x", "/pics/a.jpg", "abc.x"},          // first dot at 3: kept
        {"cover", "/my.pics/a.jpg", "cover.jpg"},   // the folder's dot does not count
        {"cover", "/my.pics/a.tar.gz", "cover.tar.gz"},
        {"cover", "/pics/noext", "cover"},
        {"b", "Data\\a.gif", "b.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemrename::CompleteName(c.name, c.oldPath), c.result) << c.name << " " << c.oldPath;
}

TEST(ItemRename, NamesThatLeaveTheFolderAreRefused)
{
    // A double dot is refused even inside a name, as in "x..y", while a single leading dot is
    // accepted.
    for (const char* name : {"a/b", "a\\b", "c:b", "..", "x..y", ""})
        EXPECT_FALSE(itemrename::IsPlainFileName(name)) << name;
    for (const char* name : {"b.jpg", "ring 2", ".hidden"})
        EXPECT_TRUE(itemrename::IsPlainFileName(name)) << name;
}

TEST(ItemRename, NumberedNamesSkipTakenOnes)
{
    EXPECT_EQ(itemrename::PatternExtension("*.jpg"), "jpg");
    EXPECT_EQ(itemrename::PatternExtension("*.JPG"), "JPG");
    std::set<wxString> taken = {"/pics/Rings1.jpg"};
    auto isTaken = [&](const wxString& p) { return taken.count(p) != 0; };
    int counter = 1;
    // Only folder and separator style come from the old path. With Rings1 taken the answer is
    // Rings3, and once that is taken too the same counter leads to Rings5.
    const wxString first = itemrename::NextNumberedPath("/pics/x.jpg", "Rings", "jpg", counter, isTaken);
    EXPECT_EQ(first, "/pics/Rings3.jpg");
    taken.insert(first);
    EXPECT_EQ(itemrename::NextNumberedPath("/pics/z.jpg", "Rings", "jpg", counter, isTaken), "/pics/Rings5.jpg");
    int fresh = 1;
    EXPECT_EQ(itemrename::NextNumberedPath("Data\\x.jpg", "Gold", "jpg", fresh, isTaken), "Data\\Gold1.jpg");
    EXPECT_EQ(fresh, 2);
}
