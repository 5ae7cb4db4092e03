#pragma once
// Every test runs with its own HOME, XDG_CONFIG_HOME, TMPDIR and working
// folder, fresh for each test (not only for each process), with the program's
// globals reset and without the program's deliberate pauses. Variables a test
// changes (PATH for fake programs, BROWSER, ...) are put back after it.
#include <wx/string.h>

#include <string>

namespace testenv {
// Creates this process's folder (see FreshFolders.h) and installs the
// listener that gives each test its own; called by the test mains after
// InitGoogleTest.
void Setup();
// Removes the process's folder again.
void Teardown();

// The folder of the running test (HOME, config and temp lie below it); before
// the first test, the process's own start folder.
wxString Root();
// The process's folder, for what a library fixes for the whole process at its
// first use; removed only at the end of the process.
wxString ProcessRoot();
// A new empty folder below Root().
wxString NewFolder(const wxString& name);
// Writes bytes to a file, creating folders as needed.
void WriteFile(const wxString& path, const std::string& bytes);
std::string ReadFile(const wxString& path);
// Dates the file in July of next year (local time), as a file written after
// this year; false when the date could not be set.
bool DateNextYear(const wxString& path);

// Resets every global of the program that the test program registered (see
// StateReset); run before and after each test.
void ResetProgramState();

// Registers a function that puts some library's globals back to their start
// values. Define one as a namespace-scope object in a test program's source.
class StateReset
{
public:
    explicit StateReset(void (*reset)());
};
}
