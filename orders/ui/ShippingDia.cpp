/*
 * Collects six shipping charges, each an amount text with a percentage or flat fee flag, and
 * closes on OK only when the amounts pass a check. ShowModal copies m_amount and m_percent into
 * the controls before the modal loop starts, so the opener must fill both first. Radio clicks
 * change m_percent at once, while the amounts are read back only by OnOK, which also parses them
 * into m_value. The band index, 0 to 5, ties together the ids, buttons and members.
 */
#include "orders/ui/ShippingDia.h"

#include "catalog/PriceText.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

// The ids are looked up by band because they follow no formula: the amount ids skip 9007, which is
// the first band's flat fee button.
const std::array<int, CShippingDia::kBands> CShippingDia::kAmountIds = {1120, 9003, 9004, 9005, 9006, 9008};
const std::array<int, CShippingDia::kBands> CShippingDia::kPercentIds = {9001, 9009, 9011, 9013, 9015, 9017};
const std::array<int, CShippingDia::kBands> CShippingDia::kFlatFeeIds = {9007, 9010, 9012, 9014, 9016, 9018};
const wxString CShippingDia::kWarning =
    "Warning: One of the above fields has an incorrect value.\n\nPlease reenter and try again.";

CShippingDia::CShippingDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Setup Simple Shipping Calculations.")
{
    m_header = new platform::DialogHeader(this, "Setup Shipping and Handling Calculations",
                                          "These values will be used on the CD shopping and order forms.",
                                          platform::kHeaderItem, 20);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "For each total price you may charge a percentage of the total or a flat fee.  "),
             0, wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Shipping Calculations");
    auto* grid = new wxFlexGridSizer(4, platform::kControlGap, 2 * platform::kControlGap);
    grid->AddGrowableCol(1);
    static const char* const labels[kBands] = {"  0.00 - 10.00 :",  " 10.00 - 50.00 :",  "51.00 - 100.00 :",
                                               "100.00 - 200.00 :", "201.00 - 500.00 :", "501 - and up :"};
    for (int band = 0; band < kBands; ++band) {
        const auto b = static_cast<std::size_t>(band);
        grid->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, labels[band]), 0,
                  wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        grid->Add(new wxTextCtrl(group->GetStaticBox(), kAmountIds[b], wxString(), wxDefaultPosition,
                                 wxSize(110, -1)),
                  1, wxEXPAND);
        // Each band's pair is a group of its own; the handlers keep the flag
        // with the buttons.
        m_percentRadio[b] = new wxRadioButton(group->GetStaticBox(), kPercentIds[b], "Percent", wxDefaultPosition,
                                              wxDefaultSize, wxRB_GROUP);
        // Created right after its Percent button and without wxRB_GROUP, so it joins that button's
        // group; another radio button created in between would join the group too.
        m_flatFeeRadio[b] = new wxRadioButton(group->GetStaticBox(), kFlatFeeIds[b], "Flat Fee");
        grid->Add(m_percentRadio[b], 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_flatFeeRadio[b], 0, wxALIGN_CENTER_VERTICAL);
        // The band is captured by value because the loop variable is gone by the time a button is
        // clicked.
        m_percentRadio[b]->Bind(wxEVT_RADIOBUTTON, [this, band](wxCommandEvent&) { OnPercent(band); });
        m_flatFeeRadio[b]->Bind(wxEVT_RADIOBUTTON, [this, band](wxCommandEvent&) { OnFlatFee(band); });
    }
    group->Add(grid, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    platform::FitGroupTitle(group);
    top->Add(group, 0, wxEXPAND | wxALL, platform::kDialogBorder);

    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    // The handler does not skip the event, so wxDialog's own OK handling does not close the dialog
    // and OnOK can refuse.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

wxTextCtrl* CShippingDia::AmountBox(int band) const
{
    return static_cast<wxTextCtrl*>(FindWindow(kAmountIds[static_cast<std::size_t>(band)]));
}

int CShippingDia::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CShippingDia::OnInitDialog()
{
    for (int band = 0; band < kBands; ++band) {
        const auto b = static_cast<std::size_t>(band);
        AmountBox(band)->ChangeValue(m_amount[b]);
        // Any flag other than 1 counts as a flat fee and is stored back as 0, so a 2 handed in
        // comes out as 0.
        if (m_percent[b] == 1)
            OnPercent(band);
        else
            OnFlatFee(band);
    }
}

// Serves both a click and the initial fill. SetValue sends no radio event, so setting the buttons
// here does not call the handlers again.
void CShippingDia::OnPercent(int band)
{
    const auto b = static_cast<std::size_t>(band);
    m_percentRadio[b]->SetValue(true);
    m_flatFeeRadio[b]->SetValue(false);
    m_percent[b] = 1;
}

void CShippingDia::OnFlatFee(int band)
{
    const auto b = static_cast<std::size_t>(band);
    m_flatFeeRadio[b]->SetValue(true);
    m_percentRadio[b]->SetValue(false);
    m_percent[b] = 0;
}

// Overwrites m_amount before the check, so after a refused OK it already holds the rejected texts;
// the opener should take the values only when ShowModal returns wxID_OK.
void CShippingDia::OnOK()
{
    for (int band = 0; band < kBands; ++band)
        m_amount[static_cast<std::size_t>(band)] = AmountBox(band)->GetValue();
    // Every band charges, or none does.
    const bool allEmpty = std::all_of(m_amount.begin(), m_amount.end(), [](const wxString& a) { return a.empty(); });
    // With six empty boxes the parsing and the check are skipped and m_value keeps what it held.
    if (!allEmpty) {
        for (std::size_t b = 0; b < m_amount.size(); ++b)
            m_value[b] = ParsePrice(m_amount[b]);
        // One zero refuses the whole set: amounts parsed as 5, 5, 5, 5, 5 and 0 bring the warning,
        // and the dialog stays open with the typed texts in place.
        if (std::any_of(m_value.begin(), m_value.end(), [](double v) { return v == 0; })) {
            CAlertDialog::Show(kWarning);
            return;
        }
    }
    platform::EndDialog(this, wxID_OK);
}
