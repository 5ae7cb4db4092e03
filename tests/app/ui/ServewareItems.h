#pragma once
// A few serveware items with real pictures and their item texts, added to
// the open catalog as item entry leaves them: the record line, the tree
// node, and the heading, price and item number records of the item's key.
#include "app/ui/DriveView.h"
#include "items/PGeneralCata.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace serveware {

struct Piece
{
    const char* subcategory;
    const char* file;  // ".jpg", ".jpeg" or ".png"
    const char* label;
    const char* heading;
    const char* price;
    int width, height;
};

// Writes the piece's picture into the folder and enters the item; its node.
inline wxTreeItemId Add(CDriveView& view, const wxString& folder, const Piece& p, int number)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxString path = folder + "/" + p.file;
    wxImage image(p.width, p.height);
    image.SetRGB(wxRect(0, 0, p.width, p.height), static_cast<unsigned char>(40 * number), 90, 160);
    const bool png = wxString(p.file).EndsWith(".png");
    EXPECT_TRUE(image.SaveFile(path, png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG)) << p.file;
    const wxTreeItemId node =
        view.AddItem("Serveware", p.subcategory, path, p.label, "kitchen", wxString("About the ") + p.label);
    PGeneralCata records(view.m_catalog.m_settingsRecords);
    const wxString key = wxString("Serveware") + p.subcategory + path;
    records.SetRecordValue(key, "ItemHeading", p.heading);
    records.SetRecordValue(key, "ItemPrice", p.price);
    records.SetRecordValue(key, "ItemNumber", wxString::Format("REF-%d", number));
    return node;
}

}  // namespace serveware
