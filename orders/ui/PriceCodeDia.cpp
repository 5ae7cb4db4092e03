#include "orders/ui/PriceCodeDia.h"
#include "catalog/ui/ButtonTips.h"

#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPriceCodeDia::CPriceCodeDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "HTML Shopping Cart Code Template")
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    top->Add(new wxStaticText(this, wxID_ANY,
                              "%PRICE, %ITEMNUMBER, %HEADING, %DESCRIPTION and %LABEL are replaced by the "
                              "item's texts."),
             0, wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    m_templateEdit = new wxTextCtrl(this, IDC_TEMPLATE, wxString(), wxDefaultPosition, wxSize(480, 200),
                                    wxTE_MULTILINE);
    top->Add(m_templateEdit, 1, wxALL | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

int CPriceCodeDia::ShowModal()
{
    m_templateEdit->ChangeValue(m_template);
    return wxDialog::ShowModal();
}

void CPriceCodeDia::OnOK()
{
    m_template = m_templateEdit->GetValue();
    platform::EndDialog(this, wxID_OK);
}
