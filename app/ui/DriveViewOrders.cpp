// The main view's selling side: the order form of the test cart, shown in
// the pane as a buyer of the catalog will see it, and the shipping bands.
#include "app/ui/DriveView.h"

#include "app/ui/DriveTree.h"
#include "app/ui/PreviewFiles.h"
#include "orders/OrderForm.h"
#include "orders/ui/ShippingDia.h"
#include "pages/ui/HTImage.h"
#include "platform/ResourcePath.h"

void CDriveView::OnViewOrderForm()
{
    m_previousDisplayKind = m_displayKind;
    m_displayKind = "ORDERFORM";
    m_bReportShown = 0;

    // The company's own state stands for the buyer's on the preview.
    const std::array<wxString, 18>& company = m_catalog.m_companyInfo;
    orders::OrderRules rules;
    rules.taxState = company[3];
    rules.buyerState = company[10];
    rules.taxRate = company[16];
    rules.vatRate = m_profile.m_vatTax;
    rules.shippingPercent = m_catalog.m_shippingPercent;
    rules.shippingAmounts = m_catalog.m_shippingAmounts;
    const orders::OrderAmounts amounts =
        orders::ComputeOrderAmounts(m_document.m_cart.Lines(), rules, m_profile.m_stateNames, m_profile.m_stateCodes);
    const wxString page =
        orders::OrderFormPageText({company, m_profile.m_projectUrl, MoxResourcePath("Data/")}, amounts);

    // A page that cannot be written is told; the pane still shows what the
    // file holds.
    WritePreviewFile(GetPreviewFolder() + "/htmView.html", page);
    if (!m_bSelectFirstNode && g_pPreviewPane)
        g_pPreviewPane->ShowPreviewPage();
    m_hintText.clear();
}

void CDriveView::EditShippingBands(wxWindow* parent)
{
    CShippingDia dialog(parent);
    for (std::size_t band = 0; band < dialog.m_amount.size(); ++band) {
        dialog.m_percent[band] = m_catalog.m_shippingPercent[band] == 1 ? 1 : 0;
        dialog.m_amount[band] = m_catalog.m_shippingAmounts[band];
    }
    if (dialog.ShowModal() != wxID_OK)
        return;
    for (std::size_t band = 0; band < dialog.m_amount.size(); ++band) {
        m_catalog.m_shippingPercent[band] = dialog.m_percent[band];
        m_catalog.m_shippingAmounts[band] = dialog.m_amount[band];
    }
}
