#pragma once
// The file tree of an ISO 9660 disc image and the image made from it, with
// Rock Ridge names and modes and, when asked, Joliet names. Only this file
// pair talks to libisofs (its headers and libburn's cannot share a source).
#include <wx/string.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// The image as a byte stream; DiscBurner writes it.
struct burn_source;
struct Iso_Image;

namespace platform {

class DiscImage
{
public:
    DiscImage();
    ~DiscImage();
    DiscImage(const DiscImage&) = delete;
    DiscImage& operator=(const DiscImage&) = delete;

    // The volume name as the image keeps it.
    void SetVolumeId(const wxString& name);
    wxString GetVolumeId() const;

    // Adds one file at imagePath ("/Data/a.jpg" or "\Data\a.jpg"), making
    // its folders; false (nothing added) when the source is not a readable
    // file or the place is taken.
    bool AddFile(const wxString& imagePath, const wxString& sourcePath);
    // Adds a folder and everything below it; false when the source is not a
    // folder or the place is taken.
    bool AddDirectory(const wxString& imagePath, const wxString& sourceFolder);
    // Takes a file or folder out again; false when there is none.
    bool Remove(const wxString& imagePath);
    void Clear();

    struct Totals
    {
        int64_t bytes = 0;
        long files = 0;
        long folders = 0;
    };
    Totals Count() const;

    struct Entry
    {
        wxString name;
        bool isFolder = false;
        int64_t size = 0;
    };
    // The entries of one folder of the image ("\" or "/" is the root);
    // false when there is no such folder.
    bool List(const wxString& imageFolder, std::vector<Entry>& entries) const;

    struct Options
    {
        bool joliet = true;
        // Rock Ridge mode of this root file ("" for none): the program
        // that starts from the disc.
        wxString executable;
    };
    // Starts making the image: its bytes are read from the stream that is
    // returned (nullptr and an error text on failure). The stream is freed
    // with DiscBurner::FreeSource.
    burn_source* CreateSource(const Options& options, wxString& error);

    // A stream that reads an image file (made by WriteSourceToFile) and
    // that CancelSource stops; nullptr when the file cannot be read.
    static burn_source* FileSource(const wxString& path);
    // The size in bytes of the image a stream gives.
    static int64_t SourceSize(burn_source* source);
    // Reads the whole stream into a new file, telling the bytes so far
    // after each block; stops early (false) when cancel becomes true or a
    // read or write fails. A file left unfinished is removed.
    static bool WriteSourceToFile(burn_source* source, const wxString& path,
                                  const std::function<void(int64_t)>& progress,
                                  const std::atomic<bool>& cancel, wxString& error);
    // Whether making an image met a problem since the last call (a file
    // that could no longer be read, so its place holds no data); text gets
    // the first problem.
    static bool TakeProblems(wxString& text);
    // Stops a stream: the making of the image behind it, or the reading of
    // its file; the write that reads it then fails.
    static void CancelSource(burn_source* source);

private:
    Iso_Image* m_image = nullptr;
};

}
