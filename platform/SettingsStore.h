#pragma once
// The settings store: what the Windows programs kept in the registry. Keys
// are paths with "\" between the parts ("Software\Tamberline\MOX\Version
// 2.0\Profile"); a key holds named values of three kinds: text, number and
// binary. Everything lives in one file, $XDG_CONFIG_HOME/tamberline.conf
// (~/.config when the variable is unset).
//
// Every call sees the file as it is now and every write saves it at once (a
// temporary file renamed over the old one), so another process sees a
// write as soon as the call returns and never a half-written file. Writers
// in different processes are serialised by a lock beside the file.
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class wxFileConfig;

namespace platform {

// Longest value (kind tag included) the store keeps: the program's texts are
// at most 254 characters, its binary values a few hundred bytes.
constexpr std::size_t kMaxSettingChars = 4096;
// Largest settings file the store reads.
constexpr std::size_t kMaxSettingsFileBytes = 4u * 1024u * 1024u;

// Checks the bytes of a settings file line by line (each line UTF-8 when it
// is valid UTF-8, else Windows-1252) and gives the text to parse: every line
// that can be read as meant. false, with what is wrong and on which lines in
// `problem`, for a file that cannot be read whole: a file too large (nothing
// of it is kept), or lines that are left out: a line holding a NUL byte or
// cut inside a character, a damaged group header (with the lines under it),
// a line that is neither a group, a value nor a comment, a value without
// name, a value named twice in one group (the later one), or a value that is
// too long. A group header named twice adds its values to the first one.
bool CheckSettingsText(std::string_view bytes, wxString& text, wxString& problem);

enum class SettingKind { Missing, Text, Number, Binary };

class SettingsStore
{
public:
    // The store of the current user.
    SettingsStore();
    ~SettingsStore();
    // A store kept in the given file (tests, other roots).
    explicit SettingsStore(const wxString& filePath);

    // $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
    static wxString ConfigFolder();
    static wxString DefaultFilePath();
    const wxString& GetFilePath() const { return m_filePath; }

    // Keys. A key path must not be empty, nor have empty parts.
    bool CreateKey(const wxString& keyPath);   // creates or opens; true when it exists after
    bool KeyExists(const wxString& keyPath) const;
    bool DeleteKey(const wxString& keyPath);   // with everything below it

    // Values. Reading a value of another kind counts as missing (false).
    SettingKind GetKind(const wxString& keyPath, const wxString& name) const;
    bool ReadText(const wxString& keyPath, const wxString& name, wxString& value) const;
    bool ReadNumber(const wxString& keyPath, const wxString& name, std::int64_t& value) const;
    bool ReadBinary(const wxString& keyPath, const wxString& name,
                    std::vector<unsigned char>& value) const;

    // Writing creates the key when needed; false when the file could not be
    // saved (the old file then stays as it was).
    bool WriteText(const wxString& keyPath, const wxString& name, const wxString& value);
    bool WriteNumber(const wxString& keyPath, const wxString& name, std::int64_t value);
    bool WriteBinary(const wxString& keyPath, const wxString& name,
                     const std::vector<unsigned char>& value);
    bool DeleteValue(const wxString& keyPath, const wxString& name);

    // Text of the last failure (empty after success).
    const wxString& GetLastError() const { return m_lastError; }

    // A damaged settings file is never written over before an exact copy of
    // it is kept beside it (".bad"; with no copy it is never written at all).
    // The user is told once with this function (a warning in the log when
    // none is set) which lines are left out, and the store carries on with
    // every value it could read. Returns the one before.
    using DamageReporter = std::function<void(const wxString& message)>;
    static DamageReporter SetDamageReporter(DamageReporter reporter);

private:
    bool ReadRaw(const wxString& keyPath, const wxString& name, wxString& raw) const;
    bool WriteRaw(const wxString& keyPath, const wxString& name, const wxString& raw);

    // The file as last read, reused while the file is unchanged and was not
    // written in the last seconds.
    const wxFileConfig* Current() const;

    wxString m_filePath;
    mutable wxString m_lastError;
    struct Snapshot;
    mutable std::shared_ptr<Snapshot> m_snapshot;
};

}
