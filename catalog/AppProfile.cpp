/*
 * Reads and writes the application's settings through the platform settings store. Each call
 * builds its full key from the process-wide g_key and the section name and opens a store object of
 * its own, so the only state shared between calls is g_key.
 */
#include "catalog/AppProfile.h"
#include "platform/SettingsStore.h"

namespace appprofile {

namespace {
wxString g_key = "Tamberline\\MOX\\Version 2.0";
}

// Later calls use the new key at once; values stored under the former key are not moved.
void SetRegistryKey(const wxString& key) { g_key = key; }
wxString GetRegistryKey() { return g_key; }

wxString SectionKey(const wxString& section)
{
    return "Software\\" + g_key + "\\DriveTree\\" + section;
}

int GetProfileInt(const wxString& section, const wxString& entry, int defaultValue)
{
    std::int64_t value = 0;
    // A failed read yields the caller's default and is not reported otherwise.
    if (!platform::SettingsStore().ReadNumber(SectionKey(section), entry, value))
        return defaultValue;
    return static_cast<int>(value);
}

bool WriteProfileInt(const wxString& section, const wxString& entry, int value)
{
    return platform::SettingsStore().WriteNumber(SectionKey(section), entry, value);
}

wxString GetProfileString(const wxString& section, const wxString& entry,
                          const wxString& defaultValue)
{
    wxString value;
    if (!platform::SettingsStore().ReadText(SectionKey(section), entry, value))
        return defaultValue;
    return value;
}

bool WriteProfileString(const wxString& section, const wxString& entry, const wxString& value)
{
    return platform::SettingsStore().WriteText(SectionKey(section), entry, value);
}

bool DeleteProfileValue(const wxString& section, const wxString& entry)
{
    platform::SettingsStore store;
    // An absent value counts as deleted, so a second delete also returns true.
    if (store.GetKind(SectionKey(section), entry) == platform::SettingKind::Missing)
        return true;
    return store.DeleteValue(SectionKey(section), entry);
}

bool HasProfileString(const wxString& section, const wxString& entry)
{
    // A value stored as a number gives false here.
    return platform::SettingsStore().GetKind(SectionKey(section), entry) == platform::SettingKind::Text;
}

}
