#pragma once
// Points SANE at its "test" backend only: the scanners test:0 and test:1,
// without hardware.
#include "tests/support/TestEnv.h"

#include <wx/filefn.h>
#include <cstdlib>

namespace testenv {
inline void UseSaneTestScanners()
{
    const wxString folder = NewFolder("sane.d");
    WriteFile(folder + "/dll.conf", "test\n");
    wxCopyFile("/etc/sane.d/test.conf", folder + "/test.conf");
    setenv("SANE_CONFIG_DIR", folder.utf8_str(), 1);
}
}
