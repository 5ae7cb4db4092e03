#pragma once
// The files of one folder as the bulk entry lists them: name, size and
// last-write time of each, at most 501, by name.
#include <wx/string.h>

#include <cstdint>
#include <ctime>
#include <vector>

struct FoundFile
{
    wxString name;           // without the folder
    std::uint32_t size = 0;  // the low half of the size in bytes
    std::time_t lastWrite = 0;
};

namespace foundfiles {

constexpr int kMaxFiles = 501;

// Lists every entry of the folder that is not a folder, sorted by
// CompareNames, the first kMaxFiles of them. False when the folder cannot be
// listed (the list is then empty).
bool ListFolder(const wxString& folder, std::vector<FoundFile>& files);

// Names in the order a person reads them: letter case aside, and numbers by
// their value ("item2" before "item10"); names equal so keep a fixed order.
int CompareNames(const wxString& a, const wxString& b);

// The "Last Modified" text: "BAD DATE" for a year (universal time) later than
// now's, else the local time as month/day/year (hour:minute a or p) on a
// 12-hour clock, e.g. "3/07/04 (2:05p)".
wxString FormatDate(std::time_t when, std::time_t now);

}  // namespace foundfiles
