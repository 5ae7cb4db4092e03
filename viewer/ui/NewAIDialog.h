#pragma once
// The reader's name, addresses, telephones, e-mail and account number with
// the seller: the twenty customer values of the viewer's profile. Nothing is
// checked; any field may stay empty.
#include "viewer/ViewerProfile.h"

#include <wx/dialog.h>

#include <span>

class wxTextCtrl;

// The creator's order form setup shares the dialog's name and number: the
// viewer's own stands in its namespace.
namespace viewer {

class CNewAIDialog : public wxDialog
{
public:
    enum {
        IDD = 135,
        IDC_SAME_AS_BILLING = 1015,
        // The order form command's button (as the frame numbers it): ends
        // the dialog as Done does; the caller then shows the order form.
        IDC_ORDER_FORM = 2832,
    };

    // A customer value's field.
    struct Field
    {
        wxString viewer::ViewerProfile::*member;
        int id;
        const char* label;
    };
    // The twenty fields; the shipping ones last, in Same as Billing's order.
    static std::span<const Field> Fields();

    explicit CNewAIDialog(wxWindow* parent = nullptr);
    int ShowModal() override;
    void OnInitDialog();
    // Reads every field into m_values, then ends with the button's id.
    void OnDone(int id);
    void OnSameAsBilling();
    wxTextCtrl* Box(int id) const;

    // Set by the opener; after Done or the order-form button, as entered.
    viewer::ViewerProfile m_values;

private:
    void ReadFields();
};

}  // namespace viewer
