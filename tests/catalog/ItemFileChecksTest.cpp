#include "catalog/ItemFileChecks.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>


using namespace itemrec;

namespace {
wxString ItemLine(const wxString& path) { return "Cat\tSub\t" + path + "\tkeys\tdesc\tlabel\n"; }
} // namespace

TEST(ItemFileChecks, AnswerAsTheLookAtTheFile)
{
    const wxString folder = testenv::NewFolder("ahead");
    const wxString now = folder + "/now.jpg";
    const wxString later = folder + "/later.jpg";
    testenv::WriteFile(now, "12345");
    testenv::WriteFile(later, "x");
    ASSERT_TRUE(testenv::DateNextYear(later));

    // A name beyond ASCII, and a path stored with Windows separators.
    const wxString accented = folder + wxString::FromUTF8("/caf\xC3\xA9.jpg");
    testenv::WriteFile(accented, "x");
    wxString stored = now;
    stored.Replace("/", "\\");
    const StringList lines = {ItemLine(now), ItemLine(later), ItemLine(folder + "/none.jpg"), ItemLine(now),
                              ItemLine("relative.jpg"), ItemLine(""), "Cat\tSub", "Cat\tSub\t" + now,
                              ItemLine(folder), ItemLine(accented), ItemLine(stored)};
    ItemFileChecks checks(lines);
    // Paths of the lines, and paths no line names; asked twice, so that
    // answers from the worker and from a look there and then both count.
    const wxString asked[] = {now, later, folder + "/none.jpg", "relative.jpg", "", folder,
                              folder + "/other.jpg", "Error File Path", now + "\n", accented, stored};
    for (int round = 0; round < 2; ++round)
        for (const wxString& path : asked)
            EXPECT_EQ(checks.Check(path), CheckItemFile(path)) << path << " round " << round;
    EXPECT_EQ(CheckItemFile(accented), ItemFileState::Present);
    EXPECT_EQ(CheckItemFile(stored), ItemFileState::Present);
}

TEST(ItemFileChecks, GoesAtOnceWhileTheWorkerIsBusy)
{
    const wxString folder = testenv::NewFolder("ahead-many");
    StringList lines;
    for (int i = 0; i < 5000; ++i)
        lines.push_back(ItemLine(wxString::Format("%s/item%05d.jpg", folder, i)));
    {
        ItemFileChecks checks(lines);
        EXPECT_EQ(checks.Check(folder + "/item00000.jpg"), ItemFileState::Missing);
    }
    // The worker stopped with its owner; a new one starts afresh.
    ItemFileChecks again(lines);
    EXPECT_EQ(again.Check(folder + "/item04999.jpg"), ItemFileState::Missing);
}

// Asked in line order, as an open asks, the adding and the worker share the
// looks: every answer is still the file's own, repeated paths and paths asked
// out of turn included.
TEST(ItemFileChecks, AnswersInLineOrderAsTheLookAtTheFile)
{
    const wxString folder = testenv::NewFolder("ahead-order");
    StringList lines;
    std::vector<wxString> paths;
    for (int i = 0; i < 600; ++i) {
        const wxString path = wxString::Format("%s/item%03d.jpg", folder, i);
        if (i % 3 == 0)
            testenv::WriteFile(path, "x");
        if (i % 30 == 0) {
            ASSERT_TRUE(testenv::DateNextYear(path));
        }
        paths.push_back(path);
        lines.push_back(ItemLine(path));
        if (i % 50 == 0)
            lines.push_back(ItemLine(paths[size_t(i / 2)]));  // a path met before
    }
    ItemFileChecks checks(lines);
    for (const wxString& line : lines) {
        const wxString path = line.AfterFirst('\t').AfterFirst('\t').BeforeFirst('\t');
        ASSERT_EQ(checks.Check(path), CheckItemFile(path)) << path;
    }
    for (size_t i = paths.size(); i-- > 0;)
        ASSERT_EQ(checks.Check(paths[i]), CheckItemFile(paths[i])) << paths[i];
}

// The workers look at the files of one folder relative to it: links to
// files, to folders and to nothing, paths through a missing folder or a file,
// and folders given with a closing separator answer as CheckItemFile.
TEST(ItemFileChecks, LinksAndFoldersAnswerAsTheLookAtTheFile)
{
    const wxString folder = testenv::NewFolder("ahead-links");
    const wxString file = folder + "/file.jpg";
    const wxString later = folder + "/later.jpg";
    testenv::WriteFile(file, "x");
    testenv::WriteFile(later, "x");
    ASSERT_TRUE(testenv::DateNextYear(later));
    ASSERT_EQ(::symlink(file.fn_str(), (folder + "/to-file.jpg").fn_str()), 0);
    ASSERT_EQ(::symlink(later.fn_str(), (folder + "/to-later.jpg").fn_str()), 0);
    ASSERT_EQ(::symlink((folder + "/gone.jpg").fn_str(), (folder + "/dangling.jpg").fn_str()), 0);
    ASSERT_EQ(::symlink(folder.fn_str(), (folder + "/self").fn_str()), 0);
    const wxString paths[] = {
        folder + "/to-file.jpg", folder + "/to-later.jpg", folder + "/dangling.jpg", folder + "/self/file.jpg",
        folder + "/self/later.jpg", folder + "/self", folder + "/", folder + "/missing/file.jpg",
        file + "/inside.jpg", folder + "/self/../" + folder.AfterLast('/') + "/file.jpg", file, "/",
        folder + "/self/gone.jpg",
    };
    StringList lines;
    for (int round = 0; round < 40; ++round)  // enough lines for the workers to take some
        for (const wxString& path : paths)
            lines.push_back(ItemLine(path));
    ItemFileChecks checks(lines);
    for (const wxString& line : lines) {
        const wxString path = line.AfterFirst('\t').AfterFirst('\t').BeforeFirst('\t');
        ASSERT_EQ(checks.Check(path), CheckItemFile(path)) << path;
    }
}
