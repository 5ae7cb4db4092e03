/*
 * Free functions that keep no state between calls: file sizes are summed, image entries pass a
 * duplicate check on their way into the writer's list, and speeds and percentages are worked out
 * in integers.
 */
#include "publish/CatalogCD.h"

#include "catalog/ItemRecords.h"

#include <unordered_set>

namespace publish {

int64_t CatalogImageSize(const std::vector<wxString>& itemPaths)
{
    int64_t total = 0;
    for (const wxString& path : itemPaths) {
        const long long bytes = itemrec::FindFileBytes(path);
        if (bytes > 0)
            total += bytes;
    }
    return total;
}

namespace {

// Image paths compare as the disc shows them: either separator.
std::wstring ImageKey(const wxString& imagePath)
{
    std::wstring key = imagePath.ToStdWstring();
    for (wchar_t& c : key)
        if (c == L'\\')
            c = L'/';
    return key;
}

}

bool AddCDImageEntries(CCDWriterXP& writer, const std::vector<CDImageEntry>& entries, AddedEntries& result)
{
    // Cleared even when there are no entries, so a caller must use an earlier added list before
    // passing the same object again.
    result = AddedEntries();
    if (entries.empty())
        return false;
    std::unordered_set<std::wstring> seen;
    seen.reserve(entries.size() * 2);
    for (const CDImageEntry& entry : entries) {
        // The key is recorded before the writer is asked, so an entry it turns down still blocks a
        // later one with the same path. Letter case counts as a difference.
        if (!seen.insert(ImageKey(entry.imagePath)).second) {
            result.duplicates.push_back(entry.imagePath);
            continue;
        }
        if (writer.AddFile(entry.imagePath, entry.sourcePath))
            result.added.push_back(entry.imagePath);
    }
    return true;
}

std::vector<int> WriteSpeedSteps(int maxSpeed)
{
    std::vector<int> speeds;
    // From 16 this gives 16, 12, 8, 4, 2, 1; then 1 / 2 is 0 and the loop ends.
    for (int s = maxSpeed; s > 0; s = s > 4 ? s - 4 : s / 2)
        speeds.push_back(s);
    return speeds;
}

wxString SpeedText(int speed)
{
    return wxString::Format("%dx", speed);
}

// Whole numbers throughout: in floating point 29 / 100 * 100 truncates to 28.
int TrackPercent(int64_t bytes, int64_t trackSize)
{
    if (trackSize <= 0 || bytes <= 0)
        return 0;
    return int(bytes * 100 / trackSize);
}

int TotalPercent(int track, int tracks, int trackPercent)
{
    if (tracks <= 0)
        return 0;
    // Tracks count from 1: track 2 of 4 at 50 percent gives (100 + 50) / 4 = 37.
    return int((int64_t(track - 1) * 100 + trackPercent) / tracks);
}

wxString DefaultVolumeName(const wxString& companyName)
{
    return companyName.empty() ? wxString("New Disc1") : companyName + " Catalog";
}

}
