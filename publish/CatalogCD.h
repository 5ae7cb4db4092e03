#pragma once
// The catalog CD without its window: the size of the catalog's item files,
// handing the published catalog's entries (disc-image form) to the CD
// writer, and the figures the catalog CD dialog shows (speed list,
// progress, size check, volume name).
#include "platform/CDWriterXP.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

namespace publish {

// One file of the disc image: its place on the disc ("\cdif.mox",
// "\Data\ring.jpg") and the file it is made from.
struct CDImageEntry
{
    wxString imagePath;
    wxString sourcePath;
};

// The bytes of the catalog's item files, given by their full paths in item
// order. A file that cannot be found counts 0; the sum does not wrap.
int64_t CatalogImageSize(const std::vector<wxString>& itemPaths);

struct AddedEntries
{
    // The image paths this hand-over put in the writer's list, so that a
    // second hand-over can take them out again first.
    std::vector<wxString> added;
    // Image paths met a second time: the first entry is kept, these are
    // left out.
    std::vector<wxString> duplicates;
};

// Hands every entry to the writer in order (its answer for a source it
// cannot read is not looked at). A catalog without any category gives no
// entries: false, and nothing is handed over.
bool AddCDImageEntries(CCDWriterXP& writer, const std::vector<CDImageEntry>& entries, AddedEntries& result);

// The write speeds offered for a drive whose highest speed is maxSpeed,
// fastest first: each step is 4 less while above 4, else halved. Empty when
// no speed is known (maxSpeed <= 0): the list then offers "Default".
std::vector<int> WriteSpeedSteps(int maxSpeed);
// The text of one speed entry ("16x").
wxString SpeedText(int speed);
inline const wxString kDefaultSpeedText = "Default";

// Percent of the current track written (0 while its size is unknown) and of
// the whole write, both truncated toward zero; the total may pass 100 when a
// write has more tracks than were announced.
int TrackPercent(int64_t bytes, int64_t trackSize);
int TotalPercent(int track, int tracks, int trackPercent);

// The size check: each check adds this allowance to the running total, and
// the total in whole megabytes must not pass the disc's capacity.
constexpr int64_t kImageAllowance = 2000000;
constexpr int64_t kDiscCapacityMB = 650;
inline int64_t ImageMegabytes(int64_t bytes) { return bytes / 1000000; }
inline bool FitsOnDisc(int64_t bytes) { return ImageMegabytes(bytes) <= kDiscCapacityMB; }

// The disc's name when the user types none: the company's name and
// " Catalog", else "New Disc1".
wxString DefaultVolumeName(const wxString& companyName);

}
