#pragma once
// "Order Form Setup": the company data that goes on the catalog's order form.
// The caller copies the view's company strings into the members, runs the
// dialog and, on OK (also when Back closed it), copies them back.
#include <wx/dialog.h>

#include <array>
#include <functional>

class wxTextCtrl;

class CNewAIDialog : public wxDialog
{
public:
    enum {
        IDD = 135,
        IDC_COMPANY = 1016,
        IDC_TAXSTATE = 1032,
        IDC_ADDRESS1 = 1022,
        IDC_ADDRESS2 = 1024,
        IDC_TAXRATE = 1033,
        IDC_CITY = 1025,
        IDC_EMAIL = 1030,
        IDC_STATE = 1027,
        IDC_POSTAL = 1026,
        IDC_POSTALEXT = 1028,
        IDC_PHONE = 1023,
        IDC_FAX = 1029,
        IDC_STEP = 1048,
        IDC_BACK = 1121,
        IDC_SHIPPING = 1119,
    };
    static const wxString kFirstTimeMessage;
    // Runs the shipping bands dialog on the open catalog's bands; set by the
    // main view, since that dialog belongs to the order code above this
    // folder. "Shipping\nCharges" stays disabled while it is not set.
    static std::function<void(wxWindow* parent)> s_shippingCharges;
    static const wxString kWizardText;

    explicit CNewAIDialog(wxWindow* parent = nullptr);
    int ShowModal() override;

    // The company strings the dialog edits: indexes 0, 3 and 7 to 16 of the
    // eighteen (index 17 is carried through unchanged by the caller).
    wxString m_companyName, m_taxState, m_address1, m_address2, m_taxRate, m_city, m_email;
    wxString m_state, m_postal, m_postalExt, m_phone, m_fax, m_fax2;
    wxString m_carried;
    wxString m_stepLabel;
    wxString m_wizardText;
    int m_bBack = 0;

    // Copies the edited strings from and to the eighteen company strings.
    void TakeFrom(const std::array<wxString, 18>& company);
    void GiveTo(std::array<wxString, 18>& company) const;

    wxTextCtrl* Field(int id) const;

    void OnShippingCharges();

private:
    void OnOk(wxCommandEvent&);
    void OnBack(wxCommandEvent&);
    void ReadFields();
    // Field ids with their members and the company string each edits.
    struct Binding { int id; wxString CNewAIDialog::* member; size_t index; };
    static const Binding kBindings[12];
};
