#include "platform/TextFile.h"

#include "platform/NarrowText.h"
#include "platform/NarrowList.h"

#include <wx/filename.h>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// ---- Encoding

namespace {

// Length of the UTF-8 sequence at s[i] (n bytes in all) with its code point
// in cp; 0 when the bytes there are no valid sequence: a stray continuation
// byte, an overlong form, a surrogate or a value beyond Unicode.
inline size_t Utf8Sequence(const unsigned char* s, size_t n, size_t i, std::uint32_t& cp)
{
    const unsigned char c = s[i];
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t len;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;   // continuation byte, overlong lead (C0, C1) or F5..FF
    }
    if (i + len > n)
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char cc = s[i + k];
        if ((cc & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;   // overlong or beyond Unicode
    if (cp >= 0xD800 && cp <= 0xDFFF)
        return 0;   // surrogates are not characters
    return len;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    std::uint32_t cp;
    for (size_t i = 0; i < n;) {
        // Text is mostly ASCII: eight bytes without a high bit pass at once.
        std::uint64_t eight;
        if (n - i >= sizeof eight) {
            std::memcpy(&eight, s + i, sizeof eight);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const size_t len = Utf8Sequence(s, n, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

bool DecodeUtf8(std::string_view bytes, std::wstring& out)
{
    static_assert(sizeof(wchar_t) >= 4, "a code point must fit one wchar_t");
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    // Never more characters than bytes: write in place, cut to size after.
    out.resize(n);
    wchar_t* const first = out.data();
    wchar_t* d = first;
    std::uint32_t cp;
    for (size_t i = 0; i < n;) {
        if (s[i] < 0x80) {
            *d++ = wchar_t(s[i++]);
            continue;
        }
        const size_t len = Utf8Sequence(s, n, i, cp);
        if (len == 0) {
            out.resize(size_t(d - first));
            return false;
        }
        *d++ = wchar_t(cp);
        i += len;
    }
    out.resize(size_t(d - first));
    return true;
}

void DecodeWindows1252(std::string_view bytes, std::wstring& out)
{
    // 0x80..0x9F; the five unassigned bytes keep their C1 control value, as
    // Windows itself converts them.
    static const wchar_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    out.clear();
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        out.push_back(c >= 0x80 && c <= 0x9F ? kHigh[c - 0x80] : static_cast<wchar_t>(c));
    }
}

wxString DecodeWindows1252(std::string_view bytes)
{
    std::wstring out;
    DecodeWindows1252(bytes, out);
    return wxString(out);
}

wxString DecodeText(std::string_view bytes)
{
    if (IsValidUtf8(bytes))
        return wxString::FromUTF8Unchecked(bytes.data(), bytes.size());
    return DecodeWindows1252(bytes);
}

std::string EncodeUtf8(const wxString& text)
{
    const wxScopedCharBuffer buf = text.utf8_str();
    return std::string(buf.data(), buf.length());
}

// ---- Lines

namespace {

// Calls f(begin, length, last) for each line of the bytes (see
// DecodeTextLines) while it returns true; gives where the line after the
// last one it was given starts. LF ends a line, or CR in bytes without LF.
template<class F>
size_t ForEachByteLineWhile(std::string_view bytes, F f)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char breaker = std::memchr(begin, '\n', bytes.size()) || !std::memchr(begin, '\r', bytes.size())
                             ? '\n' : '\r';
    const char* start = begin;
    while (start < end) {
        const char* mark = static_cast<const char*>(std::memchr(start, breaker, size_t(end - start)));
        const char* cut = mark ? mark : end;
        if (breaker == '\n' && mark && cut != start && cut[-1] == '\r')
            --cut;
        const bool more = f(start, size_t(cut - start), mark == nullptr);
        start = mark ? mark + 1 : end;
        if (!more)
            break;
    }
    return size_t(start - begin);
}

// Calls f(begin, length, last) for each line of the bytes.
template<class F>
void ForEachByteLine(std::string_view bytes, F f)
{
    ForEachByteLineWhile(bytes, [&f](const char* p, size_t n, bool last) {
        f(p, n, last);
        return true;
    });
}

// Length of the valid UTF-8 text before a character cut off by the end of
// the bytes; npos when the bytes do not end that way.
size_t BeforeCutCharacter(std::string_view bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    // A character is at most four bytes: its lead is among the last three.
    for (size_t back = 1; back <= 3 && back <= n; ++back) {
        const unsigned char c = s[n - back];
        if ((c & 0xC0) == 0x80)
            continue;   // a continuation byte: the lead is further back
        const size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                         : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (len <= back)
            return std::string_view::npos;
        return IsValidUtf8(bytes.substr(0, n - back)) ? n - back : std::string_view::npos;
    }
    return std::string_view::npos;
}

// Decodes each line of the bytes through the sink: sink.Utf8(line) decodes
// a line and says whether it was valid UTF-8; sink.Cut(whole) keeps the
// valid text before a cut last character; sink.Windows1252(line) takes a
// line of the older programs.
template<class Sink>
LineDecoding DecodeLinesWith(std::string_view bytes, Sink& sink)
{
    LineDecoding result;
    ForEachByteLine(bytes, [&](const char* p, size_t n, bool last) {
        const std::string_view line(p, n);
        if (sink.Utf8(line))
            return;
        // Cut inside a character at the very end (and not a file of the
        // older programs, whose lines are Windows-1252): keep the text
        // before it as UTF-8.
        const size_t whole = last && result.windows1252Lines == 0 ? BeforeCutCharacter(line)
                                                                   : std::string_view::npos;
        if (whole != std::string_view::npos) {
            sink.Cut(line.substr(0, whole));
            result.cutCharacter = true;
        } else {
            sink.Windows1252(line);
            ++result.windows1252Lines;
        }
    });
    return result;
}

size_t LineCountHint(std::string_view bytes)
{
    // Blocks of a fixed size, which the compiler turns into vector code (a
    // plain count goes a byte at a time); a block's count fits in a byte.
    constexpr size_t kBlock = 128;
    size_t count = 1;
    size_t i = 0;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        unsigned char inBlock = 0;
        for (size_t k = 0; k < kBlock; ++k)
            inBlock = static_cast<unsigned char>(inBlock + (bytes[i + k] == '\n'));
        count += inBlock;
    }
    return count + size_t(std::count(bytes.begin() + i, bytes.end(), '\n'));
}

}  // namespace

LineDecoding DecodeTextLines(std::string_view bytes, std::vector<wxString>& lines)
{
    struct Wide
    {
        std::vector<wxString>& lines;
        std::wstring buffer;
        void Add() { lines.emplace_back(buffer.data(), buffer.size()); }
        bool Utf8(std::string_view line)
        {
            if (!DecodeUtf8(line, buffer))
                return false;
            Add();
            return true;
        }
        void Cut(std::string_view whole)
        {
            DecodeUtf8(whole, buffer);
            Add();
        }
        void Windows1252(std::string_view line)
        {
            DecodeWindows1252(line, buffer);
            Add();
        }
    } sink{lines, {}};
    lines.reserve(lines.size() + LineCountHint(bytes));
    return DecodeLinesWith(bytes, sink);
}

namespace {

// Keeps each line in its narrow form, appended through push(line): a valid
// UTF-8 line as it is, so no wide copy of the lines is ever made.
template<class Push>
struct NarrowSink
{
    Push push;
    std::wstring buffer;
    std::string narrow;
    bool Utf8(std::string_view line)
    {
        // Valid UTF-8 is its own narrow form.
        if (!IsValidUtf8(line))
            return false;
        push(line);
        return true;
    }
    void Cut(std::string_view whole) { push(whole); }
    void Windows1252(std::string_view line)
    {
        DecodeWindows1252(line, buffer);
        narrow.clear();
        AppendNarrow(narrow, buffer);
        push(std::string_view(narrow));
    }
};

template<class Push>
LineDecoding DecodeNarrowLines(std::string_view bytes, Push push)
{
    NarrowSink<Push> sink{push, {}, {}};
    return DecodeLinesWith(bytes, sink);
}

}  // namespace

LineDecoding DecodeTextLinesNarrow(std::string_view bytes, std::vector<std::string>& lines)
{
    lines.reserve(lines.size() + LineCountHint(bytes));
    return DecodeNarrowLines(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
}

LineDecoding DecodeTextLinesNarrow(std::string bytes, std::size_t from, NarrowList& lines)
{
    lines.Hold(std::move(bytes));
    const std::string_view held = lines.HeldBytes();
    const std::string_view text = held.substr(std::min(from, held.size()));
    lines.reserve(LineCountHint(text));
    // Lines decoded from Windows-1252 wait here until the walk over the held
    // bytes is done: adding them to the buffer sooner could move it.
    std::string recoded;
    std::vector<std::pair<std::size_t, std::size_t>> later;   // line, its end in recoded
    const LineDecoding result = DecodeNarrowLines(text, [&](std::string_view line) {
        if (line.data() >= held.data() && line.data() + line.size() <= held.data() + held.size()) {
            lines.PushHeld(static_cast<std::size_t>(line.data() - held.data()), line.size());
        } else {
            recoded.append(line);
            later.emplace_back(lines.size(), recoded.size());
            lines.PushHeld(0, 0);
        }
    });
    std::size_t start = 0;
    for (const auto& [line, end] : later) {
        lines.Replace(line, std::string_view(recoded).substr(start, end - start));
        start = end;
    }
    return result;
}

size_t FindLineEnd(std::string_view bytes, size_t from, const std::function<bool(std::string_view)>& stop)
{
    const std::string_view text = bytes.substr(std::min(from, bytes.size()));
    bool found = false;
    const size_t end = ForEachByteLineWhile(text, [&](const char* p, size_t n, bool) {
        found = stop(std::string_view(p, n));
        return !found;
    });
    return found ? from + end : std::string_view::npos;
}

// ---- Catalog text mode

std::string ToCatalogText(const wxString& text)
{
    const std::string utf8 = EncodeUtf8(text);
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 16);
    for (char c : utf8) {
        if (c == '\n')
            out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

wxString FromCatalogText(const std::string& bytes)
{
    std::string joined;
    joined.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;   // CR LF: keep the LF only
        joined.push_back(bytes[i]);
    }
    return DecodeText(joined);
}

// ---- Raw bytes

void AppendRawInt32(std::string& bytes, std::int32_t value)
{
    auto u = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

bool ReadRawInt32(const std::string& bytes, size_t offset, std::int32_t& value)
{
    if (offset > bytes.size() || bytes.size() - offset < 4)
        return false;
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + k])) << (8 * k);
    value = static_cast<std::int32_t>(u);
    return true;
}

// ---- Files

namespace {

wxString ErrnoText(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}

void SetReason(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
}

int DefaultNewFileMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return static_cast<int>(0666 & ~mask);
}

}

namespace detail {
bool WriteAll(int fd, const void* data, size_t size, wxString* reason)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetReason(reason, ErrnoText(errno));
            return false;
        }
        if (n == 0) {
            SetReason(reason, ErrnoText(ENOSPC));
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}

bool ReadFileBytes(const wxString& path, std::string& bytes, wxString* reason)
{
    bytes.clear();
    const wxScopedCharBuffer name = path.fn_str();
    int fd = ::open(name.data(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetReason(reason, "Cannot open " + path + ": " + ErrnoText(errno));
        return false;
    }
    struct stat st;
    const bool known = fstat(fd, &st) == 0;
    if (known && S_ISDIR(st.st_mode)) {
        ::close(fd);
        SetReason(reason, "Cannot read " + path + ": " + ErrnoText(EISDIR));
        return false;
    }
    // Room for the whole file up front: growing by doubling would hold up to
    // twice a large file's size.
    if (known && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size) + 1);
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            bytes.clear();
            SetReason(reason, "Cannot read " + path + ": " + ErrnoText(err));
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool ReadTextFile(const wxString& path, wxString& text, wxString* reason)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes, reason))
        return false;
    text = FromCatalogText(bytes);
    return true;
}

bool SaveFileAtomic(const wxString& path, const std::string& bytes, wxString* reason, int mode)
{
    AtomicFileWriter writer(path, mode);
    if (writer.IsOk() && writer.Write(bytes) && writer.Commit())
        return true;
    SetReason(reason, writer.GetReason());
    return false;
}

bool ReplaceFile(const wxString& path, const std::string& bytes, wxString* reason)
{
    AtomicFileWriter writer(path, -1, AtomicFileWriter::Links::Replace);
    writer.SetDurable(false);
    if (writer.IsOk() && writer.Write(bytes) && writer.Commit())
        return true;
    SetReason(reason, writer.GetReason());
    return false;
}

bool WriteTextFile(const wxString& path, const wxString& text, wxString* reason)
{
    return SaveFileAtomic(path, ToCatalogText(text), reason);
}

// ---- AtomicFileWriter

AtomicFileWriter::AtomicFileWriter(const wxString& path, int mode, Links links)
{
    m_target = path;
    m_mode = mode < 0 ? DefaultNewFileMode() : mode;

    struct stat st;
    const bool isLink = lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (isLink && links == Links::Replace) {
        // The link itself is replaced by the new file; what it points to is
        // never opened.
    } else if (isLink) {
        // Replace the file a link points to, not the link.
        char resolved[PATH_MAX];
        if (!realpath(path.fn_str(), resolved)) {
            Fail("Cannot follow the link " + path, errno);
            return;
        }
        m_target = wxString(resolved, *wxConvFileName);
    }

    if (!(isLink && links == Links::Replace) && stat(m_target.fn_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            Fail("Cannot save " + path, EISDIR);
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            m_reason = "Cannot save " + path + ": it is not a regular file";
            m_failed = true;
            return;
        }
        // A read-only file stays untouched, as on any desktop, even though the
        // folder would allow replacing it.
        if ((st.st_mode & 0222) == 0 || access(m_target.fn_str(), W_OK) != 0) {
            m_reason = "Cannot save " + path + ": the file is read-only";
            m_failed = true;
            return;
        }
        m_mode = static_cast<int>(st.st_mode & 07777);
    }

    wxFileName fn(m_target);
    wxString folder = fn.GetPath();
    if (folder.empty())
        folder = ".";
    // The temporary name is the target's with a dot before and a random
    // part after, cut short when that would be longer than a name may be
    // (a target of the longest name still gets its temporary file).
    std::string name(fn.GetFullName().fn_str().data());
    const long most = pathconf(folder.fn_str(), _PC_NAME_MAX);
    const std::size_t room = (most > 16 ? static_cast<std::size_t>(most) : 255) - 8;
    if (name.size() > room) {
        std::size_t keep = room;
        // Cut at the start of a UTF-8 character.
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    std::string buf = std::string(folder.fn_str().data()) + "/." + name + ".XXXXXX";
    m_fd = mkostemp(buf.data(), O_CLOEXEC);
    if (m_fd < 0) {
        Fail("Cannot create a temporary file in " + folder, errno);
        return;
    }
    m_tempPath = wxString(buf.c_str(), *wxConvFileName);
}

AtomicFileWriter::~AtomicFileWriter()
{
    Abort();
}

bool AtomicFileWriter::Fail(const wxString& what, int err)
{
    m_reason = what + ": " + ErrnoText(err);
    m_failed = true;
    Abort();
    return false;
}

bool AtomicFileWriter::Write(const void* data, size_t size)
{
    if (m_fd < 0 || m_failed)
        return false;
    wxString why;
    if (!detail::WriteAll(m_fd, data, size, &why)) {
        m_reason = "Cannot write " + m_target + ": " + why;
        m_failed = true;
        Abort();
        return false;
    }
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (m_fd < 0 || m_failed)
        return false;
    if (fchmod(m_fd, static_cast<mode_t>(m_mode)) != 0)
        return Fail("Cannot save " + m_target, errno);
    if (m_durable && fsync(m_fd) != 0)
        return Fail("Cannot write " + m_target, errno);
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        m_fd = -1;
        return Fail("Cannot write " + m_target, errno);
    }
    if (::rename(m_tempPath.fn_str(), m_target.fn_str()) != 0)
        return Fail("Cannot save " + m_target, errno);
    m_tempPath.clear();
    if (!m_durable)
        return true;
    // Make the rename itself durable; failing here loses nothing already done.
    wxString folder = wxFileName(m_target).GetPath();
    int dfd = ::open(folder.empty() ? "." : static_cast<const char*>(folder.fn_str()),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void AtomicFileWriter::Abort()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.fn_str());
        m_tempPath.clear();
    }
}

}
