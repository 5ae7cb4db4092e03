#pragma once
// Recorder drives and writing one data track onto them. Only this file
// pair talks to libburn (its headers and libisofs' cannot share a source).
// A drive address is a device ("/dev/sr0") or "stdio:" and a file path: the
// pseudo drive that writes the track into that file.
#include <wx/string.h>

#include <cstdint>
#include <vector>

struct burn_source;

namespace platform {

class DiscBurner
{
public:
    struct DriveInfo
    {
        wxString address, vendor, product;
    };
    // The recorders of the machine (none when it has none); none is held.
    static std::vector<DriveInfo> ScanDrives();

    DiscBurner();
    ~DiscBurner();
    DiscBurner(const DiscBurner&) = delete;
    DiscBurner& operator=(const DiscBurner&) = delete;

    // Takes the drive for this object alone; false when it cannot be had.
    bool Grab(const wxString& address, bool loadTray = false);
    // Lets it go again, ejecting the disc when asked.
    void Release(bool eject = false);
    bool IsGrabbed() const { return m_drive != nullptr; }

    // Highest write speed in CD speed units (1x = 176.4 kB/s), 0 when the
    // drive tells none.
    int MaxWriteSpeed();
    void SetWriteSpeed(int times);
    bool IsMediaReady();
    bool IsBurnProofSupported();

    struct WriteOptions
    {
        bool simulate = false;
        bool keepOpen = false;        // more sessions may follow
        bool underrunProof = false;
    };
    // Starts writing the stream as one data track; the write runs on the
    // library's own thread. The stream is kept as long as it is needed.
    bool Start(burn_source* source, const WriteOptions& options, wxString& error);

    struct Progress
    {
        bool running = false;
        int64_t bytes = 0;
        int bufferPercent = 0;
    };
    Progress Poll();
    // After the write: whether all of it was written.
    bool WroteWell();

    // Frees a stream (DiscImage's or another).
    static void FreeSource(burn_source* source);

private:
    void* m_infos = nullptr;   // the library's drive info array
    void* m_drive = nullptr;   // the library's drive
    // The disc model of the running write, kept until the write is over.
    void* m_disc = nullptr;
    void* m_session = nullptr;
    void* m_track = nullptr;
    void FreeDisc();
    bool m_started = false;
};

}
