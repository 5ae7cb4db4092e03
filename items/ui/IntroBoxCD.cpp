/*
 * Lets the user switch two start options of a catalog disc on or off. ShowModal copies
 * m_bIndexMessage and m_bFullScreen into the check boxes, and OK copies the boxes back. Leaving
 * the dialog without OK changes neither field.
 */
#include "items/ui/IntroBoxCD.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

CIntroBoxCD::CIntroBoxCD(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "CD Introduction Setup.")
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "Select your CD auto-launch options.  These options will control what the "
                                  "users sees when the CD in launch for the first time.");
    text->Wrap(360);
    top->Add(text, 0, wxALL, 10);
    top->Add(new wxCheckBox(this, IDC_INDEXMESSAGE, "Activate Index Message on CD"), 0, wxLEFT | wxRIGHT, 10);
    top->Add(new wxCheckBox(this, IDC_FULLSCREEN, "Open CD Viewer in full screen mode."), 0, wxALL, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxArtID(), platform::kItemHover, buttontips::kContinue}});
    // The row has no Cancel button, and wxDialog by default then lets Escape press OK, which would
    // store the boxes.
    platform::EscapeCancels(this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_bIndexMessage = static_cast<wxCheckBox*>(FindWindow(IDC_INDEXMESSAGE))->GetValue() ? 1 : 0;
        m_bFullScreen = static_cast<wxCheckBox*>(FindWindow(IDC_FULLSCREEN))->GetValue() ? 1 : 0;
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

int CIntroBoxCD::ShowModal()
{
    // Any non-zero value ticks the box, but OK writes back exactly 1 or 0, so a 5 comes back as 1.
    static_cast<wxCheckBox*>(FindWindow(IDC_INDEXMESSAGE))->SetValue(m_bIndexMessage != 0);
    static_cast<wxCheckBox*>(FindWindow(IDC_FULLSCREEN))->SetValue(m_bFullScreen != 0);
    return wxDialog::ShowModal();
}
