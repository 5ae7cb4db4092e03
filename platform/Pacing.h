#pragma once

namespace platform {
// The program's deliberate pauses (splash screen, per generated page, per
// printed page). With MOX_NO_PAUSE=1 in the environment it returns at once,
// which tests and benchmarks rely on.
void Pause(int milliseconds);

// True when MOX_NO_PAUSE=1 turns the pauses off.
bool PausesDisabled();
}
