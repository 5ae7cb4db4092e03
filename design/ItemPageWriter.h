#pragma once
// The page engine's item writer on the page writer of the item pages: the
// item's display-style layout inside its layer, and in the formatted-page
// export the item's own page and a copy of its file in the export folder.
#include "design/PageEngineHost.h"
#include "pages/HTMLWizard.h"

#include <functional>

class ItemPageWriter : public PageItemWriter
{
public:
    // errors: where a page file that cannot be written is reported.
    ItemPageWriter(RecordList& records, pages::PageViewValues& view, PageEngineHost& errors,
                   pages::IPictureMeasure* measure = nullptr);

    wxString FormatItemInStyle(const wxString& style, const wxString& path, const wxString& description,
                               const wxString& keywords) override;
    // While the view's export flag is set: the entry's item page, named from
    // its file name and kept inside m_exportFolder, and its item file beside
    // it. Nothing for an item whose name cannot make a file name.
    void ExportItemPage(const wxString& entryText) override;

    wxString m_exportFolder;
    // Readies each layer's page writer (the viewer's field formats, say).
    std::function<void(HTMLWizard&)> m_prepareWriter;

private:
    RecordList& m_records;
    pages::PageViewValues& m_view;
    PageEngineHost& m_errors;
    pages::IPictureMeasure* m_measure;
};
