#pragma once
// Every test process runs with its own HOME, XDG_CONFIG_HOME and TMPDIR, and
// without the program's deliberate pauses.
#include <wx/string.h>

namespace testenv {
// Creates the fresh folders and sets the variables; called by the test mains.
void Setup();
// Removes the folders again.
void Teardown();
// The root of this process's folders (HOME, config and temp lie below it).
wxString Root();
// A new empty folder below Root().
wxString NewFolder(const wxString& name);
// Writes bytes to a file, creating folders as needed.
void WriteFile(const wxString& path, const std::string& bytes);
std::string ReadFile(const wxString& path);
}
