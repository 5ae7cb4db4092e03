// The main view's e-mail command: the selected item's file goes into the
// mail dialog as its attachment.
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"
#include "platform/PathUtil.h"
#include "publish/ui/MailDlg.h"

void CDriveView::OnEmailSelectedItems()
{
    CMailDlg dialog(wxGetTopLevelParent(this));
    const wxString text = m_currentItem.IsOk() ? GetItemText(m_currentItem) : wxString();
    const wxString path = m_currentItem.IsOk() ? GetItemFullPath(wxString(), wxString(), text) : wxString();
    // Only an item names a file; a category or sub-category has no path.
    if (platform::IsAbsolutePath(path)) {
        dialog.m_attachment = platform::NativePath(path);
        dialog.ShowModal();
    } else {
        CAlertDialog::Show("Please select an item to e-mail and try again.\n");
    }
}
