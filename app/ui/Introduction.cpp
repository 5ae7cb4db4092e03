/*
 * Builds the welcome dialog from the kChoices table and reports the answer in m_result. A choice
 * button stores its number and closes the dialog at once, while the radio button only stores 5 and
 * leaves the closing to OK. ShowModal resets the answer first, so one object can be shown
 * repeatedly.
 */
#include "app/ui/Introduction.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/bmpbuttn.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

struct Choice
{
    int id;
    const char* text;
    const char* picture;
    // Copied to m_result by OnChoice.
    int result;
};

const Choice kChoices[] = {
    {CIntroduction::IDC_WIZARD, "Start creating your catalog using the\nCatalog Wizard", wxART_TIP,
     1},
    {CIntroduction::IDC_NEWLIST, "Create a new item list", wxART_NEW, 2},
    {CIntroduction::IDC_PREVIOUS, "Open a previous catalog item list", wxART_FILE_OPEN, 3},
    {CIntroduction::IDC_ANOTHER, "Open another catalog item list from your\nhard disk",
     wxART_FOLDER_OPEN, 4},
};

}

CIntroduction::CIntroduction()
    : wxDialog(platform::DialogParent(), IDD, "Welcome to the Moxaria 2.0", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* picture = new wxBitmapButton(
        this, IDC_PICTURE, wxArtProvider::GetBitmapBundle(wxART_HARDDISK, wxART_OTHER, wxSize(64, 64)));
    // Only a decoration: disabled, it takes neither clicks nor focus.
    picture->Disable();
    top->Add(picture, 0, wxALL | wxALIGN_TOP, 12);

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "What do you want to do?");
    for (const Choice& c : kChoices) {
        auto* button = new wxButton(group->GetStaticBox(), c.id, c.text, wxDefaultPosition,
                                    wxDefaultSize, wxBU_LEFT);
        platform::StyleButton(button, c.picture, 100, buttontips::kContinue);
        group->Add(button, 0, wxALL | wxEXPAND, 5);
        // One handler serves all the rows; it finds the row again by the event's id.
        Bind(wxEVT_BUTTON, &CIntroduction::OnChoice, this, c.id);
    }
    column->Add(group, 1, wxEXPAND);
    // wxRB_GROUP starts a group that the next radio button joins, so m_unchosen has to be the next
    // one created.
    auto* noShow = new wxRadioButton(this, IDC_NOSHOW, "Do not show this introduction in the future.",
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // A lone radio button cannot be cleared on every platform; a hidden
    // partner in its group holds the "nothing chosen" state.
    m_unchosen = new wxRadioButton(this, wxID_ANY, wxString());
    m_unchosen->Hide();
    m_unchosen->SetValue(true);
    column->Add(noShow, 0, wxTOP, 10);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    platform::StyleButton(ok, wxART_TICK_MARK, 100, buttontips::kContinue);
    ok->SetDefault();
    column->Add(ok, 0, wxTOP | wxALIGN_RIGHT, 10);
    top->Add(column, 1, wxALL | wxEXPAND, 12);
    SetSizerAndFit(top);

    Bind(wxEVT_RADIOBUTTON, &CIntroduction::OnNoShow, this, IDC_NOSHOW);
    Bind(wxEVT_BUTTON, &CIntroduction::OnOk, this, wxID_OK);
}

int CIntroduction::ShowModal()
{
    m_result = 0;
    // Selecting the hidden partner clears a tick left from an earlier showing, in step with
    // m_result.
    m_unchosen->SetValue(true);
    CentreOnScreen();
    return wxDialog::ShowModal();
}

void CIntroduction::OnChoice(wxCommandEvent& event)
{
    // Overwrites a 5 left by the radio button. The dialog ends with wxID_OK here as in OnOk, so
    // only m_result tells a choice from a plain OK.
    for (const Choice& c : kChoices)
        if (c.id == event.GetId())
            m_result = c.result;
    platform::EndDialog(this, wxID_OK);
}

void CIntroduction::OnNoShow(wxCommandEvent&)
{
    m_result = 5;
}

void CIntroduction::OnOk(wxCommandEvent&)
{
    platform::EndDialog(this, wxID_OK);
}
