/*
 * Keeps per-section values in one wxWidgets config store that is opened on first use and then
 * shared through wxWidgets' global config pointer. The read and write calls all go the same way:
 * SectionPath builds an absolute path from the current key, and Store() supplies the object to use
 * it on. A key set later therefore affects later calls only, so it has to be set before the first
 * value is read.
 */
#include "app/AppProfile.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace appprofile {

namespace {

wxString g_key = "Tamberline\\MOX\\Version 2.0";

// The settings file under $XDG_CONFIG_HOME (or ~/.config), unless the
// program has installed a store of its own.
wxConfigBase* StoreOrNull()
{
    // Get(false) only asks for an installed store; without the false, wxWidgets would create a
    // default one of its own.
    if (wxConfigBase* store = wxConfigBase::Get(false))
        return store;
    wxString folder;
    if (!wxGetEnv("XDG_CONFIG_HOME", &folder) || folder.empty())
        folder = wxGetHomeDir() + "/.config";
    // Creates missing parents too, with access for the owner only.
    wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    auto* store = new wxFileConfig(wxString(), wxString(), folder + "/mox.conf", wxString(),
                                   wxCONFIG_USE_LOCAL_FILE);
    // Installing the store makes the next call return at the first test instead of opening the
    // file again.
    wxConfigBase::Set(store);
    return store;
}

}

void SetRegistryKey(const wxString& key) { g_key = key; }
wxString GetRegistryKey() { return g_key; }

wxConfigBase& Store() { return *StoreOrNull(); }

wxString SectionPath(const wxString& section)
{
    wxString key = g_key;
    // The config classes separate groups with "/", so the key "A\B" and the section "Settings"
    // give "/Software/A/B/DriveTree/Settings".
    key.Replace("\\", "/");
    return "/Software/" + key + "/DriveTree/" + section;
}

int GetProfileInt(const wxString& section, const wxString& entry, int defaultValue)
{
    long value = defaultValue;
    Store().Read(SectionPath(section) + "/" + entry, &value, defaultValue);
    return static_cast<int>(value);
}

bool WriteProfileInt(const wxString& section, const wxString& entry, int value)
{
    const bool ok = Store().Write(SectionPath(section) + "/" + entry, static_cast<long>(value));
    // Flushed after each write, so the value does not wait in memory for the program's end.
    Store().Flush();
    return ok;
}

wxString GetProfileString(const wxString& section, const wxString& entry,
                          const wxString& defaultValue)
{
    return Store().Read(SectionPath(section) + "/" + entry, defaultValue);
}

bool WriteProfileString(const wxString& section, const wxString& entry, const wxString& value)
{
    const bool ok = Store().Write(SectionPath(section) + "/" + entry, value);
    Store().Flush();
    return ok;
}

}
