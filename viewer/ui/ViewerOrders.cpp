// The viewer's order commands: the order form page, the order e-mailed as
// "Order.txt", an item e-mailed as an attachment, and Print by what the
// pane shows.
#include "viewer/ui/ViewerFrame.h"

#include "catalog/ui/Alert1Dia1.h"
#include "pages/PrintPages.h"
#include "pages/ui/HTImage.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "platform/ui/PagePrint.h"
#include "viewer/ItemPrintPages.h"
#include "viewer/OrderPages.h"
#include "viewer/PageFiles.h"
#include "viewer/ui/PrintChoice.h"
#include "viewer/ui/SendMailDialog.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace {

const char* const kCompleteAddress = "Please enter your complete address information.\n";
const char* const kNoOrderForm = "Sorry, this catalog is not equip with an Order Form.\nPlease contact the merchant.";
const char* const kEmptyCart = "Your shopping cart is empty\nThere are no items to order.\n"
                               "Please add items to your shopping cart to e-mail your order.";
const char* const kNoItemToMail = "Please select an item to e-mail and try again.\n";
const char* const kPreviewing =
    "Previewing Page Layout Before Printing.  This may take a few minutes depending on the number of items.";

}  // namespace

// Asks for the address first, then writes the full form to a new ring page. Declining the address
// ends the command with no page written, though the item path buffer already holds a single space
// by then.
void CViewerFrame::OnOrderForm()
{
    m_addressAccepted = false;
    m_pages->m_itemPathBuffer = " ";
    // A stored last name, city and state skip the address dialog altogether. With a last name but
    // no city the loop is entered once, and after the dialog is accepted the break lets the order
    // go on, city still empty. An empty last name brings the message and the dialog again.
    while (m_profile.m_lastName.empty() || m_profile.m_billingCity.empty() || m_profile.m_billingState.empty()) {
        OnShippingAddress();
        if (!m_addressAccepted)
            return;
        // An empty city or state does not stop the order: only the name does.
        if (!m_profile.m_lastName.empty())
            break;
        CAlertDialog::Show(kCompleteAddress);
    }
    if (!m_state.cartEnabled) {
        CAlertDialog::Show(kNoOrderForm);
        return;
    }
    WriteOrderForm(true);
}

void CViewerFrame::WriteOrderFormPage()
{
    WriteOrderForm(false);
}

viewer::OrderInput CViewerFrame::PrepareOrder()
{
    // The order keeps the states as it compares them.
    viewer::NormaliseOrderStates(m_profile, m_catalog.m_companyInfo[3]);
    // The values fill OrderInput by position, so they must keep the order of its fields. "Data/"
    // is appended as it is, so the start folder has to end in a separator: "C:/Shop/" gives
    // "C:/Shop/Data/".
    return {m_catalog.m_companyInfo, m_profile, m_cart.Lines(), m_payment, m_options.vatTax,
            m_catalog.m_shippingPercent, m_catalog.m_shippingAmounts, m_startFolder + "Data/"};
}

void CViewerFrame::WriteOrderForm(bool full)
{
    // OnFilePrint reads this kind and sends an order form straight to the preview, without the
    // print choice.
    m_pages->m_view.displayKind = "ORDERFORM";
    const viewer::OrderInput input = PrepareOrder();
    const wxString page =
        viewer::OrderFormPageText(input, full ? viewer::OrderFormKind::Full : viewer::OrderFormKind::Short);
    m_pages->WritePage(m_pages->GetTempFolder() + m_pages->m_ring.NextPageFileName(), page);
    ShowCurrentPageUnframed(true);
}

// afterWriting skips the test for the file, for a caller that has just written the page. While
// m_captureFirstCategory is set nothing is shown, yet the frameset mode is put back all the same.
void CViewerFrame::ShowCurrentPageUnframed(bool afterWriting)
{
    // The order pages are always shown outside the navigation frameset.
    const bool frameset = m_pages->m_framesetMode;
    m_pages->m_framesetMode = false;
    const wxString current = m_pages->GetTempFolder() + m_pages->m_ring.CurrentPageFileName();
    // Before any page was written the ring's file is not there to show.
    if (!m_pages->m_captureFirstCategory && (afterWriting || wxFileName::FileExists(current)))
        m_pages->ShowCurrentPageX();
    m_pages->m_framesetMode = frameset;
}

void CViewerFrame::OnEmailOrderForm()
{
    if (m_cart.Lines().empty()) {
        CAlertDialog::Show(kEmptyCart);
        return;
    }
    const viewer::OrderInput input = PrepareOrder();
    const wxString path = m_pages->GetTempFolder() + "/" + viewer::kOrderTextName;
    wxString reason;
    // No older order may go out in its place.
    if (!viewer::WriteOrderTextFile(path, viewer::OrderText(input), &reason)) {
        CAlertDialog::ShowFileError(path, reason);
        return;
    }
    ShowCurrentPageUnframed(false);
    // ShowModal blocks, so the attachment, recipient, subject and message type have to be set
    // before it. Its result is not used, so this method keeps the cart lines however the dialog
    // ends.
    CSendMailDialog dialog(m_profile, m_registry, m_homeFolder, this);
    dialog.m_attachment = path;
    dialog.m_to = m_catalog.m_companyInfo[15];
    dialog.m_subject = "ORDER inquiry from: " + m_profile.m_lastName;
    dialog.m_messageType = "ORDER:";
    dialog.ShowModal();
}

void CViewerFrame::OnEmailItem()
{
    // The name ends up empty both when no item file is selected and when CompleteAttachment
    // returns nothing, so one test covers both.
    const wxString stored = SelectedItem().file;
    // Only a file of the catalog goes out.
    m_selectedFileName = stored.empty() ? wxString() : viewer::CompleteAttachment(m_homeFolder, stored);
    if (m_selectedFileName.empty()) {
        CAlertDialog::Show(kNoItemToMail);
        return;
    }
    CSendMailDialog dialog(m_profile, m_registry, m_homeFolder, this);
    dialog.m_attachment = m_selectedFileName;
    dialog.ShowModal();
}

// The display kind picks the route: "ORDERFORM" is previewed, "PLUGIN" is printed at once, and any
// other kind brings up the print choice, after which the pane previews.
void CViewerFrame::OnFilePrint()
{
    const bool frameset = m_pages->m_framesetMode;
    const wxString kind = m_pages->m_view.displayKind;
    if (kind == "ORDERFORM") {
        m_pagePane->RunPrintCommand(platform::PrintCommand::Preview);
        return;
    }
    if (kind == "PLUGIN") {
        m_pagePane->RunPrintCommand(platform::PrintCommand::Print);
        return;
    }
    CPrintChoice choice(this);
    // OK stands for the current item. The two layouts for all items come back with another result
    // and are told apart by m_choice, so both values are needed. Any other ending returns before
    // the frameset mode or the kind is touched.
    const int result = choice.ShowModal();
    if (result == wxID_OK) {
        if (m_tree->CurrentItem().IsOk() || !m_pages->m_itemFile.empty()) {
            m_selectedFileName = SelectedItem().file;
            m_pages->m_framesetMode = false;
            if (m_selectedFileName.length() > 1)
                WriteCurrentItemPrintPage();
        }
    } else if (choice.m_choice == CPrintChoice::kFourPerPage || choice.m_choice == CPrintChoice::kTwelvePerPage) {
        m_pages->m_framesetMode = false;
        wxBusyCursor wait;
        PrintAllItems(choice.m_choice == CPrintChoice::kFourPerPage);
    } else {
        return;
    }
    CAlertDialog::Show(kPreviewing);
    m_pagePane->RunPrintCommand(platform::PrintCommand::Preview);
    // PrintAllItems sets the kind to "SEARCH" for its page, so it goes back to "PICTURE" here,
    // after the preview command.
    m_pages->m_view.displayKind = "PICTURE";
    m_pages->m_framesetMode = frameset;
}

void CViewerFrame::WriteCurrentItemPrintPage()
{
    // StartsWith holds for every path when the folder is empty, so an empty catalog folder has to
    // be refused separately. The comparison is case-sensitive.
    const wxString file = m_pages->m_itemFile;
    // Only a file of the catalog is printed.
    if (file.empty() || !file.StartsWith(m_state.catalogFolder) || m_state.catalogFolder.empty())
        return;
    pages::ImagePictureMeasure measure;
    pages::PageViewValues& view = m_pages->m_view;
    // The view's key may have moved to another item since the page was written; m_pageItemKey was
    // stored together with that page.
    view.currentItemKey = m_pages->m_pageItemKey;
    const wxString page =
        viewer::CurrentItemPrintPageText(m_catalog.m_settingsRecords, view, &measure, file, m_pages->m_itemTitle);
    m_pages->m_itemPathBuffer = file;
    m_pages->m_itemDescription.clear();
    m_pages->m_itemKeywords.clear();
    // A ring file, so that the preview shows it and Back returns from it.
    m_pages->ShowWrittenRingPage(m_pages->GetTempFolder() + m_pages->m_ring.NextPageFileName(), page);
}

void CViewerFrame::PrintAllItems(bool fourPerPage)
{
    const std::vector<viewer::PrintEntry> entries =
        viewer::PrintEntries(m_catalog.m_itemRecords, m_state.catalogFolder);
    // An empty list returns before the ring moves or the kind changes, so the page on view stays
    // current.
    if (entries.empty()) {
        CAlertDialog::Show(pages::kNothingFoundMessage);
        return;
    }
    m_pages->m_view.displayKind = "SEARCH";
    pages::ImagePictureMeasure measure;
    const wxString page = viewer::MultiItemPrintPageText(
        fourPerPage ? viewer::PrintLayout::FourPerPage : viewer::PrintLayout::TwelvePerPage,
        m_catalog.m_settingsRecords, m_pages->m_view, &measure, entries);
    const wxString folder = m_pages->GetTempFolder();
    // The ring name is taken once and serves both the copy and the new page. The copy has to come
    // first, as ShowWrittenRingPage overwrites the file.
    const wxString path = folder + m_pages->m_ring.NextPageFileName();
    // The list page keeps what the ring held under this name before.
    viewer::CopyPageFile(path, folder + "/" + viewer::kListPageName);
    m_pages->ShowWrittenRingPage(path, page);
}
