/*
 * Joins a root and a current path, both kept between calls, into one store key and reads or writes
 * named values there. Set the root before the path, because the path setters check or create the
 * path under the root held at that moment. The value calls join the two again each time, so a
 * later root change redirects them. Without a current path they leave the store alone: reads give
 * the default or REG_NONE, writes give 0.
 */
#include "catalog/Registry.h"

#include <vector>

CRegistry::CRegistry() = default;

CRegistry::~CRegistry()
{
    ClearKey();
}

// The current user's paths take the default branch and get no prefix, so "A\\B" stays "A\\B",
// while under HKEY_USERS it becomes "HKEY_USERS\\A\\B".
wxString CRegistry::StorePath(HKEY root, const wxString& keyPath)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT\\" + keyPath;
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE\\" + keyPath;
    case HKEY_USERS: return "HKEY_USERS\\" + keyPath;
    default: return keyPath;
    }
}

// Resets the root as well as the path, so a caller working under another root must call SetRootKey
// again.
int CRegistry::ClearKey()
{
    m_currentPath.clear();
    m_hRootKey = HKEY_CURRENT_USER;
    return 1;
}

// Keeps the current path; a refused root leaves the old one in force.
int CRegistry::SetRootKey(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT:
    case HKEY_CURRENT_USER:
    case HKEY_LOCAL_MACHINE:
    case HKEY_USERS:
        m_hRootKey = root;
        return 1;
    default:
        return 0;
    }
}

int CRegistry::CreateKey(const wxString& keyPath)
{
    // On failure the previous current path stays selected.
    if (keyPath.empty() || !m_store.CreateKey(StorePath(m_hRootKey, keyPath)))
        return 0;
    m_currentPath = keyPath;
    return 1;
}

int CRegistry::SetKey(const wxString& keyPath, bool canCreate)
{
    // An empty path deselects the key and counts as success, but the root stays.
    if (keyPath.empty()) {
        m_currentPath.clear();
        return 1;
    }
    if (canCreate)
        return CreateKey(keyPath);
    if (!m_store.KeyExists(StorePath(m_hRootKey, keyPath)))
        return 0;
    m_currentPath = keyPath;
    return 1;
}

int CRegistry::KeyExists(const wxString& keyPath, HKEY root)
{
    if (keyPath.empty())
        return 0;
    return m_store.KeyExists(StorePath(root == HKEY_NONE ? m_hRootKey : root, keyPath)) ? 1 : 0;
}

unsigned CRegistry::GetDataType(const wxString& valueName)
{
    if (!HasCurrentKey())
        return REG_NONE;
    // An integer stored by WriteInt is reported as REG_BINARY, not REG_DWORD.
    switch (m_store.GetKind(StorePath(m_hRootKey, m_currentPath), valueName)) {
    case platform::SettingKind::Text: return REG_SZ;
    case platform::SettingKind::Number: return REG_DWORD;
    case platform::SettingKind::Binary: return REG_BINARY;
    default: return REG_NONE;
    }
}

wxString CRegistry::ReadString(const wxString& valueName, const wxString& defaultValue)
{
    unsigned type = GetDataType(valueName);
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return defaultValue;
    wxString value;
    if (!m_store.ReadText(StorePath(m_hRootKey, m_currentPath), valueName, value))
        return defaultValue;
    // A stored text longer than a write accepts is treated as missing.
    if (value.length() > kMaxStringLength)
        return defaultValue;
    return value;
}

int CRegistry::ReadInt(const wxString& valueName, int defaultValue)
{
    if (!HasCurrentKey())
        return defaultValue;
    const wxString key = StorePath(m_hRootKey, m_currentPath);
    switch (m_store.GetKind(key, valueName)) {
    case platform::SettingKind::Binary: {
        std::vector<unsigned char> bytes;
        // Exactly four bytes; shorter or longer data gives the default.
        if (!m_store.ReadBinary(key, valueName, bytes) || bytes.size() != 4)
            return defaultValue;
        // The top byte is widened before its shift, as 0x80 or more would reach the sign bit of an
        // int. Bytes 2C 01 00 00 give 300.
        std::uint32_t u = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                          (static_cast<std::uint32_t>(bytes[3]) << 24);
        return static_cast<int>(static_cast<std::int32_t>(u));
    }
    case platform::SettingKind::Number: {
        // A 32-bit number value is read like the four bytes; a wider one is
        // too long for the result.
        std::int64_t n = 0;
        // Signed and unsigned 32-bit readings are both accepted: 4294967295 returns -1, 4294967296
        // the default.
        if (!m_store.ReadNumber(key, valueName, n) || n < INT32_MIN || n > UINT32_MAX)
            return defaultValue;
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(n)));
    }
    default:
        // Text is not a number here: values of another type count as missing.
        return defaultValue;
    }
}

int CRegistry::WriteString(const wxString& valueName, const wxString& value)
{
    // Overlong text is refused, not cut: 254 characters pass, 255 return 0.
    if (value.length() > kMaxStringLength || !HasCurrentKey())
        return 0;
    return m_store.WriteText(StorePath(m_hRootKey, m_currentPath), valueName, value) ? 1 : 0;
}

int CRegistry::WriteInt(const wxString& valueName, int value)
{
    if (!HasCurrentKey())
        return 0;
    // Unsigned shifts keep the bit pattern of negatives: -2 is stored as FE FF FF FF, which
    // ReadInt turns back into -2.
    auto u = static_cast<std::uint32_t>(value);
    std::vector<unsigned char> bytes{static_cast<unsigned char>(u & 0xFF),
                                     static_cast<unsigned char>((u >> 8) & 0xFF),
                                     static_cast<unsigned char>((u >> 16) & 0xFF),
                                     static_cast<unsigned char>((u >> 24) & 0xFF)};
    return m_store.WriteBinary(StorePath(m_hRootKey, m_currentPath), valueName, bytes) ? 1 : 0;
}
