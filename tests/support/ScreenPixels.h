#pragma once
// Reading back what the screen shows, for tests that run alone on the display.
#include "tests/support/GuiTest.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/stopwatch.h>

#include <gtest/gtest.h>

#include <gdk/gdk.h>

namespace guitest {

// The pixel as the X server has it now.
inline wxColour ScreenColour(const wxPoint& at)
{
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), at.x, at.y, 1, 1);
    if (!pixel)
        return wxColour();
    const guchar* p = gdk_pixbuf_read_pixels(pixel);
    const wxColour colour(p[0], p[1], p[2]);
    g_object_unref(pixel);
    return colour;
}

// Waits up to five seconds for the screen to show the colour at the point.
inline ::testing::AssertionResult ShowsColour(const wxPoint& at, const wxColour& colour)
{
    wxColour seen;
    for (wxStopWatch sw; sw.Time() < 5000; guitest::Yield(50))
        if ((seen = ScreenColour(at)) == colour)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen shows " << seen.GetAsString(wxC2S_HTML_SYNTAX).utf8_str();
}

} // namespace guitest
