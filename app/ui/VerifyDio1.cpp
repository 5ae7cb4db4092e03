/*
 * Presents two counts in read-only boxes, each beside a text saying what it counts, and ends with
 * OK or Cancel. The counts arrive as ready-made strings in m_missingCount and m_errorCount and
 * travel one way, from the members to the boxes, in TransferDataToWindow. The caller therefore
 * sets them before showing the dialog.
 */
#include "app/ui/VerifyDio1.h"
#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CVerifyDio1::CVerifyDio1(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Verify Current Image")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Verification Report"), 0, wxALIGN_CENTER | wxALL, 8);

    // Two columns with the count on the left and its text on the right; controls must be added in
    // that order, pair by pair.
    auto* grid = new wxFlexGridSizer(2, 5, 8);
    m_missingEdit = new wxTextCtrl(this, IDC_MISSING, wxString(), wxDefaultPosition, wxSize(60, -1), wxTE_READONLY);
    grid->Add(m_missingEdit, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(this, wxID_ANY, "Missing items were found."), 0, wxALIGN_CENTER_VERTICAL);
    m_errorEdit = new wxTextCtrl(this, IDC_ERRORS, wxString(), wxDefaultPosition, wxSize(60, -1), wxTE_READONLY);
    // Aligned to the top so that the count stands beside the first of the three lines of text.
    grid->Add(m_errorEdit, 0, wxALIGN_TOP);
    grid->Add(new wxStaticText(this, wxID_ANY,
                               "Items were found with a modification-date error.\n"
                               "A catalog CD cannot be made until this is resolved.\n"
                               "Removing those items from the item list may be best."),
              0, wxALIGN_TOP);
    top->Add(grid, 0, wxLEFT | wxRIGHT, 12);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetBitmap(wxArtProvider::GetBitmap(wxART_TICK_MARK, wxART_BUTTON));
    ok->SetToolTip("Click this button to continue");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    cancel->SetBitmap(wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_BUTTON));
    cancel->SetToolTip("Click this button to cancel");
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(cancel);
    top->Add(buttons, 0, wxALIGN_CENTER | wxALL, 10);
    SetSizerAndFit(top);
    ok->SetDefault();
}

bool CVerifyDio1::TransferDataToWindow()
{
    // ChangeValue sets the text without sending a text event. A count changed while the dialog is
    // open appears only after another call of this method.
    m_missingEdit->ChangeValue(m_missingCount);
    m_errorEdit->ChangeValue(m_errorCount);
    return wxDialog::TransferDataToWindow();
}
