// The seller's About Us and return policy pages: editing their texts and
// showing them in the pane; and the payment methods the order form accepts.
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"

#include "app/ui/CommandIds.h"
#include "catalog/SettingsRecords.h"
#include "design/ui/CreditCards.h"
#include "pages/PageText.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/CommandBinding.h"


// Edits and displays the two company pages through one shared pair of methods, where the page kind
// picks the title and text in the catalog. Displaying builds the page, saves it in the preview
// folder and then refreshes the pane. The payment command works on the profile instead, copying
// its settings into a dialog and back.
void CDriveView::OnEditAboutUs() { EditCompanyPage(pages::kAboutUsPage); }
void CDriveView::OnEditReturnPolicy() { EditCompanyPage(pages::kReturnPolicyPage); }
void CDriveView::OnDisplayAboutUsPage() { DisplayCompanyPage(pages::kAboutUsPage); }
void CDriveView::OnDisplayReturnPolicyPage() { DisplayCompanyPage(pages::kReturnPolicyPage); }

void CDriveView::EditCompanyPage(pages::CompanyPageKind kind)
{
    ClosePageDesigner();
    // Any kind other than kAboutUsPage selects the return policy fields.
    const bool about = kind == pages::kAboutUsPage;
    // These are references into the catalog, so the assignments after OK change it directly, while
    // cancelling leaves both texts as they were.
    wxString& title = about ? m_catalog.m_aboutUsTitle : m_catalog.m_returnPolicyTitle;
    wxString& text = about ? m_catalog.m_aboutUsText : m_catalog.m_returnPolicyText;
    CInformationDia dialog(wxGetTopLevelParent(this), m_catalog.m_settingsRecords);
    dialog.m_titleText = title;
    dialog.m_bodyText = text;
    dialog.m_pageKind = kind;
    dialog.m_chooseBackground = m_chooseCompanyBackground;
    if (dialog.ShowModal() != wxID_OK)
        return;
    title = dialog.m_titleText;
    text = dialog.m_bodyText;
}

void CDriveView::DisplayCompanyPage(pages::CompanyPageKind kind)
{
    ClosePageDesigner();
    const bool about = kind == pages::kAboutUsPage;
    const wxString page = pages::CompanyPageText(pages::CompanyBackground(m_catalog.m_settingsRecords, kind),
                                                 about ? m_catalog.m_aboutUsTitle : m_catalog.m_returnPolicyTitle,
                                                 about ? m_catalog.m_aboutUsText : m_catalog.m_returnPolicyText);
    wxString reason;
    const wxString path = GetPreviewFolder() + "/htmView.html";
    // On a failed save the user sees the path and reason, and the return skips the refresh.
    if (!pages::SavePageFile(path, page, &reason)) {
        CAlertDialog::ShowFileError(path, reason);
        return;
    }
    OnRefreshDisplay();
}

// The caller supplies the dialog and gets its result code back. The profile takes the flags and
// the VAT value only on wxID_OK, so a cancelled dialog changes neither.
int CDriveView::RunPaymentOptions(CCreditCards& dialog)
{
    dialog.m_flags = m_profile.m_paymentMethods;
    dialog.m_vatTax = m_profile.m_vatTax;
    const int result = dialog.ShowModal();
    if (result == wxID_OK) {
        m_profile.m_paymentMethods = dialog.m_flags;
        m_profile.m_vatTax = dialog.m_vatTax;
    }
    return result;
}

void CDriveView::OnCreditAndTaxRequirements()
{
    ClosePageDesigner();
    CCreditCards dialog(wxGetTopLevelParent(this));
    RunPaymentOptions(dialog);
}
