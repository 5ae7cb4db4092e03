#pragma once
// The CD writer on the disc libraries: the image is made by DiscImage and
// written by DiscBurner onto a recorder, or into an image file through the
// last drive of the list, the "ISO image file" pseudo drive. A write runs on
// a thread of its own; its events wait in a queue until the owner collects
// them with DeliverEvents(), so the owner's window never waits on the disc.
#include "platform/CDWriterXP.h"
#include "platform/DiscBurner.h"
#include "platform/DiscImage.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class DiscWriter : public CCDWriterXP
{
public:
    // Where the pseudo drive puts the image: asked at each write with the
    // suggested path; an empty answer starts nothing.
    using ImageFileChooser = std::function<wxString(const wxString& suggestedPath)>;

    struct Setup
    {
        // Folder of the image cached before writing ("Cache Image").
        wxString cacheFolder;
        // Folder suggested for the image file.
        wxString imageFolder;
        ImageFileChooser chooseImageFile;
        // Look for recorders (off: the pseudo drive alone).
        bool scanRecorders = true;
    };

    explicit DiscWriter(Setup setup);
    ~DiscWriter() override;

    // The name, vendor and product the pseudo drive shows.
    static const wxString kImageDriveLetter, kImageDriveVendor, kImageDriveProduct;

    void SetListener(CDWriterEvents* listener) override;
    bool DeliverEvents() override;
    // Blocks until a running write has ended (its events still wait in
    // the queue).
    void WaitUntilDone();
    bool IsWriting() const { return m_running; }
    // The image file the last completed write made on the pseudo drive.
    wxString GetImageFile() const { return m_imageFile; }

    void SetTestWrite(bool on) override { m_testWrite = on; }
    bool GetTestWrite() const override { return m_testWrite; }
    void SetCacheImage(bool on) override { m_cacheImage = on; }
    void SetFinalizeDisc(bool on) override { m_finalize = on; }
    void SetWriteFlag5(bool on) override { m_flag5 = on; }
    void SetWriteValue7(long value) override { m_value7 = value; }
    void SetJoliet(bool on) override { m_joliet = on; }
    void SetVolumeName(const wxString& name) override;
    wxString GetVolumeName() const override;
    bool SetBurnProof(bool on) override;

    int GetDriveCount() override;
    wxString GetDriveLetter(int drive) override;
    wxString GetDriveVendor(int drive) override;
    wxString GetDriveProduct(int drive) override;
    bool SelectDrive(int drive) override;
    bool EjectDisc() override;
    bool CloseTray() override;
    bool IsMediaReady() override;
    bool SetWriteSpeed(int speed) override;
    int GetMaxWriteSpeed() override;
    bool IsBurnProofSupported() override;

    bool StartWrite() override;
    void CancelWrite() override;

    bool AddFile(const wxString& imagePath, const wxString& sourcePath) override;
    bool AddDirectory(const wxString& imagePath, const wxString& sourcePattern) override;
    bool RemoveItem(const wxString& imagePath) override;
    void ClearAllItems() override;
    bool ListDirectory(const wxString& imageFolder) override;
    int64_t GetImageSize() override;
    long QueryImageSize(int64_t bytes, long flag) override;
    long GetFileCount() override;
    long GetDirectoryCount() override;

private:
    using Event = std::function<void(CDWriterEvents&)>;
    void Queue(Event event);
    void ScanDrives();
    bool IsImageDrive(int drive) const;
    // What one write needs, fixed when it starts.
    struct Job
    {
        wxString cacheFile;   // "" when the image is not cached first
        wxString partFile;    // the pseudo drive's file while it is written
        wxString target;      // where that file goes when it is whole
        bool testWrite, finalize, burnProof;
    };
    void Write(burn_source* source, Job job);
    void Join();

    Setup m_setup;
    DiscImage m_image;
    DiscBurner m_burner;
    std::vector<DiscBurner::DriveInfo> m_drives;
    bool m_scanned = false;
    int m_selected = -1;
    CDWriterEvents* m_listener = nullptr;

    bool m_testWrite = false, m_cacheImage = false, m_finalize = false, m_flag5 = false, m_joliet = true;
    bool m_burnProof = false;
    long m_value7 = 0;
    wxString m_imageFile;

    std::mutex m_queueLock;
    std::deque<Event> m_queue;
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_cancel{false};
    bool m_delivering = false;
};

}
