/*
 * Checks how addresses, files and programs are started by placing fake programs in a folder and
 * reading back what they recorded. A record holds the number of arguments on its first line and
 * then one argument per line, so an argument that was split or joined on the way shows up. A fake
 * has to be added before the call that should find it.
 */
#include "platform/Launch.h"
#include "tests/support/FakePrograms.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>


namespace {

class LaunchTest : public ::testing::Test
{
protected:
    void AddProgram(const wxString& name, bool runnable = true) { m_fake.Add(name, runnable); }
    std::string RecordedArgs(const wxString& name) { return m_fake.Recorded(name); }
    bool Ran(const wxString& name) { return m_fake.Ran(name); }

    FakePrograms m_fake;
    // Initialised from m_fake, so it has to stay declared after it: members are built in the order
    // of their declaration.
    const wxString m_bin = m_fake.Folder();
};

}

TEST_F(LaunchTest, AddressGoesToTheBrowserAsOneArgumentUntouched)
{
    AddProgram("xdg-open");
    const wxString canary = testenv::Root() + "/canary";
    // If a shell saw this text, the semicolon, the $( ) or the backquotes would run touch and the
    // canary file would appear.
    const wxString address = "http://example.test/moxhelp?a=1&b=2 x;touch " + canary + " $(touch " +
                             canary + ") `touch " + canary + "`";
    ASSERT_TRUE(platform::OpenUrl(address));
    EXPECT_EQ(RecordedArgs("xdg-open"), "1\n" + std::string(address.utf8_str()) + "\n");
    EXPECT_FALSE(wxFileName::Exists(canary));
}

TEST_F(LaunchTest, FileGoesToTheDefaultApplicationAsOneArgument)
{
    AddProgram("xdg-open");
    const wxString file = testenv::NewFolder("help dir") + "/cate;rm -rf x.chm";
    testenv::WriteFile(file, "help");
    ASSERT_TRUE(platform::OpenWithDefaultApplication(file));
    EXPECT_EQ(RecordedArgs("xdg-open"), "1\n" + std::string(file.utf8_str()) + "\n");
}

TEST_F(LaunchTest, MissingFileOrAddressStartsNothing)
{
    AddProgram("xdg-open");
    EXPECT_FALSE(platform::OpenWithDefaultApplication(testenv::Root() + "/nothing.chm"));
    EXPECT_FALSE(platform::OpenWithDefaultApplication(""));
    EXPECT_FALSE(platform::OpenUrl(""));
    EXPECT_FALSE(Ran("xdg-open"));
}

TEST_F(LaunchTest, CompanionProgramIsFoundOnThePath)
{
    AddProgram("DosView");
    ASSERT_TRUE(platform::StartProgram("DosView"));
    EXPECT_EQ(RecordedArgs("DosView"), "0\n");
    EXPECT_EQ(platform::FindProgram("DosView"), m_bin + "/DosView");
}

TEST_F(LaunchTest, ArgumentsArePassedOneByOne)
{
    AddProgram("tool");
    ASSERT_TRUE(platform::StartProgram("tool", {"a b", "", "*", "$HOME"}));
    // Four arguments: the empty one shows as a blank line, and * and $HOME arrive unexpanded.
    EXPECT_EQ(RecordedArgs("tool"), "4\na b\n\n*\n$HOME\n");
}

TEST_F(LaunchTest, ProgramThatCannotStartIsReportedQuietly)
{
    AddProgram("NotRunnable", false);
    EXPECT_FALSE(platform::StartProgram("NoSuchCompanion"));
    EXPECT_FALSE(platform::StartProgram("NotRunnable"));
    EXPECT_TRUE(platform::FindProgram("NotRunnable").empty());
    EXPECT_FALSE(platform::StartProgram(""));
    EXPECT_FALSE(platform::StartProgram(m_bin + "/NoSuchCompanion"));
}

TEST_F(LaunchTest, BrowserWithoutAddressIsTheDesktopsBrowser)
{
    AddProgram("x-www-browser");
    ASSERT_TRUE(platform::StartBrowser());
    EXPECT_EQ(RecordedArgs("x-www-browser"), "0\n");
}

TEST_F(LaunchTest, BrowserVariableIsUsedWhenTheDesktopHasNone)
{
    // With the fake folder alone on the PATH, no browser of the real desktop can be picked before
    // BROWSER is tried.
    wxSetEnv("PATH", m_bin);
    AddProgram("mybrowser");
    wxSetEnv("BROWSER", "mybrowser");
    ASSERT_TRUE(platform::StartBrowser());
    EXPECT_EQ(RecordedArgs("mybrowser"), "0\n");
    // An empty BROWSER names no program, so nothing is left to start.
    wxSetEnv("BROWSER", "");
    EXPECT_FALSE(platform::StartBrowser());
}
