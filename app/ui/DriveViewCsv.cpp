// The CSV Import Wizard on the main view: the wizard runs its two steps and
// reads the file; the view replaces the open catalog with the items.
#include "app/ui/DriveView.h"
#include "catalog/CatalogEdits.h"
#include "catalog/ui/RepDia.h"
#include "catalog/ui/Alert1Dia1.h"
#include "publish/ui/CsvImportWizard.h"

#include <algorithm>

void CDriveView::OnCsvImportWizard()
{
    ClosePageDesigner();
    const csvimport::WizardResult result = csvimport::RunCsvImportWizard(
        this,
        {m_profile.m_lastCsvFile, m_profile.m_lastCsvQuote, m_profile.m_csvImagePath, m_profile.m_csvMapKey,
         m_profile.m_fieldPrefixes},
        *this, m_csvImport);
    if (result != csvimport::WizardResult::Imported)
        return;
    if (m_csvImport.HasWarnings()) {
        CRepDia report(this);
        report.m_reportText = m_csvImport.ReportText();
        report.ShowModal();
    } else {
        CAlertDialog::Show(m_csvImport.ReportText());
    }
}

void CDriveView::BeginImport(int lines)
{
    SetFocus();
    // The new catalog keeps the seller's company data.
    const auto company = m_catalog.m_companyInfo;
    const wxString companyName = m_catalog.m_companyName;
    Freeze();
    EmptyOpenCatalog();
    m_categoryInfo.RemoveAll();
    m_catalog.m_companyInfo = company;
    m_catalog.m_companyName = companyName;
    const size_t expected = size_t(std::max(lines, 0));
    catalog::ReserveForImport(m_catalog, expected, csvimport::kRecordsPerItem);
    m_importCategories = m_catalog.CategorySet();
    BeginLoadIndex();
}

void CDriveView::AddImportedItem(const csvimport::CsvItem& item)
{
    m_categoryInfo.AddCategory(item.category);
    const wxTreeItemId node = AddItem(item.category, item.subcategory, item.path, item.label, item.keyword,
                                      item.description, &m_importCategories);
    ExpandToItem(node);
    // The records go in also for an item the view refused.
    csvimport::StoreItemRecords(m_catalog.m_settingsRecords, item);
}

void CDriveView::EndImport()
{
    EndLoadIndex();
    m_importCategories.clear();
    Thaw();
    // The tree stands open down to the last item.
    if (m_currentItem.IsOk())
        EnsureVisible(m_currentItem);
    HasUnsavedChanges();
}
