/*
 * Runs publishing to a folder as one sequence of modal steps. CatalogOnHardDrive shows the
 * warning, stores the start-up options in the profile and asks for a destination until one is
 * accepted. It then writes a copy of the catalog, and that copy's folder feeds the list of entries
 * to be copied. CopyEntries reports back through a callback that moves the progress bar and passes
 * on a cancel. A cancelled choice, a failed preparation, an empty catalog or a failed catalog copy
 * ends the run before an entry is copied.
 */
#include "publish/ui/PublishToFolder.h"

#include "catalog/Catalog.h"
#include "catalog/Profile.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/RepDia.h"
#include "items/ui/ImportSelect.h"
#include "items/ui/IntroBoxCD.h"
#include "platform/ui/ProgressWnd.h"
#include "publish/PublishFolder.h"

#include <wx/utils.h>

namespace publish {

const char* const kNewFolderWarning =
    "WARNING: You must create a Preview Catalog using a new folder on your hard drive.\n\n"
    "For safety reason, the Preview Catalog process will not write over pre-existing files on your system.";

namespace {

// Asks until a folder is accepted; false when the user cancelled.
bool AskDestination(wxWindow* parent, wxString& folder)
{
    // One dialog object serves all rounds, so the fields set after a refusal are what the next
    // round starts from.
    CImportSelect select(parent);
    select.m_bForCatalog = 1;
    for (;;) {
        if (select.ShowModal() != wxID_OK)
            return false;
        folder = select.m_folder;
        const wxString refusal = DestinationRefusal(folder);
        if (refusal.empty())
            return true;
        CAlertDialog::Show(refusal);
        // The refused path shows again, not an earlier Browse pick.
        select.m_lastBrowsed.clear();
        select.m_folder = folder;
    }
}

}  // namespace

void AskStartUpOptions(wxWindow* parent, catalog::Profile& profile)
{
    CIntroBoxCD intro(parent);
    intro.m_bIndexMessage = profile.m_bIndexMessageOnCd;
    intro.m_bFullScreen = profile.m_bViewerFullScreen;
    intro.ShowModal();
    profile.m_bIndexMessageOnCd = intro.m_bIndexMessage;
    profile.m_bViewerFullScreen = intro.m_bFullScreen;
}

void CatalogOnHardDrive(wxWindow* parent, const catalog::Catalog& catalog, catalog::Profile& profile)
{
    CAlertDialog::Show(kNewFolderWarning);
    AskStartUpOptions(parent, profile);

    wxString folder;
    if (!AskDestination(parent, folder))
        return;
    wxString reason;
    if (!PrepareDestination(folder, reason)) {
        CAlertDialog::Show(reason);
        return;
    }
    // An empty catalog ends here without a message, after the options were stored and the
    // destination was prepared.
    if (catalog.m_itemRecords.empty())
        return;

    wxString copyFolder;
    {
        wxBusyCursor wait;
        if (!WritePublishedCopy(catalog, profile, copyFolder, reason)) {
            CAlertDialog::Show("The catalog copy could not be written. " + reason +
                               ". Nothing was published.");
            return;
        }
    }
    const std::vector<Entry> entries = PublishedEntries(catalog, SourcesFor(profile, copyFolder), Form::Folder);
    const std::vector<StringList> shared = SharedItemNames(entries);
    if (!shared.empty())
        CAlertDialog::Show(SharedNamesWarning(shared));

    Report report;
    {
        // The block closes the progress window before the final message or the report opens.
        CProgressWnd progress(parent, "Publishing the catalog");
        progress.SetRange(0, static_cast<int>(entries.size()), 1);
        progress.SetText("Copying the catalog's files into " + folder);
        // The cancel state is returned on each call, but clicks are handled only while pumping:
        // with 40 entries that is at 16, 32 and 40. Returning false asks the copying to stop.
        report = CopyEntries(entries, folder, [&](size_t done, size_t total) {
            // Pumping costs more than a small copy: every few files.
            if (done % 16 == 0 || done == total) {
                progress.SetPos(static_cast<int>(done));
                progress.PeekAndPump(true);
            }
            return !progress.Cancelled();
        });
    }
    if (report.Complete()) {
        CAlertDialog::Show(CompletionMessage(folder));
        return;
    }
    CRepDia status(parent);
    status.m_reportText = "The catalog in " + folder + " is not complete.\n\n" + report.Text();
    status.ShowModal();
}

}  // namespace publish
