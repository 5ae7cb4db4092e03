#pragma once
// The program's deliberate pauses (splash screen, per page, per print) all go
// through one function, so tests and benchmarks can turn them off with
// MOX_NO_PAUSE=1.

namespace platform {
// Waits the given milliseconds, or returns at once when MOX_NO_PAUSE is "1".
void Pause(int milliseconds);
}
