#pragma once
// "Create a Catalog CD.  Click the X to close the dialog after burning -->":
// the user picks the recorder (or the image file drive), the speed, the
// disc's name and the write options; Create Disc hands the published
// catalog's files to the CD writer and writes them, and the writer's events
// move the progress bars and the status line. The dialog ends through its
// close box (or File > Exit); a write still running is cancelled first.
#include "platform/CDWriterXP.h"
#include "publish/CatalogCD.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxGauge;
class wxStaticText;
class wxTextCtrl;

// What the dialog needs from the catalog and the profile.
struct CatalogCDSetup
{
    // Writes the catalog copy and gives the published catalog's entries in
    // their disc-image form; called at every Create Disc. No entries: the
    // copy could not be written (the user was told), and nothing is written.
    std::function<std::vector<publish::CDImageEntry>()> entries;
    // The bytes of the catalog's item files (publish::CatalogImageSize).
    int64_t imageSize = 0;
    wxString companyName;
    // Where the image file drive suggests saving the image, and where an
    // image is cached before writing.
    wxString imageFolder;
    wxString cacheFolder;
};

class CCatalogCDDlg : public wxDialog, private CDWriterEvents
{
public:
    enum {
        IDD = 502,
        IDC_DRIVE_LABEL = 5000,
        IDC_DRIVE = 1901,
        IDC_SPEED_LABEL = 1902,
        IDC_SPEED = 1903,
        IDC_INTRO = 1922,
        IDC_OPTIONS = 1906,
        IDC_NAME_LABEL = 1907,
        IDC_VOLUME = 1908,
        IDC_JOLIET = 1909,
        IDC_CACHE = 1910,
        IDC_FINALIZE = 1911,
        IDC_TESTWRITE = 1912,
        IDC_BURNPROOF = 1913,
        IDC_TRACK_LABEL = 1914,
        IDC_TRACK = 1915,
        IDC_TOTAL_LABEL = 1916,
        IDC_TOTAL = 1917,
        IDC_READBUFFER = 1918,
        IDC_DRIVEBUFFER = 1919,
        IDC_CREATE = 1920,
        IDC_CANCELBURN = 1921,
        IDC_STATUS = 1923,
        IDC_STATUS2 = 1924,
        IDC_STATUS3 = 1925,
        IDC_LINE = 1926,
        ID_EXIT = 39784,
        ID_EJECT = 39772,
        ID_CLOSETRAY = 39773,
        IDC_FILE_MENU = 1930,
        IDC_RECORDER_MENU = 1931,
    };

    // Without a writer of its own the dialog writes through the disc
    // libraries, asking where to save an image file.
    CCatalogCDDlg(wxWindow* parent, CatalogCDSetup setup, std::unique_ptr<CCDWriterXP> writer = nullptr);
    ~CCatalogCDDlg() override;

    int ShowModal() override;
    bool OnInitDialog();

    void OnDriveChange();
    void OnSpeedChange();
    void StartDiscWrite();
    void OnCancelWrite();
    void OnDropFiles(const wxArrayString& paths);

    CCDWriterXP& Writer() { return *m_writer; }
    bool IsWriting() const { return m_writing; }
    wxString GetStatus() const;
    wxString GetFieldText(int id) const;
    int GetTrackBar() const;
    int GetTotalBar() const;
    // The running total of the size check (the command's byte total, with
    // the allowance once it was added).
    int64_t GetImageTotal() const { return m_imageSize; }

    // The messages this dialog shows in a framework message box.
    static const wxString kNoDrives, kNoDriveSelected, kInsertMedia, kNotStarted, kComplete, kWriteError;
    static const wxString kTooBig;

private:
    void FillDriveList();
    void FillSpeedList();
    void SetBusy(int state);
    void RefreshImage();
    void CheckImageSize();
    void SetDefaultVolumeName();
    static wxString ExtractFileName(const wxString& path);
    void SetStatus(const wxString& text);
    void SetField(int id, const wxString& text);
    int MessageBox(const wxString& text, long style = wxOK);
    void OnPump(wxTimerEvent& event);
    void OnClose();
    void ShowMenu(int id);
    void EndWrite();

    // The writer's events.
    void DiscClosing() override;
    void SessionClosing() override;
    void WriteCancelled() override;
    void WriteCompleted() override;
    void WritePreparing() override;
    void DirectoriesCreating() override;
    void TrackStarting(int track, int64_t trackSize) override;
    void WriteProgress(int track, int64_t bytesWritten, int driveBuffer) override;
    void WriteError(long code, long detail) override;
    void TrackClosing(int track) override;
    void ReadBufferChanged(int percent) override;
    void TrackCaching(int track, int64_t bytesToCache) override;
    void CacheProgress(int64_t bytesCached) override;
    void FileReading(long n) override;
    void ItemAdding(const wxString& imagePath, const wxString& name, bool adding) override;
    void FileError(long code, const wxString& text) override;
    void ImageReset() override;
    bool ReplaceFileQuery(const wxString& onDisc, const wxString& replacement) override;

    CatalogCDSetup m_setup;
    std::unique_ptr<CCDWriterXP> m_writer;
    wxTimer m_pump;

    wxChoice* m_drives = nullptr;
    wxChoice* m_speeds = nullptr;
    wxTextCtrl* m_volume = nullptr;
    wxCheckBox* m_joliet = nullptr;
    wxCheckBox* m_cache = nullptr;
    wxCheckBox* m_finalize = nullptr;
    wxCheckBox* m_testWrite = nullptr;
    wxCheckBox* m_burnProof = nullptr;
    wxGauge* m_track = nullptr;
    wxGauge* m_total = nullptr;
    wxButton* m_create = nullptr;

    int m_drive = -1;
    int m_tracks = 1;
    int64_t m_trackSize = 0;
    int64_t m_cacheSize = 0;
    wxString m_defaultVolume;
    int64_t m_imageSize = 0;
    bool m_allowanceAdded = false;
    int m_busy = 0;
    bool m_writing = false;
    bool m_initialised = false;
    // What the last Create Disc put in the image, taken out by the next.
    std::vector<wxString> m_lastAdded;
};
