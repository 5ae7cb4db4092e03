#include "platform/TempFolder.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// The private folders this process made; they go when it ends.
std::vector<std::string>& MadeFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

void RemoveMadeFolders()
{
    for (const std::string& folder : MadeFolders())
        platform::RemoveFolderTree(wxString::FromUTF8(folder));
}
}

namespace platform {
wxString TempFolder()
{
    for (const char* name : {"TMPDIR", "TMP"}) {
        wxString value;
        if (wxGetEnv(name, &value) && !value.empty())
            return value;
    }
    return "/tmp";
}

wxString PrivateTempFolder()
{
    static wxString base, folder;
    const wxString now = TempFolder();
    if (now == base && !folder.empty() && wxFileName::DirExists(folder))
        return folder;
    // mkdtemp makes the folder with mode 0700 under a name nobody could
    // have prepared.
    std::string pattern = (now + "/mox-preview-XXXXXX").utf8_string();
    if (!mkdtemp(pattern.data()))
        return now;
    if (MadeFolders().empty())
        std::atexit(RemoveMadeFolders);
    MadeFolders().push_back(pattern);
    base = now;
    folder = wxString::FromUTF8(pattern);
    return folder;
}

bool RemoveFolderTree(const wxString& folder)
{
    std::error_code failed;
    std::filesystem::remove_all(folder.utf8_string(), failed);
    return !failed;
}
}
