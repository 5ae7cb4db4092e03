// The disc writer writes real images through the pseudo drive; each is read
// back with xorriso as a user's system reads a disc.
#include "platform/DiscWriter.h"
#include "tests/support/IsoReader.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace platform;
using isoreader::Tree;

namespace {

// The conversion names UTF-8 outright, because a plain char string would be read by the current
// locale and the accented names below could change.
wxString W(const char* utf8) { return wxString::FromUTF8(utf8); }

// Every event in the order it came, with its numbers.
struct EventLog : CDWriterEvents
{
    std::vector<std::string> names;
    std::vector<int64_t> progress, cached;
    int64_t trackSize = -1;
    bool resets = false;
    std::function<void()> onFirstProgress;

    void DiscClosing() override { names.push_back("DiscClosing"); }
    void SessionClosing() override { names.push_back("SessionClosing"); }
    void WriteCancelled() override { names.push_back("WriteCancelled"); }
    void WriteCompleted() override { names.push_back("WriteCompleted"); }
    void WritePreparing() override { names.push_back("WritePreparing"); }
    void TrackStarting(int track, int64_t size) override
    {
        names.push_back("TrackStarting" + std::to_string(track));
        trackSize = size;
    }
    void WriteProgress(int, int64_t bytes, int) override
    {
        // A run of progress events leaves one name, since their number depends on timing and size.
        // Three in a row give one "WriteProgress" in names but three values in progress, so tests
        // can compare names exactly.
        if (names.empty() || names.back() != "WriteProgress")
            names.push_back("WriteProgress");
        progress.push_back(bytes);
        if (onFirstProgress) {
            // The callback is taken out and cleared before it is called, so it runs once even if
            // it leads to another progress event or sets a new callback.
            auto f = std::move(onFirstProgress);
            onFirstProgress = nullptr;
            f();
        }
    }
    void WriteError(long, long) override { names.push_back("WriteError"); }
    void TrackClosing(int) override { names.push_back("TrackClosing"); }
    void TrackCaching(int, int64_t) override { names.push_back("TrackCaching"); }
    void CacheProgress(int64_t bytes) override
    {
        if (names.empty() || names.back() != "CacheProgress")
            names.push_back("CacheProgress");
        cached.push_back(bytes);
    }
    void ImageReset() override
    {
        names.push_back("ImageReset");
        resets = true;
    }
    void DirectoryEntry(const wxString& folder, const wxString& name, bool isFolder, int64_t size) override
    {
        // An entry reads folder|name|d or f|size, for example "\|top.txt|f|1". The cast makes the
        // number fit %lld, as int64_t need not be long long.
        entries.push_back(folder + "|" + name + "|" + (isFolder ? "d" : "f") + "|" + wxString::Format("%lld", (long long)size));
    }
    std::vector<wxString> entries;

    // A write ends in exactly one of these three events. Tests compare the count with 1 to catch a
    // write that reports, say, both a cancel and an error.
    int Terminals() const
    {
        int n = 0;
        for (const std::string& e : names)
            n += e == "WriteCompleted" || e == "WriteCancelled" || e == "WriteError";
        return n;
    }
};

class DiscWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp returns at once and keeps the test body from running, so no test reaches
        // the folders or the reader without xorriso.
        if (!isoreader::HaveXorriso())
            GTEST_SKIP() << "xorriso is missing (scripts/setup.sh installs it)";
        source = testenv::NewFolder("source");
        out = testenv::NewFolder("out");
        cache = testenv::NewFolder("cache");
    }

    // A writer on the pseudo drive alone that saves the image as `target`.
    std::unique_ptr<DiscWriter> MakeWriter(const wxString& target)
    {
        DiscWriter::Setup setup;
        setup.cacheFolder = cache;
        setup.imageFolder = out;
        // Without the scan the pseudo drive is the only one, whatever hardware the machine has.
        // That is why a count of 1 and index 0 hold below.
        setup.scanRecorders = false;
        // The target is captured by copy because the callback runs in StartWrite, long after this
        // function has returned. The path the writer proposes is kept for the test to check.
        setup.chooseImageFile = [this, target](const wxString& suggested) {
            suggestedPath = suggested;
            return target;
        };
        auto writer = std::make_unique<DiscWriter>(setup);
        // The writer is given the address of the fixture's log. Tests that need an empty log
        // assign a new value to it, which keeps this address good.
        writer->SetListener(&log);
        EXPECT_EQ(writer->GetDriveCount(), 1);
        EXPECT_TRUE(writer->SelectDrive(0));
        return writer;
    }

    wxString Source(const wxString& relative, const std::string& bytes)
    {
        const wxString path = source + "/" + relative;
        testenv::WriteFile(path, bytes);
        return path;
    }

    // Starts the write and delivers its events until its end.
    bool WriteAndWait(DiscWriter& writer)
    {
        // False means the write was refused or ran out of time. True means only that it ended:
        // cancelled and failed writes return true as well, so callers must look at the last event.
        if (!writer.StartWrite())
            return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (writer.DeliverEvents()) {
            // The clock is read only while DeliverEvents still reports a running write, so one
            // that has ended is not called late. A stuck write is cancelled and waited for, and
            // its remaining events are delivered before the test goes on.
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "the write did not end";
                writer.CancelWrite();
                writer.WaitUntilDone();
                writer.DeliverEvents();
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::vector<wxString> FolderEntries(const wxString& folder)
    {
        std::vector<wxString> names;
        wxDir dir(folder);
        wxString name;
        // Hidden names are listed too, so a leftover that starts with a dot is also found.
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.push_back(name);
        // A directory is read in no fixed order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    wxString source, out, cache, suggestedPath;
    EventLog log;
};

}

TEST_F(DiscWriterTest, WritesAnImageWithRockRidgeJolietAndTheFilesByteForByte)
{
    const wxString target = out + "/catalog.iso";
    auto writer = MakeWriter(target);
    writer->SetVolumeName("Acme Catalog");
    EXPECT_EQ(writer->GetVolumeName(), "Acme Catalog");
    const std::string exe = "#!/bin/sh\necho viewer\n";
    std::string mox(5003, 'm');
    // The file is 5000 times 'm' and then "end". At 5003 bytes it does not fill its last 2048-byte
    // sector, so a lost tail or added padding shows when it is read back.
    mox.replace(5000, 3, "end");
    // The image path alone decides the place and name on the disc. The source lies in another
    // folder, and that folder must not appear in the image.
    EXPECT_TRUE(writer->AddFile("\\Autorun.exe", Source("CustomCompany/Autorun.exe", exe)));
    EXPECT_TRUE(writer->AddFile("\\cdif.mox", Source("cdif.mox", mox)));
    EXPECT_TRUE(writer->AddFile("\\Data\\Company.html", Source("Company.html", "<html></html>")));
    EXPECT_TRUE(writer->AddFile("\\Data\\ring photo.jpg", Source("items/ring photo.jpg", "jpeg bytes")));
    EXPECT_EQ(writer->GetFileCount(), 4);
    // Data was never added by itself: the first file placed in it creates it, and the second finds
    // it there, so it counts once.
    EXPECT_EQ(writer->GetDirectoryCount(), 1);
    // The size is the sum of the file contents without the image's own structures: 22 + 5003 + 13
    // + 10 = 5048.
    EXPECT_EQ(writer->GetImageSize(), int64_t(exe.size() + mox.size() + 13 + 10));

    ASSERT_TRUE(WriteAndWait(*writer));
    // The proposal is built from the image folder and the volume name, but the path the callback
    // returned is where the image goes.
    EXPECT_EQ(suggestedPath, out + "/Acme Catalog.iso");
    ASSERT_EQ(log.names.back(), "WriteCompleted");
    EXPECT_EQ(writer->GetImageFile(), target);
    EXPECT_EQ(FolderEntries(out), std::vector<wxString>{"catalog.iso"}) << "no part file is left";

    // The order is by character code, in which capitals come before small letters, so /Data stands
    // before /cdif.mox.
    const std::vector<wxString> expected = {"/Autorun.exe", "/Data", "/Data/Company.html", "/Data/ring photo.jpg",
                                            "/cdif.mox"};
    EXPECT_EQ(isoreader::List(target, Tree::RockRidge), expected);
    EXPECT_EQ(isoreader::List(target, Tree::Joliet), expected);
    EXPECT_EQ(isoreader::Mode(target, "/Autorun.exe"), "-rwxr-xr-x");
    EXPECT_EQ(isoreader::Mode(target, "/cdif.mox"), "-rw-r--r--");
    EXPECT_EQ(isoreader::Mode(target, "/Data"), "drwxr-xr-x");
    // The comparison ignores case, but the blank of the volume name must have become an
    // underscore.
    EXPECT_EQ(isoreader::VolumeId(target).Upper(), "ACME_CATALOG");

    const wxString back = testenv::NewFolder("back");
    ASSERT_TRUE(isoreader::Extract(target, back));
    EXPECT_EQ(testenv::ReadFile(back + "/Autorun.exe"), exe);
    EXPECT_EQ(testenv::ReadFile(back + "/cdif.mox"), mox);
    EXPECT_EQ(testenv::ReadFile(back + "/Data/ring photo.jpg"), "jpeg bytes");
}

TEST_F(DiscWriterTest, EventsComeInTheOrderTheDialogReliesOn)
{
    for (bool cacheFirst : {false, true}) {
        SCOPED_TRACE(cacheFirst ? "cached" : "direct");
        // The log gathers events for as long as it lives, so the second run would otherwise be
        // compared with the first run's events as well.
        log = EventLog();
        const wxString target = out + (cacheFirst ? "/cached.iso" : "/direct.iso");
        auto writer = MakeWriter(target);
        writer->SetCacheImage(cacheFirst);
        writer->SetFinalizeDisc(true);
        writer->AddFile("\\a.txt", Source("a.txt", std::string(300000, 'a')));
        ASSERT_TRUE(WriteAndWait(*writer));
        std::vector<std::string> expected = {"WritePreparing"};
        // Caching puts its two events between the preparation and the track. The rest of the
        // sequence is the same for both ways of writing.
        if (cacheFirst)
            expected.insert(expected.end(), {"TrackCaching", "CacheProgress"});
        expected.insert(expected.end(), {"TrackStarting1", "WriteProgress", "TrackClosing", "SessionClosing",
                                         "DiscClosing", "WriteCompleted"});
        EXPECT_EQ(log.names, expected);
        // The track is the complete image with its volume descriptors and directories, so it must
        // be larger than the one 300000-byte file in it.
        EXPECT_GT(log.trackSize, 300000);
        EXPECT_EQ(log.progress.back(), log.trackSize) << "the last progress is the whole track";
        EXPECT_TRUE(std::is_sorted(log.progress.begin(), log.progress.end()));
        if (cacheFirst) {
            EXPECT_EQ(log.cached.back(), log.trackSize);
        }
        EXPECT_EQ(FolderEntries(cache), std::vector<wxString>()) << "the cached image goes after the write";
        EXPECT_EQ(isoreader::List(target), std::vector<wxString>{"/a.txt"});
        const wxString back = testenv::NewFolder(cacheFirst ? "cachedBack" : "directBack");
        ASSERT_TRUE(isoreader::Extract(target, back));
        EXPECT_EQ(testenv::ReadFile(back + "/a.txt"), std::string(300000, 'a'));
    }
}

TEST_F(DiscWriterTest, NamesKeepTheirFormInRockRidgeAndJoliet)
{
    std::vector<std::string> names = {"lower case.jpg", "Many.Dots.In.Name.tar.gz",
                                      "caf\xc3\xa9 cr\xc3\xa8me.png", "it's & more"};
    // The long name is 90 times 'x' and ".jpg", 94 characters in all. That is within Rock Ridge's
    // reach but past Joliet's 64.
    std::string longName(94, 'x');
    longName.replace(90, 4, ".jpg");
    names.push_back(longName);
    const wxString target = out + "/names.iso";
    auto writer = MakeWriter(target);
    std::vector<wxString> expected{"/Data"};
    for (const std::string& name : names) {
        // Each file holds its own name as its content, so two files swapped in the image would
        // show when they are read back.
        EXPECT_TRUE(writer->AddFile("\\Data\\" + W(name.c_str()), Source(W(name.c_str()), name))) << name;
        expected.push_back("/Data/" + W(name.c_str()));
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_TRUE(WriteAndWait(*writer));
    EXPECT_EQ(isoreader::List(target, Tree::RockRidge), expected);
    // Joliet keeps every name but the one past its length limit, which
    // keeps its start and its extension.
    const std::vector<wxString> joliet = isoreader::List(target, Tree::Joliet);
    ASSERT_EQ(joliet.size(), expected.size());
    // Both lists can be walked by one index because the shortened name still begins with x and so
    // stays last, after the names in M, c, i and l.
    for (size_t i = 0; i < joliet.size(); ++i) {
        if (expected[i] != "/Data/" + W(longName.c_str())) {
            EXPECT_EQ(joliet[i], expected[i]);
            continue;
        }
        EXPECT_LT(joliet[i].length(), expected[i].length());
        EXPECT_TRUE(joliet[i].StartsWith("/Data/xxxxxxxxxx")) << joliet[i];
        EXPECT_TRUE(joliet[i].EndsWith(".jpg")) << joliet[i];
    }
    // The plain tree holds upper-case names a reader without either
    // extension can open.
    for (const wxString& path : isoreader::List(target, Tree::Iso9660))
        EXPECT_EQ(path, path.Upper()) << path;
    const wxString back = testenv::NewFolder("back");
    ASSERT_TRUE(isoreader::Extract(target, back));
    for (const std::string& name : names)
        EXPECT_EQ(testenv::ReadFile(back + "/Data/" + W(name.c_str())), name);
}

TEST_F(DiscWriterTest, WithoutJolietTheImageHasNoJolietTree)
{
    const wxString target = out + "/plain.iso";
    auto writer = MakeWriter(target);
    // Joliet is on unless it is turned off: the other tests find a Joliet tree without asking for
    // one.
    writer->SetJoliet(false);
    writer->AddFile("\\lower case name.txt", Source("n.txt", "n"));
    ASSERT_TRUE(WriteAndWait(*writer));
    EXPECT_EQ(isoreader::List(target, Tree::RockRidge), std::vector<wxString>{"/lower case name.txt"});
    // With Rock Ridge hidden, the reader falls back on the plain names.
    EXPECT_EQ(isoreader::List(target, Tree::Joliet), isoreader::List(target, Tree::Iso9660));
}

TEST_F(DiscWriterTest, ADeepTreeKeepsItsDepth)
{
    const wxString target = out + "/deep.iso";
    auto writer = MakeWriter(target);
    wxString path;
    std::vector<wxString> expected;
    // Plain ISO 9660 allows eight directory levels, so twelve go past it. Each pass adds one level
    // and expects that folder too, from /level1 down to the path ending in /level12.
    for (int level = 1; level <= 12; ++level) {
        path += wxString::Format("/level%d", level);
        expected.push_back(path);
    }
    // One call has to create all twelve missing parents. The path uses forward slashes here, where
    // other tests use backslashes, and both must be understood.
    ASSERT_TRUE(writer->AddFile(path + "/leaf.txt", Source("leaf.txt", "leaf")));
    expected.push_back(path + "/leaf.txt");
    EXPECT_EQ(writer->GetDirectoryCount(), 12);
    ASSERT_TRUE(WriteAndWait(*writer));
    EXPECT_EQ(isoreader::List(target), expected);
    const wxString back = testenv::NewFolder("back");
    ASSERT_TRUE(isoreader::Extract(target, back));
    EXPECT_EQ(testenv::ReadFile(back + path + "/leaf.txt"), "leaf");
}

TEST_F(DiscWriterTest, BadEntriesAreRefusedAndAddNothing)
{
    auto writer = MakeWriter(out + "/x.iso");
    const wxString file = Source("one.txt", "1");
    const wxString folder = testenv::NewFolder("folder");
    struct Case
    {
        const char* why;
        wxString imagePath, sourcePath;
    };
    // This entry has to be in place first: the cases for a taken place and for a file used as a
    // folder both clash with it.
    ASSERT_TRUE(writer->AddFile("\\one.txt", file));
    const Case cases[] = {
        {"missing source", "\\missing.txt", source + "/missing.txt"},
        {"empty source", "\\empty.txt", ""},
        {"a folder as a file", "\\folder.txt", folder},
        {"the place is taken", "\\one.txt", file},
        {"no name", "\\", file},
        {"a parent name", "\\Data\\..", file},
        {"a file taken as a folder", "\\one.txt\\inner.txt", file},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(writer->AddFile(c.imagePath, c.sourcePath)) << c.why;
    EXPECT_EQ(writer->GetFileCount(), 1);
    // The refused "\Data\.." must not leave a Data folder behind, so a path has to be checked
    // before its parents are created.
    EXPECT_EQ(writer->GetDirectoryCount(), 0);
    EXPECT_FALSE(writer->AddDirectory("\\folder", source + "/nothing here\\*.*"));
    EXPECT_FALSE(writer->RemoveItem("\\missing.txt"));
    EXPECT_EQ(writer->GetFileCount(), 1);
}

TEST_F(DiscWriterTest, FoldersAddWithTheirContentsAndListTheirEntries)
{
    auto writer = MakeWriter(out + "/folders.iso");
    Source("dropped/a.txt", "aa");
    Source("dropped/inner/b.txt", "bbb");
    // The pattern at the end stands for the folder's contents, subfolders included: a.txt, and
    // inner with b.txt.
    ASSERT_TRUE(writer->AddDirectory("\\dropped", source + "/dropped/*.*"));
    ASSERT_TRUE(writer->AddFile("\\top.txt", Source("top.txt", "t")));
    EXPECT_EQ(writer->GetFileCount(), 3);
    EXPECT_EQ(writer->GetDirectoryCount(), 2);
    // The contents add up to 2 + 3 + 1 = 6 bytes, and the two folders are dropped and
    // dropped/inner.
    EXPECT_EQ(writer->GetImageSize(), 6);
    ASSERT_TRUE(writer->ListDirectory("\\"));
    std::sort(log.entries.begin(), log.entries.end());
    // Only direct children are reported, so inner is absent, and a folder has size 0 even though
    // dropped holds 5 bytes. The sort above is there so that the test does not depend on the order
    // of the entries.
    EXPECT_EQ(log.entries, (std::vector<wxString>{"\\|dropped|d|0", "\\|top.txt|f|1"}));
    EXPECT_FALSE(writer->ListDirectory("\\top.txt"));
    // Taking out a folder takes its contents with it: of three files only top.txt remains.
    EXPECT_TRUE(writer->RemoveItem("\\dropped"));
    EXPECT_EQ(writer->GetFileCount(), 1);
    EXPECT_FALSE(log.resets) << "taking one entry out does not reset the image";
    writer->ClearAllItems();
    EXPECT_TRUE(log.resets);
    EXPECT_EQ(writer->GetFileCount(), 0);
    EXPECT_EQ(writer->GetImageSize(), 0);
}

TEST_F(DiscWriterTest, AnUnwritableOrRefusedTargetStartsNothing)
{
    // A folder that is a file cannot take an image, whoever the user is.
    const wxString notAFolder = Source("not a folder", "file");
    // The last target is empty, which is what the callback returns when no file was chosen. The
    // one before it names a folder that does not exist, and the check of out after the loop shows
    // that it was not created.
    for (const wxString& target : {notAFolder + "/x.iso", out + "/no such folder/x.iso", wxString()}) {
        SCOPED_TRACE(target);
        log = EventLog();
        auto writer = MakeWriter(target);
        writer->AddFile("\\a.txt", Source("a.txt", "a"));
        EXPECT_FALSE(writer->StartWrite());
        // DeliverEvents must return false at once, or a caller that loops on it would wait for a
        // write that does not exist.
        EXPECT_FALSE(writer->DeliverEvents());
        EXPECT_EQ(log.names, std::vector<std::string>()) << "no event for a write that never started";
    }
    EXPECT_EQ(FolderEntries(out), std::vector<wxString>());
    EXPECT_EQ(testenv::ReadFile(notAFolder), "file");
}

TEST_F(DiscWriterTest, AWriteCancelledMidwayLeavesNoImageAndTheOldFileWhole)
{
    const wxString target = out + "/big.iso";
    testenv::WriteFile(target, "the image of an earlier write");
    const wxString big = source + "/big.bin";
    {
        const int fd = ::open(big.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // Extending an empty file gives 400 MB of zeros without writing them. The file is quick to
        // make, yet long enough to write that a cancel arrives before the end.
        ASSERT_EQ(::ftruncate(fd, off_t(400) * 1024 * 1024), 0);
        ::close(fd);
    }
    for (bool cacheFirst : {false, true}) {
        SCOPED_TRACE(cacheFirst ? "while caching" : "while writing");
        log = EventLog();
        auto writer = MakeWriter(target);
        writer->SetCacheImage(cacheFirst);
        ASSERT_TRUE(writer->AddFile("\\big.bin", big));
        DiscWriter* w = writer.get();
        // The two phases need different ways to cancel. WriteProgress comes only after caching is
        // over, so the cached run is cancelled right after its start, while the direct run is
        // cancelled at its first progress.
        if (cacheFirst) {
            ASSERT_TRUE(writer->StartWrite());
            writer->CancelWrite();
            while (writer->DeliverEvents())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else {
            // CancelWrite is called here from inside an event handler, so it must not wait for the
            // write to end: the delivery that called it has yet to return.
            log.onFirstProgress = [w] { w->CancelWrite(); };
            ASSERT_TRUE(WriteAndWait(*writer));
        }
        EXPECT_EQ(log.names.back(), "WriteCancelled");
        EXPECT_EQ(log.Terminals(), 1);
        // No image file is reported after a cancel, although a file from an earlier write still
        // stands at the target path.
        EXPECT_EQ(writer->GetImageFile(), wxString());
        EXPECT_EQ(testenv::ReadFile(target), "the image of an earlier write");
        EXPECT_EQ(FolderEntries(out), std::vector<wxString>{"big.iso"});
        EXPECT_EQ(FolderEntries(cache), std::vector<wxString>());
    }
}

TEST_F(DiscWriterTest, ATestWriteCompletesWithoutLeavingAnImage)
{
    const wxString target = out + "/test.iso";
    auto writer = MakeWriter(target);
    writer->SetTestWrite(true);
    EXPECT_TRUE(writer->GetTestWrite());
    writer->AddFile("\\a.txt", Source("a.txt", "a"));
    ASSERT_TRUE(WriteAndWait(*writer));
    EXPECT_EQ(log.names.back(), "WriteCompleted");
    // The target was chosen as for a real write, yet neither the image nor a partial file may
    // remain.
    EXPECT_EQ(FolderEntries(out), std::vector<wxString>());
}

TEST_F(DiscWriterTest, ASourceThatGoesBeforeTheWriteIsAnErrorNotAnImage)
{
    const wxString target = out + "/gone.iso";
    auto writer = MakeWriter(target);
    const wxString file = Source("gone.txt", "soon gone");
    ASSERT_TRUE(writer->AddFile("\\gone.txt", file));
    ASSERT_TRUE(wxRemoveFile(file));
    // The source was there when it was added, so the write still starts and this returns true. The
    // loss is reported later, as an event.
    ASSERT_TRUE(WriteAndWait(*writer));
    EXPECT_EQ(log.names.back(), "WriteError");
    EXPECT_EQ(log.Terminals(), 1);
    EXPECT_EQ(FolderEntries(out), std::vector<wxString>());
}

TEST_F(DiscWriterTest, ThePseudoDriveIsTheLastDriveAndAlwaysReady)
{
    // Recorders are left at the default setting here, so real drives may come first. The test
    // therefore counts back from the end instead of assuming index 0.
    DiscWriter::Setup setup;
    setup.imageFolder = out;
    DiscWriter writer(setup);
    const int count = writer.GetDriveCount();
    ASSERT_GE(count, 1);
    const int last = count - 1;
    EXPECT_EQ(writer.GetDriveLetter(last), "File");
    EXPECT_EQ(writer.GetDriveVendor(last) + " " + writer.GetDriveProduct(last), "ISO image file");
    // The count is itself one past the last index. Asking for that drive gives an empty string,
    // and selecting it is refused.
    EXPECT_EQ(writer.GetDriveLetter(count), wxString());
    EXPECT_FALSE(writer.IsMediaReady()) << "nothing selected yet";
    EXPECT_FALSE(writer.SelectDrive(count));
    ASSERT_TRUE(writer.SelectDrive(last));
    EXPECT_TRUE(writer.IsMediaReady());
    EXPECT_EQ(writer.GetMaxWriteSpeed(), 0);
    EXPECT_FALSE(writer.IsBurnProofSupported());
    // Functions that need a physical drive answer false on the pseudo drive instead of pretending
    // to succeed.
    EXPECT_FALSE(writer.SetBurnProof(true));
    EXPECT_FALSE(writer.EjectDisc());
    EXPECT_FALSE(writer.CloseTray());
}

TEST_F(DiscWriterTest, AWriterGoingAwayMidwayStopsTheWriteAndCleansUp)
{
    const wxString big = source + "/big.bin";
    const int fd = ::open(big.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(1000) * 1024 * 1024), 0);
    ::close(fd);
    {
        auto writer = MakeWriter(out + "/big.iso");
        ASSERT_TRUE(writer->AddFile("\\big.bin", big));
        bool writing = false;
        // The log drops this callback after its one call. That matters because the flag is
        // declared after the writer and so is already gone when the writer's destructor runs.
        log.onFirstProgress = [&writing] { writing = true; };
        ASSERT_TRUE(writer->StartWrite());
        // The loop also stops if the write ends before any progress, and the check after it tells
        // the two apart.
        while (!writing && writer->DeliverEvents())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(writing);
    }
    // The writer was destroyed at the brace above with its write still under way. Its destructor
    // must have stopped the write and removed the partial files before returning, since the
    // folders are read straight away.
    EXPECT_EQ(FolderEntries(out), std::vector<wxString>());
    EXPECT_EQ(FolderEntries(cache), std::vector<wxString>());
}
