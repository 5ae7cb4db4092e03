#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

#include <wx/base64.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/utils.h>

#include <fcntl.h>
#include <sys/file.h>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <cwctype>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

const char kTextTag[] = "text:";
const char kNumberTag[] = "number:";
const char kBinaryTag[] = "binary:";
// Entry that keeps an otherwise empty key in the file (the file format drops
// empty groups). Encoded names never equal it, since "%" itself is encoded.
const char kKeyMarker[] = "%";

// Key parts and value names may hold characters that the file format gives a
// meaning ("/" separates groups, a leading "!" marks an entry, "." and ".."
// move in the path); those are written as %XX.
wxString EncodePart(const wxString& part)
{
    if (part == "." || part == "..")
        return part == "." ? "%2E" : "%2E%2E";
    wxString out;
    for (size_t i = 0; i < part.length(); ++i) {
        wxUniChar c = part[i];
        if (c == '%')
            out += "%25";
        else if (c == '/')
            out += "%2F";
        else if (c == '!' && i == 0)
            out += "%21";
        else
            out += c;
    }
    return out;
}

// "A\B\C" -> "/A/B/C"; false for an empty path or an empty part.
bool GroupPath(const wxString& keyPath, wxString& group)
{
    if (keyPath.empty())
        return false;
    group.clear();
    wxString rest = keyPath;
    for (;;) {
        wxString part = rest.BeforeFirst('\\');
        if (part.empty())
            return false;
        group += "/" + EncodePart(part);
        if (rest.Find('\\') == wxNOT_FOUND)
            break;
        rest = rest.AfterFirst('\\');
    }
    return true;
}

bool EntryPath(const wxString& keyPath, const wxString& name, wxString& entry)
{
    wxString group;
    if (!GroupPath(keyPath, group) || name.empty())
        return false;
    entry = group + "/" + EncodePart(name);
    return true;
}

std::unique_ptr<wxFileConfig> NewConfig(const wxString& text)
{
    wxLogNull quiet;   // a damaged line is skipped, not shown to the user
    wxStringInputStream in(text);
    auto config = std::make_unique<wxFileConfig>(in, wxConvUTF8);
    config->SetExpandEnvVars(false);
    return config;
}

}  // namespace

// ---- Checking a file before wxFileConfig parses it: wxFileConfig skips
// lines it cannot parse (and asserts on some), which would lose values.

namespace {

// Blank as wxFileConfig takes it around names (the C library's test, so the
// two agree in every locale).
bool IsBlank(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

// The end of a name or group text that may hold backslash escapes: the first
// unescaped `stop` character; npos when there is none.
size_t FindUnescaped(const std::wstring& line, size_t from, wchar_t stop)
{
    for (size_t i = from; i < line.size(); ++i) {
        if (line[i] == L'\\') {
            ++i;
            continue;
        }
        if (line[i] == stop)
            return i;
    }
    return std::wstring::npos;
}

// A name or group text as wxFileConfig takes it: a backslash keeps the
// character after it.
std::wstring Unescaped(std::wstring_view text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\\' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// wxFileConfig matches group and value names without regard to case.
std::wstring Folded(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// A group path as the file writes it ("A/B/C"): no empty, "." or ".." part.
bool IsGroupPath(const std::wstring& group)
{
    if (group.empty())
        return false;
    size_t start = 0;
    for (;;) {
        const size_t slash = group.find(L'/', start);
        const std::wstring part = group.substr(start, slash == std::wstring::npos ? std::wstring::npos
                                                                                  : slash - start);
        if (part.empty() || part == L"." || part == L"..")
            return false;
        if (slash == std::wstring::npos)
            return true;
        start = slash + 1;
    }
}

}  // namespace

namespace {

// What is wrong with a line, or "" for a line wxFileConfig reads as it is
// meant. Group headers are checked by HeaderProblem.
wxString ValueProblem(const std::wstring& line, size_t at)
{
    const size_t equals = FindUnescaped(line, at, L'=');
    if (equals == std::wstring::npos)
        return "neither a group, a value nor a comment";
    size_t nameEnd = equals;
    while (nameEnd > at && IsBlank(line[nameEnd - 1]))
        --nameEnd;
    if (nameEnd == at)
        return "a value without a name";
    const std::wstring_view written = std::wstring_view(line).substr(at, nameEnd - at);
    if (Unescaped(written).find(L'/') != std::wstring::npos || written.back() == L'\\')
        return "a value name that is no name";
    // As written, each character of a value takes at most two (escapes)
    // and the value may be quoted.
    if (line.size() - equals - 1 > 2 * kMaxSettingChars + 2)
        return wxString::Format("a value longer than %zu characters", kMaxSettingChars);
    return wxString();
}

// The value's name as wxFileConfig compares it.
std::wstring FoldedValueName(const std::wstring& line, size_t at)
{
    size_t nameEnd = FindUnescaped(line, at, L'=');
    while (nameEnd > at && IsBlank(line[nameEnd - 1]))
        --nameEnd;
    return Folded(Unescaped(std::wstring_view(line).substr(at, nameEnd - at)));
}

// A group header's problem, or "" with its group path (folded) in group.
wxString HeaderProblem(const std::wstring& line, size_t at, std::wstring& group)
{
    const size_t close = FindUnescaped(line, at + 1, L']');
    if (close == std::wstring::npos)
        return "a group header without its closing ']'";
    size_t after = close + 1;
    while (after < line.size() && (line[after] == L' ' || line[after] == L'\t'))
        ++after;
    if (after < line.size() && line[after] != L';' && line[after] != L'#')
        return "text after a group header";
    const std::wstring name = Unescaped(std::wstring_view(line).substr(at + 1, close - at - 1));
    if (!IsGroupPath(name))
        return "a group header without a proper group name";
    group = Folded(L"/" + name);
    return wxString();
}

// The damaged lines a message names; the rest are counted.
constexpr size_t kProblemsNamed = 5;

}  // namespace

bool CheckSettingsText(std::string_view bytes, wxString& text, wxString& problem)
{
    text.clear();
    problem.clear();
    if (bytes.size() > kMaxSettingsFileBytes) {
        problem = wxString::Format("it is larger than %zu MB", kMaxSettingsFileBytes / (1024 * 1024));
        return false;
    }
    std::vector<wxString> lines;
    const LineDecoding how = DecodeTextLines(bytes, lines);
    std::vector<wxString> problems;
    auto bad = [&](size_t n, const wxString& what) { problems.push_back(wxString::Format("line %zu: ", n + 1) + what); };

    // The kept lines by group, in the order the groups first come: a header
    // named twice (which wxFileConfig cannot take) adds its values to the
    // first one.
    struct Group
    {
        wxString header;
        std::vector<const wxString*> lines;
        std::unordered_set<std::wstring> names;
    };
    std::vector<Group> groups(1);
    std::unordered_map<std::wstring, size_t> groupAt;
    size_t current = 0;
    // Lines under a damaged header belong to no group anyone can name.
    bool underDamagedHeader = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::wstring& line = lines[n].ToStdWstring();
        if (how.cutCharacter && n + 1 == lines.size()) {
            bad(n, "it ends inside a character: it was cut short");
            continue;
        }
        if (line.find(L'\0') != std::wstring::npos) {
            bad(n, "it holds a NUL byte");
            continue;
        }
        if (line.find(L'\r') != std::wstring::npos) {
            bad(n, "it holds a stray line break");
            continue;
        }
        size_t at = 0;
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        const bool comment = at == line.size() || line[at] == L';' || line[at] == L'#';
        if (!comment && line[at] == L'[') {
            std::wstring group;
            const wxString wrong = HeaderProblem(line, at, group);
            underDamagedHeader = !wrong.empty();
            if (underDamagedHeader) {
                bad(n, wrong + ", and the lines under it");
                continue;
            }
            const auto known = groupAt.emplace(group, groups.size());
            if (!known.second) {
                bad(n, "a group header named a second time");
                current = known.first->second;
                continue;
            }
            current = groups.size();
            groups.push_back(Group{lines[n], {}, {}});
            continue;
        }
        if (underDamagedHeader)
            continue;
        if (!comment) {
            const wxString wrong = ValueProblem(line, at);
            if (!wrong.empty()) {
                bad(n, wrong);
                continue;
            }
            if (!groups[current].names.insert(FoldedValueName(line, at)).second) {
                bad(n, "a value named a second time in its group");
                continue;
            }
        }
        groups[current].lines.push_back(&lines[n]);
    }
    text.reserve(bytes.size());
    for (const Group& group : groups) {
        if (!group.header.empty())
            text << group.header << '\n';
        for (const wxString* line : group.lines)
            text << *line << '\n';
    }
    for (size_t i = 0; i < problems.size() && i < kProblemsNamed; ++i)
        problem << (i ? "; " : "") << problems[i];
    if (problems.size() > kProblemsNamed)
        problem << wxString::Format("; and %zu more lines", problems.size() - kProblemsNamed);
    return problems.empty();
}

namespace {

SettingsStore::DamageReporter& Reporter()
{
    static SettingsStore::DamageReporter reporter;
    return reporter;
}

// Keeps the bytes of a damaged file beside it: "<file>.bad", or the first
// free "<file>.bad.N" when an earlier, different copy is there. Gives the
// copy's path; "" when none could be written.
wxString KeepDamagedCopy(const wxString& filePath, const std::string& bytes)
{
    for (int n = 0; n < 100; ++n) {
        const wxString copy = filePath + ".bad" + (n ? wxString::Format(".%d", n) : wxString());
        if (wxFileName::FileExists(copy)) {
            std::string held;
            if (ReadFileBytes(copy, held) && held == bytes)
                return copy;
            continue;
        }
        return SaveFileAtomic(copy, bytes, nullptr, 0600) ? copy : wxString();
    }
    return wxString();
}

// Tells the user once per damaged file content.
void ReportDamage(const wxString& filePath, const std::string& bytes, const wxString& problem,
                  const wxString& copy, bool keptSome)
{
    static std::mutex lock;
    static std::set<std::pair<std::wstring, size_t>> told;
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!told.emplace(filePath.ToStdWstring(), std::hash<std::string>()(bytes)).second)
            return;
    }
    wxString message = "The settings file " + filePath + " is damaged (" + problem + "). ";
    message += copy.empty() ? wxString("No copy of it could be kept, so it is left as it is; ")
                            : "A copy of it was kept as " + copy + "; ";
    message += keptSome ? "the program carries on with every other setting, without the lines named."
                        : "the program carries on with its default settings.";
    if (Reporter())
        Reporter()(message);
    else
        wxLogWarning("%s", message);
}

// Loads the file; a missing file is an empty store, an unreadable one a
// failure. A damaged file reads as what can be read of it (its damaged lines
// left out) once an exact copy of it is kept; when no copy can be kept,
// `writable` turns false so nothing replaces it; `clean` tells whether the
// file read whole.
std::unique_ptr<wxFileConfig> Load(const wxString& filePath, wxString& error, bool* writable = nullptr,
                                   bool* clean = nullptr)
{
    if (writable)
        *writable = true;
    if (clean)
        *clean = true;
    if (!wxFileName::FileExists(filePath))
        return NewConfig(wxString());
    std::string bytes;
    if (!ReadFileBytes(filePath, bytes, &error))
        return nullptr;
    wxString text, problem;
    if (CheckSettingsText(bytes, text, problem))
        return NewConfig(text);
    if (clean)
        *clean = false;
    const wxString copy = KeepDamagedCopy(filePath, bytes);
    auto config = NewConfig(text);
    ReportDamage(filePath, bytes, problem, copy, config->GetNumberOfEntries(true) > 0);
    if (copy.empty() && writable) {
        *writable = false;
        error = "The settings file " + filePath + " is damaged and no copy of it could be kept";
    }
    return config;
}

// Serialises writers of other processes around read-modify-write.
class FileLock
{
public:
    explicit FileLock(const wxString& filePath)
    {
        m_fd = ::open((filePath + ".lock").fn_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            while (flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);   // releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd = -1;
};

template<typename Change>
bool Modify(const wxString& filePath, wxString& error, Change change)
{
    error.clear();
    const wxString folder = wxFileName(filePath).GetPath();
    if (!folder.empty() && !wxFileName::DirExists(folder) &&
        !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL)) {
        error = "Cannot create the folder " + folder;
        return false;
    }
    FileLock lock(filePath);
    bool writable = true;
    auto config = Load(filePath, error, &writable);
    if (!config || !writable)
        return false;
    if (!change(*config))
        return true;   // nothing to save
    wxString text;
    {
        wxStringOutputStream out(&text, wxConvUTF8);
        if (!config->Save(out, wxConvUTF8)) {
            error = "Cannot write the settings";
            return false;
        }
    }
    return SaveFileAtomic(filePath, EncodeUtf8(text), &error, 0600);
}

}

struct SettingsStore::Snapshot
{
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {};
    std::unique_ptr<wxFileConfig> config;
    bool clean = true;   // read whole, not what was left of a damaged file

    bool Matches(const Snapshot& other) const
    {
        if (exists != other.exists)
            return false;
        return !exists || (dev == other.dev && ino == other.ino && size == other.size &&
                           mtime.tv_sec == other.mtime.tv_sec &&
                           mtime.tv_nsec == other.mtime.tv_nsec);
    }
};

const wxFileConfig* SettingsStore::Current() const
{
    auto now = std::make_shared<Snapshot>();
    struct stat st;
    if (stat(m_filePath.fn_str(), &st) == 0) {
        now->exists = true;
        now->dev = st.st_dev;
        now->ino = st.st_ino;
        now->size = st.st_size;
        now->mtime = st.st_mtim;
    }
    // A file changed within the last seconds may change again without its
    // stat showing it (coarse time stamps, reused inode numbers): read it.
    struct timespec clock = {};
    clock_gettime(CLOCK_REALTIME, &clock);
    const bool settled = !now->exists || clock.tv_sec - now->mtime.tv_sec >= 2;
    if (settled && m_snapshot && m_snapshot->config && m_snapshot->Matches(*now))
        return m_snapshot->config.get();
    if (now->exists && S_ISDIR(st.st_mode)) {
        m_snapshot.reset();
        m_lastError = "Cannot read " + m_filePath + ": it is a folder";
        return nullptr;
    }
    now->config = Load(m_filePath, m_lastError, nullptr, &now->clean);
    if (!now->config) {
        m_snapshot.reset();
        return nullptr;
    }
    m_snapshot = now;
    return m_snapshot->config.get();
}

SettingsStore::DamageReporter SettingsStore::SetDamageReporter(DamageReporter reporter)
{
    DamageReporter before = std::move(Reporter());
    Reporter() = std::move(reporter);
    return before;
}

SettingsStore::SettingsStore() : m_filePath(DefaultFilePath()) {}

SettingsStore::~SettingsStore() = default;

SettingsStore::SettingsStore(const wxString& filePath) : m_filePath(filePath) {}

wxString SettingsStore::ConfigFolder()
{
    wxString folder;
    if (wxGetEnv("XDG_CONFIG_HOME", &folder) && folder.StartsWith("/"))
        return folder;
    wxString home;
    if (!wxGetEnv("HOME", &home) || home.empty())
        home = wxGetHomeDir();
    return home + "/.config";
}

wxString SettingsStore::DefaultFilePath()
{
    return ConfigFolder() + "/tamberline.conf";
}

bool SettingsStore::CreateKey(const wxString& keyPath)
{
    wxString group;
    if (!GroupPath(keyPath, group)) {
        m_lastError = "Bad key path";
        return false;
    }
    // A key the file holds already is only opened: the view opens its key
    // before each read of the profile (every category shown), and the
    // file read last answers that without reading it again under the lock.
    if (const wxFileConfig* config = Current(); config && m_snapshot->clean && config->HasGroup(group)) {
        m_lastError.clear();
        return true;
    }
    return Modify(m_filePath, m_lastError, [&](wxFileConfig& config) {
        if (config.HasGroup(group))
            return false;
        config.Write(group + "/" + kKeyMarker, wxString());
        return true;
    });
}

bool SettingsStore::KeyExists(const wxString& keyPath) const
{
    wxString group;
    if (!GroupPath(keyPath, group))
        return false;
    m_lastError.clear();
    const wxFileConfig* config = Current();
    return config && config->HasGroup(group);
}

bool SettingsStore::DeleteKey(const wxString& keyPath)
{
    wxString group;
    if (!GroupPath(keyPath, group)) {
        m_lastError = "Bad key path";
        return false;
    }
    return Modify(m_filePath, m_lastError, [&](wxFileConfig& config) {
        return config.HasGroup(group) && config.DeleteGroup(group);
    });
}

bool SettingsStore::ReadRaw(const wxString& keyPath, const wxString& name, wxString& raw) const
{
    wxString entry;
    if (!EntryPath(keyPath, name, entry))
        return false;
    m_lastError.clear();
    const wxFileConfig* config = Current();
    // Reading a path makes its groups in memory; test first so the kept
    // copy gains no keys.
    return config && config->HasEntry(entry) && config->Read(entry, &raw);
}

bool SettingsStore::WriteRaw(const wxString& keyPath, const wxString& name, const wxString& raw)
{
    wxString entry;
    if (!EntryPath(keyPath, name, entry)) {
        m_lastError = "Bad key path or value name";
        return false;
    }
    if (raw.length() > kMaxSettingChars) {
        m_lastError = "The value is too long to be kept in the settings";
        return false;
    }
    return Modify(m_filePath, m_lastError, [&](wxFileConfig& config) {
        wxString old;
        if (config.Read(entry, &old) && old == raw)
            return false;
        config.Write(entry, raw);
        return true;
    });
}

SettingKind SettingsStore::GetKind(const wxString& keyPath, const wxString& name) const
{
    wxString raw;
    if (!ReadRaw(keyPath, name, raw))
        return SettingKind::Missing;
    if (raw.StartsWith(kTextTag))
        return SettingKind::Text;
    if (raw.StartsWith(kNumberTag))
        return SettingKind::Number;
    if (raw.StartsWith(kBinaryTag))
        return SettingKind::Binary;
    return SettingKind::Missing;
}

bool SettingsStore::ReadText(const wxString& keyPath, const wxString& name, wxString& value) const
{
    wxString raw, rest;
    if (!ReadRaw(keyPath, name, raw) || !raw.StartsWith(kTextTag, &rest))
        return false;
    value = rest;
    return true;
}

bool SettingsStore::ReadNumber(const wxString& keyPath, const wxString& name,
                               std::int64_t& value) const
{
    wxString raw, rest;
    long long n = 0;
    if (!ReadRaw(keyPath, name, raw) || !raw.StartsWith(kNumberTag, &rest) || !rest.ToLongLong(&n))
        return false;
    value = n;
    return true;
}

bool SettingsStore::ReadBinary(const wxString& keyPath, const wxString& name,
                               std::vector<unsigned char>& value) const
{
    wxString raw, rest;
    if (!ReadRaw(keyPath, name, raw) || !raw.StartsWith(kBinaryTag, &rest))
        return false;
    size_t errPos = 0;
    wxMemoryBuffer buf = wxBase64Decode(rest, wxBase64DecodeMode_Strict, &errPos);
    if (buf.GetDataLen() == 0 && !rest.empty())
        return false;   // damaged data counts as missing
    const auto* p = static_cast<const unsigned char*>(buf.GetData());
    value.assign(p, p + buf.GetDataLen());
    return true;
}

bool SettingsStore::WriteText(const wxString& keyPath, const wxString& name, const wxString& value)
{
    return WriteRaw(keyPath, name, kTextTag + value);
}

bool SettingsStore::WriteNumber(const wxString& keyPath, const wxString& name, std::int64_t value)
{
    return WriteRaw(keyPath, name, kNumberTag + wxString::Format("%lld", static_cast<long long>(value)));
}

bool SettingsStore::WriteBinary(const wxString& keyPath, const wxString& name,
                                const std::vector<unsigned char>& value)
{
    return WriteRaw(keyPath, name, kBinaryTag + wxBase64Encode(value.data(), value.size()));
}

bool SettingsStore::DeleteValue(const wxString& keyPath, const wxString& name)
{
    wxString entry, group;
    if (!EntryPath(keyPath, name, entry) || !GroupPath(keyPath, group)) {
        m_lastError = "Bad key path or value name";
        return false;
    }
    return Modify(m_filePath, m_lastError, [&](wxFileConfig& config) {
        if (!config.HasEntry(entry))
            return false;
        config.DeleteEntry(entry, false);
        // The key stays even when its last value goes.
        config.SetPath(group);
        bool empty = config.GetNumberOfEntries() == 0 && config.GetNumberOfGroups() == 0;
        config.SetPath("/");
        if (empty)
            config.Write(group + "/" + kKeyMarker, wxString());
        return true;
    });
}

}
