/*
 * Offers three ways to print and reports the pick through two values together: the code ShowModal
 * returns and m_choice. Each button is bound to Choose with its own pair, which is stored before
 * the dialog ends. A caller must look at m_choice even when the code is Cancel, because the two
 * all-items choices end that way.
 */
#include "viewer/ui/PrintChoice.h"

#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
const char* const kCancelProcess = "Click this button to cancel this process.";
}

CPrintChoice::CPrintChoice(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Printing Preference")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Select your printing format from the options below:"), 0,
             wxALL, platform::kDialogBorder);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Options");
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, platform::kControlGap, platform::kDialogBorder);
    grid->AddGrowableCol(0);
    // The label and button are children of the static box. Button events travel up to the parent
    // windows, so the handlers bound on the dialog still receive them.
    auto addChoice = [&](const char* label, int id, const char* caption) {
        grid->Add(new wxStaticText(box, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* button = new wxButton(box, id, caption);
        platform::StyleButton(button, wxART_PRINT, platform::kItemHover, wxString());
        grid->Add(button, 0, wxEXPAND);
    };
    addChoice("Print all items using 4 items\nper page:", IDC_PRINT_4, "Print\n4 Per\nPage");
    addChoice("Print all items\nusing 12 items\nper page:", IDC_PRINT_12, "Print\n12 Per\nPage");
    group->Add(grid, 0, wxEXPAND | wxALL, platform::kControlGap);
    platform::FitGroupTitle(group);
    top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);

    platform::FinishDialog(this, top,
                           {{wxID_OK, "Print Current Display", wxART_PRINT, platform::kItemHover},
                            {wxID_CANCEL, "CANCEL", wxART_CROSS_MARK, platform::kItemHover, kCancelProcess}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(kCurrentDisplay, wxID_OK); }, wxID_OK);
    // Ends with Cancel so that OK keeps its one meaning, the current display; the 4 in m_choice
    // tells this apart from a real cancel.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(kFourPerPage, wxID_CANCEL); }, IDC_PRINT_4);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(kTwelvePerPage, wxID_CANCEL); }, IDC_PRINT_12);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(kCurrentDisplay, wxID_CANCEL); }, wxID_CANCEL);
}

int CPrintChoice::ShowModal()
{
    // Clears the pick of an earlier showing, so a 4 or 12-per-page choice cannot be mistaken for
    // this one.
    m_choice = kCurrentDisplay;
    return wxDialog::ShowModal();
}

void CPrintChoice::Choose(int choice, int result)
{
    m_choice = choice;
    platform::EndDialog(this, result);
}
