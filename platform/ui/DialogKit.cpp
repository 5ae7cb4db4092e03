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

wxSizer* CreateButtonRow(wxDialog* dialog, const std::vector<DialogButton>& buttons)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    auto* standard = new wxStdDialogButtonSizer;
    bool anyStandard = false;
    for (const DialogButton& b : buttons) {
        auto* button = new wxButton(dialog, b.id, b.label);
        wxArtID picture = b.picture;
        if (picture.empty() && b.id == wxID_OK)
            picture = wxART_TICK_MARK;
        if (picture.empty() && b.id == wxID_CANCEL)
            picture = wxART_CROSS_MARK;
        StyleButton(button, picture, b.hoverOffset, b.tooltip);
        if (b.id == wxID_OK || b.id == wxID_CANCEL) {
            standard->AddButton(button);
            anyStandard = true;
        } else {
            row->Add(button, 0, wxRIGHT, kControlGap);
        }
        if (b.id == wxID_OK)
            button->SetDefault();
    }
    if (anyStandard) {
        standard->Realize();
        row->Add(standard, 0);
    } else {
        delete standard;
    }
    return row;
}

void AddButtonRow(wxDialog* dialog, wxSizer* top, const std::vector<DialogButton>& buttons)
{
    top->Add(CreateButtonRow(dialog, buttons), 0, wxEXPAND | wxALL, kDialogBorder);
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
