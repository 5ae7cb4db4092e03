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
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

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

// Loads the file; a missing file is an empty store, an unreadable one a failure.
std::unique_ptr<wxFileConfig> Load(const wxString& filePath, wxString& error)
{
    if (!wxFileName::FileExists(filePath))
        return NewConfig(wxString());
    std::string bytes;
    if (!ReadFileBytes(filePath, bytes, &error))
        return nullptr;
    return NewConfig(DecodeText(bytes));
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
    auto config = Load(filePath, error);
    if (!config)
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

SettingsStore::SettingsStore() : m_filePath(DefaultFilePath()) {}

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
    auto config = Load(m_filePath, m_lastError);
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
    auto config = Load(m_filePath, m_lastError);
    return config && config->Read(entry, &raw);
}

bool SettingsStore::WriteRaw(const wxString& keyPath, const wxString& name, const wxString& raw)
{
    wxString entry;
    if (!EntryPath(keyPath, name, entry)) {
        m_lastError = "Bad key path or value name";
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
