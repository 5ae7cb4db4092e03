// A later start for the single-instance tests: checks the name given as its
// argument and asks the first process to come forward.
// Exit codes: 0 no other copy, 1 brought the first forward, 2 another copy
// runs but has not published its window, 3 bad arguments.
#include "platform/ui/SingleInstance.h"

#include <wx/init.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 3;
    wxInitializer wx;
    platform::SingleInstance instance(wxString::FromUTF8(argv[1]));
    if (!instance.IsAnotherRunning())
        return 0;
    return instance.BringFirstForward() ? 1 : 2;
}
