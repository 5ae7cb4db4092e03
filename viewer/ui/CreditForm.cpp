/*
 * Shows the payment dialog and hands what was entered to viewer::CheckPayment. The payment flags
 * decide which methods and cards are offered. The controls are not kept as members: the
 * constructor gives them ids, and OnOK finds them again by id.
 */
#include "viewer/ui/CreditForm.h"

#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
wxArrayString ToArray(const StringList& list)
{
    wxArrayString out;
    for (const wxString& s : list)
        out.Add(s);
    return out;
}

// Fills exactly two cells, label and control, which keeps the two-column grids in step. The parent
// given here is for the label and must be the window the control was created on.
void AddRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxWindow* control)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 1, wxEXPAND);
}
} // namespace

CCreditForm::CCreditForm(const viewer::PaymentFlags& flags, int currentYear, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Payment Method")
{
    const viewer::PaymentChoices choices = viewer::PaymentChoicesOf(flags);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* method = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap);
    method->AddGrowableCol(1);
    AddRow(this, method, "Select Your Payment Method:",
           new wxChoice(this, IDC_METHOD, wxDefaultPosition, wxDefaultSize, ToArray(choices.methods)));
    top->Add(method, 0, wxEXPAND | wxALL, platform::kDialogBorder);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "For Credit Card Orders Only");
    // The card controls are children of the static box, not of the dialog, so their labels need
    // the box as parent too.
    wxWindow* box = group->GetStaticBox();
    auto* card = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap);
    card->AddGrowableCol(1);
    AddRow(box, card, "Credit Type:", new wxChoice(box, IDC_CARD, wxDefaultPosition, wxDefaultSize, ToArray(choices.cards)));
    AddRow(box, card, "Card Holder's Name:", new wxTextCtrl(box, IDC_HOLDER, wxString(), wxDefaultPosition,
                                                            FromDIP(wxSize(220, -1))));
    AddRow(box, card, "Card Number:", new wxTextCtrl(box, IDC_NUMBER));
    card->Add(new wxStaticText(box, wxID_ANY, "Exp Date:"));
    // The empty second cell completes the heading's row; without it "Month:" would land in the
    // right column.
    card->AddSpacer(0);
    wxArrayString months;
    for (const char* m : viewer::kExpiryMonths)
        months.Add(m);
    AddRow(box, card, "Month:", new wxChoice(box, IDC_MONTH, wxDefaultPosition, wxDefaultSize, months));
    AddRow(box, card, "Year:",
           new wxChoice(box, IDC_YEAR, wxDefaultPosition, wxDefaultSize, ToArray(viewer::ExpiryYears(currentYear))));
    // Typed unseen, like any secret number.
    AddRow(box, card, "Card Pin Number:",
           new wxTextCtrl(box, IDC_PIN, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD));
    group->Add(card, 0, wxEXPAND | wxALL, platform::kControlGap);
    platform::FitGroupTitle(group);
    top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);

    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    // The event is not skipped, so wxDialog's own OK handling does not run after this handler and
    // OnOK alone decides whether the dialog closes.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

// FindWindow searches nested children too, so it also reaches the lists inside the card box. The
// cast is unchecked: the id must belong to a choice control, and for Box below to a text control.
wxChoice* CCreditForm::List(int id) const
{
    return static_cast<wxChoice*>(FindWindow(id));
}

wxTextCtrl* CCreditForm::Box(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

void CCreditForm::OnOK()
{
    // A list with nothing selected gives an empty string, so judging missing entries is left to
    // CheckPayment.
    viewer::PaymentEntry entry;
    entry.method = List(IDC_METHOD)->GetStringSelection();
    entry.card = List(IDC_CARD)->GetStringSelection();
    entry.month = List(IDC_MONTH)->GetStringSelection();
    entry.year = List(IDC_YEAR)->GetStringSelection();
    entry.holder = Box(IDC_HOLDER)->GetValue();
    entry.number = Box(IDC_NUMBER)->GetValue();
    entry.pin = Box(IDC_PIN)->GetValue();
    const wxString message = viewer::CheckPayment(entry, m_result);
    // A message keeps the dialog open with the entries in place, so the reader can correct them
    // and press OK again.
    if (!message.empty()) {
        CAlertDialog::Show(message);
        return;
    }
    platform::EndDialog(this, wxID_OK);
}
