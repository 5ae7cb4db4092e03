// The CSV Import Wizard reached as a user reaches it: the Tools menu entry
// sent to the frame, both steps answered, the catalog replaced by the file's
// items, the report shown and the choices kept for the next import.
#include "catalog/ui/RepDia.h"
#include "catalog/ItemRecords.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/PropertyGrid.h"
#include "publish/ui/CSVImport2.h"
#include "publish/ui/CVSImport1.h"
#include "publish/ui/CsvImportWizard.h"
#include "tests/app/ui/FrameFixture.h"

#include <wx/aui/auibar.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {

// These ids go to the frame through Command, or through CmdId to find a tool on the main toolbar;
// Back and Forward are used here just to read their enabled state.
constexpr int kCsvImportWizard = 32956;
constexpr int kGoBack = 32917;
constexpr int kGoForward = 32918;

// The frame, view and folder come from FrameTest. The helpers write the input file, answer step
// two and read the result back from the tree, the settings records and the toolbar.
class CsvImportCommand : public FrameTest
{
protected:
    wxString FolderName() const override { return "P"; }

    // The bytes reach the file as given, so each test picks its own line ends: CRLF in kSample, a
    // bare LF in the plain import.
    wxString WriteCsv(const std::string& bytes)
    {
        const wxString path = testenv::NewFolder("data") + "/rings.csv";
        testenv::WriteFile(path, bytes);
        return path;
    }

    bool Enabled(int command)
    {
        // Tool states are set by update handlers that normally run in idle time. Without this
        // forced update the toolbar could still show the state from before the command.
        wxAuiToolBar* bar = frame->GetToolBar(CMainFrame::Main);
        bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        return bar->GetToolEnabled(CmdId(command));
    }

    // The tree's nodes as "category/sub-category/item" texts.
    StringList TreeItems()
    {
        // Each level needs its own cookie, as the inner loops run while the outer ones are half
        // way. A category or sub-category without items adds nothing to the list.
        StringList out;
        wxTreeItemIdValue c1, c2, c3;
        for (wxTreeItemId cat = view->GetFirstChild(view->GetRootItem(), c1); cat.IsOk();
             cat = view->GetNextChild(view->GetRootItem(), c1))
            for (wxTreeItemId sub = view->GetFirstChild(cat, c2); sub.IsOk(); sub = view->GetNextChild(cat, c2))
                for (wxTreeItemId item = view->GetFirstChild(sub, c3); item.IsOk();
                     item = view->GetNextChild(sub, c3))
                    out.push_back(view->GetItemText(cat) + "/" + view->GetItemText(sub) + "/" +
                                  view->GetItemText(item));
        return out;
    }

    // The record's key is the three texts joined with no separator, so the path must be the item's
    // final one: for the file's "gold1" that is the folder plus "/gold1.jpg".
    wxString Record(const wxString& category, const wxString& sub, const wxString& path, const char* key)
    {
        return GetRecordValue(view->m_catalog.m_settingsRecords, category + sub + path, key,
                              records::KeyMatch::Field);
    }

    // Step two: the six rows mapped as the user picks them.
    static int MapSixColumns(CCSVImport2& d, const wxString& folder)
    {
        // Column i of the file is set in rows[i + 1]; rows[0] is left alone. Price, with i = 3,
        // goes to rows[4], so six columns need at least seven rows.
        const auto rows = d.m_grid->Rows();
        const char* values[] = {"Category", "Subcategory", "File Name", "Price", "Display Type", "Header"};
        for (size_t i = 0; i < 6; ++i)
            d.m_grid->SetRowValue(rows[i + 1], values[i]);
        d.m_folderBox->ChangeValue(folder);
        return Press(d, wxID_OK);
    }
};

// The quoted price keeps its comma within one field, and each doubled quote stands for one.
// "gold1" has no extension while "manual.pdf" has one, and the last line is empty: it becomes an
// item too.
const std::string kSample = "Cat,Sub,File,Price,Type,Head\r\n"
                            "Rings,Gold,gold1,\"$1,250.50\",2,\"Ring \"\"Royal\"\" Gold\"\r\n"
                            "Rings,Silver,manual.pdf,10,7,Plain\r\n"
                            "\r\n";

// The total of 3 is the two rings and the empty line, without the header line. The empty line is
// also the one unassigned item.
const wxString kWarningReport =
    "CSV CONVERSION REPORT\n_________________________________________\n\n"
    "Warning: The following items where found during your CSV conversion:\n\n"
    "  Missing Wrong File References: 0\n\n  Unassigned Category items: 1\n\n"
    "        Total Items Process: 3\n\n_________________________________________\n"
    "NOTE:\n  You may want to try the CSV conversion again.";

}  // namespace

TEST_F(CsvImportCommand, TheToolsEntryReplacesTheCatalogWithTheFilesItems)
{
    // A catalog open before, with company data and search results on show.
    view->AddItem("Old", "Things", File("old.jpg"), "", "", "");
    view->m_catalog.m_companyInfo[0] = "Acme Rings";
    g_bSearchShown = 1;
    // Back must be enabled before the import, or finding it disabled afterwards would prove
    // nothing.
    ASSERT_TRUE(Enabled(kGoBack));
    const wxString csv = WriteCsv(kSample);

    WithDialogs([&] { Command(kCsvImportWizard); },
                Answer<CCSVImport1>([&](CCSVImport1& d) {
                    // ChangeValue sends no text event, so the format check is called directly
                    // after it.
                    d.m_fileBox->ChangeValue(csv);
                    d.OnCheckFormat();
                    return Press(d, wxID_OK);
                }),
                ExpectMessageBox("6 CSV Header Fields(s) found\n"),
                Answer<CCSVImport2>([&](CCSVImport2& d) { return MapSixColumns(d, folder); }),
                Answer<CRepDia>([](CRepDia& d) {
                    EXPECT_EQ(d.m_reportText, kWarningReport);
                    return wxID_OK;
                }));

    // A name without an extension gets ".jpg", and the PDF keeps its own. The empty line has an
    // empty name, which leaves just "/.jpg" after the folder.
    const wxString gold = folder + "/gold1.jpg", pdf = folder + "/manual.pdf", blank = folder + "/.jpg";
    EXPECT_EQ(TreeItems(), (StringList{"Rings/Gold/" + gold, "Rings/Silver/" + pdf,
                                       "Unassigned Category/Unassigned Subcategory/" + blank}));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 3u);
    EXPECT_EQ(itemrec::LinePath(view->m_catalog.m_itemRecords[0]), gold);
    EXPECT_EQ(Record("Rings", "Gold", gold, "ItemPrice"), "$1,250.50");
    EXPECT_EQ(Record("Rings", "Gold", gold, "ItemHeading"), "Ring \"Royal\" Gold");
    // Display type 2 comes out as "Style 2", but the PDF's 7 comes out as "Style 4".
    EXPECT_EQ(Record("Rings", "Gold", gold, "Style"), "Style 2");
    EXPECT_EQ(Record("Rings", "Silver", pdf, "Style"), "Style 4");
    EXPECT_EQ(view->m_catalog.m_companyInfo[0], "Acme Rings") << "the company data stay";
    // One number for each column in the file's order, each closed by a bar: Price is the fourth
    // column and gives 8, Display Type gives 11, Header 5.
    EXPECT_EQ(view->m_profile.m_csvMapKey, "0|1|2|8|11|5|");
    EXPECT_EQ(view->m_profile.m_lastCsvFile, csv);
    EXPECT_EQ(view->m_profile.m_csvImagePath, folder);
    EXPECT_EQ(g_bSearchShown, 0);
    EXPECT_FALSE(Enabled(kGoBack));
    EXPECT_FALSE(Enabled(kGoForward));
    EXPECT_TRUE(view->HasUnsavedChanges());

    // The next import opens on the remembered file and map.
    WithDialogs([&] { Command(kCsvImportWizard); },
                Answer<CCSVImport1>([&](CCSVImport1& d) {
                    EXPECT_EQ(d.m_fileBox->GetValue(), csv);
                    // The header names are already there without a call to OnCheckFormat, read
                    // from the remembered file.
                    EXPECT_EQ(d.m_headerText, "Cat\r\nSub\r\nFile\r\nPrice\r\nType\r\nHead");
                    return Press(d, wxID_OK);
                }),
                Answer<CCSVImport2>([&](CCSVImport2& d) {
                    const auto rows = d.m_grid->Rows();
                    // The fourth column shows Price again, restored from the 8 in the saved map.
                    EXPECT_EQ(d.m_grid->RowValue(rows[4]), "Price");
                    EXPECT_EQ(d.m_folderBox->GetValue(), folder);
                    return Press(d, wxID_CANCEL);
                }));
    EXPECT_EQ(TreeItems().size(), 3u) << "Cancel leaves the catalog as it was";
}

TEST_F(CsvImportCommand, CancelInStepOneEndsWithoutReportOrChange)
{
    view->AddItem("Old", "Things", File("old.jpg"), "", "", "");
    // A map unlike the ones the imports here save, so that a cancelled wizard writing its choices
    // would show.
    view->m_profile.m_csvMapKey = "4|";
    WithDialogs([&] { Command(kCsvImportWizard); },
                Answer<CCSVImport1>([](CCSVImport1&) { return wxID_CANCEL; }));
    EXPECT_EQ(TreeItems(), (StringList{"Old/Things/" + folder + "/old.jpg"}));
    EXPECT_EQ(view->m_profile.m_csvMapKey, "4|");
}

TEST_F(CsvImportCommand, APlainImportEndsWithTheCountAndPrefixesAreOffered)
{
    // With a prefix set, the wizard asks whether to apply it; OK turns the file's price 10 into
    // "$10".
    view->m_profile.m_fieldPrefixes[2] = "$";
    // The single row has a category, so the import ends with a plain alert counting 1 record
    // instead of the CRepDia report.
    const wxString csv = WriteCsv("Cat,Sub,File,Price\nRings,Gold,gold1,10\n");
    WithDialogs([&] { Command(kCsvImportWizard); },
                Answer<CCSVImport1>([&](CCSVImport1& d) {
                    d.m_fileBox->ChangeValue(csv);
                    d.OnCheckFormat();
                    return Press(d, wxID_OK);
                }),
                ExpectMessageBox("4 CSV Header Fields(s) found\n"),
                Answer<CCSVImport2>([&](CCSVImport2& d) {
                    const auto rows = d.m_grid->Rows();
                    const char* values[] = {"Category", "Subcategory", "File Name", "Price"};
                    for (size_t i = 0; i < 4; ++i)
                        d.m_grid->SetRowValue(rows[i + 1], values[i]);
                    d.m_folderBox->ChangeValue(folder);
                    return Press(d, wxID_OK);
                }),
                wxExpectModal<CDecision>(csvimport::kApplyPrefixes, wxID_OK),
                wxExpectModal<CAlertDialog>("CSV CONVERSION REPORT\n----------------------------\n"
                                            "1 Records Processed."));
    const wxString gold = folder + "/gold1.jpg";
    EXPECT_EQ(Record("Rings", "Gold", gold, "ItemPrice"), "$10");
    // Field 0 of an item record holds the category.
    EXPECT_EQ(itemrec::GetRecordField(view->m_catalog.m_itemRecords[0], 0), "Rings");
}
