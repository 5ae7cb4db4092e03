/*
 * Picks folders for temporary and cached files. PrivateTempFolder builds on TempFolder, remembers
 * its latest folder, and lists each one it makes in MadeFolders, which the exit handler walks with
 * RemoveFolderTree. PrivateCacheFolder falls back to it, but its own folders are not listed and so
 * outlast the process.
 */
#include "platform/TempFolder.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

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
    // mkdtemp writes the chosen name over the X's, so pattern is the real path afterwards.
    if (!mkdtemp(pattern.data()))
        return now;
    // The list never shrinks, so the handler is registered once. Calling MadeFolders() first
    // constructs the list before registration, so it is destroyed only after the handler ran.
    if (MadeFolders().empty())
        std::atexit(RemoveMadeFolders);
    MadeFolders().push_back(pattern);
    base = now;
    folder = wxString::FromUTF8(pattern);
    return folder;
}

wxString PrivateCacheFolder(const wxString& name)
{
    wxString cache;
    if (!wxGetEnv("XDG_CACHE_HOME", &cache) || !cache.StartsWith("/")) {
        wxString home;
        if (!wxGetEnv("HOME", &home) || home.empty())
            home = wxGetHomeDir();
        cache = home + "/.cache";
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path((cache + "/moxaria/" + name).utf8_string());
    std::error_code failed;
    fs::create_directories(folder, failed);
    // Only a real folder of our own will do: never one reached through a link.
    struct stat info {};
    // lstat also catches a failed create_directories, whose error is not read.
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return PrivateTempFolder();
    // A folder made 0755 under umask 022 is narrowed to 0700 here.
    if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0)
        return PrivateTempFolder();
    return wxString::FromUTF8(folder.string());
}

bool RemoveFolderTree(const wxString& folder)
{
    std::error_code failed;
    // A folder that does not exist is no error, so the result is true.
    std::filesystem::remove_all(folder.utf8_string(), failed);
    return !failed;
}
}
