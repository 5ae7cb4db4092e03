#pragma once
// "Setup Simple Shipping Calculations.": the six shipping bands, each an
// amount that is a percentage of the order's sub-total or a flat fee. The
// opener copies the catalog's flags and amounts in, runs the dialog and,
// after OK, copies both back.
#include <wx/dialog.h>

#include <array>

class wxRadioButton;
class wxTextCtrl;
namespace platform { class DialogHeader; }

class CShippingDia : public wxDialog
{
public:
    enum { IDD = 298 };
    static constexpr int kBands = 6;
    // The amount box, "Percent" and "Flat Fee" buttons of each band.
    static const std::array<int, kBands> kAmountIds, kPercentIds, kFlatFeeIds;
    static const wxString kWarning;

    explicit CShippingDia(wxWindow* parent = nullptr);
    int ShowModal() override;

    void OnInitDialog();
    void OnPercent(int band);
    void OnFlatFee(int band);
    void OnOK();

    std::array<wxRadioButton*, kBands> m_percentRadio{};
    std::array<wxRadioButton*, kBands> m_flatFeeRadio{};
    // The band amounts as typed.
    std::array<wxString, kBands> m_amount;
    platform::DialogHeader* m_header = nullptr;
    // 1: the band's amount is a percentage; 0: a flat fee.
    std::array<unsigned char, kBands> m_percent{};
    // The amounts as numbers, set by OK.
    std::array<double, kBands> m_value{};

    wxTextCtrl* AmountBox(int band) const;
};
