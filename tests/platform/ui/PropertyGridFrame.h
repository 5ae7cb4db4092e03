/*
 * Puts a property grid into a frame that lives as long as the helper object, and paints single
 * cells into a bitmap so that tests can check the colour of one pixel.
 */
#pragma once
// A property grid in a frame of its own, and what our row renderer paints.
#include "platform/ui/PropertyGrid.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace gridtest {

struct GridFrame
{
    GridFrame(bool expandBoxes = true)
        : frame(new wxFrame(nullptr, wxID_ANY, "grid")),
          grid(new platform::PropertyGrid(frame, 100, wxDefaultPosition, wxSize(300, 200), expandBoxes))
    {
    }
    // Destroying the frame takes the grid, its child, with it, so the grid is never deleted
    // separately.
    ~GridFrame() { frame->Destroy(); }
    // Must stay declared before grid, whose initialiser uses it as parent.
    wxFrame* frame;
    platform::PropertyGrid* grid;
};

inline wxColour PixelAfterRender(platform::PropertyGrid* grid, wxPGProperty* row, int column, int flags, const wxPoint& at)
{
    wxBitmap bitmap(120, 20);
    wxMemoryDC dc(bitmap);
    // Red marks whatever the renderer leaves unpainted.
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
    EXPECT_TRUE(platform::RowRenderer::Get().Render(dc, wxRect(0, 0, 120, 20), grid, row, column, -1, flags));
    // The bitmap has to be released from the device context before it is converted.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}

}  // namespace gridtest
