#pragma once
// Text and byte files.
//
// Catalog text mode: every LF is written as CR LF; on reading, CR LF becomes
// LF and a CR on its own is kept. Text is written as UTF-8 and read as UTF-8
// when the bytes are valid UTF-8, else as Windows-1252 (files made by the
// older Windows programs).
//
// Every save goes through SaveFileAtomic: a temporary file beside the target
// is written, flushed to disk and renamed over the target, so a failed save
// leaves the old file as it was and no temporary file behind.
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class NarrowList;

namespace platform {

// ---- Encoding
bool IsValidUtf8(std::string_view bytes);
// Decodes UTF-8 into out (cleared first); false at the first invalid
// sequence, out then holding only part of the text.
bool DecodeUtf8(std::string_view bytes, std::wstring& out);
// Every byte is one character; out is cleared first.
void DecodeWindows1252(std::string_view bytes, std::wstring& out);
wxString DecodeWindows1252(std::string_view bytes);
// UTF-8 when valid, else Windows-1252.
wxString DecodeText(std::string_view bytes);
std::string EncodeUtf8(const wxString& text);

// ---- Lines
// What decoding a file line by line met.
struct LineDecoding
{
    std::size_t windows1252Lines = 0;   // lines that were not valid UTF-8
    // The bytes end inside a UTF-8 character (a file cut short): the last
    // line holds the text before it; the cut bytes are left out.
    bool cutCharacter = false;
};
// Splits bytes into lines and decodes each line on its own: a line that is
// valid UTF-8 is UTF-8, another one Windows-1252, so one bad or cut
// character garbles one line at most. LF and CR LF end a line (and are
// removed); a lone CR ends a line only in bytes that hold no LF at all
// (CR-only line ends), elsewhere it stays in the line. A last line without
// line end counts. The lines are appended to `lines`.
LineDecoding DecodeTextLines(std::string_view bytes, std::vector<wxString>& lines);
// As DecodeTextLines, each line in its narrow form (NarrowText.h): a valid
// UTF-8 line as it is, so no wide copy of the lines is ever made.
LineDecoding DecodeTextLinesNarrow(std::string_view bytes, std::vector<std::string>& lines);
// As above, for the bytes from `from` on, into a narrow list that takes the
// bytes as its buffer: a UTF-8 line stays where it is, only the other lines
// take room of their own. The list's lines before are gone.
LineDecoding DecodeTextLinesNarrow(std::string bytes, std::size_t from, NarrowList& lines);
// Where the bytes from `from` on end just after the first line (split as
// DecodeTextLines splits them, before any decoding) for which stop holds;
// npos when none does.
std::size_t FindLineEnd(std::string_view bytes, std::size_t from, const std::function<bool(std::string_view)>& stop);

// ---- Catalog text mode
// UTF-8 bytes with each LF written as CR LF.
std::string ToCatalogText(const wxString& text);
// Decodes bytes (see DecodeText) and turns CR LF into LF; a lone CR stays.
wxString FromCatalogText(const std::string& bytes);

// ---- Raw bytes (the catalog file starts with four raw bytes)
void AppendRawInt32(std::string& bytes, std::int32_t value);
// Little-endian 32-bit value at offset; false when fewer than 4 bytes remain.
bool ReadRawInt32(const std::string& bytes, size_t offset, std::int32_t& value);

// ---- Files. Paths are native paths. reason, when given, receives a text
// for the user on failure.
bool ReadFileBytes(const wxString& path, std::string& bytes, wxString* reason = nullptr);
bool ReadTextFile(const wxString& path, wxString& text, wxString* reason = nullptr);
// mode: permission bits of a new file (-1: 0666 less the umask); an existing
// file keeps its own.
bool SaveFileAtomic(const wxString& path, const std::string& bytes, wxString* reason = nullptr,
                    int mode = -1);
bool WriteTextFile(const wxString& path, const wxString& text, wxString* reason = nullptr);
// As SaveFileAtomic, but without waiting for the disk: for the many files of
// an output the program can write again (web pages, their pictures), where a
// wait per file would cost more than the writing. A link at the path is
// replaced, never written through: such a folder is uploaded as it is, and a
// link planted in it must not lead the writing elsewhere.
bool ReplaceFile(const wxString& path, const std::string& bytes, wxString* reason = nullptr);

// Writes a file piece by piece through a temporary file beside the target.
// Nothing reaches the target until Commit succeeds; destroying the writer
// without a successful Commit removes the temporary file.
class AtomicFileWriter
{
public:
    // What a symbolic link at the path stands for: the file it points to
    // (replaced, the link kept), or only itself (replaced by the new file).
    enum class Links { Follow, Replace };
    // mode: permission bits of a new file; -1 gives the usual 0666 less the
    // umask. An existing target keeps its own permission bits.
    explicit AtomicFileWriter(const wxString& path, int mode = -1, Links links = Links::Follow);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool IsOk() const { return m_fd >= 0; }
    bool Write(const void* data, size_t size);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes to disk (unless SetDurable(false)) and renames over the target.
    bool Commit();
    void SetDurable(bool durable) { m_durable = durable; }
    // Removes the temporary file; the target stays as it was.
    void Abort();

    const wxString& GetReason() const { return m_reason; }
    const wxString& GetTempPath() const { return m_tempPath; }

private:
    bool Fail(const wxString& what, int err);

    wxString m_target;      // the file that is replaced (links resolved unless replaced)
    wxString m_tempPath;
    wxString m_reason;
    int m_fd = -1;
    int m_mode = 0;
    bool m_failed = false;
    bool m_durable = true;
};

namespace detail {
// Writes all bytes to an open descriptor, retrying short writes; on failure
// returns false with errno's text in reason. Used by the writer, and open to
// tests so a full disk (/dev/full) can be tried directly.
bool WriteAll(int fd, const void* data, size_t size, wxString* reason);
}

}
