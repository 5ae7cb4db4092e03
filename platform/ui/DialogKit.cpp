#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace platform {

namespace {

unsigned char Lighter(unsigned char channel, int offset)
{
    return static_cast<unsigned char>(std::clamp(int(channel) + offset, 0, 255));
}

}

void StyleButton(wxButton* button, const wxArtID& picture, int hoverOffset,
                 const wxString& tooltip)
{
    if (!picture.empty())
        button->SetBitmap(wxArtProvider::GetBitmapBundle(picture, wxART_BUTTON));
    if (!tooltip.empty())
        button->SetToolTip(tooltip);
    if (hoverOffset == 0)
        return;
    button->Bind(wxEVT_ENTER_WINDOW, [button, hoverOffset](wxMouseEvent& e) {
        const wxColour c = button->GetBackgroundColour();
        button->SetBackgroundColour(wxColour(Lighter(c.Red(), hoverOffset),
                                             Lighter(c.Green(), hoverOffset),
                                             Lighter(c.Blue(), hoverOffset)));
        e.Skip();
    });
    button->Bind(wxEVT_LEAVE_WINDOW, [button](wxMouseEvent& e) {
        button->SetBackgroundColour(wxNullColour);
        e.Skip();
    });
}

void EndDialog(wxDialog* dialog, int result)
{
    if (dialog->IsModal())
        dialog->EndModal(result);
    else
        dialog->SetReturnCode(result);
}

DialogHeader::DialogHeader(wxWindow* parent, const wxString& title,
                           const wxString& description, const wxColour& background, int size)
    : wxPanel(parent, wxID_ANY), m_title(title), m_description(description)
{
    SetBackgroundColour(background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, wxID_ANY, title);
    heading->SetFont(heading->GetFont().Bold().Scaled(1.2f));
    auto* text = new wxStaticText(this, wxID_ANY, description);
    for (wxStaticText* t : {heading, text})
        t->SetForegroundColour(*wxWHITE);
    const int pad = std::max(4, size / 2);
    sizer->Add(heading, 0, wxLEFT | wxRIGHT | wxTOP, pad);
    sizer->Add(text, 0, wxALL, pad);
    SetSizer(sizer);
}

}
