/*
 * Turns page-list entries into HTML through an HTMLWizard built anew for each call: as markup for
 * a layer of the formatted page, or as a page of the item's own plus a copy of its file. The
 * export first points the shared view values at the entry, then lets the view's web export run
 * choose names and write, or writes into m_exportFolder when there is no run. The display kind is
 * put back afterwards, while the item key and label stay as set.
 */
#include "design/ItemPageWriter.h"

#include "design/PageList.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"
#include "pages/WebExport.h"

ItemPageWriter::ItemPageWriter(RecordList& records, pages::PageViewValues& view, PageEngineHost& errors,
                               pages::IPictureMeasure* measure)
    : m_records(records), m_view(view), m_errors(errors), m_measure(measure)
{
}

wxString ItemPageWriter::FormatItemInStyle(const wxString& style, const wxString& path, const wxString& description,
                                           const wxString& keywords)
{
    HTMLWizard writer(m_records, m_view, m_measure);
    // The hook may be unset; the writers of the item pages below do not go through it.
    if (m_prepareWriter)
        m_prepareWriter(writer);
    return writer.FormatItemInStyle(style, path, description, keywords);
}

void ItemPageWriter::ExportItemPage(const wxString& entryText)
{
    if (!m_view.htmlExportActive || pagelist::IsBlankEntry(entryText))
        return;
    // Both ways out below restore this value, and an early return added later has to do so too.
    const wxString savedKind = m_view.displayKind;
    m_view.displayKind = "PICTURE";
    const wxString path = pagelist::GetField(entryText, 2);
    const wxString label = pagelist::GetField(entryText, 5);
    if (!label.empty())
        m_view.currentItemLabel = label;
    // The page is written from this item's own records, whichever item
    // the tree or the last laid-out layer left as the current one.
    m_view.currentItemKey = pagelist::GetField(entryText, 0) + pagelist::GetField(entryText, 1) + path;

    if (pages::WebExportRun* run = m_view.webExport) {
        // The run names the page and the copy (a suffix when another item
        // has the same names) and writes each once; its first failure
        // stops the export.
        const wxString pageName = run->ItemPageFor(path);
        // A page already written is not written again, but the file copy is still requested.
        if (run->FirstWrite(pageName)) {
            HTMLWizard writer(m_records, m_view, m_measure);
            writer.WriteItemPage(run->PathOf(pageName).BeforeLast('.'), path, pagelist::GetField(entryText, 4),
                                 pagelist::GetField(entryText, 3),
                                 [run](const wxString& file, const wxString& page) { return run->WritePage(file, page); });
        }
        run->CopyItemFile(path);
        m_view.displayKind = savedKind;
        return;
    }
    const wxString pageName = pages::ItemOwnPageName(path);
    const wxString fileName = pages::SafeFileName(pages::ExtractFileName(path));
    if (!pageName.empty() && !fileName.empty()) {
        HTMLWizard writer(m_records, m_view, m_measure);
        // The writer is given a base name without extension, so a page name of a.html becomes the
        // export folder plus /a.
        const wxString pageBase = m_exportFolder + "/" + pageName.BeforeLast('.');
        writer.WriteItemPage(pageBase, path, pagelist::GetField(entryText, 4), pagelist::GetField(entryText, 3),
                             [this](const wxString& file, const wxString& page) {
                                 wxString reason;
                                 if (pages::SavePageFile(file, page, &reason))
                                     return true;
                                 m_errors.ShowFileError(file, reason);
                                 return false;
                             });
        writer.CopyItemFile(path, m_exportFolder + "/" + fileName);
    }
    m_view.displayKind = savedKind;
}
