/*
 * Asks a question supplied at run time in a read-only, wrapping text box. The constructor builds
 * the box empty and ShowModal fills it, so m_question must be set between the two. The buttons
 * rely on wxDialog's own handling of their standard ids.
 */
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
    // The size is set before the question is known; a longer text scrolls inside the box.
    m_text = new wxTextCtrl(this, IDC_QUESTION, wxString(), wxDefaultPosition, wxSize(320, 80),
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    top->Add(m_text, 1, wxALL | wxEXPAND, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* yes = new wxButton(this, wxID_OK, "YES");
    auto* no = new wxButton(this, wxID_CANCEL, "NO");
    platform::StyleButton(yes, wxART_TICK_MARK, 30, buttontips::kContinue);
    platform::StyleButton(no, wxART_CROSS_MARK, 30, buttontips::kCancel);
    yes->SetDefault();
    buttons->Add(yes, 0, wxRIGHT, 10);
    buttons->Add(no);
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);
}

int CDecision::ShowModal()
{
    // ChangeValue, unlike SetValue, sends no text event.
    m_text->ChangeValue(m_question);
    CentreOnScreen();
    return wxDialog::ShowModal();
}
