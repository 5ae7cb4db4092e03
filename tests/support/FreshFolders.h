#pragma once
// Fresh folders for a test or benchmark process: HOME, XDG_CONFIG_HOME, TMPDIR
// and the working folder point below a new folder of its own, so that a run
// never writes into the working tree, the user's settings or a shared /tmp.
// Needs no test framework (the benchmarks use it too).
#include <wx/string.h>

namespace testenv {

// Creates <$MOX_TEST_TMP, else $TMPDIR, else /tmp>/<prefix>.XXXXXX, points the
// libraries' caches, data and sockets (the HTML engine's among them) into it,
// turns the program's deliberate pauses off and enters <folder>/start.
// Removes the folder again when it goes (unless MOX_KEEP_TEST_FILES is set).
class ProcessFolder
{
public:
    explicit ProcessFolder(const char* prefix);
    ~ProcessFolder();
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

// Creates root with home, config and tmp below it, points HOME,
// XDG_CONFIG_HOME and TMPDIR there (TMP is removed) and enters root/home.
void EnterFolder(const wxString& root);

// Removes a folder and everything below it, unless MOX_KEEP_TEST_FILES is set.
void RemoveFolder(const wxString& path);

}
