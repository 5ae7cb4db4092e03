/*
 * Blocks the calling thread for a positive time, reading the environment afresh on each call.
 */
#include "platform/Pacing.h"

#include <wx/utils.h>

namespace platform {

bool PausesDisabled()
{
    wxString value;
    return wxGetEnv("MOX_NO_PAUSE", &value) && value == "1";
}

void Pause(int milliseconds)
{
    if (milliseconds <= 0 || PausesDisabled())
        return;
    wxMilliSleep(static_cast<unsigned long>(milliseconds));
}

}
