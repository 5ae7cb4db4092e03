#pragma once
// The CD writer as the catalog CD dialog and the disc-image builder see it:
// a list of files that make the disc image, the recorder drives, the write
// options, and the events of a running write. One implementation writes
// through the disc libraries (DiscWriter.h); tests put a fake in its place.
//
// Events reach the listener on the owner's thread only: those that answer a
// call (ImageReset, DirectoryEntry) during that call, those of a running
// write from DeliverEvents(), which the owner calls from its own loop (a
// timer). A write reports in this order: WritePreparing first, TrackCaching
// before its CacheProgress, TrackStarting before its WriteProgress, and
// exactly one of WriteCompleted, WriteCancelled or WriteError last.
#include <wx/string.h>

#include <cstdint>

class CDWriterEvents
{
public:
    virtual ~CDWriterEvents() = default;
    virtual void DiscClosing() {}
    virtual void SessionClosing() {}
    virtual void WriteCancelled() {}
    virtual void WriteCompleted() {}
    virtual void WritePreparing() {}
    virtual void DirectoriesCreating() {}
    virtual void TrackStarting(int /*track*/, int64_t /*trackSize*/) {}
    virtual void WriteProgress(int /*track*/, int64_t /*bytesWritten*/, int /*driveBuffer*/) {}
    virtual void WriteError(long /*code*/, long /*detail*/) {}
    virtual void TrackClosing(int /*track*/) {}
    virtual void ReadBufferChanged(int /*percent*/) {}
    virtual void TrackCaching(int /*track*/, int64_t /*bytesToCache*/) {}
    virtual void CacheProgress(int64_t /*bytesCached*/) {}
    virtual void FileReading(long /*n*/) {}
    virtual void ItemAdding(const wxString& /*imagePath*/, const wxString& /*name*/, bool /*adding*/) {}
    virtual void DirectoryEntry(const wxString& /*folder*/, const wxString& /*name*/, bool /*isFolder*/,
                                int64_t /*size*/) {}
    virtual void FileError(long /*code*/, const wxString& /*text*/) {}
    virtual void ImageReset() {}
    // Answers whether a file imported from the disc's last session is
    // replaced by a new one.
    virtual bool ReplaceFileQuery(const wxString& /*onDisc*/, const wxString& /*replacement*/) { return false; }
};

class CCDWriterXP
{
public:
    virtual ~CCDWriterXP() = default;

    // Where the events go (nullptr: nowhere).
    virtual void SetListener(CDWriterEvents* listener) = 0;
    // Hands the events of a running write to the listener; true while the
    // write still runs.
    virtual bool DeliverEvents() = 0;

    // Options for the next write.
    virtual void SetTestWrite(bool on) = 0;
    virtual bool GetTestWrite() const = 0;
    virtual void SetCacheImage(bool on) = 0;
    virtual void SetFinalizeDisc(bool on) = 0;
    virtual void SetWriteFlag5(bool on) = 0;
    virtual void SetWriteValue7(long value) = 0;
    virtual void SetJoliet(bool on) = 0;
    virtual void SetVolumeName(const wxString& name) = 0;
    virtual wxString GetVolumeName() const = 0;
    virtual bool SetBurnProof(bool on) = 0;

    // Drives, numbered 0 to count - 1.
    virtual int GetDriveCount() = 0;
    virtual wxString GetDriveLetter(int drive) = 0;
    virtual wxString GetDriveVendor(int drive) = 0;
    virtual wxString GetDriveProduct(int drive) = 0;
    virtual bool SelectDrive(int drive) = 0;
    virtual bool EjectDisc() = 0;
    virtual bool CloseTray() = 0;
    virtual bool IsMediaReady() = 0;
    virtual bool SetWriteSpeed(int speed) = 0;
    // Highest write speed of the selected drive, 0 when none is known.
    virtual int GetMaxWriteSpeed() = 0;
    virtual bool IsBurnProofSupported() = 0;

    // Writing: true when a write has started (its end comes as an event).
    virtual bool StartWrite() = 0;
    virtual void CancelWrite() = 0;

    // The disc image's file list. Image paths begin with "\" (or "/").
    virtual bool AddFile(const wxString& imagePath, const wxString& sourcePath) = 0;
    // A folder with all it holds; the source is the folder's path, followed
    // by a "*.*" pattern or not.
    virtual bool AddDirectory(const wxString& imagePath, const wxString& sourcePattern) = 0;
    // Takes one file back out of the list; no ImageReset.
    virtual bool RemoveItem(const wxString& imagePath) = 0;
    virtual void ClearAllItems() = 0;
    virtual bool ListDirectory(const wxString& imageFolder) = 0;
    virtual int64_t GetImageSize() = 0;
    virtual long QueryImageSize(int64_t bytes, long flag) = 0;
    virtual long GetFileCount() = 0;
    virtual long GetDirectoryCount() = 0;
};
