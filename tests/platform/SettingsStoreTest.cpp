/*
 * Checks a store that keeps typed values under backslash-separated keys in one text file. Values
 * are written through one store and read back through the same one, a second one on the same file
 * or another process, so that what counts is the file and not a store's memory. Damaged files are
 * built from raw bytes; for these the tests also collect the messages to the user and compare the
 * copy kept beside the file. The last test feeds the text check directly and passes its result
 * through wxFileConfig and back.
 */
#include "platform/SettingsStore.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

using platform::SettingKind;
using platform::SettingsStore;

namespace {
const wxString kProfile = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";
const wxString kPlacement = "Software\\Tamberline\\MOX\\Version 2.0\\DriveTree\\Version 1.5";
}

TEST(SettingsStore, LivesInOneFileUnderXdgConfigHome)
{
    // The test does not make these nested folders itself, so the first write has to succeed
    // without them being prepared.
    wxString config = testenv::Root() + "/config/not/yet";
    wxSetEnv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(SettingsStore::DefaultFilePath(), config + "/tamberline.conf");
    SettingsStore store;
    ASSERT_TRUE(store.WriteText(kProfile, "DOCPATH", "C:\\")) << store.GetLastError();
    ASSERT_TRUE(store.WriteNumber(kPlacement, "x1", 10));
    EXPECT_TRUE(wxFileName::FileExists(config + "/tamberline.conf"));
    struct stat st;
    ASSERT_EQ(stat((config + "/tamberline.conf").fn_str(), &st), 0);
    // The mask 077 picks the permission bits of group and others: mode 0600 gives 0, while 0644
    // would give 044 and fail.
    EXPECT_EQ(st.st_mode & 077, 0u) << "settings are private to the user";

    // Unset or relative: ~/.config
    wxUnsetEnv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::ConfigFolder(), testenv::Root() + "/home/.config");
    wxSetEnv("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(SettingsStore::ConfigFolder(), testenv::Root() + "/home/.config");
}

TEST(SettingsStore, TypedValuesRoundTrip)
{
    SettingsStore store;
    // Besides blanks and line breaks, these hold the characters that have a meaning in the file
    // (quote, backslash, =, [, ;, #) and variable references, which wxConfig classes expand by
    // default. All must come back literally.
    const wxString texts[] = {
        "", "C:\\Untitled.mox", "  leading and trailing  ", "quote \" and back\\slash",
        "two\nlines\r\nand\ttab", "a=b [c] ;# %d $HOME ${HOME} %PATH%",
        wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"),
    };
    for (const wxString& t : texts) {
        ASSERT_TRUE(store.WriteText(kProfile, "T", t));
        // Starts out different from every text above, so that reading the empty text has to clear
        // it and cannot pass by leaving it alone.
        wxString back = "x";
        ASSERT_TRUE(store.ReadText(kProfile, "T", back));
        EXPECT_EQ(back, t);
        EXPECT_EQ(store.GetKind(kProfile, "T"), SettingKind::Text);
    }
    // Both limits of a signed 32-bit number, and 1 << 40, which is 1099511627776 and is lost if
    // any step narrows the value to 32 bits.
    for (std::int64_t n : {std::int64_t(0), std::int64_t(-1), std::int64_t(2147483647),
                           std::int64_t(-2147483648LL), std::int64_t(1) << 40}) {
        ASSERT_TRUE(store.WriteNumber(kProfile, "N", n));
        std::int64_t back = 99;
        ASSERT_TRUE(store.ReadNumber(kProfile, "N", back));
        EXPECT_EQ(back, n);
    }
    // Zero bytes, line ends and = must not end or split a value, and an empty blob is a value of
    // its own, not a missing one.
    const std::vector<unsigned char> blobs[] = {
        {}, {1, 0, 0, 0}, {0, 255, 10, 13, '=', '\n'}, std::vector<unsigned char>(1000, 0xAB)};
    for (const auto& b : blobs) {
        ASSERT_TRUE(store.WriteBinary(kProfile, "B", b));
        std::vector<unsigned char> back{9};
        ASSERT_TRUE(store.ReadBinary(kProfile, "B", back));
        EXPECT_EQ(back, b);
        EXPECT_EQ(store.GetKind(kProfile, "B"), SettingKind::Binary);
    }
    // Another object on the same file sees the same values.
    SettingsStore other;
    wxString text;
    ASSERT_TRUE(other.ReadText(kProfile, "T", text));
    // T still holds the last text of the loop, the one with characters of two, three and four
    // UTF-8 bytes.
    EXPECT_EQ(text, texts[6]);
}

TEST(SettingsStore, ValuesOfAnotherKindCountAsMissing)
{
    SettingsStore store;
    // The text looks like a number on purpose: the kind is decided by the call that wrote the
    // value, not by its content.
    ASSERT_TRUE(store.WriteText(kProfile, "T", "12"));
    ASSERT_TRUE(store.WriteNumber(kProfile, "N", 12));
    ASSERT_TRUE(store.WriteBinary(kProfile, "B", {1, 2}));
    // None of these equals a stored value. The checks after the failed reads show that a failed
    // read leaves the caller's variable as it was, so callers can preset a default.
    wxString text = "keep";
    std::int64_t number = 7;
    std::vector<unsigned char> blob{3};
    EXPECT_FALSE(store.ReadText(kProfile, "N", text));
    EXPECT_FALSE(store.ReadText(kProfile, "B", text));
    EXPECT_FALSE(store.ReadNumber(kProfile, "T", number));
    EXPECT_FALSE(store.ReadNumber(kProfile, "B", number));
    EXPECT_FALSE(store.ReadBinary(kProfile, "T", blob));
    EXPECT_FALSE(store.ReadBinary(kProfile, "N", blob));
    EXPECT_FALSE(store.ReadText(kProfile, "none", text));
    EXPECT_FALSE(store.ReadText("Software\\Nowhere", "T", text));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(number, 7);
    EXPECT_EQ(blob, std::vector<unsigned char>{3});
    EXPECT_EQ(store.GetKind(kProfile, "N"), SettingKind::Number);
    EXPECT_EQ(store.GetKind(kProfile, "none"), SettingKind::Missing);
    // Writing another kind replaces the value.
    ASSERT_TRUE(store.WriteNumber(kProfile, "T", 5));
    EXPECT_EQ(store.GetKind(kProfile, "T"), SettingKind::Number);
}

TEST(SettingsStore, KeysAreCreatedTestedAndKeptWhenEmpty)
{
    SettingsStore store;
    EXPECT_FALSE(store.KeyExists(kProfile));
    EXPECT_FALSE(wxFileName::FileExists(store.GetFilePath())) << "testing creates nothing";
    ASSERT_TRUE(store.CreateKey(kProfile));
    ASSERT_TRUE(store.CreateKey(kProfile)) << "opening an existing key";
    EXPECT_TRUE(SettingsStore().KeyExists(kProfile)) << "an empty key is kept in the file";
    // A parent of a created key counts as a key too. The last check below shows that parts match
    // whole: Version is only the beginning of Version 2.0.
    EXPECT_TRUE(store.KeyExists("Software\\Tamberline"));
    EXPECT_FALSE(store.KeyExists("Software\\Tamberline\\YOL"));
    EXPECT_FALSE(store.KeyExists("Software\\Tamberline\\MOX\\Version"));

    // A value write makes its key; deleting the last value keeps it.
    ASSERT_TRUE(store.WriteText(kPlacement, "flags", "0"));
    EXPECT_TRUE(store.KeyExists(kPlacement));
    ASSERT_TRUE(store.DeleteValue(kPlacement, "flags"));
    EXPECT_EQ(store.GetKind(kPlacement, "flags"), SettingKind::Missing);
    EXPECT_TRUE(store.KeyExists(kPlacement));
    // Deleting a key takes the keys below it along, here kPlacement, while its neighbour Profile
    // stays.
    ASSERT_TRUE(store.DeleteKey("Software\\Tamberline\\MOX\\Version 2.0\\DriveTree"));
    EXPECT_FALSE(store.KeyExists(kPlacement));
    EXPECT_TRUE(store.KeyExists(kProfile));

    // Each of these has an empty part: the whole key, the first, the last or a middle one.
    for (const wxString& bad : {wxString(), wxString("\\Software"), wxString("Software\\"),
                                wxString("Software\\\\MOX")}) {
        EXPECT_FALSE(store.CreateKey(bad)) << bad;
        EXPECT_FALSE(store.KeyExists(bad)) << bad;
        EXPECT_FALSE(store.WriteText(bad, "v", "x")) << bad;
    }
    EXPECT_FALSE(store.WriteText(kProfile, "", "x")) << "a value needs a name";
}

TEST(SettingsStore, NamesWithSpecialCharactersStayNames)
{
    SettingsStore store;
    const wxString names[] = {"a/b", "!x", ".", "..", "%", "%25", "a=b", "[g]", "x y"};
    // All names are written before any is read, and each value carries its own name, so two names
    // sharing one place in the file would show. If % were stored as %25 and %25 left as it is, the
    // first would read back as v:%25.
    for (const wxString& name : names)
        ASSERT_TRUE(store.WriteText(kProfile, name, "v:" + name)) << name;
    for (const wxString& name : names) {
        wxString v;
        ASSERT_TRUE(store.ReadText(kProfile, name, v)) << name;
        EXPECT_EQ(v, "v:" + name);
    }
    EXPECT_FALSE(store.KeyExists(kProfile + "\\a")) << "a / in a name makes no key";
    // Neither / nor .. may act as a path here. A .. that climbed out of a/b would put c under
    // Software, and a / that split its part would make a key named a; the two checks at the end
    // rule these out.
    ASSERT_TRUE(store.CreateKey("Software\\a/b\\..\\c"));
    EXPECT_TRUE(store.KeyExists("Software\\a/b\\..\\c"));
    EXPECT_FALSE(store.KeyExists("Software\\c"));
    EXPECT_FALSE(store.KeyExists("Software\\a"));
}

TEST(SettingsStore, AnotherProcessSeesWritesAtOnce)
{
    SettingsStore store;
    // Written before the fork, so the parent's store has already worked with the file when the
    // child starts changing it.
    ASSERT_TRUE(store.WriteText(kProfile, "parent", "1"));
    // Two writers at the same time lose none of each other's values.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Test assertions in the child would not reach the parent's results, so the child gathers
        // its outcome in ok and hands it over as the exit status.
        SettingsStore mine;
        bool ok = true;
        for (int i = 0; i < 40; ++i)
            ok = mine.WriteNumber(kProfile, wxString::Format("child%d", i), i) && ok;
        // Leaves at once, without running the exit handlers or flushing the buffers inherited from
        // the parent.
        _exit(ok ? 0 : 1);
    }
    // The write stands before && ok, so a failure is remembered but the remaining writes still
    // run. A writer that saved contents read before the other's latest write would drop a value,
    // which the reads at the end would find.
    bool ok = true;
    for (int i = 0; i < 40; ++i)
        ok = store.WriteNumber(kProfile, wxString::Format("parent%d", i), i) && ok;
    EXPECT_TRUE(ok);
    int status = 0;
    // The child has to be finished before the values are read, or some of its 40 could still be on
    // their way.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int i = 0; i < 40; ++i) {
        std::int64_t v = -1;
        EXPECT_TRUE(store.ReadNumber(kProfile, wxString::Format("child%d", i), v));
        EXPECT_EQ(v, i);
        EXPECT_TRUE(store.ReadNumber(kProfile, wxString::Format("parent%d", i), v));
        EXPECT_EQ(v, i);
    }
}

TEST(SettingsStore, AFailedWriteLosesNothing)
{
    SettingsStore store;
    ASSERT_TRUE(store.WriteText(kProfile, "DOCPATH", "/data"));
    const std::string before = testenv::ReadFile(store.GetFilePath());
    // Takes away the write permission but leaves the file readable, so the old contents can still
    // be compared and read through the store.
    ASSERT_EQ(chmod(store.GetFilePath().fn_str(), 0400), 0);
    EXPECT_FALSE(store.WriteText(kProfile, "DOCPATH", "/other"));
    EXPECT_FALSE(store.GetLastError().empty());
    EXPECT_EQ(testenv::ReadFile(store.GetFilePath()), before);
    wxString v;
    ASSERT_TRUE(store.ReadText(kProfile, "DOCPATH", v));
    EXPECT_EQ(v, "/data");

    // A store whose file cannot be read is not overwritten with an empty one.
    wxString folderAsFile = testenv::NewFolder("blocked") + "/tamberline.conf";
    // A folder in the file's place can be neither read nor written as a file.
    wxFileName::Mkdir(folderAsFile);
    SettingsStore blocked(folderAsFile);
    EXPECT_FALSE(blocked.WriteText(kProfile, "x", "y"));
    EXPECT_FALSE(blocked.CreateKey(kProfile));
    EXPECT_TRUE(wxFileName::DirExists(folderAsFile));
}

namespace {
// The key kProfile as it stands in the file, where slashes part the names. Files built with this
// header are read through kProfile.
const std::string kGroup = "[Software/Tamberline/MOX/Version 2.0/Profile]";

// A settings file of the given bytes in a fresh folder; its path.
wxString StoreFile(const wxString& folderName, const std::string& bytes)
{
    // Callers put the case's name into the folder name, so the copies that one case leaves behind
    // cannot be taken for those of another.
    const wxString path = testenv::NewFolder(folderName) + "/tamberline.conf";
    testenv::WriteFile(path, bytes);
    return path;
}

// Catches what the store tells the user while a test runs.
struct DamageMessages
{
    std::vector<wxString> seen;
    SettingsStore::DamageReporter before;
    DamageMessages()
    {
        // The reporter points at this object, so the object must stay where it is for as long as
        // the reporter is set.
        before = SettingsStore::SetDamageReporter([this](const wxString& m) { seen.push_back(m); });
    }
    // Puts the former reporter back; otherwise a later message would be pushed into a destroyed
    // vector.
    ~DamageMessages() { SettingsStore::SetDamageReporter(before); }
};
}

// Each kind of damage: the file is never written over without an exact copy,
// the user is told once what is wrong and where, and the store goes on with
// every value it could read (docpath: the one value the case keeps, if any).
TEST(SettingsStore, DamagedFilesAreKeptToldOnceAndKeepEveryReadableValue)
{
    // A null docpath means that DOCPATH must not be readable. keepsOther marks a case where it is
    // absent but some other value survives, which changes the wording expected in the message.
    struct Case { const char* what; std::string bytes; const char* problem; const char* docpath; bool keepsOther = false; };
    const Case cases[] = {
        {"NUL byte", kGroup + std::string("\nDOCPATH=text:/docs\n\0tail\nIMAGEPATH=text:/img\n", 46), "line 3: it holds a NUL byte", "/docs"},
        {"unclosed header", "[Software/Tamberline\nDOCPATH=text:/docs\n", "line 1: a group header without its closing ']'", nullptr},
        {"text after header", kGroup + " junk\nDOCPATH=text:/docs\n", "line 1: text after a group header", nullptr},
        {"empty group part", "[Software//MOX]\nDOCPATH=text:/docs\n", "line 1: a group header without a proper group name", nullptr},
        {"dot-dot group", "[Software/..]\nDOCPATH=text:/docs\n", "line 1: a group header without a proper group name", nullptr},
        {"group twice", kGroup + "\nDOCPATH=text:/docs\n[A]\n" + kGroup + "\nIMAGEPATH=text:/img\n",
         "line 4: a group header named a second time", "/docs"},
        {"group twice, once escaped", "[A]\nx=text:1\n[\\A]\n", "line 3: a group header named a second time", nullptr, true},
        {"value without name", kGroup + "\nDOCPATH=text:/docs\n=x\n", "line 3: a value without a name", "/docs"},
        {"line without =", kGroup + "\nDOCPATH=text:/docs\ngarbage line\n", "line 3: neither a group, a value nor a comment", "/docs"},
        {"name twice", kGroup + "\nDOCPATH=text:/docs\nDOCPATH=text:/other\n", "line 3: a value named a second time", "/docs"},
        {"value too long", kGroup + "\nDOCPATH=text:" + std::string(9000, 'x') + "\n", "line 2: a value longer than 4096", nullptr},
        {"file too large", kGroup + "\nDOCPATH=text:/docs\n; " + std::string(5u << 20, 'c') + "\n", "it is larger than 4 MB", nullptr},
        {"cut in a character", kGroup + "\nDOCPATH=text:/caf\xC3", "line 2: it ends inside a character", nullptr},
        {"stray CR", kGroup + "\nDOCPATH=text:/do\rcs\n", "line 2: it holds a stray line break", nullptr},
        {"bad line first", kGroup + "\n\x01\x02\nDOCPATH=text:/docs\n", "line 2: neither a group", "/docs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = StoreFile(wxString("store ") + c.what, c.bytes);
        // Made before the store, so the reporter is in place for whatever the store says, and it
        // is put back only after the store is gone.
        DamageMessages messages;
        SettingsStore store(path);
        wxString v;
        // The second read meets the same damage again and must give the same answer without a
        // second message.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(store.ReadText(kProfile, "DOCPATH", v), c.docpath != nullptr);
            if (c.docpath) {
                EXPECT_EQ(v, c.docpath);
            }
        }
        ASSERT_EQ(messages.seen.size(), 1u);
        EXPECT_TRUE(messages.seen[0].Contains(path)) << messages.seen[0];
        EXPECT_TRUE(messages.seen[0].Contains(c.problem)) << messages.seen[0];
        EXPECT_TRUE(messages.seen[0].Contains(path + ".bad")) << messages.seen[0];
        // The message promises the other settings only if something could be read; with nothing
        // left it has to speak of defaults.
        EXPECT_TRUE(messages.seen[0].Contains(c.docpath || c.keepsOther ? "every other setting" : "its default settings"))
            << messages.seen[0];
        EXPECT_EQ(testenv::ReadFile(path + ".bad"), c.bytes);
        // Reading changed nothing on disk.
        EXPECT_EQ(testenv::ReadFile(path), c.bytes);

        // A write keeps what was read; the copy stays and nobody is told twice.
        ASSERT_TRUE(store.WriteText(kProfile, "OTHER", "/other")) << store.GetLastError();
        // A fresh store reads what the write really put into the file. The message count at the
        // end includes anything this store reports.
        SettingsStore other(path);
        ASSERT_TRUE(other.ReadText(kProfile, "OTHER", v));
        EXPECT_EQ(v, "/other");
        EXPECT_EQ(other.ReadText(kProfile, "DOCPATH", v), c.docpath != nullptr);
        if (c.docpath) {
            EXPECT_EQ(v, c.docpath);
        }
        EXPECT_EQ(testenv::ReadFile(path + ".bad"), c.bytes);
        EXPECT_EQ(messages.seen.size(), 1u);
    }
}

// The values of both halves of a group named twice, and of the lines around
// a damaged one, all stay.
// Built a piece at a time: GCC 12 sees a false out-of-bounds copy in one
// concatenation of a literal that holds a NUL.
std::string WithNulBetween()
{
    std::string bytes = kGroup;
    bytes += "\nDOCPATH=text:/docs\n";
    // The NUL opens the third line; appended as part of a literal it would end the text there.
    bytes.push_back('\0');
    bytes += "tail\nIMAGEPATH=text:/img\n";
    return bytes;
}

TEST(SettingsStore, OnlyTheDamagedLinesAreLeftOut)
{
    struct Case { const char* what; std::string bytes; std::vector<std::pair<const char*, const char*>> kept; };
    // A repeated header is damage, yet the values below it join those of the first group. The last
    // case has two damaged headers, one unclosed and one repeated, and still expects a single
    // message. X falls away with its broken header.
    const Case cases[] = {
        {"group twice", kGroup + "\nDOCPATH=text:/docs\n[A]\n" + kGroup + "\nIMAGEPATH=text:/img\n",
         {{"DOCPATH", "/docs"}, {"IMAGEPATH", "/img"}}},
        {"NUL between", WithNulBetween(),
         {{"DOCPATH", "/docs"}, {"IMAGEPATH", "/img"}}},
        {"damaged header between", kGroup + "\nDOCPATH=text:/docs\n[Broken\nX=text:1\n" + kGroup + "\nIMAGEPATH=text:/img\n",
         {{"DOCPATH", "/docs"}, {"IMAGEPATH", "/img"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = StoreFile(wxString("kept ") + c.what, c.bytes);
        DamageMessages messages;
        SettingsStore store(path);
        for (const auto& [name, value] : c.kept) {
            wxString v;
            EXPECT_TRUE(store.ReadText(kProfile, name, v)) << name;
            EXPECT_EQ(v, value);
        }
        EXPECT_EQ(messages.seen.size(), 1u);
    }
    wxString text, problem;
    EXPECT_FALSE(platform::CheckSettingsText(std::string(8, '\0') + "\n[A]\nx=1\n" + std::string(20, '\n') + "=1\n=2\n=3\n=4\n=5\n",
                                             text, problem));
    EXPECT_EQ(text, "[A]\nx=1\n" + wxString('\n', 20));
    EXPECT_EQ(problem, "line 1: it holds a NUL byte; line 24: a value without a name; line 25: a value without a name; "
                       "line 26: a value without a name; line 27: a value without a name; and 1 more lines");
}

TEST(SettingsStore, ADamagedFileWithoutRoomForACopyIsLeftAlone)
{
    const wxString folder = testenv::NewFolder("no copy");
    const wxString path = folder + "/tamberline.conf";
    const std::string bytes = kGroup + "\nDOCPATH=text:/docs\n=x\n";
    testenv::WriteFile(path, bytes);
    wxFileName::Mkdir(path + ".bad");   // the copy's place is taken by a folder
    // The numbered names 1 to 99 are blocked as well, since a free one could take the copy and the
    // write would then be allowed.
    for (int n = 1; n < 100; ++n)
        wxFileName::Mkdir(path + wxString::Format(".bad.%d", n));
    DamageMessages messages;
    SettingsStore store(path);
    // Writing would destroy the only full record of the damaged file, so without a copy the write
    // is refused, although DOCPATH could be read.
    EXPECT_FALSE(store.WriteText(kProfile, "IMAGEPATH", "/img"));
    EXPECT_FALSE(store.GetLastError().empty());
    EXPECT_EQ(testenv::ReadFile(path), bytes);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_TRUE(messages.seen[0].Contains("No copy")) << messages.seen[0];
    // Its key, though readable, is not opened as if the file were sound.
    EXPECT_FALSE(store.CreateKey(kProfile));
    EXPECT_EQ(testenv::ReadFile(path), bytes);
}

// What a sound file may hold, each line read in its own encoding, with any
// of the three line ends.
TEST(SettingsStore, SoundFilesReadWhateverTheirLineEnds)
{
    struct Case { const char* what; std::string bytes; const char* docpath; };
    // CR alone ends lines in a file that uses nothing else; between LF lines it counts as damage,
    // as the stray CR case above shows. In the last case byte E9 is not valid UTF-8 and is read as
    // Windows-1252, while the line before it stays UTF-8.
    const Case cases[] = {
        {"LF", kGroup + "\nDOCPATH=text:/docs\n", "/docs"},
        {"CR LF", kGroup + "\r\nDOCPATH=text:/docs\r\n", "/docs"},
        {"CR only", kGroup + "\rDOCPATH=text:/docs\r", "/docs"},
        {"no end at all", kGroup + "\nDOCPATH=text:/docs", "/docs"},
        {"comments and blanks", "; made by hand\n\n" + kGroup + "  ; the profile\n  # note\nDOCPATH = text:/docs\n", "/docs"},
        {"one Windows-1252 line", kGroup + "\nA=text:caf\xC3\xA9\nDOCPATH=text:/caf\xE9\n", "/caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString path = StoreFile(wxString("sound ") + c.what, c.bytes);
        DamageMessages messages;
        SettingsStore store(path);
        wxString v;
        ASSERT_TRUE(store.ReadText(kProfile, "DOCPATH", v));
        EXPECT_EQ(v, wxString::FromUTF8(c.docpath));
        EXPECT_TRUE(messages.seen.empty());
        EXPECT_FALSE(wxFileName::FileExists(path + ".bad"));
    }
}

TEST(SettingsStore, ValuesTooLongAreRefused)
{
    const wxString path = testenv::NewFolder("long values") + "/tamberline.conf";
    SettingsStore store(path);
    EXPECT_TRUE(store.WriteText(kProfile, "T", wxString('x', 254)));
    // The stored form begins with text: and so is 5 characters longer than the value, which puts
    // this one over the limit. The refused write must leave the 254 characters in place.
    EXPECT_FALSE(store.WriteText(kProfile, "T", wxString('x', platform::kMaxSettingChars)));
    EXPECT_FALSE(store.GetLastError().empty());
    wxString v;
    ASSERT_TRUE(store.ReadText(kProfile, "T", v));
    EXPECT_EQ(v.length(), 254u);
    // The longest value the store keeps reads back, escapes and all.
    const wxString longest = wxString('\\', platform::kMaxSettingChars - 5);
    ASSERT_TRUE(store.WriteText(kProfile, "T", longest));
    SettingsStore other(path);
    ASSERT_TRUE(other.ReadText(kProfile, "T", v));
    EXPECT_EQ(v, longest);
}

TEST(SettingsStore, ReaderSeesChangesOfAnotherWriter)
{
    SettingsStore reader, writer;
    ASSERT_TRUE(writer.WriteText(kProfile, "V", "one"));
    // Settled file: the reader may keep what it read.
    struct timeval old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    // Moving the file's time a minute back makes it look long unchanged, the state in which a
    // reader can rely on size and time to notice a change.
    ASSERT_EQ(utimes(reader.GetFilePath().fn_str(), old), 0);
    wxString v;
    ASSERT_TRUE(reader.ReadText(kProfile, "V", v));
    EXPECT_EQ(v, "one");
    // The first text has the size of the old one and differs by the file's time, the second
    // follows at once with the same size again, and the third also changes the size.
    for (const char* next : {"two", "333", "4444"}) {
        ASSERT_TRUE(writer.WriteText(kProfile, "V", next));
        ASSERT_TRUE(reader.ReadText(kProfile, "V", v));
        EXPECT_EQ(v, next);
    }
    // Same size, written in quick succession: still seen.
    ASSERT_TRUE(writer.WriteText(kProfile, "V", "aaaa"));
    ASSERT_TRUE(reader.ReadText(kProfile, "V", v));
    // The clock of the file system may not have moved since the last write, so size and time
    // together can look unchanged here.
    ASSERT_TRUE(writer.WriteText(kProfile, "V", "bbbb"));
    ASSERT_TRUE(reader.ReadText(kProfile, "V", v));
    EXPECT_EQ(v, "bbbb");
    // A key another store deleted is made again, settled file or not.
    for (const bool settle : {false, true}) {
        ASSERT_TRUE(reader.CreateKey(kProfile));
        ASSERT_TRUE(writer.DeleteKey(kProfile));
        if (settle) {
            // Gives the changed file a time at which the reader has already read it once, so the
            // time alone does not tell that the key is gone.
            ASSERT_EQ(utimes(reader.GetFilePath().fn_str(), old), 0);
        }
        ASSERT_TRUE(reader.CreateKey(kProfile));
        // A new store is asked because the reader's own memory could claim a key that the file
        // lacks.
        EXPECT_TRUE(SettingsStore().KeyExists(kProfile)) << settle;
    }
    // The file removed: the store is empty again.
    ASSERT_TRUE(wxRemoveFile(reader.GetFilePath()));
    EXPECT_FALSE(reader.ReadText(kProfile, "V", v));
    EXPECT_FALSE(reader.KeyExists(kProfile));
}

// The settings fuzz target's property over the kinds of input it explores:
// what is kept of a text (all of it, or all but the lines the reason names)
// wxFileConfig reads without an assertion, and what it writes back is
// accepted whole.
TEST(SettingsStore, CheckedTextsParseAndWriteBackSound)
{
    struct Case { std::string bytes; bool accepted; };
    // [A/B] before [A] is accepted: a parent that exists only through its child is not yet a named
    // header. Names that differ in case alone count as repeated. In x\=1 the backslash draws the =
    // into the name, which leaves no separator.
    const std::vector<Case> cases = {
        {"", true},
        {"[A]\nx=1\n[A/B]\ny=2\n[C]\n", true},
        {"[A/B]\n[A]\nx=1\n", true},
        {"x = \"quoted \\\" value\"\n[A]\nname\\ with\\ blank=1\n", true},
        {"[S'irofi2\xdf\x91];\n[S'irofi2\xdf\x91];", false},   // found by the fuzzer: a header twice asserts
        {"[A]\n[A]\n", false},
        {"\r\t\t\v\t\t=\t\t", false},   // found by the fuzzer: a name of blanks asserts
        {"[A]\n\f=1\n", false},
        {"[A/pile]\n[a/Pile]\n", false},   // found by the fuzzer: names match without case
        {"[A]\nx=1\nX=2\n", false},
        {"[A]\n=x\n", false},
        {"[A]\nx\\=1\n", false},
        {"[A]\nx\\\n", false},
        {"[A]\nx/y=1\n", false},
        {"[]\n", false},
        {"[.]\n", false},
        {std::string("a=1\n\0", 5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        wxString text, problem;
        ASSERT_EQ(platform::CheckSettingsText(c.bytes, text, problem), c.accepted) << problem;
        if (!c.accepted) {
            EXPECT_FALSE(problem.empty());
        }
        // What is kept of a refused text is as sound as an accepted one.
        wxStringInputStream in(text);
        wxFileConfig config(in, wxConvUTF8);
        wxString saved;
        {
            // The inner block ends the stream before saved is used.
            wxStringOutputStream out(&saved, wxConvUTF8);
            ASSERT_TRUE(config.Save(out, wxConvUTF8));
        }
        wxString again;
        // Kept in a variable because the string_view below does not own its bytes. The check runs
        // for refused cases too, as their kept part must also survive the round trip.
        const wxScopedCharBuffer utf8 = saved.utf8_str();
        EXPECT_TRUE(platform::CheckSettingsText(std::string_view(utf8.data(), utf8.length()), again, problem))
            << problem;
    }
}
