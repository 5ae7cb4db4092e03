// The mail settings in the profile section "Settings": defaults, the order
// they are written in, and the password kept out of the settings file.
#include "catalog/AppProfile.h"
#include "platform/SecretStore.h"
#include "platform/SettingsStore.h"
#include "publish/MailSettings.h"
#include "tests/support/NoSecretService.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <sys/stat.h>

namespace {

// Fixture for every test here: SetUp runs UseNoSecretService before each one, and the password
// test below relies on that when it expects the secret to be found in a file.
class MailSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { UseNoSecretService(); }

    // Reads the raw bytes again on each call, past the profile functions, so a check sees what has
    // really reached the disk.
    static std::string SettingsFile() { return testenv::ReadFile(platform::SettingsStore::DefaultFilePath()); }

    // Port, authenticate and both encoding fields differ from the defaults checked below, so a
    // value that is not saved cannot pass by coming back as its default.
    static mail::MailSettings Sample()
    {
        mail::MailSettings s;
        s.port = 2525;
        s.address = "seller@example.com";
        s.host = "mail.example.com";
        s.name = "Acme Sales";
        s.authenticate = 2;
        s.username = "u1";
        s.password = "secret p1";
        s.autodial = 1;
        s.boundIp = "10.0.0.7";
        s.encodingFriendly = "Unicode (UTF-8)";
        s.encodingCharset = "utf-8";
        s.mime = 1;
        s.html = 1;
        return s;
    }
};

}  // namespace

TEST_F(MailSettingsTest, AFreshProfileGivesTheDefaults)
{
    const mail::MailSettings s = mail::LoadMailSettings();
    EXPECT_EQ(s, mail::MailSettings());
    // The literals pin the defaults themselves. The comparison with a default-built object would
    // still hold if a default were changed.
    EXPECT_EQ(s.port, 25);
    EXPECT_EQ(s.authenticate, 0);
    EXPECT_EQ(s.encodingFriendly, "Western European (ISO)");
    EXPECT_EQ(s.encodingCharset, "iso-8859-1");
    EXPECT_TRUE(s.password.empty() && s.boundIp.empty() && s.host.empty());
}

TEST_F(MailSettingsTest, EveryValueComesBackAndIsWrittenInItsOrder)
{
    ASSERT_TRUE(mail::SaveMailSettings(Sample()));
    EXPECT_EQ(mail::LoadMailSettings(), Sample());

    const std::string file = SettingsFile();
    size_t at = file.find("/DriveTree/Settings]");
    ASSERT_NE(at, std::string::npos) << file;
    for (const char* name : {"Port", "Address", "Host", "Name", "Authenticate", "Username", "Autodial", "BoundIP",
                             "EncodingFriendly", "EncodingCharset", "Mime", "HTML"}) {
        // The newline before and the "=" after match a whole key, so "Name" is not found inside
        // "Username=". Each search starts where the previous key was found, which makes the loop a
        // check of the order as well.
        const size_t next = file.find(std::string("\n") + name + "=", at);
        ASSERT_NE(next, std::string::npos) << name << " after position " << at << "\n" << file;
        // Steps past the newline just matched; the one that ends this line is still ahead for the
        // next key.
        at = next + 1;
    }
    // The fallback 0 differs from 2525, so a missing key cannot pass.
    EXPECT_EQ(appprofile::GetProfileInt("Settings", "Port", 0), 2525);
    EXPECT_EQ(appprofile::GetProfileString("Settings", "Host"), "mail.example.com");
}

TEST_F(MailSettingsTest, ThePasswordStaysOutOfTheSettingsFile)
{
    ASSERT_TRUE(mail::SaveMailSettings(Sample()));
    EXPECT_EQ(SettingsFile().find("secret p1"), std::string::npos);
    EXPECT_EQ(SettingsFile().find("Password"), std::string::npos);

    // Without a secret service the password is in our own file, readable by
    // the user alone.
    platform::SecretStore store("mail");
    // The lookup succeeds only if SaveMailSettings stored the password under the same name,
    // "mail".
    EXPECT_EQ(store.Lookup(), "secret p1");
    EXPECT_EQ(store.LastPlace(), platform::SecretStore::Place::File);
    struct stat st{};
    ASSERT_EQ(stat(store.FilePath().fn_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(store.FilePath().StartsWith(testenv::Root())) << store.FilePath();

    // An empty password leaves no file behind.
    mail::MailSettings cleared = Sample();
    cleared.password.clear();
    ASSERT_TRUE(mail::SaveMailSettings(cleared));
    EXPECT_FALSE(wxFileExists(store.FilePath()));
    EXPECT_EQ(mail::LoadMailSettings().password, "");
}

TEST_F(MailSettingsTest, AnOldClearPasswordMovesOverOnce)
{
    ASSERT_TRUE(appprofile::WriteProfileString("Settings", "Password", "old p1"));
    ASSERT_TRUE(appprofile::WriteProfileString("Settings", "Host", "mail.example.com"));
    // This load also has a side effect: it takes the password out of the profile. The second load
    // below therefore has to get it from elsewhere.
    EXPECT_EQ(mail::LoadMailSettings().password, "old p1");
    EXPECT_FALSE(appprofile::HasProfileString("Settings", "Password"));
    EXPECT_EQ(SettingsFile().find("old p1"), std::string::npos);
    EXPECT_EQ(mail::LoadMailSettings().password, "old p1") << "read from the store from now on";
    EXPECT_EQ(mail::LoadMailSettings().host, "mail.example.com");

    // A password already in the store is the newer one.
    ASSERT_TRUE(appprofile::WriteProfileString("Settings", "Password", "older"));
    // The stored "old p1" wins over "older" in the profile, and the profile key is removed all the
    // same.
    EXPECT_EQ(mail::LoadMailSettings().password, "old p1");
    EXPECT_FALSE(appprofile::HasProfileString("Settings", "Password"));
}

TEST_F(MailSettingsTest, AnExistingSecretFileIsNarrowedToTheUser)
{
    platform::SecretStore store("mail");
    testenv::WriteFile(store.FilePath(), "x");
    // chmod is not subject to the umask, so the file surely starts out readable by others. A mode
    // given when opening a file counts only when the file is created, so Store has to narrow an
    // existing one itself.
    ASSERT_EQ(chmod(store.FilePath().fn_str(), 0644), 0);
    ASSERT_TRUE(store.Store("new"));
    struct stat st{};
    ASSERT_EQ(stat(store.FilePath().fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(store.Lookup(), "new");
}
