#pragma once
// The colour of a tool's header band as a window colour.
#include "design/PageEngineHost.h"

#include <wx/colour.h>

inline wxColour BandColourOf(BandColour c) { return wxColour(c.red, c.green, c.blue); }
