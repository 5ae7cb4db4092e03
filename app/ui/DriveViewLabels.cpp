// Labels and web links of items: the label shown in the tree instead of the
// item's path, and the address of a web page about the item.
#include "app/ui/DriveView.h"

#include "app/ui/DriveViewIds.h"
#include "catalog/CatalogEdits.h"
#include "catalog/ItemRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ItemEntry.h"
#include "items/ItemLabels.h"
#include "items/PGeneralCata.h"
#include "items/ui/Rlabel.h"
#include "items/ui/WebLinkDia.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/CommandBinding.h"

namespace {
// Gives the selected tree item a new label or a web address, and opens that address in the preview
// pane. Labels are written into the item's catalog record, while addresses are kept in the
// settings records under a key built from the item's category, subcategory and path. The commands
// start from m_currentItem and turn away nodes that have children, as those are folders.
const char kWebLinkKey[] = "weblink";

void ShowInPane(const wxString& url)
{
    // With no preview pane the request is dropped without a message.
    if (g_pPreviewPane)
        g_pPreviewPane->NavigateUrl(url);
}
}  // namespace

void CDriveView::OnAssignLabel()
{
    const wxTreeItemId item = m_currentItem;
    if (!item.IsOk())
        return;
    const wxString text = GetItemText(item);
    if (ItemHasChildren(item)) {
        CAlertDialog::Show(wxString("You can not label a category or subcategory.\n") +
                           "Use the Category Editor to add a new category with the name that you need.");
        return;
    }
    CRlabel dialog(wxGetTopLevelParent(this));
    dialog.m_oldLabel = text;
    // An empty new label counts as a cancel, so this command cannot blank a label.
    if (dialog.ShowModal() != wxID_OK || dialog.m_newLabel.empty())
        return;
    // The record is found by the text the tree shows, within the current category and subcategory.
    // A negative index means no match, and must be ruled out before the cast to size_t below.
    const int index = itemlabel::FindLabelLine(m_catalog.m_itemRecords, m_entryCategory, m_entrySubcategory, text);
    if (index < 0)
        return;
    m_lineBuffer = itemlabel::ReplaceLabel(m_catalog.m_itemRecords[static_cast<size_t>(index)], dialog.m_newLabel);
    catalog::ReplaceItemLine(m_catalog, index, m_lineBuffer);
    // The tree has to follow the record, because the next lookup starts from the text shown here.
    SetItemText(item, itemrec::CleanField(dialog.m_newLabel));
}

// Builds the key that both storing and reading a web link use, so the two must keep sharing it. No
// selection or a folder gives an empty string.
wxString CDriveView::CurrentItemOwner()
{
    const wxTreeItemId item = m_currentItem;
    if (!item.IsOk() || ItemHasChildren(item))
        return wxString();
    const wxString path = GetItemFullPath(m_entryCategory, m_entrySubcategory, GetItemText(item));
    return itementry::MakeItemKey(m_entryCategory, m_entrySubcategory, path);
}

void CDriveView::OnAssignWebLink()
{
    ClosePageDesigner();
    const wxTreeItemId item = m_currentItem;
    if (!item.IsOk())
        return;
    if (ItemHasChildren(item)) {
        CAlertDialog::Show(wxString("You can not assign a web link to a folder.\n") +
                           "Web Link can only be assigned to individual items.");
        return;
    }
    const wxString owner = CurrentItemOwner();
    PGeneralCata records(m_catalog.m_settingsRecords);
    CWebLinkDia dialog(wxGetTopLevelParent(this));
    dialog.m_selectedItem = GetItemText(item);
    dialog.m_url = GetItemWebLink();
    // The dialog gets the pane as a callback, so it can show an address before OK is pressed.
    dialog.m_navigate = ShowInPane;
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The address is stored as typed, on one line; an empty one removes the
    // record, and with none there is nothing to add.
    const wxString url = itemrec::CleanField(dialog.m_url);
    // Clearing a stored address goes on to SetRecordValue, but an empty address with no record
    // stops here, so the catalog is not marked modified for nothing.
    if (url.empty() && records.FindRecordLine(owner, kWebLinkKey, records::KeyMatch::Field).empty())
        return;
    records.SetRecordValue(owner, kWebLinkKey, url, records::KeyMatch::Field);
    m_catalog.MarkModified();
}

// An empty result means either that no single item is selected or that it has no link record.
wxString CDriveView::GetItemWebLink()
{
    const wxString owner = CurrentItemOwner();
    if (owner.empty())
        return wxString();
    PGeneralCata records(m_catalog.m_settingsRecords);
    const wxString line = records.FindRecordLine(owner, kWebLinkKey, records::KeyMatch::Field);
    return line.empty() ? wxString() : records::LastField(line);
}

void CDriveView::OnLaunchWebLink()
{
    ClosePageDesigner();
    if (!m_currentItem.IsOk() || ItemHasChildren(m_currentItem))
        return;
    const wxString url = GetItemWebLink();
    if (url.empty()) {
        CAlertDialog::Show("This item does not have a URL assigned.");
        return;
    }
    // A link is kept as typed, often without its scheme; the pane opens
    // the completed address, and web pages only.
    wxString address;
    // CheckUrl fills address with the completed form; the stored link stays as it was typed.
    if (itemlabel::CheckUrl(url, address) != itemlabel::UrlCheck::Good) {
        CAlertDialog::Show("Bad URL Format, Please try again.");
        return;
    }
    ShowInPane(address);
}
