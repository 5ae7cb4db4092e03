// The two steps of the CSV Import Wizard and the wizard's course between
// them, answered as a user would; the catalog side is a recording target.
#include "platform/ui/PropertyGrid.h"
#include "publish/ui/CSVImport2.h"
#include "publish/ui/CVSImport1.h"
#include "publish/ui/CsvImportWizard.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {

// Puts the bytes into data.csv in a folder asked for by this call and hands back the full path,
// which the tests compare with what the dialogs remember.
wxString WriteCsv(const std::string& bytes)
{
    const wxString path = testenv::NewFolder("csv") + "/data.csv";
    testenv::WriteFile(path, bytes);
    return path;
}

// Fills step one's boxes.
void Fill(CCSVImport1& d, const wxString& file, const wxString& separator, const wxString& quote = "\"")
{
    // ChangeValue sends no text event, so filling the boxes sets off no check by itself; a test
    // has to call OnCheckFormat afterwards.
    d.m_fileBox->ChangeValue(file);
    d.m_separatorBox->ChangeValue(separator);
    d.m_quoteBox->ChangeValue(quote);
}

// The catalog side of an import, as the main view would take it.
struct RecordingTarget : csvimport::ImportTarget
{
    void BeginImport(int lines) override
    {
        ++begun;
        expected = lines;
    }
    void AddImportedItem(const csvimport::CsvItem& item) override { items.push_back(item); }
    void EndImport() override { ++ended; }
    // expected starts at -1 so that an import announced with 0 lines can be told from one that was
    // not announced. begun and ended count calls, which lets a test see a second BeginImport as
    // well as a missing one.
    int begun = 0, ended = 0, expected = -1;
    std::vector<csvimport::CsvItem> items;
};

// Six header names, then the awkward cases: a price with a comma inside quotes, doubled quotes
// inside a quoted text, a file name that has its own extension, and a blank last line. Three lines
// follow the header, the blank one included, and the wizard test relies on that count.
const wxString kSample = "Cat,Sub,File,Price,Type,Head\r\n"
                         "Rings,Gold,gold1,\"$1,250.50\",2,\"Ring \"\"Royal\"\" Gold\"\r\n"
                         "Rings,Silver,manual.pdf,10,7,Plain\r\n"
                         "\r\n";

}  // namespace

TEST(CsvImportStepOne, CharacterTextsAreCheckedAndTheHeaderIsSplit)
{
    // The third header field holds the separator between quotes, so it has to come out as the one
    // field A;B and not as two.
    const wxString path = WriteCsv("Name;Price;\"A;B\"\nline two\nline three\nline four\n");
    CCSVImport1 dlg;
    int result = -1;
    // The answers are listed in the order the dialogs open. Step one comes first, and the three
    // refusals and the count message after it open while its answer is still running.
    WithDialogs(
        [&] { result = dlg.ShowModal(); },
        Answer<CCSVImport1>([&](CCSVImport1& d) {
            EXPECT_EQ(d.m_quoteBox->GetValue(), "\"");
            EXPECT_EQ(d.m_separatorBox->GetValue(), ",");
            EXPECT_EQ(d.m_endOfDataBox->GetValue(), "0x00");
            // 0x3b is the semicolon written as a character code, which the separator box takes as
            // well as a plain character. The quote text "ab" is neither one character nor a code,
            // so the check is refused and the header box stays empty.
            Fill(d, path, "0x3b", "ab");
            d.OnCheckFormat();   // two letters
            EXPECT_EQ(d.m_headerBox->GetValue(), "");
            Fill(d, path, "0x3b", "0X22");
            d.OnCheckFormat();   // a capital X
            EXPECT_EQ(d.m_headerBox->GetValue(), "");
            // With both character texts in order, the empty file name alone brings the third
            // refusal.
            Fill(d, "", "0x3b", "0x22");
            d.OnCheckFormat();   // no file
            Fill(d, path, "0x3b", "0x22");
            d.OnCheckFormat();
            EXPECT_EQ(d.m_headerBox->GetValue(), "Name\nPrice\nA;B");
            // The header line itself counts as consumed: 1 after the check, then 2 and 3 with the
            // two further reads.
            EXPECT_EQ(d.m_linesConsumed, 1);
            d.OnReadNextLine();
            d.OnReadNextLine();
            // Each read replaces the box's text with the new line. "line two" is gone, and "line
            // three" holds no semicolon, so it stands as a single field. These reads show no
            // message, as the list of expected dialogs has one count message, for the check.
            EXPECT_EQ(d.m_headerBox->GetValue(), "line three");
            EXPECT_EQ(d.m_linesConsumed, 3);
            return Press(d, wxID_OK);
        }),
        wxExpectModal<CAlertDialog>(CCSVImport1::kRefusal), wxExpectModal<CAlertDialog>(CCSVImport1::kRefusal),
        wxExpectModal<CAlertDialog>(CCSVImport1::kRefusal), ExpectMessageBox("3 CSV Header Fields(s) found\n"));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.m_lastCsvFile, path);
    // The quote is remembered as it was typed, as the code text and not as the character it stands
    // for, so the box can show the same text next time.
    EXPECT_EQ(dlg.m_lastCsvQuote, "0x22");
    EXPECT_EQ(dlg.m_headerText, "line three");
    EXPECT_EQ(dlg.m_linesConsumed, 3);
}

TEST(CsvImportStepOne, ARememberedFileIsCheckedQuietlyAndAMissingOneReported)
{
    // The doubled comma and the one at the end add no field to the box: four separators' worth of
    // text gives just "a" and "b".
    const wxString path = WriteCsv("a,,b,\nx\n");
    CCSVImport1 dlg;
    dlg.m_lastCsvFile = path;
    dlg.m_lastCsvQuote = "'";
    // Just the dialog itself is expected here. A count message during the opening check would be
    // one dialog too many and fail the test.
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CCSVImport1>([&](CCSVImport1& d) {
                      EXPECT_EQ(d.m_quoteBox->GetValue(), "'");
                      EXPECT_EQ(d.m_fileBox->GetValue(), path);
                      EXPECT_EQ(d.m_headerBox->GetValue(), "a\nb") << "a run of separators counts once";
                      return wxID_CANCEL;
                  }));
    // The next check reports the count again.
    wxTEST_DIALOG(dlg.OnCheckFormat(), ExpectMessageBox("2 CSV Header Fields(s) found\n"));

    // The alert is listed before the dialog's answer because the opening check reports the missing
    // file first. The dialog can still be answered afterwards, so the user gets the chance to
    // choose another file.
    CCSVImport1 gone;
    gone.m_lastCsvFile = testenv::Root() + "/gone.csv";
    WithDialogs([&] { gone.ShowModal(); },
                wxExpectModal<CAlertDialog>(CAlertDialog::FileErrorText(
                    gone.m_lastCsvFile, gone.m_lastCsvFile + ": No such file or directory")),
                Answer<CCSVImport1>([](CCSVImport1&) { return wxID_CANCEL; }));
}

TEST(CsvImportStepOne, EditedHeaderTextCountsAndKeepsLinesAsFields)
{
    const wxString path = WriteCsv("a,,b\n");
    CCSVImport1 dlg;
    dlg.m_lastCsvFile = path;
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CCSVImport1>([&](CCSVImport1& d) {
                      // The box shows two names, but "b" stands in the third column of the file.
                      // HeaderColumns keeps the places 0 and 2, without which the second name
                      // would be matched with the empty column 1.
                      EXPECT_EQ(d.HeaderColumns(), (std::vector<int>{0, 2}));
                      d.m_headerBox->ChangeValue("a\n\nb\nc\n");
                      return Press(d, wxID_OK);
                  }));
    // The blank line and the line break at the end are dropped, and the three names left are
    // joined with CR LF. Since the user's rows no longer match the columns that were read, the
    // list of places is emptied and row order counts.
    EXPECT_EQ(dlg.m_headerText, "a\r\nb\r\nc");
    EXPECT_EQ(dlg.HeaderColumns(), std::vector<int>()) << "edited rows take their own places";
}

TEST(CsvImportStepTwo, RowsComeFromTheHeaderAndTheSavedMap)
{
    CCSVImport2 dlg;
    // "Cat" is there twice on purpose, for the repeated header checked at the end of this test.
    dlg.m_headerText = csvimport::MappingHeaderText("Cat\r\nSub\r\nFile\r\nCat");
    // Each group before a bar is a place in the list of choices, one group per header field: 0
    // gives "Category" and 1 gives "Subcategory". Fields three and four have no group.
    dlg.m_csvMapKey = "0|1|";
    dlg.m_csvImagePath = "/pictures";
    // Called directly, so the grid is filled without a modal loop and can be read from here.
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_headerFields, (StringList{"Cat", "Sub", "File", "Cat"}));
    // The header text is used up once it has been split into m_headerFields.
    EXPECT_EQ(dlg.m_headerText, "");
    const auto rows = dlg.m_grid->Rows();
    // One read-only heading row and four field rows. Header field i is therefore at rows[i + 1],
    // an offset the other tests share.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->GetLabel(), "INPUT FIELDS:");
    EXPECT_EQ(dlg.m_grid->RowValue(rows[0]), "MOX FIELDS:");
    EXPECT_TRUE(rows[0]->HasFlag(wxPG_PROP_READONLY));
    EXPECT_EQ(dlg.m_grid->RowValue(rows[1]), "Category");
    EXPECT_EQ(dlg.m_grid->RowValue(rows[2]), "Subcategory");
    EXPECT_EQ(dlg.m_grid->RowValue(rows[3]), " ") << "a group past the saved map";
    EXPECT_EQ(rows[1]->GetChoices().GetCount(), 22u);
    EXPECT_EQ(rows[1]->GetChoices().GetLabel(21), "Bullet Point 10");
    EXPECT_EQ(dlg.m_folderBox->GetValue(), "/pictures");
    EXPECT_EQ(dlg.m_grid->GetCustomColours().back, wxColour(247, 243, 233));
    EXPECT_EQ(rows[0]->GetParent()->GetLabel(), CCSVImport2::kCategoryRow);

    // The second "Cat" row takes the first one's value; a typed text stays.
    dlg.m_grid->SetRowValue(rows[3], "File Name");
    // This is the row of the second "Cat". When OK gathers the choices, it gets "Category" from
    // row 1, the first row with the same header, in place of the words set here.
    dlg.m_grid->SetRowValue(rows[4], "My own words");
    EXPECT_EQ(Press(dlg, wxID_OK), wxID_OK);
    EXPECT_EQ(dlg.m_chosenFields, (StringList{"Category", "Subcategory", "File Name", "Category"}));
    EXPECT_EQ(dlg.m_csvImagePath, "/pictures");
}

TEST(CsvImportStepTwo, RequiredFieldsAndFolderAreRefused)
{
    // message points to the text of the expected refusal, and a null pointer marks a case that has
    // to be accepted.
    struct Case { StringList values; const char* folder; const wxString* message; };
    // The first two cases lack a required field: three times "Category" leaves out the other two,
    // and a blank third row leaves out "File Name". The next three have an empty folder or one
    // ending in a slash or backslash. The last shows that the required fields may stand in any
    // order.
    const Case cases[] = {
        {{"Category", "Category", "Category"}, "/p", &CCSVImport2::kRequiredFields},
        {{"Category", "Subcategory", " "}, "/p", &CCSVImport2::kRequiredFields},
        {{"Category", "Subcategory", "File Name"}, "", &CCSVImport2::kFolderRequired},
        {{"Category", "Subcategory", "File Name"}, "/p/", &CCSVImport2::kFolderRequired},
        {{"Category", "Subcategory", "File Name"}, "C:\\", &CCSVImport2::kFolderRequired},
        {{"Subcategory", "File Name", "Category"}, "/p", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        CCSVImport2 dlg;
        dlg.m_headerText = csvimport::MappingHeaderText("A\r\nB\r\nC");
        dlg.m_csvImagePath = "/before";
        dlg.OnInitDialog();
        const auto rows = dlg.m_grid->Rows();
        for (size_t i = 0; i < c.values.size(); ++i)
            dlg.m_grid->SetRowValue(rows[i + 1], c.values[i]);
        dlg.m_folderBox->ChangeValue(c.folder);
        if (c.message) {
            // A refused OK gives 0 because the dialog stays open, and the folder member keeps its
            // earlier value.
            wxTEST_DIALOG(EXPECT_EQ(Press(dlg, wxID_OK), 0), wxExpectModal<CAlertDialog>(*c.message));
            EXPECT_EQ(dlg.m_csvImagePath, "/before");
        } else {
            EXPECT_EQ(Press(dlg, wxID_OK), wxID_OK);
            EXPECT_EQ(dlg.m_csvImagePath, "/p");
        }
    }
}

TEST(CsvImportStepTwo, BackKeepsTheFolderCancelDoesNotAndManyColumnsAllGetRows)
{
    CCSVImport2 back;
    back.m_headerText = csvimport::MappingHeaderText("A");
    back.OnInitDialog();
    back.m_folderBox->ChangeValue("/typed");
    // Back and Cancel both close the dialog with wxID_CANCEL, so the caller has to look at
    // m_resultCode to tell them apart.
    EXPECT_EQ(Press(back, CCSVImport2::IDC_BACK), wxID_CANCEL);
    EXPECT_EQ(back.m_resultCode, CCSVImport2::kBack);
    EXPECT_EQ(back.m_csvImagePath, "/typed");

    CCSVImport2 cancel;
    cancel.m_headerText = csvimport::MappingHeaderText("A");
    cancel.m_csvImagePath = "/kept";
    cancel.OnInitDialog();
    cancel.m_folderBox->ChangeValue("/typed");
    EXPECT_EQ(Press(cancel, wxID_CANCEL), wxID_CANCEL);
    EXPECT_EQ(cancel.m_resultCode, CCSVImport2::kCancel);
    EXPECT_EQ(cancel.m_csvImagePath, "/kept");

    // The names run from "Column 0" to "Column 249", with a line break before each but the first.
    // With the heading row that makes 251 rows.
    wxString header;
    for (int i = 0; i < 250; ++i)
        header += wxString::Format("%sColumn %d", i ? "\r\n" : "", i);
    CCSVImport2 wide;
    wide.m_headerText = csvimport::MappingHeaderText(header);
    wide.OnInitDialog();
    EXPECT_EQ(wide.m_grid->Rows().size(), 251u);
    EXPECT_EQ(wide.m_headerFields.back(), "Column 249");
}

TEST(CsvImportWizard, CancelInEitherStepChangesNothing)
{
    wxString file, quote, folder = "/pics", mapKey = "5|";
    const std::array<wxString, 18> prefixes{};
    RecordingTarget target;
    csvimport::CsvImport state;
    csvimport::WizardResult result{};
    // The settings go in as variables of this test, and the wizard writes its changes back to
    // them. That is why they are checked after each run.
    wxTEST_DIALOG(result = csvimport::RunCsvImportWizard(nullptr, {file, quote, folder, mapKey, prefixes}, target,
                                                         state),
                  Answer<CCSVImport1>([](CCSVImport1&) { return wxID_CANCEL; }));
    EXPECT_EQ(result, csvimport::WizardResult::Cancelled);
    EXPECT_EQ(target.begun, 0);
    EXPECT_EQ(mapKey, "5|");

    const wxString path = WriteCsv("A,B,C\n1,2,3\n");
    WithDialogs(
        [&] {
            result = csvimport::RunCsvImportWizard(nullptr, {file, quote, folder, mapKey, prefixes}, target, state);
        },
        Answer<CCSVImport1>([&](CCSVImport1& d) {
            // The same target and state serve the second run, so begun must still be 0 after both.
            Fill(d, path, ",");
            d.OnCheckFormat();
            return Press(d, wxID_OK);
        }),
        ExpectMessageBox("3 CSV Header Fields(s) found\n"),
        Answer<CCSVImport2>([](CCSVImport2& d) {
            d.m_folderBox->ChangeValue("/elsewhere");
            return Press(d, wxID_CANCEL);
        }));
    EXPECT_EQ(result, csvimport::WizardResult::Cancelled);
    EXPECT_EQ(target.begun, 0);
    EXPECT_EQ(mapKey, "5|");
    // The folder typed in step two is thrown away by Cancel, while the file was already stored
    // when step one was left with OK.
    EXPECT_EQ(folder, "/pics");
    EXPECT_EQ(file, path) << "Next Step remembers the file";
}

TEST(CsvImportWizard, BackAndAnEmptyHeaderReturnToStepOneAndTheImportStartsAfterTheHeader)
{
    // A title line stands before the real header, so one more line has to be read in step one to
    // reach the column names.
    const wxString path = WriteCsv("title\n" + std::string(kSample.utf8_str()));
    wxString file, quote, folder, mapKey;
    std::array<wxString, 18> prefixes{};
    // One prefix is set, and the question about prefixes is answered with Cancel near the end. The
    // "$" found in the price below is the one from the file.
    prefixes[2] = "$";
    RecordingTarget target;
    csvimport::CsvImport state;
    csvimport::WizardResult result{};
    auto mapAll = [](CCSVImport2& d) {
        const auto rows = d.m_grid->Rows();
        const char* values[] = {"Category", "Subcategory", "File Name", "Price", "Display Type", "Header"};
        // i + 1 steps over the grid's heading row.
        for (size_t i = 0; i < 6; ++i)
            d.m_grid->SetRowValue(rows[i + 1], values[i]);
        d.m_folderBox->ChangeValue("/P");
        return Press(d, wxID_OK);
    };
    WithDialogs(
        [&] {
            result = csvimport::RunCsvImportWizard(nullptr, {file, quote, folder, mapKey, prefixes}, target, state);
        },
        Answer<CCSVImport1>([&](CCSVImport1& d) {
            d.m_fileBox->ChangeValue(path);
            return Press(d, wxID_OK);   // nothing checked: no header fields
        }),
        wxExpectModal<CAlertDialog>(csvimport::kNoHeaderFields),
        Answer<CCSVImport1>([&](CCSVImport1& d) {
            // The file box is not filled again: the path from the refused round is still there.
            // The check finds the title as one field, and the next read brings up the six column
            // names.
            d.OnCheckFormat();
            d.OnReadNextLine();
            return Press(d, wxID_OK);
        }),
        ExpectMessageBox("1 CSV Header Fields(s) found\n"),
        Answer<CCSVImport2>([](CCSVImport2& d) {
            d.m_folderBox->ChangeValue("/P");
            return Press(d, CCSVImport2::IDC_BACK);
        }),
        Answer<CCSVImport1>([&](CCSVImport1& d) {
            // Reopening starts again at the first line, without a message, so the line read before
            // Back is not kept and has to be read once more.
            EXPECT_EQ(d.m_linesConsumed, 1) << "a remembered file is checked again at the opening";
            d.OnReadNextLine();
            return Press(d, wxID_OK);
        }),
        Answer<CCSVImport2>([&](CCSVImport2& d) {
            EXPECT_EQ(d.m_folderBox->GetValue(), "/P") << "Back kept the folder";
            return mapAll(d);
        }),
        wxExpectModal<CDecision>(csvimport::kApplyPrefixes, wxID_CANCEL));
    // ASSERT stops the test here, as does the one on the item count below, because the lines after
    // them index into the items.
    ASSERT_EQ(result, csvimport::WizardResult::Imported);
    EXPECT_EQ(target.begun, 1);
    EXPECT_EQ(target.ended, 1);
    // The file has five lines. Title and header were consumed in step one, which leaves two data
    // rows and the blank line.
    EXPECT_EQ(target.expected, 3);
    ASSERT_EQ(target.items.size(), 3u);
    // "gold1" has no extension, so ".jpg" is added after the folder is put in front.
    EXPECT_EQ(target.items[0].path, "/P/gold1.jpg");
    EXPECT_EQ(target.items[0].records[3].second, "$1,250.50") << "prefixes were declined";
    // The new key holds the place of each chosen field in the list of choices, in header order, in
    // the form step two reads back: "Price" is 8 and "Display Type" is 11.
    EXPECT_EQ(mapKey, "0|1|2|8|11|5|");
    EXPECT_EQ(folder, "/P");
    // An unassigned line is still handed to the target and still counts as processed: 1 of the 3
    // here.
    EXPECT_EQ(state.m_csvUnassignedCount, 1);
    EXPECT_EQ(state.m_recordsProcessed, 3);
}
