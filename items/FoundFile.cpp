/*
 * Reads a folder into a sorted, limited list and turns file times into display text. ListFolder
 * relies on CompareNames for its order, and so for which files survive the cut.
 */
#include "items/FoundFile.h"

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace foundfiles {

bool ListFolder(const wxString& folder, std::vector<FoundFile>& files)
{
    files.clear();
    DIR* dir = opendir(folder.fn_str());
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir)) {
        const wxString name = wxString::FromUTF8(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const wxString path = folder + wxFILE_SEP_PATH + name;
        struct stat info {};
        // stat follows links, so a link to a folder is left out, as is an entry whose data cannot
        // be read.
        if (stat(path.fn_str(), &info) != 0 || S_ISDIR(info.st_mode))
            continue;
        FoundFile file;
        file.name = name;
        // Sizes wrap at 4 GiB: a file of 5 GiB is listed as 1 GiB.
        file.size = static_cast<std::uint32_t>(static_cast<std::uint64_t>(info.st_size) & 0xFFFFFFFFu);
        file.lastWrite = info.st_mtime;
        files.push_back(file);
    }
    closedir(dir);
    // Sorted before the cut, so the same files are listed whatever order the
    // system returns them in.
    std::sort(files.begin(), files.end(),
              [](const FoundFile& a, const FoundFile& b) { return CompareNames(a.name, b.name) < 0; });
    if (files.size() > static_cast<size_t>(kMaxFiles))
        files.resize(static_cast<size_t>(kMaxFiles));
    return true;
}

int CompareNames(const wxString& a, const wxString& b)
{
    const int natural = wxCmpNatural(a, b);
    // Names that differ in case alone tie in the natural comparison; the plain one settles them,
    // since std::sort does not keep the order of equal elements.
    return natural != 0 ? natural : a.compare(b);
}

wxString FormatDate(std::time_t when, std::time_t now)
{
    std::tm utc{}, nowUtc{}, local{};
    gmtime_r(&when, &utc);
    gmtime_r(&now, &nowUtc);
    if (utc.tm_year > nowUtc.tm_year)
        return "BAD DATE";
    localtime_r(&when, &local);
    int hour = local.tm_hour;
    char half = hour >= 12 ? 'p' : 'a';
    // Hour 0 becomes 12 with "a", 12 stays 12 with "p", and 14 becomes 2 with "p".
    if (hour == 0)
        hour = 12;
    else if (hour > 12)
        hour -= 12;
    return wxString::Format("%d/%02d/%02d (%d:%02d%c)", local.tm_mon + 1, local.tm_mday, local.tm_year % 100, hour,
                            local.tm_min, half);
}

}  // namespace foundfiles
