/*
 * Builds a dialog of eighteen text boxes and moves their contents to and from m_prefixes. One slot
 * index ties everything together: kControlIds, m_edits, m_prefixes and the label of a field all
 * use it. ShowModal fills the boxes from the array, and the OK handler reads them back before
 * closing, so after Cancel the array still holds what the caller put in.
 */
#include "publish/ui/PreFixDia.h"

#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// One id per slot, in slot order. The ids do not run in sequence, so they cannot be computed from
// the index: Bullet1 is slot 6 with id 1222, while bullet 3 is slot 8 with id 1021.
const std::array<int, CPreFixDia::kCount> CPreFixDia::kControlIds = {
    1097, 1098, 9003, 9004, 9005, 1221, 1222, 1223, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030};

CPreFixDia::CPreFixDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Set Field Prefixes")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new platform::DialogHeader(this, "Catalog Field Prefixes",
                                        "Assign your Field Prefixes to save on typing the same text into each field.",
                                        platform::kHeaderSky),
             0, wxEXPAND);
    auto* intro = new wxStaticText(this, wxID_ANY,
                                   "Enter your Field Prefixes below. These Prefixes will be displayed in the catalog "
                                   "information fields on each item.  You may override these fields for individual "
                                   "items as needed.");
    intro->Wrap(FromDIP(460));
    top->Add(intro, 0, wxALL, platform::kDialogBorder);
    // Only the six slots before Bullet1 have text here; the remaining pointers are null and must
    // not be read. The loop makes those labels from the index: 6 gives "Bullet 1:", 17 gives
    // "Bullet 12:".
    const char* const labels[kCount] = {"Heading:", "Sub-Heading:", "Ref Num:", "Currency:", "Description:",
                                        "Comment:"};
    // Four columns hold two label and edit pairs, so eighteen fields make nine rows. Just the edit
    // columns, 1 and 3, grow with the dialog.
    auto* grid = new wxFlexGridSizer(4, platform::kControlGap, platform::kDialogBorder);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    for (int i = 0; i < kCount; ++i) {
        const wxString label = i < Bullet1 ? wxString(labels[i]) : wxString::Format("Bullet %d:", i - Bullet1 + 1);
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        m_edits[size_t(i)] = new wxTextCtrl(this, kControlIds[size_t(i)], wxString(), wxDefaultPosition,
                                            FromDIP(wxSize(160, -1)));
        grid->Add(m_edits[size_t(i)], 1, wxEXPAND);
    }
    top->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK}, {wxID_CANCEL}});
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        TransferDataFromWindow();
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

int CPreFixDia::ShowModal()
{
    // The fields show what the caller put in before anything answers.
    TransferDataToWindow();
    return wxDialog::ShowModal();
}

// ChangeValue sends no text events. The edits exist from the constructor on, so this may be called
// before the dialog is shown.
bool CPreFixDia::TransferDataToWindow()
{
    for (size_t i = 0; i < m_prefixes.size(); ++i)
        m_edits[i]->ChangeValue(m_prefixes[i]);
    return true;
}

// Any text is accepted, an empty one too, so the result is always true and the OK handler need not
// test it.
bool CPreFixDia::TransferDataFromWindow()
{
    for (size_t i = 0; i < m_prefixes.size(); ++i)
        m_prefixes[i] = m_edits[i]->GetValue();
    return true;
}
