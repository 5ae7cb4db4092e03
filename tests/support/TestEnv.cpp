/*
 * Gives each test a folder and an environment that no other test has touched. Setup creates the
 * process's folder and appends a listener to GoogleTest; from then on the listener snapshots the
 * variables, enters a numbered folder and resets registered state when a test starts, and undoes
 * the first two when it ends. Root reads the path the listener keeps current, so its answer
 * changes from test to test. Setup must come before the tests run and Teardown after the last of
 * them.
 */
#include "tests/support/TestEnv.h"
#include "tests/support/FreshFolders.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utime.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>


namespace {

std::unique_ptr<testenv::ProcessFolder> g_process;
wxString g_root; // the running test's folder
int g_testNumber = 0;

// A local static is built on first use, so StateReset objects in other source files can register
// during static initialization, whatever order the files are initialized in.
std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

using Environment = std::map<std::string, std::string>;

Environment CurrentEnvironment()
{
    Environment env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Splits at the first '=' only: "A=b=c" becomes the name "A" with the value "b=c".
        const auto eq = entry.find('=');
        if (eq != std::string::npos)
            env.emplace(entry.substr(0, eq), entry.substr(eq + 1));
    }
    return env;
}

// Puts back the variables a test changed, touching only those: threads of
// the libraries may read the environment meanwhile.
void RestoreEnvironment(const Environment& before)
{
    const Environment now = CurrentEnvironment();
    // Walks the copy, because unsetenv rearranges environ itself.
    for (const auto& entry : now)
        if (!before.count(entry.first))
            unsetenv(entry.first.c_str());
    for (const auto& [name, value] : before) {
        auto it = now.find(name);
        if (it == now.end() || it->second != value)
            setenv(name.c_str(), value.c_str(), 1);
    }
}

class FreshFolderPerTest : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        // Taken before anything else, so whatever is changed from here on is undone in OnTestEnd.
        m_before = CurrentEnvironment();
        g_root = wxString::Format("%s/test%d", g_process->Path(), ++g_testNumber);
        testenv::EnterFolder(g_root);
        testenv::ResetProgramState();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        RestoreEnvironment(m_before);
        // Leaves the test's folder before it is removed, so the process does not stay in a deleted
        // directory.
        if (chdir(g_process->Path().utf8_str()) != 0) {}
        testenv::RemoveFolder(g_root);
        g_root = g_process->Path() + "/start";
    }

private:
    Environment m_before;
};

} // namespace

namespace testenv {

void Setup()
{
    g_process = std::make_unique<ProcessFolder>("moxtest");
    g_root = g_process->Path() + "/start";
    // The desktop's openers are stood in for: a test that opens an item must
    // not start a real browser or viewer on the machine. Tests that check
    // what is opened put their own recording programs before these.
    const wxString desktop = g_process->Path() + "/desktop";
    for (const char* program : {"xdg-open", "x-www-browser"}) {
        const wxString file = desktop + "/" + program;
        testenv::WriteFile(file, "#!/bin/sh\nexit 0\n");
        chmod(file.fn_str(), 0700);
    }
    wxString path;
    wxGetEnv("PATH", &path);
    wxSetEnv("PATH", desktop + ":" + path);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolderPerTest);
}

void Teardown() { g_process.reset(); }

wxString Root() { return g_root; }

// Dereferences g_process, so it may be called only between Setup and Teardown.
wxString ProcessRoot() { return g_process->Path(); }

wxString NewFolder(const wxString& name)
{
    wxString path = g_root + "/" + name;
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path;
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool DateNextYear(const wxString& path)
{
    std::tm t{};
    const time_t now = std::time(nullptr);
    localtime_r(&now, &t);
    t.tm_year += 1;
    // Months count from 0, so 6 is July, which has a day 31 like the longest months.
    t.tm_mon = 6;
    utimbuf times{};
    times.actime = times.modtime = mktime(&t);
    return utime(path.fn_str(), &times) == 0;
}

// A file that cannot be opened gives "", the same as an empty one.
std::string ReadFile(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ResetProgramState()
{
    for (auto reset : Resets())
        reset();
}

StateReset::StateReset(void (*reset)()) { Resets().push_back(reset); }

}
