/*
 * Lets the user edit one block of template text and hands it back through m_code. The caller fills
 * m_code before ShowModal, which loads it into the box; OnOK copies the box back and ends the
 * dialog. Cancel skips that copy, so m_code still holds what the caller put in. Nothing here
 * checks or expands the variables named in the text.
 */
#include "orders/ui/PriceCodeDia.h"

#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CPriceCodeDia::kOkTip = "Save all page sequencing and exit";
const wxString CPriceCodeDia::kCancelTip = "Exit without saving the changes.";

CPriceCodeDia::CPriceCodeDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "HTML Shopping Cart Code Template")
{
    m_header = new platform::DialogHeader(this, "Enter the HTML code for your on-line shopping cart",
                                          "You this shopping cart will appear on all your items with a price",
                                          platform::kHeaderSky, 20);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Explaination");
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY,
                                "Enter your HTML Shopping cart code template below.  Acceptable variables are:"),
               0, wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, "[   %PRICE,   %ITEMNUMBER,   %HEADING   %LABEL ] "),
               0, wxALL, platform::kDialogBorder);
    platform::FitGroupTitle(group);
    top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);

    // Enter starts a new line here; it does not press OK.
    m_templateEdit = new wxTextCtrl(this, IDC_TEMPLATE, wxString(), wxDefaultPosition, wxSize(480, 200),
                                    wxTE_MULTILINE);
    top->Add(m_templateEdit, 1, wxALL | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, kOkTip},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, kCancelTip}});
    // The event is not skipped, so the standard wxDialog handling of OK does not run as well; OnOK
    // has to end the dialog itself.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    // The button is looked up by its id, so this must come after FinishDialog, which is given the
    // buttons to create.
    FindWindow(wxID_OK)->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnOKDoubleClicked(); });
}

int CPriceCodeDia::ShowModal()
{
    // Loaded on each showing, so text left over from a cancelled run does not come back.
    m_templateEdit->ChangeValue(m_code);
    return wxDialog::ShowModal();
}

void CPriceCodeDia::OnOK()
{
    m_code = m_templateEdit->GetValue();
    platform::EndDialog(this, wxID_OK);
}

void CPriceCodeDia::OnOKDoubleClicked()
{
    // The first click of the two has usually closed the dialog already;
    // ending it again changes nothing.
    OnOK();
}
