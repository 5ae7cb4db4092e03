/*
 * Turns a tree of files into an ISO image and writes it to the selected drive, in two halves
 * joined by a queue. The owner's thread selects a drive, fills the tree and calls StartWrite,
 * which fixes the settings in a Job and hands it to a worker running Write. The worker reports
 * only by queueing closures, which DeliverEvents runs on the thread that calls it. The closing
 * event itself clears m_running, so a write counts as running until that event is delivered, even
 * when the worker has ended. Until then drive selection, edits to the file tree and a second start
 * are refused, because the worker may be using the same burner and image.
 */
#include "platform/DiscWriter.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

const wxString DiscWriter::kImageDriveLetter = "File";
const wxString DiscWriter::kImageDriveVendor = "ISO";
const wxString DiscWriter::kImageDriveProduct = "image file";

namespace {

// The program that starts from the disc gets an executable mode.
const wxString kStartProgram = "Autorun.exe";

// How often a running write is looked at.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// A file of this process's own in a folder, made empty; "" when the folder
// takes no new file.
wxString NewFileIn(const wxString& folder, const wxString& prefix)
{
    if (folder.empty() || !wxDirExists(folder))
        return wxString();
    // Creating the file at once claims the name, so the caller must remove it on each path that
    // doesn't use it.
    wxString path = wxFileName::CreateTempFileName(wxFileName(folder, prefix).GetFullPath());
    return path;
}

// Gives -1 when the file can't be examined, which is below any real size and so fails the size
// check in Write.
int64_t FileSize(const wxString& path)
{
    struct stat st;
    return ::stat(path.fn_str(), &st) == 0 ? int64_t(st.st_size) : -1;
}

// The mask can only be read by setting another one, so it is put back straight away.
mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}

DiscWriter::DiscWriter(Setup setup) : m_setup(std::move(setup)) {}

DiscWriter::~DiscWriter()
{
    // Cancelling first keeps the join from waiting for a whole write. The join itself is needed
    // because destroying a joinable std::thread ends the program.
    CancelWrite();
    Join();
}

void DiscWriter::Join()
{
    if (m_worker.joinable())
        m_worker.join();
}

// Doesn't deliver events, so IsWriting() stays true afterwards until DeliverEvents has run the
// closing event.
void DiscWriter::WaitUntilDone()
{
    Join();
}

void DiscWriter::SetListener(CDWriterEvents* listener)
{
    m_listener = listener;
}

// Called from both the owner's thread and the worker, hence the lock. Events are delivered in the
// order they were queued.
void DiscWriter::Queue(Event event)
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.push_back(std::move(event));
}

bool DiscWriter::DeliverEvents()
{
    // A listener that opens a message box runs the owner's loop again,
    // which would come back here: the outer call goes on with the queue.
    if (m_delivering)
        return m_running;
    m_delivering = true;
    for (;;) {
        Event event;
        {
            // The lock covers only the removal and is released before the event runs. A listener
            // may therefore call StartWrite, which queues an event itself, without deadlock, and
            // the worker isn't held up by a slow listener.
            std::lock_guard<std::mutex> lock(m_queueLock);
            if (m_queue.empty())
                break;
            event = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Events run even with no listener, since the closing one must still clear m_running.
        CDWriterEvents nobody;
        event(m_listener ? *m_listener : nobody);
    }
    m_delivering = false;
    return m_running;
}

void DiscWriter::SetVolumeName(const wxString& name)
{
    m_image.SetVolumeId(name);
}

wxString DiscWriter::GetVolumeName() const
{
    return m_image.GetVolumeId();
}

bool DiscWriter::SetBurnProof(bool on)
{
    // Switching on fails, and leaves the setting off, when the selected drive lacks support, when
    // none is selected or while a write runs. Switching off succeeds in any case.
    m_burnProof = on && IsBurnProofSupported();
    return m_burnProof == on;
}

void DiscWriter::ScanDrives()
{
    if (m_scanned)
        return;
    // The scan happens once per object, so drive numbers stay stable between calls.
    m_scanned = true;
    if (m_setup.scanRecorders)
        m_drives = DiscBurner::ScanDrives();
    m_drives.push_back({kImageDriveLetter, kImageDriveVendor, kImageDriveProduct});
}

bool DiscWriter::IsImageDrive(int drive) const
{
    // The pseudo drive is added last: with two recorders the list holds three entries and index 2
    // is the image file. Before the scan the list is empty and no index matches.
    return drive >= 0 && drive + 1 == int(m_drives.size());
}

int DiscWriter::GetDriveCount()
{
    ScanDrives();
    return int(m_drives.size());
}

wxString DiscWriter::GetDriveLetter(int drive)
{
    ScanDrives();
    return drive >= 0 && drive < int(m_drives.size()) ? m_drives[size_t(drive)].address : wxString();
}

wxString DiscWriter::GetDriveVendor(int drive)
{
    ScanDrives();
    return drive >= 0 && drive < int(m_drives.size()) ? m_drives[size_t(drive)].vendor : wxString();
}

wxString DiscWriter::GetDriveProduct(int drive)
{
    ScanDrives();
    return drive >= 0 && drive < int(m_drives.size()) ? m_drives[size_t(drive)].product : wxString();
}

bool DiscWriter::SelectDrive(int drive)
{
    ScanDrives();
    if (m_running || drive < 0 || drive >= int(m_drives.size()))
        return false;
    // The old drive is given up before the new one is tried, so a failed grab leaves nothing
    // selected rather than the previous drive.
    m_burner.Release();
    m_selected = -1;
    if (!IsImageDrive(drive) && !m_burner.Grab(m_drives[size_t(drive)].address))
        return false;
    m_selected = drive;
    return true;
}

bool DiscWriter::EjectDisc()
{
    if (m_running || m_selected < 0 || IsImageDrive(m_selected))
        return false;
    m_burner.Release(true);
    // The drive is grabbed again because later calls on the selected drive go through m_burner;
    // the result tells whether that worked.
    return m_burner.Grab(m_drives[size_t(m_selected)].address);
}

bool DiscWriter::CloseTray()
{
    if (m_running || m_selected < 0 || IsImageDrive(m_selected))
        return false;
    m_burner.Release();
    return m_burner.Grab(m_drives[size_t(m_selected)].address, true);
}

bool DiscWriter::IsMediaReady()
{
    if (m_running || m_selected < 0)
        return false;
    return IsImageDrive(m_selected) || m_burner.IsMediaReady();
}

bool DiscWriter::SetWriteSpeed(int speed)
{
    if (m_running || m_selected < 0 || IsImageDrive(m_selected))
        return false;
    m_burner.SetWriteSpeed(speed);
    return true;
}

int DiscWriter::GetMaxWriteSpeed()
{
    if (m_running || m_selected < 0 || IsImageDrive(m_selected))
        return 0;
    return m_burner.MaxWriteSpeed();
}

bool DiscWriter::IsBurnProofSupported()
{
    return !m_running && m_selected >= 0 && !IsImageDrive(m_selected) && m_burner.IsBurnProofSupported();
}

bool DiscWriter::StartWrite()
{
    if (m_running || m_selected < 0)
        return false;
    // The previous worker has queued its closing event by now but its thread may not have been
    // joined, and assigning to a joinable std::thread would end the program.
    Join();
    wxString target, partFile;
    if (IsImageDrive(m_selected)) {
        wxString name = GetVolumeName();
        if (name.empty())
            name = "image";
        // A volume named "Backup" suggests "Backup.iso" in the image folder.
        const wxString suggested = wxFileName(m_setup.imageFolder, name + ".iso").GetFullPath();
        target = m_setup.chooseImageFile ? m_setup.chooseImageFile(suggested) : suggested;
        if (target.empty())
            return false;
        // The image is written beside its place under a name of its own
        // and takes its place only when it is whole.
        partFile = NewFileIn(wxFileName(target).GetPath(), "." + wxFileName(target).GetFullName());
        if (partFile.empty())
            return false;
    }
    wxString cacheFile;
    if (m_cacheImage) {
        cacheFile = NewFileIn(m_setup.cacheFolder, "image");
        if (cacheFile.empty()) {
            if (!partFile.empty())
                wxRemoveFile(partFile);
            return false;
        }
    }
    wxString error;
    // Throws away problems left from an earlier image, which Write would otherwise count against
    // this one when it asks at the end.
    DiscImage::TakeProblems(error);
    error.clear();
    burn_source* source = m_image.CreateSource({m_joliet, kStartProgram}, error);
    if (!source) {
        if (!partFile.empty())
            wxRemoveFile(partFile);
        if (!cacheFile.empty())
            wxRemoveFile(cacheFile);
        return false;
    }
    // The flag is reset before m_running is set and the worker starts, so a cancel meant for an
    // earlier write can't stop this one.
    m_cancel = false;
    m_running = true;
    // Queued before the thread exists, so it comes ahead of anything the worker reports.
    Queue([](CDWriterEvents& e) { e.WritePreparing(); });
    // Copies of the settings, so changing an option during the write affects only the next one.
    Job job{cacheFile, partFile, target, m_testWrite, m_finalize, m_burnProof};
    m_worker = std::thread(&DiscWriter::Write, this, source, std::move(job));
    return true;
}

void DiscWriter::Write(burn_source* isoSource, Job job)
{
    // Runs on the worker, which takes over isoSource and the temporary files named in the job:
    // whatever the outcome, it frees the stream and removes or renames the files.
    const int64_t size = DiscImage::SourceSize(isoSource);
    burn_source* source = isoSource;
    bool isoDone = false;   // the image maker has given all its bytes
    bool ok = true;
    // Tells which stage failed: 1 caching, 2 opening the image file, 3 starting the burner, 4 the
    // finished write, 5 moving the file into place, 6 a problem while making the image. It is set
    // even when a stage succeeds and is read only when ok is false.
    long errorCode = 0;
    if (!job.cacheFile.empty()) {
        Queue([size](CDWriterEvents& e) { e.TrackCaching(1, size); });
        wxString error;
        auto last = std::chrono::steady_clock::now();
        int64_t cached = 0, told = 0;
        ok = DiscImage::WriteSourceToFile(isoSource, job.cacheFile, [&](int64_t done) {
            cached = done;
            const auto now = std::chrono::steady_clock::now();
            // At most one progress event per 20 ms, so a fast copy doesn't flood the queue. The
            // last count may be skipped here and is then told after the copy.
            if (now - last >= kPollInterval) {
                last = now;
                told = done;
                Queue([done](CDWriterEvents& e) { e.CacheProgress(done); });
            }
        }, m_cancel, error);
        if (ok && told != cached)
            Queue([cached](CDWriterEvents& e) { e.CacheProgress(cached); });
        isoDone = ok;
        // From here the burner reads the cached file, and the image maker has nothing left to
        // give.
        source = ok ? DiscImage::FileSource(job.cacheFile) : nullptr;
        ok = ok && source;
        errorCode = 1;
    }
    DiscBurner fileDrive;
    // An image file gets a burner of its own through libburn's "stdio:" drive address. A recorder
    // is written through m_burner, which already holds the selected drive.
    DiscBurner& burner = job.partFile.empty() ? m_burner : fileDrive;
    if (ok && !m_cancel && !job.partFile.empty() && !fileDrive.Grab("stdio:" + job.partFile)) {
        ok = false;
        errorCode = 2;
    }
    if (ok && !m_cancel) {
        Queue([size](CDWriterEvents& e) { e.TrackStarting(1, size); });
        DiscBurner::WriteOptions options;
        options.simulate = job.testWrite;
        options.keepOpen = !job.finalize;
        options.underrunProof = job.burnProof;
        wxString error;
        ok = burner.Start(source, options, error);
        errorCode = 3;
        int64_t lastBytes = -1;
        int lastBuffer = -1;
        bool stopped = false;
        while (ok) {
            // A write is stopped through its stream: the recorder library
            // keeps a drive's cancel mark, and the next write on a drive
            // made afterwards would end at once, having written nothing.
            if (m_cancel && !stopped) {
                stopped = true;
                DiscImage::CancelSource(source);
            }
            const DiscBurner::Progress p = burner.Poll();
            if (!p.running)
                break;
            // The recorder library sets its sector count back while it
            // closes the track; the bar never goes back.
            const int64_t bytes = std::max(std::min(p.bytes, size), lastBytes);
            if (bytes != lastBytes || p.bufferPercent != lastBuffer) {
                lastBytes = bytes;
                lastBuffer = p.bufferPercent;
                const int buffer = p.bufferPercent;
                Queue([bytes, buffer](CDWriterEvents& e) { e.WriteProgress(1, bytes, buffer); });
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        if (ok && !m_cancel) {
            // The file must hold at least the whole image as well. A recorder has no such file,
            // and a test write isn't held to it.
            ok = burner.WroteWell() && (job.partFile.empty() || job.testWrite || FileSize(job.partFile) >= size);
            errorCode = 4;
        }
        if (ok && !m_cancel) {
            if (source == isoSource)
                isoDone = true;
            // Fills the bar to the end, since the last poll may have seen less. The closing events
            // are queued together once the burner has finished, not as each step happens.
            Queue([size](CDWriterEvents& e) { e.WriteProgress(1, size, 0); });
            Queue([](CDWriterEvents& e) { e.TrackClosing(1); });
            Queue([](CDWriterEvents& e) { e.SessionClosing(); });
            if (job.finalize)
                Queue([](CDWriterEvents& e) { e.DiscClosing(); });
        }
    }
    // The image file is let go before it is renamed or removed below.
    fileDrive.Release();
    wxString problem;
    // Asked first, before ok is looked at, so that a failed write also clears the record. An image
    // with an unreadable file counts as failed even if the burn went well.
    if (DiscImage::TakeProblems(problem) && ok) {
        ok = false;
        errorCode = 6;
    }
    // The image maker stops only when told to.
    if (!isoDone)
        DiscImage::CancelSource(isoSource);
    // A cached write has a second stream, the one on the cache file, which is freed before that
    // file is removed.
    if (source != isoSource)
        DiscBurner::FreeSource(source);
    DiscBurner::FreeSource(isoSource);
    if (!job.cacheFile.empty())
        wxRemoveFile(job.cacheFile);

    wxString made;
    if (ok && !m_cancel && !job.partFile.empty()) {
        // A test write leaves no image behind.
        if (!job.testWrite) {
            // The part file lies in the target's folder, so the rename stays on one file system
            // and replaces an existing image in one step. Temporary files are private to the user,
            // so the usual mode is set afterwards: a umask of 022 gives 0644.
            if (::rename(job.partFile.fn_str(), job.target.fn_str()) == 0) {
                ::chmod(job.target.fn_str(), 0666 & ~CurrentUmask());
                made = job.target;
            } else {
                ok = false;
                errorCode = 5;
            }
        }
    }
    // Also covers a cancelled, failed or test write. After a successful rename made is set and the
    // part file no longer exists under its old name.
    if (made.empty() && !job.partFile.empty())
        wxRemoveFile(job.partFile);

    // Cancel is checked before ok because stopping the stream makes the write fail, which would
    // otherwise be reported as an error.
    if (m_cancel) {
        Queue([this](CDWriterEvents& e) {
            m_running = false;
            e.WriteCancelled();
        });
    } else if (ok) {
        // Both members change on the delivering thread, so m_imageFile needs no lock. A recorder
        // or test write leaves made empty, which clears the path of an earlier image.
        Queue([this, made](CDWriterEvents& e) {
            m_running = false;
            m_imageFile = made;
            e.WriteCompleted();
        });
    } else {
        Queue([this, errorCode](CDWriterEvents& e) {
            m_running = false;
            e.WriteError(errorCode, 0);
        });
    }
}

// Only raises a flag and returns at once. The worker notices it while caching or polling, and
// WriteCancelled arrives later through the queue.
void DiscWriter::CancelWrite()
{
    if (m_running)
        m_cancel = true;
}

bool DiscWriter::AddFile(const wxString& imagePath, const wxString& sourcePath)
{
    return !m_running && m_image.AddFile(imagePath, sourcePath);
}

bool DiscWriter::AddDirectory(const wxString& imagePath, const wxString& sourcePattern)
{
    if (m_running)
        return false;
    wxString folder = sourcePattern;
    if (folder.EndsWith("*.*"))
        folder.RemoveLast(3);
    while (folder.length() > 1 && (folder.Last() == '/' || folder.Last() == '\\'))
        folder.RemoveLast();
    return m_image.AddDirectory(imagePath, folder);
}

bool DiscWriter::RemoveItem(const wxString& imagePath)
{
    return !m_running && m_image.Remove(imagePath);
}

void DiscWriter::ClearAllItems()
{
    if (m_running)
        return;
    m_image.Clear();
    // The listener is called directly here, not through the queue, so it hears of the reset before
    // this returns.
    if (m_listener)
        m_listener->ImageReset();
}

bool DiscWriter::ListDirectory(const wxString& imageFolder)
{
    // The entries are gathered in full before the listener is called, so nothing is reported for a
    // folder that doesn't exist.
    std::vector<DiscImage::Entry> entries;
    if (m_running || !m_image.List(imageFolder, entries))
        return false;
    if (m_listener)
        for (const DiscImage::Entry& entry : entries)
            m_listener->DirectoryEntry(imageFolder, entry.name, entry.isFolder, entry.size);
    return true;
}

int64_t DiscWriter::GetImageSize()
{
    // Gives 0 during a write instead of counting the tree the worker's image is being made from.
    return m_running ? 0 : m_image.Count().bytes;
}

// Rounds up, so 2048 bytes take 1 sector, 2049 take 2 and 0 take none.
long DiscWriter::QueryImageSize(int64_t bytes, long /*flag*/)
{
    // The image's size in 2048-byte sectors.
    return long((bytes + 2047) / 2048);
}

long DiscWriter::GetFileCount()
{
    return m_running ? 0 : m_image.Count().files;
}

long DiscWriter::GetDirectoryCount()
{
    return m_running ? 0 : m_image.Count().folders;
}

}
