#pragma once
// The framework's own profile of the creator: values the application keeps
// per section (tip of the day, recent files, window placement) below the
// registry key set at start-up and the application name "DriveTree".
// Kept behind these few calls so the storage underneath can change.
#include <wx/string.h>

class wxConfigBase;

namespace appprofile {

// The key below "Software" (for example "Tamberline\MOX\Version 2.0").
void SetRegistryKey(const wxString& key);
wxString GetRegistryKey();

int GetProfileInt(const wxString& section, const wxString& entry, int defaultValue);
bool WriteProfileInt(const wxString& section, const wxString& entry, int value);
wxString GetProfileString(const wxString& section, const wxString& entry,
                          const wxString& defaultValue = wxString());
bool WriteProfileString(const wxString& section, const wxString& entry, const wxString& value);

// The store and the path of a section in it, for helpers that read a whole
// section (the recent-file list).
wxConfigBase& Store();
wxString SectionPath(const wxString& section);

}
