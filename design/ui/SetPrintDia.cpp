/*
 * Collects how the catalog pages are to be printed, on two different terms. The page mode and the
 * page number switch live in the host: they are read from it when the dialog opens and written
 * back on each click, so they stay changed after Cancel. The page range and the duplex row stay in
 * the controls until OnOK copies them to the members. ShowModal must therefore run after the
 * caller has set m_caption and m_to, and the results count only when it returns wxID_OK.
 */
#include "design/ui/SetPrintDia.h"

#include "catalog/ui/ButtonTips.h"
#include "design/ui/PrintHost.h"
#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

// The validator keeps typed characters to digits but lets the box be empty, so m_from and m_to can
// come back as empty text. The control keeps its own copy of the validator, which is why a
// temporary will do.
wxTextCtrl* PageNumberBox(wxWindow* parent, int id)
{
    return new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(60, -1), 0,
                          wxTextValidator(wxFILTER_DIGITS));
}
}

CSetPrintDia::CSetPrintDia(wxWindow* parent, IPrintHost& host)
    : wxDialog(platform::DialogParent(parent), IDD, "Print Settings"), m_host(host)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new platform::DialogHeader(this, "Page Printing Options",
                                        "Select how you want to print your catalog pages.", platform::kHeaderItem),
             0, wxEXPAND);

    auto* options = new wxStaticBoxSizer(wxHORIZONTAL, this, "Page Options");
    wxWindow* box = options->GetStaticBox();
    auto* choices = new wxBoxSizer(wxVERTICAL);

    auto* all = new wxBoxSizer(wxHORIZONTAL);
    // Slot 0 stands for mode 1, slot 1 for mode 2 and slot 2 for mode 3. This box has no label of
    // its own; the read-only text beside it shows the caller's m_caption instead.
    m_modeBoxes[0] = new wxCheckBox(box, IDC_ALL_PAGES, wxString());
    all->Add(m_modeBoxes[0], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    m_captionBox = new wxTextCtrl(box, IDC_CAPTION, wxString(), wxDefaultPosition, wxSize(180, -1), wxTE_READONLY);
    all->Add(m_captionBox);
    choices->Add(all, 0, wxBOTTOM, platform::kControlGap);

    m_modeBoxes[1] = new wxCheckBox(box, IDC_CURRENT_PAGE, " Print Current Page Only.");
    choices->Add(m_modeBoxes[1], 0, wxBOTTOM, platform::kControlGap);

    auto* range = new wxBoxSizer(wxHORIZONTAL);
    m_modeBoxes[2] = new wxCheckBox(box, IDC_FROM_PAGE, " Print From Page");
    range->Add(m_modeBoxes[2], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    m_fromBox = PageNumberBox(box, IDC_FROM);
    range->Add(m_fromBox, 0, wxRIGHT, platform::kControlGap);
    range->Add(new wxStaticText(box, wxID_ANY, "To"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    m_toBox = PageNumberBox(box, IDC_TO);
    range->Add(m_toBox);
    choices->Add(range, 0, wxBOTTOM, platform::kControlGap);

    choices->Add(new wxStaticText(box, wxID_ANY, "Duplex Options:"));
    auto* duplex = new wxBoxSizer(wxHORIZONTAL);
    // The position of a row is the value returned in m_duplex, so reordering the rows changes what
    // the caller receives.
    const wxString duplexRows[] = {"Odd and Even Pages", "Odd Pages Only (Front)", "Even Pages Only (Back)"};
    m_duplexList = new wxChoice(box, IDC_DUPLEX, wxDefaultPosition, wxDefaultSize, 3, duplexRows);
    duplex->Add(m_duplexList, 0, wxRIGHT, platform::kDialogBorder);
    m_numbersBox = new wxCheckBox(box, IDC_PAGE_NUMBERS, "Print Page Numbers.");
    duplex->Add(m_numbersBox, 0, wxALIGN_CENTER_VERTICAL);
    choices->Add(duplex);
    options->Add(choices, 1, wxALL, platform::kControlGap);

    auto* note = new wxStaticBoxSizer(wxVERTICAL, box, wxString());
    note->Add(new wxStaticText(note->GetStaticBox(), wxID_ANY,
                               "Use the Duplex Option to print front and back pages of your catalog.",
                               wxDefaultPosition, wxSize(140, -1)));
    options->Add(note, 0, wxALL, platform::kControlGap);
    top->Add(options, 0, wxEXPAND | wxALL, platform::kDialogBorder);

    platform::AddButtonRow(this, top,
                           {{IDC_HELP_TIPS, "Help Tips", wxART_HELP},
                            {IDC_PAGE_SETUP, "Page Setup", wxART_PRINT},
                            {wxID_CANCEL, "Cancel", wxArtID(), 0, buttontips::kFinish},
                            {wxID_OK, "Print"}});
    // Hidden before the sizer is fitted, because a sizer gives no room to hidden windows.
    FindWindow(IDC_HELP_TIPS)->Disable();
    FindWindow(IDC_HELP_TIPS)->Hide();
    SetSizerAndFit(top);

    for (int mode = 1; mode <= 3; ++mode)
        m_modeBoxes[mode - 1]->Bind(wxEVT_CHECKBOX, [this, mode](wxCommandEvent&) { OnPageMode(mode); });
    m_numbersBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPageNumbers(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPageSetup(); }, IDC_PAGE_SETUP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

int CSetPrintDia::ShowModal()
{
    // Each showing starts again at the first duplex row and at page 1, whatever m_duplex and
    // m_from held before; only the To text and the caption are taken from the caller.
    m_duplexList->SetSelection(0);
    m_from = "1";
    m_fromBox->ChangeValue(m_from);
    m_toBox->ChangeValue(m_to);
    m_captionBox->ChangeValue(m_caption);
    m_numbersBox->SetValue(m_host.PrintPageNumbers() != 0);
    ShowPageMode(m_host.PrintPageMode());
    return wxDialog::ShowModal();
}

void CSetPrintDia::ShowPageMode(int mode)
{
    // Mode 2 checks slot 1 and clears the other two; a mode outside 1 to 3 clears all three.
    // SetValue raises no event, so OnPageMode is not entered again.
    for (int i = 0; i < 3; ++i)
        m_modeBoxes[i]->SetValue(i + 1 == mode);
}

void CSetPrintDia::OnPageMode(int mode)
{
    // Clicking the option already chosen makes wx clear its box; this checks it again, so a click
    // cannot leave the dialog without a choice.
    ShowPageMode(mode);
    m_host.SetPrintPageMode(mode);
}

void CSetPrintDia::OnPageNumbers()
{
    // The new value comes from the host and not from the box: any nonzero value turns to 0, and 0
    // turns to 1. The box is then set to match.
    const int numbers = m_host.PrintPageNumbers() ? 0 : 1;
    m_host.SetPrintPageNumbers(numbers);
    m_numbersBox->SetValue(numbers != 0);
}

void CSetPrintDia::OnPageSetup()
{
    m_host.OnFilePageSetup();
}

void CSetPrintDia::OnOK()
{
    // Copied before the dialog ends, so the members are ready when ShowModal returns.
    m_duplex = m_duplexList->GetSelection();
    m_from = m_fromBox->GetValue();
    m_to = m_toBox->GetValue();
    platform::EndDialog(this, wxID_OK);
}
