#pragma once
// Points SANE at its "test" backend only: the scanners test:0 and test:1,
// without hardware.
#include "tests/support/TestEnv.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <cstdlib>

namespace testenv {
inline void UseSaneTestScanners()
{
    // SANE reads the configuration folder's name once per process, so the
    // folder lives as long as the process, not only the test.
    const wxString folder = ProcessRoot() + "/sane.d";
    if (!wxFileName::DirExists(folder)) {
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
        WriteFile(folder + "/dll.conf", "test\n");
        wxCopyFile("/etc/sane.d/test.conf", folder + "/test.conf");
    }
    setenv("SANE_CONFIG_DIR", folder.utf8_str(), 1);
}
}
