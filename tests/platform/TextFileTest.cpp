/*
 * Pins the byte-level rules for text files: UTF-8 with Windows-1252 as the fallback, CR LF line
 * ends in catalog text, raw 32-bit numbers, and saves that replace a file whole or leave it alone.
 * The conversion tests run through tables of bytes and expected results. The file tests work
 * mostly in folders from testenv::NewFolder and list them afterwards with Entries, so that a
 * forgotten temporary file shows up as an extra name. Failures are provoked through file modes, a
 * file size limit and special paths.
 */
#include "platform/TextFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Expected texts are spelled as UTF-8 bytes and converted here, so they do not depend on how the
// locale reads a narrow literal.
wxString W(const char* utf8) { return wxString::FromUTF8(utf8); }

// Names of the entries of a folder, hidden ones included.
std::vector<wxString> Entries(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.push_back(name);
    // A folder lists its entries in no fixed order; sorting lets the callers compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

}

TEST(TextFile, Utf8Validation)
{
    struct Case { std::string bytes; bool valid; };
    // The case with NUL bytes passes its length, because a std::string built from a plain literal
    // stops at the first NUL.
    const Case cases[] = {
        {"", true},
        {"plain ascii\r\n", true},
        {"caf\xC3\xA9", true},
        {"\xE2\x82\xAC", true},                 // euro sign
        {"\xF0\x9F\x98\x80", true},             // outside the BMP
        {std::string("\x01\x00\x00\x00", 4), true},   // the catalog's raw header
        {"caf\xE9", false},                     // Windows-1252
        {"\xC3", false},                        // truncated
        {"\xE2\x82", false},                    // truncated
        {"\xC0\x80", false},                    // overlong NUL
        {"\xE0\x80\xAF", false},                // overlong slash
        {"\xED\xA0\x80", false},                // surrogate
        {"\xF4\x90\x80\x80", false},            // beyond U+10FFFF
        {"\x80", false},                        // lone continuation
        {"\xFF", false},
        // Long ASCII runs pass eight bytes at a time: a sequence at, across
        // or after the end of such a step is still checked byte by byte.
        {"eight ab\xC3\xA9 and more ascii text", true},
        {"seven a\xC3\xA9 and more ascii text", true},
        {"sixteen bytes ab\xE2\x82\xAC", true},
        {"eight ab\xE9 and more ascii text", false},
        {"seven a\xE2\x82 and more ascii text", false},
        {"fifteen bytes a\xC3", false},
        {"a run of thirty-one ascii bytes\xFF", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(c.bytes);
        // The decoder takes exactly what the check takes, to the same text.
        std::wstring wide = L"old";
        // wide starts as "old", so a decoder that appended instead of replacing would fail the
        // comparison below.
        EXPECT_EQ(DecodeUtf8(c.bytes, wide), c.valid) << ::testing::PrintToString(c.bytes);
        if (c.valid) {
            // The unchecked conversion will do here, as only bytes expected to be valid reach it.
            // Both sides pass their length, so NUL bytes are compared too.
            EXPECT_EQ(wxString(wide.data(), wide.size()),
                      wxString::FromUTF8Unchecked(c.bytes.data(), c.bytes.size()))
                << ::testing::PrintToString(c.bytes);
        }
    }
}

TEST(TextFile, DecodesUtf8ElseWindows1252)
{
    struct Case { std::string bytes; wxString text; };
    // In the fallback 0x80, 0x99 and 0x9F become the euro sign, the trade mark sign and Y with
    // diaeresis. The five bytes that Windows-1252 leaves unassigned, such as 0x81, keep their
    // value as code points.
    const Case cases[] = {
        {"caf\xC3\xA9", W("caf\xC3\xA9")},
        {"caf\xE9", W("caf\xC3\xA9")},
        {"\x80 \x99 \x9F", W("\xE2\x82\xAC \xE2\x84\xA2 \xC5\xB8")},
        {"\x81\x8D\x8F\x90\x9D", wxString(L"\x81\x8D\x8F\x90\x9D")},
        // one bad byte makes the whole text Windows-1252
        {"\xC3\xA9 and \xE9", W("\xC3\x83\xC2\xA9 and \xC3\xA9")},
        {"\xC3", W("\xC3\x83")},
        {"", wxString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

TEST(TextFile, CatalogTextModeLineEnds)
{
    struct Case { std::string bytes; wxString text; };
    // A CR is dropped only when an LF follows directly. In "\r\r\n" the first CR is followed by
    // another CR and stays, which gives "\r\n"; the result is not converted a second time.
    const Case readCases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\nb"},            // plain LF accepted
        {"a\rb", "a\rb"},            // lone CR kept
        {"a\r", "a\r"},
        {"\r\r\n", "\r\n"},
        {"\n\r\n\r", "\n\n\r"},
        {"x\tcaf\xE9\r\n", W("x\tcaf\xC3\xA9\n")},
    };
    for (const Case& c : readCases)
        EXPECT_EQ(FromCatalogText(c.bytes), c.text) << ::testing::PrintToString(c.bytes);

    struct WriteCase { wxString text; std::string bytes; };
    // Each LF gains a CR whatever stands before it, so "a\r\nb" is written as "a\r\r\nb". Reading
    // takes one CR off again and returns the original text.
    const WriteCase writeCases[] = {
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\rb"},
        {"a\r\nb", "a\r\r\nb"},
        {W("caf\xC3\xA9\n"), "caf\xC3\xA9\r\n"},
        {"", ""},
    };
    for (const WriteCase& c : writeCases) {
        EXPECT_EQ(ToCatalogText(c.text), c.bytes);
        // The round trip holds from text to bytes and back. It need not hold from bytes: a plain
        // LF is accepted on reading but written as CR LF.
        EXPECT_EQ(FromCatalogText(ToCatalogText(c.text)), c.text);
    }
}

TEST(TextFile, RawInt32)
{
    std::string bytes;
    AppendRawInt32(bytes, 1);
    AppendRawInt32(bytes, -2);
    // Numbers are stored low byte first in two's complement, so -2 is FE FF FF FF.
    ASSERT_EQ(bytes, std::string("\x01\x00\x00\x00\xFE\xFF\xFF\xFF", 8));
    std::int32_t v = 0;
    ASSERT_TRUE(ReadRawInt32(bytes, 0, v));
    EXPECT_EQ(v, 1);
    ASSERT_TRUE(ReadRawInt32(bytes, 4, v));
    EXPECT_EQ(v, -2);
    // In eight bytes a four-byte number can start at offset 4 at the latest; from 5 only three
    // bytes are left. Offset 9 lies past the end, where an unsigned size minus offset would wrap
    // to a huge value.
    EXPECT_FALSE(ReadRawInt32(bytes, 5, v));
    EXPECT_FALSE(ReadRawInt32(bytes, 9, v));
    EXPECT_FALSE(ReadRawInt32("abc", 0, v));
}

TEST(TextFile, WriteAndReadBack)
{
    wxString folder = testenv::NewFolder("rw");
    wxString path = folder + "/cat.mox";
    wxString text = W("Rings\tGold\tC:\\pics\\a.jpg\n\xE2\x82\xAC 5\rx\n");
    wxString reason;
    ASSERT_TRUE(WriteTextFile(path, text, &reason)) << reason;
    // Only the two LFs gain a CR; the lone CR between 5 and x passes through unchanged.
    EXPECT_EQ(testenv::ReadFile(path), "Rings\tGold\tC:\\pics\\a.jpg\r\n\xE2\x82\xAC 5\rx\r\n");
    wxString back;
    ASSERT_TRUE(ReadTextFile(path, back, &reason)) << reason;
    EXPECT_EQ(back, text);

    // A file of the Windows programs, with a raw header and Windows-1252 text.
    testenv::WriteFile(folder + "/old.mox", std::string("\x01\x00\x00\x00\r\nCaf\xE9\r\n", 12));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(folder + "/old.mox", bytes));
    std::int32_t header = 0;
    ASSERT_TRUE(ReadRawInt32(bytes, 0, header));
    EXPECT_EQ(header, 1);
    // The four header bytes are no text and are cut off before decoding. The E9 in the rest is not
    // valid UTF-8, so Windows-1252 applies.
    EXPECT_EQ(FromCatalogText(bytes.substr(4)), W("\nCaf\xC3\xA9\n"));

    EXPECT_EQ(Entries(folder), (std::vector<wxString>{"cat.mox", "old.mox"}));
}

TEST(TextFile, ReadingMissingOrFolderFails)
{
    wxString folder = testenv::NewFolder("missing");
    // Starts non-empty, so the check below proves that a failed read clears the caller's buffer.
    std::string bytes = "old";
    wxString reason;
    EXPECT_FALSE(ReadFileBytes(folder + "/none.txt", bytes, &reason));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(reason.Contains("No such file")) << reason;
    wxString text;
    // On Linux a folder can be opened for reading and fail only at the read itself, so a
    // successful open is not enough.
    EXPECT_FALSE(ReadTextFile(folder, text, &reason));
    EXPECT_FALSE(reason.empty());
}

TEST(AtomicSave, ReplacesAndKeepsPermissionsAndLinks)
{
    wxString folder = testenv::NewFolder("perm");
    wxString path = folder + "/a.txt";
    testenv::WriteFile(path, "old");
    // With the common umask of 022 a new file gets 0644, so a save that did not carry the old mode
    // over would be noticed.
    ASSERT_EQ(chmod(path.fn_str(), 0640), 0);
    ASSERT_TRUE(SaveFileAtomic(path, "new contents"));
    EXPECT_EQ(testenv::ReadFile(path), "new contents");
    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Saving through a link replaces the file it points to, the link stays.
    wxString link = folder + "/link.txt";
    // The target is relative to the link's own folder and has to be resolved from there, not from
    // the working directory.
    ASSERT_EQ(symlink("a.txt", link.fn_str()), 0);
    ASSERT_TRUE(SaveFileAtomic(link, "through link"));
    EXPECT_EQ(testenv::ReadFile(path), "through link");
    // lstat looks at the link itself; stat would follow it and report a regular file.
    ASSERT_EQ(lstat(link.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Entries(folder), (std::vector<wxString>{"a.txt", "link.txt"}));

    // An empty save makes an empty file.
    ASSERT_TRUE(SaveFileAtomic(path, ""));
    EXPECT_EQ(testenv::ReadFile(path), "");
}

// Each bad case: the save reports failure with a reason, the old file stays
// byte for byte and no temporary file is left in the folder.
TEST(AtomicSave, FailuresLeaveTheOldFileWhole)
{
    // The length counts 4 header bytes, 2 for the line end, 11 of text and 2 for the last line
    // end; without it the string would stop at the first NUL.
    const std::string old("\x01\x00\x00\x00\r\nold catalog\r\n", 19);

    {   // the target is a folder
        wxString folder = testenv::NewFolder("isdir");
        wxFileName::Mkdir(folder + "/cat.mox");
        wxString reason;
        EXPECT_FALSE(SaveFileAtomic(folder + "/cat.mox", "new", &reason));
        EXPECT_TRUE(reason.Contains("Is a directory")) << reason;
        EXPECT_TRUE(wxFileName::DirExists(folder + "/cat.mox"));
        EXPECT_EQ(Entries(folder), (std::vector<wxString>{"cat.mox"}));
    }
    {   // a read-only file (also when running as root)
        wxString folder = testenv::NewFolder("readonly");
        wxString path = folder + "/cat.mox";
        testenv::WriteFile(path, old);
        ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
        wxString reason;
        // Renaming over a file needs write permission on the folder, not on the file, so a
        // replacing save is not stopped by the file's mode unless it checks for it.
        EXPECT_FALSE(SaveFileAtomic(path, "new", &reason));
        EXPECT_TRUE(reason.Contains("read-only")) << reason;
        EXPECT_EQ(testenv::ReadFile(path), old);
        EXPECT_EQ(Entries(folder), (std::vector<wxString>{"cat.mox"}));
    }
    {   // a folder that does not exist
        wxString reason;
        EXPECT_FALSE(SaveFileAtomic(testenv::Root() + "/no/such/cat.mox", "new", &reason));
        EXPECT_TRUE(reason.Contains("No such file")) << reason;
        // The save must not create missing folders on its way.
        EXPECT_FALSE(wxFileName::DirExists(testenv::Root() + "/no"));
    }
    {   // a folder nobody may write into; root may write anywhere but /proc
        wxString folder = "/proc";
        wxString path = "/proc/mox-cat.mox";
        // Stays empty for root, which marks that there is no folder to unlock and no old file to
        // compare.
        wxString ours;
        if (geteuid() != 0) {
            folder = ours = testenv::NewFolder("locked");
            path = folder + "/cat.mox";
            testenv::WriteFile(path, old);
            ASSERT_EQ(chmod(folder.fn_str(), 0555), 0);
        }
        wxString reason;
        EXPECT_FALSE(SaveFileAtomic(path, "new", &reason));
        EXPECT_TRUE(reason.Contains("temporary file")) << reason;
        if (!ours.empty()) {
            // Entries of a folder without write permission could not be removed later.
            chmod(folder.fn_str(), 0755);
            EXPECT_EQ(testenv::ReadFile(path), old);
            EXPECT_EQ(Entries(folder), (std::vector<wxString>{"cat.mox"}));
        }
    }
    {   // the disk fills up in the middle of the write
        wxString folder = testenv::NewFolder("full");
        wxString path = folder + "/cat.mox";
        testenv::WriteFile(path, old);
        struct rlimit before;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        // Only the soft limit is lowered, so it can be raised again without privileges. The 100000
        // bytes saved below cannot fit into 4096.
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        wxString reason;
        bool saved = SaveFileAtomic(path, std::string(100000, 'x'), &reason);
        // The limit holds for the whole process, so it is lifted before the checks, whose own
        // output may go to a file.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(reason.Contains("Cannot write")) << reason;
        EXPECT_EQ(testenv::ReadFile(path), old);
        EXPECT_EQ(Entries(folder), (std::vector<wxString>{"cat.mox"}));
    }
}

TEST(AtomicSave, FullDeviceIsReportedByTheWriter)
{
    // This device can be opened but fails writes with ENOSPC, which reaches the error path of
    // WriteAll without filling a disk.
    int fd = open("/dev/full", O_WRONLY);
    if (fd < 0)
        GTEST_SKIP() << "no /dev/full";
    wxString reason;
    EXPECT_FALSE(detail::WriteAll(fd, "abc", 3, &reason));
    close(fd);
    EXPECT_TRUE(reason.Contains("No space left")) << reason;
}

TEST(AtomicSave, WriterWithoutCommitChangesNothing)
{
    wxString folder = testenv::NewFolder("abort");
    wxString path = folder + "/cat.mox";
    testenv::WriteFile(path, "old");
    {
        // The block ends this writer's life without a Commit, so it is left to the destructor to
        // remove the temporary file.
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.IsOk()) << writer.GetReason();
        ASSERT_TRUE(writer.Write("partial"));
        // Written text goes to the temporary file first; the target keeps its old contents until
        // Commit.
        EXPECT_TRUE(wxFileName::FileExists(writer.GetTempPath()));
        EXPECT_EQ(testenv::ReadFile(path), "old");
    }   // dropped, e.g. after the caller's own failure
    EXPECT_EQ(testenv::ReadFile(path), "old");
    EXPECT_EQ(Entries(folder), (std::vector<wxString>{"cat.mox"}));

    // A second writer on the same path shows that the abandoned one does not stand in its way. Its
    // two writes are joined in order.
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Write("part one, "));
    ASSERT_TRUE(writer.Write(std::string("part two")));
    ASSERT_TRUE(writer.Commit());
    // Commit ends the writer's work: a later write is refused, and the check below shows that
    // nothing of it reaches the file.
    EXPECT_FALSE(writer.Write("late"));
    EXPECT_EQ(testenv::ReadFile(path), "part one, part two");
    EXPECT_EQ(Entries(folder), (std::vector<wxString>{"cat.mox"}));
}
