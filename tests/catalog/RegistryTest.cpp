#include "catalog/Registry.h"
#include "platform/SettingsStore.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <sys/stat.h>

namespace {
const wxString kProfile = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";

CRegistry& OnProfile(CRegistry& reg)
{
    EXPECT_EQ(reg.SetKey(kProfile, true), 1);
    return reg;
}
}

TEST(Registry, StringsUpTo254Characters)
{
    CRegistry reg;
    OnProfile(reg);
    const wxString s254(254, 'a');
    const wxString s255(255, 'b');
    EXPECT_EQ(reg.WriteString("LONG", s254), 1);
    EXPECT_EQ(reg.ReadString("LONG", "dflt"), s254);
    EXPECT_EQ(reg.WriteString("LONG", s255), 0);
    EXPECT_EQ(reg.ReadString("LONG", "dflt"), s254) << "a refused write changes nothing";
    EXPECT_EQ(reg.WriteString("NEW", s255), 0);
    EXPECT_EQ(reg.GetDataType("NEW"), REG_NONE) << "nothing written";
    // Characters, not bytes, are counted.
    const wxString accents(254, wxUniChar(0xE9));
    EXPECT_EQ(reg.WriteString("ACC", accents), 1);
    EXPECT_EQ(reg.ReadString("ACC", ""), accents);

    // Stored by another program: too long to read counts as missing.
    platform::SettingsStore store;
    ASSERT_TRUE(store.WriteText(kProfile, "OTHER", s255));
    EXPECT_EQ(reg.ReadString("OTHER", "dflt"), "dflt");
    EXPECT_EQ(reg.GetDataType("OTHER"), REG_SZ);

    EXPECT_EQ(reg.WriteString("EMPTY", ""), 1);
    EXPECT_EQ(reg.ReadString("EMPTY", "dflt"), "");
    EXPECT_EQ(reg.GetDataType("EMPTY"), REG_SZ);
}

TEST(Registry, TypeRules)
{
    CRegistry reg;
    OnProfile(reg);
    platform::SettingsStore store;

    // WriteInt stores four little-endian bytes as binary.
    EXPECT_EQ(reg.WriteInt("ONE", 1), 1);
    EXPECT_EQ(reg.GetDataType("ONE"), REG_BINARY);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(store.ReadBinary(kProfile, "ONE", bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{1, 0, 0, 0}));
    EXPECT_EQ(reg.ReadInt("ONE", 9), 1);
    EXPECT_EQ(reg.WriteInt("NEG", -2), 1);
    ASSERT_TRUE(store.ReadBinary(kProfile, "NEG", bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(reg.ReadInt("NEG", 9), -2);

    // A string read of a binary value gives the default although it exists.
    EXPECT_EQ(reg.ReadString("ONE", "dflt"), "dflt");

    // A number value (a DWORD) is read as well.
    ASSERT_TRUE(store.WriteNumber(kProfile, "DW", 7));
    EXPECT_EQ(reg.GetDataType("DW"), REG_DWORD);
    EXPECT_EQ(reg.ReadInt("DW", 9), 7);
    ASSERT_TRUE(store.WriteNumber(kProfile, "DWBIG", std::int64_t(1) << 33));
    EXPECT_EQ(reg.ReadInt("DWBIG", 9), 9);

    // Binary data of another length than four bytes gives the default.
    ASSERT_TRUE(store.WriteBinary(kProfile, "EIGHT", {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(reg.ReadInt("EIGHT", 9), 9);
    ASSERT_TRUE(store.WriteBinary(kProfile, "TWO", {1, 2}));
    EXPECT_EQ(reg.ReadInt("TWO", 9), 9);

    // Text is not an integer, nor the reverse.
    EXPECT_EQ(reg.WriteString("TXT", "12"), 1);
    EXPECT_EQ(reg.ReadInt("TXT", 9), 9);
    EXPECT_EQ(reg.ReadString("DW", "dflt"), "dflt");

    EXPECT_EQ(reg.ReadInt("MISSING", 5), 5);
    EXPECT_EQ(reg.ReadString("MISSING", "d"), "d");
    EXPECT_EQ(reg.GetDataType("MISSING"), REG_NONE);
}

TEST(Registry, KeysAndCurrentPath)
{
    CRegistry reg;
    EXPECT_EQ(reg.GetRootKey(), HKEY_CURRENT_USER);
    EXPECT_EQ(reg.GetCurrentPath(), "");
    // Without a current key, values are neither read nor written.
    EXPECT_EQ(reg.WriteString("X", "y"), 0);
    EXPECT_EQ(reg.WriteInt("X", 1), 0);
    EXPECT_EQ(reg.ReadString("X", "d"), "d");

    // Testing a missing key does not create it.
    EXPECT_EQ(reg.KeyExists(kProfile), 0);
    EXPECT_EQ(reg.KeyExists(kProfile), 0);
    // Without creation a missing key is refused and the current path stays.
    EXPECT_EQ(reg.CreateKey("Software\\First"), 1);
    EXPECT_EQ(reg.GetCurrentPath(), "Software\\First");
    EXPECT_EQ(reg.SetKey(kProfile, false), 0);
    EXPECT_EQ(reg.GetCurrentPath(), "Software\\First");
    EXPECT_EQ(reg.KeyExists(kProfile), 0);

    // The profile code's order: test, create, make current with creation.
    EXPECT_EQ(reg.CreateKey(kProfile), 1);
    EXPECT_EQ(reg.KeyExists(kProfile), 1);
    EXPECT_EQ(reg.SetKey(kProfile, true), 1);
    EXPECT_EQ(reg.WriteString("DOCPATH", "C:\\"), 1);
    EXPECT_EQ(reg.SetKey("Software\\First", false), 1);
    EXPECT_EQ(reg.ReadString("DOCPATH", "none"), "none") << "reads follow the current key";
    EXPECT_EQ(reg.SetKey(kProfile, false), 1);
    EXPECT_EQ(reg.ReadString("DOCPATH", "none"), "C:\\");

    // An empty path clears the current key.
    EXPECT_EQ(reg.SetKey("", false), 1);
    EXPECT_EQ(reg.GetCurrentPath(), "");
    EXPECT_EQ(reg.ReadString("DOCPATH", "none"), "none");
    EXPECT_EQ(reg.CreateKey(""), 0);

    // Another object (another run) sees the same key and values.
    CRegistry next;
    EXPECT_EQ(next.KeyExists(kProfile), 1);
    EXPECT_EQ(next.SetKey(kProfile, false), 1);
    EXPECT_EQ(next.ReadString("DOCPATH", "none"), "C:\\");
}

TEST(Registry, RootsAreSeparateAndOnlyFourAreAccepted)
{
    CRegistry reg;
    EXPECT_EQ(reg.CreateKey("Software\\Shared"), 1);
    EXPECT_EQ(reg.WriteString("WHERE", "user"), 1);

    EXPECT_EQ(reg.KeyExists("Software\\Shared", HKEY_LOCAL_MACHINE), 0);
    EXPECT_EQ(reg.GetRootKey(), HKEY_CURRENT_USER) << "a root for one call changes nothing";

    for (HKEY refused : {HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA, HKEY_NONE,
                         static_cast<HKEY>(0x1234)}) {
        EXPECT_EQ(reg.SetRootKey(refused), 0);
        EXPECT_EQ(reg.GetRootKey(), HKEY_CURRENT_USER);
    }
    EXPECT_EQ(reg.SetRootKey(HKEY_LOCAL_MACHINE), 1);
    EXPECT_EQ(reg.SetRootKey(HKEY_CURRENT_CONFIG), 0);
    EXPECT_EQ(reg.GetRootKey(), HKEY_LOCAL_MACHINE) << "the previous root stays";
    EXPECT_EQ(reg.KeyExists("Software\\Shared"), 0);
    EXPECT_EQ(reg.CreateKey("Software\\Shared"), 1);
    EXPECT_EQ(reg.ReadString("WHERE", "none"), "none");
    EXPECT_EQ(reg.WriteString("WHERE", "machine"), 1);
    EXPECT_EQ(reg.KeyExists("Software\\Shared", HKEY_CURRENT_USER), 1);
    EXPECT_EQ(reg.KeyExists("Software\\Shared", HKEY_CLASSES_ROOT), 0);
    EXPECT_EQ(reg.SetRootKey(HKEY_CLASSES_ROOT), 1);
    EXPECT_EQ(reg.SetRootKey(HKEY_USERS), 1);
    EXPECT_EQ(reg.KeyExists("Software\\Shared"), 0);

    // ClearKey: back to the current user with no key.
    EXPECT_EQ(reg.ClearKey(), 1);
    EXPECT_EQ(reg.GetRootKey(), HKEY_CURRENT_USER);
    EXPECT_EQ(reg.GetCurrentPath(), "");
    EXPECT_EQ(reg.SetKey("Software\\Shared", false), 1);
    EXPECT_EQ(reg.ReadString("WHERE", "none"), "user");
    EXPECT_EQ(reg.SetRootKey(HKEY_LOCAL_MACHINE), 1);
    EXPECT_EQ(reg.ReadString("WHERE", "none"), "machine");
}

TEST(Registry, WritesFailWhenTheStoreCannotBeSaved)
{
    CRegistry reg;
    OnProfile(reg);
    EXPECT_EQ(reg.WriteString("A", "1"), 1);
    const wxString file = platform::SettingsStore::DefaultFilePath();
    ASSERT_EQ(chmod(file.fn_str(), 0400), 0);
    EXPECT_EQ(reg.WriteString("A", "2"), 0);
    EXPECT_EQ(reg.WriteInt("B", 2), 0);
    EXPECT_EQ(reg.ReadString("A", ""), "1");
    EXPECT_EQ(reg.ReadInt("B", 5), 5);
}
