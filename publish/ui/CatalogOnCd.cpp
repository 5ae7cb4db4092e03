/*
 * Refuses an empty catalog, measures the item files once, then runs the CD dialog modally. The
 * dialog gets a callback instead of a finished list, so each call of it writes a fresh catalog
 * copy and builds the entries from that. The callback holds references to the catalog and the
 * profile, which works because the dialog lives no longer than the command.
 */
#include "publish/ui/CatalogOnCd.h"

#include "catalog/Catalog.h"
#include "catalog/Profile.h"
#include "catalog/ui/Alert1Dia1.h"
#include "platform/PathUtil.h"
#include "publish/PublishFolder.h"
#include "publish/PublishLayout.h"
#include "publish/ui/CatalogCDDlg.h"
#include "publish/ui/PublishToFolder.h"

#include <wx/utils.h>

namespace publish {

const char* const kEmptyCdCatalog = "Sorry you can not create a CD Catalog with an empty item list.";
const char* const kBlankDiscText = "Make sure that you have a blank CD-R in the drive.";

std::vector<CDImageEntry> DiscImageEntries(const catalog::Catalog& catalog, const catalog::Profile& profile)
{
    std::vector<CDImageEntry> out;
    if (catalog.m_itemRecords.empty())
        return out;
    wxString copyFolder, reason;
    {
        wxBusyCursor wait;
        if (!WritePublishedCopy(catalog, profile, copyFolder, reason)) {
            CAlertDialog::Show("The catalog copy could not be written. " + reason + ". Nothing was written to the CD.");
            return out;
        }
    }
    wxBusyCursor wait;
    // The sources point into the copy's folder, so the copy has to be written before the entries
    // are listed.
    const std::vector<Entry> entries = PublishedEntries(catalog, SourcesFor(profile, copyFolder), Form::Disc);
    out.reserve(entries.size());
    for (const Entry& entry : entries)
        out.push_back({DiscPath(entry), entry.source});
    return out;
}

int CatalogOnCd(wxWindow* parent, const catalog::Catalog& catalog, catalog::Profile& profile,
                const std::function<void(const wxString&)>& workingText, std::unique_ptr<CCDWriterXP> writer)
{
    // Comes before the empty check, so an empty catalog still gets the options dialog and the
    // reminder.
    AskStartUpOptions(parent, profile);
    if (workingText)
        workingText(kBlankDiscText);
    if (catalog.m_itemRecords.empty()) {
        CAlertDialog::Show(kEmptyCdCatalog);
        return 0;
    }

    CatalogCDSetup setup;
    {
        wxBusyCursor wait;
        setup.imageSize = CatalogImageSize(ItemPathsInTreeOrder(catalog));
    }
    setup.entries = [&catalog, &profile] { return DiscImageEntries(catalog, profile); };
    setup.companyName = catalog.m_companyName;
    setup.imageFolder = platform::NativePath(profile.m_docPath);
    setup.cacheFolder = CopyFolderFor(profile);
    CCatalogCDDlg dialog(parent, std::move(setup), std::move(writer));
    // An end code other than wxID_CANCEL gives 1; whether a disc was written is not looked at
    // here.
    return dialog.ShowModal() == wxID_CANCEL ? 0 : 1;
}

}  // namespace publish
