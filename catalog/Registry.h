#pragma once
// CRegistry: the programs' own settings and the checks for installed
// software, in registry terms (a root, a current key path, named values)
// over the settings store. Every call reads or writes the store at once;
// nothing is held open between calls.
//
// Roots: the current user's tree is the store itself; the three other
// classic roots are kept in the same file below a top-level key of their
// own name. Strings are text values of at most 254 characters; integers
// are 4-byte binary values (little-endian).
#include "platform/SettingsStore.h"

#include <wx/string.h>
#include <cstdint>

// The classic root handles, with their usual numbers.
enum HKEY : std::uint32_t
{
    HKEY_NONE = 0,
    HKEY_CLASSES_ROOT = 0x80000000u,
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
    HKEY_USERS = 0x80000003u,
    HKEY_PERFORMANCE_DATA = 0x80000004u,
    HKEY_CURRENT_CONFIG = 0x80000005u,
    HKEY_DYN_DATA = 0x80000006u,
};

// Value types as GetDataType reports them.
enum RegistryDataType : unsigned
{
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
};

class CRegistry
{
public:
    static constexpr size_t kMaxStringLength = 254;

    CRegistry();
    ~CRegistry();

    int ClearKey();
    int SetRootKey(HKEY root);
    int CreateKey(const wxString& keyPath);
    int SetKey(const wxString& keyPath, bool canCreate);
    int KeyExists(const wxString& keyPath, HKEY root = HKEY_NONE);

    unsigned GetDataType(const wxString& valueName);
    wxString ReadString(const wxString& valueName, const wxString& defaultValue);
    int ReadInt(const wxString& valueName, int defaultValue);
    int WriteString(const wxString& valueName, const wxString& value);
    int WriteInt(const wxString& valueName, int value);

    HKEY GetRootKey() const { return m_hRootKey; }
    const wxString& GetCurrentPath() const { return m_currentPath; }

private:
    // The store's key path of a path under a root.
    static wxString StorePath(HKEY root, const wxString& keyPath);
    bool HasCurrentKey() const { return !m_currentPath.empty(); }

    HKEY m_hRootKey = HKEY_CURRENT_USER;
    wxString m_currentPath;
    platform::SettingsStore m_store;
};
