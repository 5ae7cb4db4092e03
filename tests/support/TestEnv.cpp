#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/dir.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {
wxString g_root;
}

namespace testenv {

void Setup()
{
    const char* base = std::getenv("MOX_TEST_TMP");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/moxtest.XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("cannot create the test folder");
    g_root = wxString::FromUTF8(buf.data());
    for (const char* sub : {"/home", "/config", "/tmp"})
        wxFileName::Mkdir(g_root + sub, 0700, wxPATH_MKDIR_FULL);
    setenv("HOME", (g_root + "/home").utf8_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_root + "/config").utf8_str(), 1);
    setenv("TMPDIR", (g_root + "/tmp").utf8_str(), 1);
    unsetenv("TMP");
    setenv("MOX_NO_PAUSE", "1", 1);
    if (chdir((g_root + "/home").utf8_str()) != 0)
        throw std::runtime_error("cannot enter the test folder");
}

void Teardown()
{
    if (!g_root.empty() && !std::getenv("MOX_KEEP_TEST_FILES")) {
        if (chdir("/") != 0) {}
        wxFileName::Rmdir(g_root, wxPATH_RMDIR_RECURSIVE);
    }
}

wxString Root() { return g_root; }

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

std::string ReadFile(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}
