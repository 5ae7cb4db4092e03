/*
 * Copies a list of published entries into a folder without replacing what is already there, and
 * collects what was copied, kept, missing or failed into a report. A run needs its steps in order:
 * WritePublishedCopy puts cdif.mox into the cache folder, which the entry list then names as a
 * source; DestinationRefusal and PrepareDestination check and make the target; CopyEntries fills
 * it. CopyEntries makes no folders itself, so "Data" has to exist by then. Problems come back as
 * results and texts for the caller to show.
 */
#include "publish/PublishFolder.h"

#include "platform/PathUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace publish {

const char* const kDriveRootRefusal = "Sorry, you can not select a disk drive\nas the destination directory.";
const char* const kEmptyFolderRefusal = "Sorry, you must select a destination directory\nbefore you can continue.";

namespace {

namespace fs = std::filesystem;

fs::path FsPath(const wxString& path)
{
    return fs::path(platform::NativePath(path).utf8_string());
}

wxString ErrorText(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// The viewer goes by one of two names, depending on the form of the entry list. CopyEntries uses
// this test both for the executable bit and to decide whether a missing source counts as a
// failure.
bool IsViewer(const Entry& entry)
{
    return entry.name == "yol.exe" || entry.name == "Autorun.exe";
}

}  // namespace

// The result tells the outcome; reason is written just for Failed and stays as it was otherwise.
// The folder of the destination must exist already.
CopyResult CopyFileKeepExisting(const wxString& destination, const wxString& source, wxString* reason)
{
    if (destination.empty() || source.empty())
        return CopyResult::Nothing;
    const std::string to = FsPath(destination).string();
    const std::string from = FsPath(source).string();
    struct stat info {};
    // lstat doesn't follow links, so even a link that points nowhere counts as existing and is
    // kept.
    if (lstat(to.c_str(), &info) == 0)
        return CopyResult::Kept;
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        // ENOTDIR means that a folder in the source path is really a file, so the source can't
        // exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return CopyResult::Missing;
        if (reason)
            *reason = ErrorText(errno);
        return CopyResult::Failed;
    }
    struct stat sourceInfo {};
    // Opening a folder for reading succeeds, so the kind of file has to be tested here. fstat
    // looks at the opened file itself, not at whatever the path names by now.
    if (fstat(in, &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        close(in);
        if (reason)
            *reason = "not a file";
        return CopyResult::Failed;
    }
    // O_EXCL: a file that appeared meanwhile is kept, never written over.
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        // Saved before close, which may change errno.
        const int error = errno;
        close(in);
        if (error == EEXIST)
            return CopyResult::Kept;
        if (reason)
            *reason = ErrorText(error);
        return CopyResult::Failed;
    }
    int error = 0;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        // write may take fewer bytes than it was given. With n = 65536 and a first write of 40000,
        // the next pass writes the remaining 25536 from buffer + 40000.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                error = errno;
                break;
            }
            done += w;
        }
        // The break in the inner loop leaves just that loop; this one ends the reading too.
        if (error)
            break;
    }
    // Some file systems report a failed write as late as close. An error found earlier is the one
    // that is kept.
    if (close(out) != 0 && !error)
        error = errno;
    close(in);
    if (error) {
        // A half-written file would be kept by every later run.
        unlink(to.c_str());
        if (reason)
            *reason = ErrorText(error);
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

wxString DestinationRefusal(const wxString& folder)
{
    if (folder.empty())
        return kEmptyFolderRefusal;
    // Any trailing separator is taken for a drive root: "/media/disk/" is refused, "/media/disk"
    // goes on. The empty test has to come first, since an empty string has no last character.
    if (platform::IsPathSeparator(folder.Last()))
        return kDriveRootRefusal;
    return wxString();
}

bool PrepareDestination(const wxString& folder, wxString& reason)
{
    const fs::path root = FsPath(folder);
    std::error_code failed;
    // Makes the chosen folder as well, as the parent of "Data".
    fs::create_directories(root / "Data", failed);
    if (failed) {
        reason = "The folder " + folder + " could not be made: " + wxString::FromUTF8(failed.message());
        return false;
    }
    if (!fs::is_directory(root / "Data", failed)) {
        reason = "The folder " + folder + " holds a file named Data.";
        return false;
    }
    // Entries land in both folders, so both are tested; making a file in a folder takes write and
    // search permission. The test stops at the first failure, so errno belongs to that one.
    if (access((root / "Data").c_str(), W_OK | X_OK) != 0 || access(root.c_str(), W_OK | X_OK) != 0) {
        reason = "The folder " + folder + " cannot be written into: " + ErrorText(errno);
        return false;
    }
    return true;
}

// Empty when nothing was cancelled, missing or failed. Kept files are not mentioned.
wxString Report::Text() const
{
    wxString text;
    if (cancelled)
        text << "Publishing was cancelled: the folder holds only part of the catalog.\n";
    if (!missingItems.empty()) {
        text << "These item files were not found and are not in the published catalog:\n";
        for (const wxString& path : missingItems)
            text << "    " << path << "\n";
    }
    if (!failed.empty()) {
        text << "These files could not be copied:\n";
        for (const wxString& line : failed)
            text << "    " << line << "\n";
    }
    return text;
}

Report CopyEntries(const std::vector<Entry>& entries, const wxString& folder, const Progress& progress)
{
    Report report;
    const wxString root = platform::NativePath(folder);
    for (size_t i = 0; i < entries.size(); ++i) {
        // For three entries the calls are (0, 3), (1, 3), (2, 3) and, after the loop, (3, 3). A
        // cancelled run returns at once with the counts so far and without that last call.
        if (progress && !progress(i, entries.size())) {
            report.cancelled = true;
            return report;
        }
        const Entry& entry = entries[i];
        const wxString destination = root + "/" + entry.name;
        wxString reason;
        switch (CopyFileKeepExisting(destination, entry.source, &reason)) {
        case CopyResult::Copied:
            ++report.copied;
            // The copy is created with mode 0644, so the viewer would not start without this. A
            // viewer that was kept retains the mode it had.
            if (IsViewer(entry))
                chmod(FsPath(destination).c_str(), 0755);
            break;
        // A second item with the same published name ends here as well: the first one's copy
        // already stands in the folder.
        case CopyResult::Kept:
            ++report.kept;
            break;
        case CopyResult::Missing:
            if (entry.item)
                report.missingItems.push_back(entry.source);
            // Without these two the folder is no catalog at all.
            else if (IsViewer(entry) || entry.name == "cdif.mox")
                report.failed.push_back(entry.name + ": " + entry.source + " was not found");
            break;
        case CopyResult::Failed:
            report.failed.push_back(entry.name + ": " + reason);
            break;
        case CopyResult::Nothing:
            break;
        }
    }
    if (progress)
        progress(entries.size(), entries.size());
    return report;
}

wxString CompletionMessage(const wxString& folder)
{
    return "Your Preview Catalog is complete.\nPlease locate the yol.exe on the " + folder +
           " directory to view your catalog.";
}

}  // namespace publish

#include "catalog/Catalog.h"
#include "catalog/Profile.h"
#include "platform/TempFolder.h"

namespace publish {

wxString CopyFolderFor(const catalog::Profile& profile)
{
    wxString folder = profile.m_cdCachePath.empty() ? platform::PrivateCacheFolder("cd-cache")
                                                    : platform::NativePath(profile.m_cdCachePath);
    // "/a/b//" becomes "/a/b", so that names can be joined with "/". The length test keeps "/"
    // itself from becoming empty.
    while (folder.length() > 1 && platform::IsPathSeparator(folder.Last()))
        folder.RemoveLast();
    return folder;
}

bool WritePublishedCopy(const catalog::Catalog& catalog, const catalog::Profile& profile, wxString& copyFolder,
                        wxString& reason)
{
    // Set before the save, so the caller has the folder even when the save fails.
    copyFolder = CopyFolderFor(profile);
    return catalog.SavePublishedCopy(copyFolder + "/cdif.mox", PublishOptionsFor(profile), reason);
}

// Takes the groups that SharedItemNames finds and sets a blank line before each.
wxString SharedNamesWarning(const std::vector<StringList>& shared)
{
    wxString text = "These item files have the same name, and a published catalog holds only one file of a "
                    "name: only the first of each group is copied.\n";
    for (const StringList& group : shared) {
        text << "\n";
        for (const wxString& path : group)
            text << "    " << path << "\n";
    }
    return text;
}

}  // namespace publish
