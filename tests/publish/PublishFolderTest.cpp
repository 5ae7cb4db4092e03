// Publishing into a folder without a window: the destination's checks, the
// copy that never replaces, the run over the entries and its report, and
// the published copy read back.
#include "catalog/Catalog.h"
#include "catalog/ItemRecords.h"
#include "catalog/Profile.h"
#include "publish/PublishFolder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using publish::CopyResult;

// lstat looks at the link itself, so a dangling link counts as existing. Any failure of the call
// reads as "not there".
bool Exists(const wxString& path)
{
    struct stat info {};
    return lstat(path.utf8_str(), &info) == 0;
}

// Follows links, unlike Exists. The mask keeps the setuid, setgid and sticky bits along with the
// permissions, and -1 for a failed call can never equal a real mode.
int Mode(const wxString& path)
{
    struct stat info {};
    return stat(path.utf8_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

TEST(PublishFolder, CopyKeepsWhatIsThereAndTellsFailedFromKept)
{
    const wxString dir = testenv::NewFolder("copy");
    testenv::WriteFile(dir + "/src.txt", "new");
    testenv::WriteFile(dir + "/there.txt", "old");
    mkdir((dir + "/folder").utf8_str(), 0755);
    struct Case
    {
        wxString destination, source;
        CopyResult result;
        std::string after;  // the destination's bytes afterwards ("-" none)
    };
    // Missing covers both an absent source and a path that goes on below a plain file. Failed
    // covers a destination whose folder is absent and a source that is itself a folder. An empty
    // path on either side gives Nothing.
    const Case cases[] = {
        {dir + "/fresh.txt", dir + "/src.txt", CopyResult::Copied, "new"},
        {dir + "/there.txt", dir + "/src.txt", CopyResult::Kept, "old"},
        {dir + "/none.txt", dir + "/missing.txt", CopyResult::Missing, "-"},
        {dir + "/none2.txt", dir + "/src.txt/below", CopyResult::Missing, "-"},
        {dir + "/nofolder/x.txt", dir + "/src.txt", CopyResult::Failed, "-"},
        {dir + "/dirsource.txt", dir + "/folder", CopyResult::Failed, "-"},
        {"", dir + "/src.txt", CopyResult::Nothing, "-"},
        {dir + "/empty.txt", "", CopyResult::Nothing, "-"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.destination + " <- " + k.source);
        wxString reason;
        EXPECT_EQ(publish::CopyFileKeepExisting(k.destination, k.source, &reason), k.result);
        // Only Failed is required to give a reason here; the other results speak for themselves.
        if (k.result == CopyResult::Failed) {
            EXPECT_FALSE(reason.empty());
        }
        if (k.after == "-") {
            // The empty destination is not looked up, as there is no path to test. In the other
            // "-" rows not even a partial file may stay behind.
            EXPECT_FALSE(!k.destination.empty() && Exists(k.destination));
        } else {
            EXPECT_EQ(testenv::ReadFile(k.destination), k.after);
        }
    }
}

TEST(PublishFolder, CopyNeverFollowsALinkAtTheDestination)
{
    const wxString dir = testenv::NewFolder("link");
    testenv::WriteFile(dir + "/src.txt", "new");
    testenv::WriteFile(dir + "/target.txt", "keep");
    ASSERT_EQ(symlink((dir + "/target.txt").utf8_str(), (dir + "/link.txt").utf8_str()), 0);
    // The target gone.txt is never made. An ordinary creating open would follow this link and make
    // it, so the copy has to treat the link itself as the thing that is already there.
    ASSERT_EQ(symlink((dir + "/gone.txt").utf8_str(), (dir + "/dangling.txt").utf8_str()), 0);
    EXPECT_EQ(publish::CopyFileKeepExisting(dir + "/link.txt", dir + "/src.txt"), CopyResult::Kept);
    EXPECT_EQ(publish::CopyFileKeepExisting(dir + "/dangling.txt", dir + "/src.txt"), CopyResult::Kept);
    EXPECT_EQ(testenv::ReadFile(dir + "/target.txt"), "keep");
    EXPECT_FALSE(Exists(dir + "/gone.txt"));
}

TEST(PublishFolder, DestinationRefusals)
{
    // A separator at the end, of either kind, is enough for the drive root refusal:
    // "/home/me/catalog/" is refused and "/home/me/catalog" is not. An empty refusal means the
    // folder is accepted, and a relative one is.
    const std::pair<const char*, const char*> cases[] = {
        {"", publish::kEmptyFolderRefusal},
        {"/", publish::kDriveRootRefusal},
        {"C:\\", publish::kDriveRootRefusal},
        {"/home/me/catalog/", publish::kDriveRootRefusal},
        {"/home/me/catalog\\", publish::kDriveRootRefusal},
        {"/home/me/catalog", ""},
        {"relative", ""},
    };
    for (const auto& [folder, refusal] : cases)
        EXPECT_EQ(publish::DestinationRefusal(folder), refusal) << folder;
    // The loop compares the constants only with themselves, so the wording is pinned here.
    EXPECT_EQ(wxString(publish::kDriveRootRefusal),
              "Sorry, you can not select a disk drive\nas the destination directory.");
    EXPECT_EQ(wxString(publish::kEmptyFolderRefusal),
              "Sorry, you must select a destination directory\nbefore you can continue.");
}

TEST(PublishFolder, PrepareMakesAMissingFolderAndRefusesOneThatCannotBeWritten)
{
    const wxString dir = testenv::NewFolder("dest");
    wxString reason;
    // Missing, two levels deep: made with its Data folder.
    EXPECT_TRUE(publish::PrepareDestination(dir + "/new/catalog", reason)) << reason;
    // The Data folder is part of the preparation, since entries such as "Data/blank.jpg" are
    // copied into it later.
    EXPECT_TRUE(wxFileName::DirExists(dir + "/new/catalog/Data"));
    // Already there: fine again.
    EXPECT_TRUE(publish::PrepareDestination(dir + "/new/catalog", reason)) << reason;
    // A file where the folder should be.
    testenv::WriteFile(dir + "/file", "x");
    EXPECT_FALSE(publish::PrepareDestination(dir + "/file", reason));
    // The reason has to name the path that was refused.
    EXPECT_TRUE(reason.Contains(dir + "/file")) << reason;
    // A file named Data in the folder.
    mkdir((dir + "/withdata").utf8_str(), 0755);
    testenv::WriteFile(dir + "/withdata/Data", "x");
    // Cleared before each further refusal, or the text left by the one before would satisfy the
    // check that a reason was given.
    reason.clear();
    EXPECT_FALSE(publish::PrepareDestination(dir + "/withdata", reason));
    EXPECT_FALSE(reason.empty());
    // A folder nobody can write into (the process file system refuses even
    // the superuser; a read-only folder refuses everyone else).
    reason.clear();
    EXPECT_FALSE(publish::PrepareDestination("/proc/self/mox-catalog", reason));
    EXPECT_FALSE(reason.empty());
    if (geteuid() != 0) {
        mkdir((dir + "/readonly").utf8_str(), 0555);
        reason.clear();
        EXPECT_FALSE(publish::PrepareDestination(dir + "/readonly", reason));
        EXPECT_FALSE(reason.empty());
    }
}

// Six entries of name, source and item flag; the last two are items. None of the sources is made
// here: each test writes the ones it wants to exist, and the others act as missing files.
std::vector<publish::Entry> SmallEntries(const wxString& src)
{
    return {{"cdif.mox", src + "/cdif.mox", false},
            {"yol.exe", src + "/viewer", false},
            {"Data/blank.jpg", src + "/blank.jpg", false},
            {"Data/gone.jpg", src + "/gone.jpg", false},
            {"Data/ring.jpg", src + "/ring.jpg", true},
            {"Data/lost.pdf", src + "/lost.pdf", true}};
}

TEST(PublishFolder, CopyEntriesReportsMissingItemsAndMakesTheViewerExecutable)
{
    const wxString src = testenv::NewFolder("src");
    // Leaves out gone.jpg, which is not an item, and lost.pdf, which is, so that the two kinds of
    // missing source can be compared.
    for (const char* name : {"cdif.mox", "viewer", "blank.jpg", "ring.jpg"})
        testenv::WriteFile(src + "/" + name, name);
    // The source has no execute bit, so the 0755 found afterwards must have been set by
    // CopyEntries and not carried over.
    chmod((src + "/viewer").utf8_str(), 0600);
    const wxString out = testenv::NewFolder("out");
    wxString reason;
    ASSERT_TRUE(publish::PrepareDestination(out, reason));
    std::vector<std::pair<size_t, size_t>> calls;
    // Records each progress call; returning true lets the run go on.
    const publish::Report report = publish::CopyEntries(SmallEntries(src), out, [&](size_t done, size_t total) {
        calls.push_back({done, total});
        return true;
    });
    // Of six entries four have a source. The missing lost.pdf is listed by its source path and
    // makes the report incomplete; the missing gone.jpg appears in neither missingItems nor
    // failed.
    EXPECT_EQ(report.copied, 4u);
    EXPECT_EQ(report.kept, 0u);
    EXPECT_EQ(report.missingItems, StringList{src + "/lost.pdf"});
    EXPECT_TRUE(report.failed.empty());
    EXPECT_FALSE(report.Complete());
    EXPECT_TRUE(report.Text().Contains(src + "/lost.pdf"));
    EXPECT_EQ(Mode(out + "/yol.exe"), 0755);
    EXPECT_EQ(testenv::ReadFile(out + "/Data/ring.jpg"), "ring.jpg");
    // Six entries give seven calls, from 0 of 6 before the first file to 6 of 6 at the end.
    // Entries with a missing source count as done too.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls.front(), (std::pair<size_t, size_t>{0, 6}));
    EXPECT_EQ(calls.back(), (std::pair<size_t, size_t>{6, 6}));

    // A second run replaces nothing and is complete once the item is back.
    testenv::WriteFile(out + "/Data/blank.jpg", "OLD");
    testenv::WriteFile(src + "/lost.pdf", "pdf");
    const publish::Report again = publish::CopyEntries(SmallEntries(src), out);
    // The four files of the first run are kept and only lost.pdf is copied. The source of gone.jpg
    // is still missing, yet the report is complete, because that entry is not an item.
    EXPECT_EQ(again.kept, 4u);
    EXPECT_EQ(again.copied, 1u);
    EXPECT_TRUE(again.Complete()) << again.Text();
    EXPECT_EQ(testenv::ReadFile(out + "/Data/blank.jpg"), "OLD");
}

TEST(PublishFolder, AMissingViewerOrCopyIsAFailureNotAQuietGap)
{
    const wxString src = testenv::NewFolder("src");
    // Only one item has a source, so cdif.mox, the viewer, blank.jpg, gone.jpg and lost.pdf are
    // all missing.
    testenv::WriteFile(src + "/ring.jpg", "r");
    const wxString out = testenv::NewFolder("out");
    wxString reason;
    ASSERT_TRUE(publish::PrepareDestination(out, reason));
    const publish::Report report = publish::CopyEntries(SmallEntries(src), out);
    // Just the catalog file and the viewer count as failures, each reported as the entry's name, a
    // colon and the reason. The missing pictures blank.jpg and gone.jpg add nothing to this list.
    ASSERT_EQ(report.failed.size(), 2u);
    EXPECT_TRUE(report.failed[0].StartsWith("cdif.mox: "));
    EXPECT_TRUE(report.failed[1].StartsWith("yol.exe: "));
    EXPECT_FALSE(report.Complete());
}

TEST(PublishFolder, CancelStopsBeforeTheNextFile)
{
    const wxString src = testenv::NewFolder("src");
    for (const char* name : {"cdif.mox", "viewer", "blank.jpg", "ring.jpg"})
        testenv::WriteFile(src + "/" + name, name);
    const wxString out = testenv::NewFolder("out");
    wxString reason;
    ASSERT_TRUE(publish::PrepareDestination(out, reason));
    // The callback is asked before each file and gets the number already done. It agrees at 0 and
    // 1 and refuses at 2, so cdif.mox and yol.exe are copied and blank.jpg, the third, is not.
    const publish::Report report =
        publish::CopyEntries(SmallEntries(src), out, [](size_t done, size_t) { return done < 2; });
    EXPECT_TRUE(report.cancelled);
    EXPECT_FALSE(report.Complete());
    EXPECT_EQ(report.copied, 2u);
    EXPECT_FALSE(Exists(out + "/Data/blank.jpg"));
    EXPECT_TRUE(report.Text().Contains("cancelled"));
}

TEST(PublishFolder, ThePublishedCopyReadsBackWithDataPaths)
{
    catalog::Catalog c;
    c.m_itemRecords.push_back(itemrec::BuildRecordLine("Rings", "Gold", "/pics/ring.jpg", "Gold ring", "", ""));
    // A Windows path beside a Unix one: the own name has to be found after either separator.
    c.m_itemRecords.push_back(itemrec::BuildRecordLine("Rings", "Gold", "C:\\old\\deed.pdf", "", "", ""));
    catalog::Profile p;
    p.m_cdCachePath = testenv::NewFolder("cache") + "/";
    p.m_bViewerFullScreen = 1;
    wxString folder, reason;
    ASSERT_TRUE(publish::WritePublishedCopy(c, p, folder, reason)) << reason;
    // The folder comes back without the trailing slash that the profile's path has, so callers add
    // their own.
    EXPECT_EQ(folder + "/", p.m_cdCachePath);
    const catalog::ReadResult back = catalog::ReadCatalogFile(folder + "/cdif.mox", reason);
    ASSERT_EQ(back.status, catalog::ReadStatus::Ok) << reason;
    ASSERT_EQ(back.data.items.size(), 2u);
    // Field 2 holds the item's path. In the published copy it is "Data", a backslash and the
    // file's own name, whatever folder the item came from.
    EXPECT_EQ(itemrec::GetRecordField(back.data.items[0], 2), "Data\\ring.jpg");
    EXPECT_EQ(itemrec::GetRecordField(back.data.items[1], 2), "Data\\deed.pdf");
}

TEST(PublishFolder, WithoutAFolderTheCopyGoesToAPrivateOne)
{
    catalog::Catalog c;
    c.m_itemRecords.push_back(itemrec::BuildRecordLine("Rings", "Gold", "/pics/ring.jpg", "", "", ""));
    // m_cdCachePath is not set here, which makes WritePublishedCopy choose the folder itself and
    // hand it back through its third argument.
    catalog::Profile p;
    wxString folder, reason;
    ASSERT_TRUE(publish::WritePublishedCopy(c, p, folder, reason)) << reason;
    EXPECT_TRUE(folder.StartsWith(testenv::ProcessRoot() + "/cache/")) << folder;
    // Open to the user alone, and without any of the special bits that Mode also reports.
    EXPECT_EQ(Mode(folder), 0700);
    EXPECT_TRUE(Exists(folder + "/cdif.mox"));
}

TEST(PublishFolder, AnUnwritableCopyFolderFailsWithItsReason)
{
    catalog::Catalog c;
    c.m_itemRecords.push_back(itemrec::BuildRecordLine("Rings", "Gold", "/pics/ring.jpg", "", "", ""));
    catalog::Profile p;
    const wxString dir = testenv::NewFolder("cachefile");
    testenv::WriteFile(dir + "/notafolder", "x");
    // A plain file stands where the folder should be, so no folder can be made under that name.
    p.m_cdCachePath = dir + "/notafolder";
    wxString folder, reason;
    EXPECT_FALSE(publish::WritePublishedCopy(c, p, folder, reason));
    EXPECT_FALSE(reason.empty());
}

TEST(PublishFolder, TheMessages)
{
    EXPECT_EQ(publish::CompletionMessage("/home/me/cat"),
              "Your Preview Catalog is complete.\nPlease locate the yol.exe on the /home/me/cat directory to "
              "view your catalog.");
    // One group of two sources that would share a published name; the warning has to show both
    // paths so the user can tell them apart.
    const wxString warning = publish::SharedNamesWarning({{"/a/ring.jpg", "/b/ring.jpg"}});
    EXPECT_TRUE(warning.Contains("/a/ring.jpg")) << warning;
    EXPECT_TRUE(warning.Contains("/b/ring.jpg")) << warning;
}

}  // namespace
