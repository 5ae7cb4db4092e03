#include "catalog/ui/Decision.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

CDecision::CDecision()
    : wxDialog(platform::DialogParent(), IDD, "New Item List", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_text = new wxTextCtrl(this, IDC_QUESTION, wxString(), wxDefaultPosition, wxSize(320, 80),
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    top->Add(m_text, 1, wxALL | wxEXPAND, 12);
    platform::AddButtonRow(this, top, {{wxID_OK, "YES", wxART_TICK_MARK, 30, buttontips::kContinue},
                                       {wxID_CANCEL, "NO", wxART_CROSS_MARK, 30, buttontips::kCancel}});
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);
}

int CDecision::ShowModal()
{
    m_text->ChangeValue(m_question);
    CentreOnScreen();
    return wxDialog::ShowModal();
}
