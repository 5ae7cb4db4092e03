#pragma once
// The framework's own profile of the creator: values the application keeps
// per section (tip of the day, recent files, window placement, the mail
// server settings) in the settings store below "Software", the key set at
// start-up and the application name "DriveTree".
#include <wx/string.h>

namespace appprofile {

// The key below "Software" (for example "Tamberline\MOX\Version 2.0").
void SetRegistryKey(const wxString& key);
wxString GetRegistryKey();
// The full key of a section: "Software\<registry key>\DriveTree\<section>".
wxString SectionKey(const wxString& section);

int GetProfileInt(const wxString& section, const wxString& entry, int defaultValue);
bool WriteProfileInt(const wxString& section, const wxString& entry, int value);
wxString GetProfileString(const wxString& section, const wxString& entry,
                          const wxString& defaultValue = wxString());
bool WriteProfileString(const wxString& section, const wxString& entry, const wxString& value);
// Removes a value; true when it is gone afterwards.
bool DeleteProfileValue(const wxString& section, const wxString& entry);
// Whether the section holds the value as a text.
bool HasProfileString(const wxString& section, const wxString& entry);

}
