#include "tests/support/FreshFolders.h"

#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace testenv {
namespace {

wxString MakeFolder(const wxString& path)
{
    if (!wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL))
        throw std::runtime_error("cannot create the folder " + std::string(path.utf8_str()));
    return path;
}

void SetVar(const char* name, const wxString& value)
{
    setenv(name, value.utf8_str(), 1);
}

const char* NonEmptyVar(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}

ProcessFolder::ProcessFolder(const char* prefix)
{
    const char* base = NonEmptyVar("MOX_TEST_TMP");
    if (!base)
        base = NonEmptyVar("TMPDIR");
    std::string tmpl = std::string(base ? base : "/tmp") + "/" + prefix + ".XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("cannot create the folder " + tmpl);
    m_path = wxString::FromUTF8(buf.data());
    // These are fixed for the whole process at their first use.
    SetVar("XDG_CACHE_HOME", MakeFolder(m_path + "/cache"));
    SetVar("XDG_DATA_HOME", MakeFolder(m_path + "/data"));
    SetVar("XDG_STATE_HOME", MakeFolder(m_path + "/state"));
    SetVar("XDG_RUNTIME_DIR", MakeFolder(m_path + "/run"));
    // No session bus: the toolkit would otherwise start a helper to look for
    // one each time it needs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("MOX_NO_PAUSE", "1", 1);
    EnterFolder(m_path + "/start");
}

ProcessFolder::~ProcessFolder()
{
    if (chdir("/") != 0) {}
    RemoveFolder(m_path);
}

void EnterFolder(const wxString& root)
{
    SetVar("HOME", MakeFolder(root + "/home"));
    SetVar("XDG_CONFIG_HOME", MakeFolder(root + "/config"));
    SetVar("TMPDIR", MakeFolder(root + "/tmp"));
    unsetenv("TMP");
    if (chdir((root + "/home").utf8_str()) != 0)
        throw std::runtime_error("cannot enter the folder " + std::string(root.utf8_str()));
}

void RemoveFolder(const wxString& path)
{
    // Removed by bytes: a test may leave a name that is not UTF-8 (a file
    // named in Latin-1), which the toolkit's folder walk cannot name.
    if (NonEmptyVar("MOX_KEEP_TEST_FILES") || path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(std::string(path.fn_str())), ignored);
}

}
