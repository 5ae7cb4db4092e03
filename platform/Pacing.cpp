#include "platform/Pacing.h"

#include <wx/utils.h>

namespace platform {

void Pause(int milliseconds)
{
    wxString noPause;
    if (wxGetEnv("MOX_NO_PAUSE", &noPause) && noPause == "1")
        return;
    if (milliseconds > 0)
        wxMilliSleep(static_cast<unsigned long>(milliseconds));
}

}
