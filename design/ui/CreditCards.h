#pragma once
// "Credit and Tax Requirements": the payment methods the order form accepts
// and an optional VAT rate. The caller copies the view's ten flags and VAT
// text in, runs the dialog and copies them back on OK; in the wizard it also
// reads m_bBack.
#include <wx/dialog.h>

#include <array>

class wxCheckBox;
class wxTextCtrl;

class CCreditCards : public wxDialog
{
public:
    enum {
        IDD = 410,
        IDC_VAT = 1207,
        IDC_BACK = 1046,
    };
    static const wxString kTooBigMessage;
    static const wxString kZeroMessage;
    // Check box ids in the order of the view's payment flags (AP_AMEX,
    // AP_BANK, AP_COD, AP_DISC, AP_MASTER, AP_OTHER, AP_VISA, AP_WILLCALL,
    // AP_WILLFAX, AP_WIRE).
    static const std::array<int, 10> kFlagIds;

    explicit CCreditCards(wxWindow* parent = nullptr);
    int ShowModal() override;

    std::array<int, 10> m_flags{};
    wxString m_vatTax;
    wxString m_captionText;
    int m_bBack = 0;

    // The VAT text's digits and points read as a number (see
    // items::ParseTaxRate): "7%" is 7, "1.2.3" is 1.2, no digit is 0.
    static double ParseNumber(const wxString& text);

    wxCheckBox* Box(int index) const;
    wxTextCtrl* m_vatEdit = nullptr;

private:
    void ReadFields();
    void OnOk(wxCommandEvent&);
    void OnBack(wxCommandEvent&);
};
