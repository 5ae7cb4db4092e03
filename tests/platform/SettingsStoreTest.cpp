#include "platform/SettingsStore.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>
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
    wxString config = testenv::Root() + "/config/not/yet";
    wxSetEnv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(SettingsStore::DefaultFilePath(), config + "/tamberline.conf");
    SettingsStore store;
    ASSERT_TRUE(store.WriteText(kProfile, "DOCPATH", "C:\\")) << store.GetLastError();
    ASSERT_TRUE(store.WriteNumber(kPlacement, "x1", 10));
    EXPECT_TRUE(wxFileName::FileExists(config + "/tamberline.conf"));
    struct stat st;
    ASSERT_EQ(stat((config + "/tamberline.conf").fn_str(), &st), 0);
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
    const wxString texts[] = {
        "", "C:\\Untitled.mox", "  leading and trailing  ", "quote \" and back\\slash",
        "two\nlines\r\nand\ttab", "a=b [c] ;# %d $HOME ${HOME} %PATH%",
        wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"),
    };
    for (const wxString& t : texts) {
        ASSERT_TRUE(store.WriteText(kProfile, "T", t));
        wxString back = "x";
        ASSERT_TRUE(store.ReadText(kProfile, "T", back));
        EXPECT_EQ(back, t);
        EXPECT_EQ(store.GetKind(kProfile, "T"), SettingKind::Text);
    }
    for (std::int64_t n : {std::int64_t(0), std::int64_t(-1), std::int64_t(2147483647),
                           std::int64_t(-2147483648LL), std::int64_t(1) << 40}) {
        ASSERT_TRUE(store.WriteNumber(kProfile, "N", n));
        std::int64_t back = 99;
        ASSERT_TRUE(store.ReadNumber(kProfile, "N", back));
        EXPECT_EQ(back, n);
    }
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
    EXPECT_EQ(text, texts[6]);
}

TEST(SettingsStore, ValuesOfAnotherKindCountAsMissing)
{
    SettingsStore store;
    ASSERT_TRUE(store.WriteText(kProfile, "T", "12"));
    ASSERT_TRUE(store.WriteNumber(kProfile, "N", 12));
    ASSERT_TRUE(store.WriteBinary(kProfile, "B", {1, 2}));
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
    EXPECT_TRUE(store.KeyExists("Software\\Tamberline"));
    EXPECT_FALSE(store.KeyExists("Software\\Tamberline\\YOL"));
    EXPECT_FALSE(store.KeyExists("Software\\Tamberline\\MOX\\Version"));

    // A value write makes its key; deleting the last value keeps it.
    ASSERT_TRUE(store.WriteText(kPlacement, "flags", "0"));
    EXPECT_TRUE(store.KeyExists(kPlacement));
    ASSERT_TRUE(store.DeleteValue(kPlacement, "flags"));
    EXPECT_EQ(store.GetKind(kPlacement, "flags"), SettingKind::Missing);
    EXPECT_TRUE(store.KeyExists(kPlacement));
    ASSERT_TRUE(store.DeleteKey("Software\\Tamberline\\MOX\\Version 2.0\\DriveTree"));
    EXPECT_FALSE(store.KeyExists(kPlacement));
    EXPECT_TRUE(store.KeyExists(kProfile));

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
    for (const wxString& name : names)
        ASSERT_TRUE(store.WriteText(kProfile, name, "v:" + name)) << name;
    for (const wxString& name : names) {
        wxString v;
        ASSERT_TRUE(store.ReadText(kProfile, name, v)) << name;
        EXPECT_EQ(v, "v:" + name);
    }
    EXPECT_FALSE(store.KeyExists(kProfile + "\\a")) << "a / in a name makes no key";
    ASSERT_TRUE(store.CreateKey("Software\\a/b\\..\\c"));
    EXPECT_TRUE(store.KeyExists("Software\\a/b\\..\\c"));
    EXPECT_FALSE(store.KeyExists("Software\\c"));
    EXPECT_FALSE(store.KeyExists("Software\\a"));
}

TEST(SettingsStore, AnotherProcessSeesWritesAtOnce)
{
    SettingsStore store;
    ASSERT_TRUE(store.WriteText(kProfile, "parent", "1"));
    // Two writers at the same time lose none of each other's values.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore mine;
        bool ok = true;
        for (int i = 0; i < 40; ++i)
            ok = mine.WriteNumber(kProfile, wxString::Format("child%d", i), i) && ok;
        _exit(ok ? 0 : 1);
    }
    bool ok = true;
    for (int i = 0; i < 40; ++i)
        ok = store.WriteNumber(kProfile, wxString::Format("parent%d", i), i) && ok;
    EXPECT_TRUE(ok);
    int status = 0;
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
    ASSERT_EQ(chmod(store.GetFilePath().fn_str(), 0400), 0);
    EXPECT_FALSE(store.WriteText(kProfile, "DOCPATH", "/other"));
    EXPECT_FALSE(store.GetLastError().empty());
    EXPECT_EQ(testenv::ReadFile(store.GetFilePath()), before);
    wxString v;
    ASSERT_TRUE(store.ReadText(kProfile, "DOCPATH", v));
    EXPECT_EQ(v, "/data");

    // A store whose file cannot be read is not overwritten with an empty one.
    wxString folderAsFile = testenv::NewFolder("blocked") + "/tamberline.conf";
    wxFileName::Mkdir(folderAsFile);
    SettingsStore blocked(folderAsFile);
    EXPECT_FALSE(blocked.WriteText(kProfile, "x", "y"));
    EXPECT_FALSE(blocked.CreateKey(kProfile));
    EXPECT_TRUE(wxFileName::DirExists(folderAsFile));
}

TEST(SettingsStore, DamagedLinesAreSkipped)
{
    SettingsStore store;
    testenv::WriteFile(store.GetFilePath(),
                       "garbage line\n[Software/Tamberline/MOX/Version 2.0/Profile]\n"
                       "DOCPATH=text:/docs\nBAD=nokind\nHTMLCounter=number:zz\nB=binary:@@@\n"
                       "[unclosed\n");
    wxString v;
    ASSERT_TRUE(store.ReadText(kProfile, "DOCPATH", v));
    EXPECT_EQ(v, "/docs");
    EXPECT_EQ(store.GetKind(kProfile, "BAD"), SettingKind::Missing);
    std::int64_t n = 3;
    EXPECT_FALSE(store.ReadNumber(kProfile, "HTMLCounter", n));
    std::vector<unsigned char> b;
    EXPECT_FALSE(store.ReadBinary(kProfile, "B", b));
    ASSERT_TRUE(store.WriteText(kProfile, "IMAGEPATH", "/img"));
    ASSERT_TRUE(store.ReadText(kProfile, "DOCPATH", v));
    EXPECT_EQ(v, "/docs");
}
