/*
 * Offers the wizard's next steps as a grid of buttons built from one table. The caller sets
 * m_bWizardRunning, calls ShowModal and then branches on the keyword in m_nextStep; the return
 * code only separates leaving from going on.
 */
#include "items/ui/WizContinue.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>

// Table order is the order on screen, three buttons to a row.
const CWizContinue::Step CWizContinue::kSteps[9] = {
    {IDC_INSERTITEM, "Insert More Items", "INSERTITEM"},
    {IDC_EDITCATE, "Edit Categories", "EDITCATE"},
    {IDC_MAKECD, "Publish\nE-Catalog", "MAKECD"},
    {IDC_CHANGEPROJECT, "Change Project Info", "CHANGEPROJECT"},
    {IDC_CHANGECOMP, "Edit Company\nInfo", "CHANGECOMP"},
    {IDC_GENHTML, "Generate HTML\nWeb Pages", "GENHTML"},
    {IDC_BACK, "Back", "GOBACK"},
    {IDC_FORMATPAGE, "Arrange\nPage Format", "FORMATPAGE"},
    {IDC_EXIT, "Exit the Wizard", "CANCEL"},
};

CWizContinue::CWizContinue(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Select your next options")
{
    auto* top = platform::BeginDialog(this, "What do you want to do next?",
                                      "Continue to work by selecting one of these options");
    auto* grid = new wxGridSizer(3, 6, 6);
    for (const Step& s : kSteps) {
        auto* button = new wxButton(this, s.id, s.caption);
        grid->Add(button, 0, wxEXPAND);
        // Copied into the handler, which runs long after the loop has ended.
        const wxString keyword = s.keyword;
        Bind(wxEVT_BUTTON, [this, keyword, id = s.id](wxCommandEvent&) {
            m_nextStep = keyword;
            platform::EndDialog(this, id == IDC_EXIT ? wxID_CANCEL : wxID_OK);
        }, s.id);
    }
    top->Add(grid, 1, wxALL | wxEXPAND, 10);
    SetSizerAndFit(top);
    // wxID_CANCEL is also the id of the Exit button, so Escape runs that button's handler and
    // stores "CANCEL".
    SetEscapeId(wxID_CANCEL);
    // Escape and the close box leave the wizard too.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        // The close box does not go through the Exit button, so the keyword is set here; otherwise
        // one from an earlier showing could remain.
        m_nextStep = "CANCEL";
        platform::EndDialog(this, wxID_CANCEL);
    });
}

int CWizContinue::ShowModal()
{
    FindWindow(IDC_BACK)->Enable(m_bWizardRunning != 0);
    return wxDialog::ShowModal();
}
