#pragma once
// Values the framework keeps in its own profile sections (window placement,
// splitter sizes).
#include <wx/string.h>

int GetFrameProfileInt(const wxString& section, const wxString& entry, int defaultValue);
void WriteFrameProfileInt(const wxString& section, const wxString& entry, int value);
