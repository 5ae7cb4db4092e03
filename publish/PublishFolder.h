#pragma once
// Publishing into a folder on a disk: the destination's checks, a copy that
// never replaces a file, and the run over the whole entry list with its
// report. Nothing here shows a window: the caller asks and tells.
#include "publish/PublishLayout.h"

#include <functional>
#include <vector>

namespace publish {

enum class CopyResult
{
    Copied,
    Kept,     // the destination was there already and stays as it was
    Missing,  // no source file
    Failed,   // the copy could not be made; nothing of it is left behind
    Nothing,  // an empty source or destination
};

// Copies source to destination unless the destination exists. reason tells
// why a copy failed.
CopyResult CopyFileKeepExisting(const wxString& destination, const wxString& source,
                                wxString* reason = nullptr);

// The user's answer for a destination refused before anything is made:
// the message to show, or empty for a folder to go on with.
wxString DestinationRefusal(const wxString& folder);

extern const char* const kDriveRootRefusal;
extern const char* const kEmptyFolderRefusal;

// Makes the folder (when missing) and its "Data" folder; false with the
// reason when either cannot be made or written into.
bool PrepareDestination(const wxString& folder, wxString& reason);

struct Report
{
    size_t copied = 0, kept = 0;
    // Item files that were not there to copy.
    StringList missingItems;
    // "name: reason" of every copy that failed.
    StringList failed;
    bool cancelled = false;

    bool Complete() const { return !cancelled && failed.empty() && missingItems.empty(); }
    // The lines for the status report: what is missing or failed.
    wxString Text() const;
};

// Called before each entry with the count done and the total; false stops
// the run.
using Progress = std::function<bool(size_t done, size_t total)>;

// Copies every entry into the folder, in order, never replacing a file.
// The viewer program is made executable. Missing sources other than item
// files (a title picture or background that went) are left out quietly.
Report CopyEntries(const std::vector<Entry>& entries, const wxString& folder, const Progress& progress = {});

// The completion message.
wxString CompletionMessage(const wxString& folder);

}  // namespace publish

namespace catalog {
class Catalog;
class Profile;
}

namespace publish {

// The CD cache folder: the profile's, else a private one of the user's cache.
wxString CopyFolderFor(const catalog::Profile& profile);

// Writes the published copy "cdif.mox" into that folder and gives the
// folder. false with the reason when it could not be written: nothing older
// in that folder may be published in its place.
bool WritePublishedCopy(const catalog::Catalog& catalog, const catalog::Profile& profile, wxString& copyFolder,
                        wxString& reason);

// The warning before items whose files share a name are copied.
wxString SharedNamesWarning(const std::vector<StringList>& shared);

}  // namespace publish
