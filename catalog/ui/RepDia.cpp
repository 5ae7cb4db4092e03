/*
 * Shows a report text that must be in m_reportText before ShowModal, which copies it into the
 * label.
 */
#include "catalog/ui/RepDia.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CRepDia::CRepDia(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "Status Report")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_text = new wxStaticText(this, IDC_REPORT, wxString(), wxDefaultPosition, wxSize(420, 200));
    top->Add(m_text, 1, wxEXPAND | wxALL, 8);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}});
    // Fitted while the label is empty, so its 420 by 200 size shapes the dialog.
    SetSizerAndFit(top);
}

int CRepDia::ShowModal()
{
    m_text->SetLabel(m_reportText);
    return wxDialog::ShowModal();
}
