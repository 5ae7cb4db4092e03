/*
 * Lets the user name a CSV file and its format characters, then find the header line by trying one
 * line after another. A check or Next Step copies the boxes into the member texts, and
 * ShowHeaderLine works from those members, not from the boxes. It leaves the split fields in
 * m_header and their text in m_headerText, which the header box shows one field a line and the
 * user may edit. Next Step takes the boxes as they stand, and HeaderColumns then tells whether the
 * found columns still apply.
 */
#include "publish/ui/CVSImport1.h"

#include "catalog/ui/Alert1Dia1.h"
#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CCSVImport1::kRefusal = "Please enter a valid input file name before continuing.\n\n";

CCSVImport1::CCSVImport1(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "CSV Define Input Format")
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new platform::DialogHeader(this, "Define your CSV Input format", "Select your format below:",
                                        platform::kHeaderSky),
             0, wxEXPAND);
    auto* body = new wxBoxSizer(wxVERTICAL);

    body->Add(new wxStaticText(this, wxID_ANY, "Enter your CSV Data File Here:"));
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    m_fileBox = new wxTextCtrl(this, IDC_DATAFILE, wxString(), wxDefaultPosition, FromDIP(wxSize(360, -1)));
    fileRow->Add(m_fileBox, 1, wxALIGN_CENTER_VERTICAL);
    auto* browse = new wxButton(this, IDC_BROWSE, "Browse");
    platform::StyleButton(browse, wxART_FOLDER_OPEN, 0, wxString());
    fileRow->Add(browse, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, platform::kControlGap);
    body->Add(fileRow, 0, wxEXPAND | wxTOP, platform::kControlGap);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Data File format characters");
    auto* grid = new wxFlexGridSizer(2, platform::kControlGap, platform::kDialogBorder);
    // Puts a label and its box into the next two grid cells. Both are children of the static box,
    // as wxWidgets wants for what a wxStaticBoxSizer holds.
    auto addBox = [&](const wxString& label, int id) {
        grid->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* box = new wxTextCtrl(group->GetStaticBox(), id, wxString(), wxDefaultPosition, FromDIP(wxSize(80, -1)));
        grid->Add(box);
        return box;
    };
    m_separatorBox = addBox("Separator Character:", IDC_SEPARATOR);
    m_quoteBox = addBox("Quote Character:", IDC_QUOTE);
    m_endOfDataBox = addBox("End of Data Character:", IDC_ENDOFDATA);
    grid->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, "Use Tab Instead:"), 0, wxALIGN_CENTER_VERTICAL);
    m_useTabBox = new wxCheckBox(group->GetStaticBox(), IDC_USETAB, wxString());
    grid->Add(m_useTabBox);
    group->Add(grid, 0, wxALL, platform::kControlGap);
    platform::FitGroupTitle(group);
    body->Add(group, 0, wxEXPAND | wxTOP, platform::kDialogBorder);

    auto* hint = new wxStaticText(
        this, wxID_ANY,
        "Define your field separators here before you Check the format again the input CSV File.");
    hint->Wrap(FromDIP(440));
    body->Add(hint, 0, wxTOP, platform::kControlGap);
    auto* checks = new wxBoxSizer(wxHORIZONTAL);
    checks->Add(new wxButton(this, IDC_CHECKFORMAT, "Check Format!"));
    checks->Add(new wxButton(this, IDC_READNEXT, "Read Next Line"), 0, wxLEFT, platform::kControlGap);
    body->Add(checks, 0, wxTOP, platform::kControlGap);

    body->Add(new wxStaticText(this, wxID_ANY, "Selected header fields to use for this CSV conversion:"), 0,
              wxTOP, platform::kDialogBorder);
    m_headerBox = new wxTextCtrl(this, IDC_HEADER, wxString(), wxDefaultPosition, FromDIP(wxSize(-1, 140)),
                                 wxTE_MULTILINE);
    body->Add(m_headerBox, 1, wxEXPAND | wxTOP, platform::kControlGap);

    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Next Step", wxART_GO_FORWARD, 0, "Click this button to continue"},
                            {wxID_CANCEL, wxString(), wxArtID(), 0, "Click this button to cancel"}});

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCheckFormat(); }, IDC_CHECKFORMAT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReadNextLine(); }, IDC_READNEXT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, IDC_BROWSE);
    // Cancel needs no binding here: wxDialog closes by itself on wxID_CANCEL.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

int CCSVImport1::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CCSVImport1::OnInitDialog()
{
    // Of the three characters only the quote is remembered; the separator and the end of data
    // start from their defaults at each showing.
    m_quoteText = m_lastCsvQuote.empty() ? wxString("\"") : m_lastCsvQuote;
    m_separatorText = ",";
    m_endOfDataText = "0x00";
    m_quoteBox->ChangeValue(m_quoteText);
    m_separatorBox->ChangeValue(m_separatorText);
    m_endOfDataBox->ChangeValue(m_endOfDataText);
    m_useTabBox->SetValue(m_useTab);
    ShowHeaderText();
    if (!m_lastCsvFile.empty()) {
        // OnCheckFormat reads the boxes, so they must be filled before it is called. The cleared
        // flag skips the field count message for this check, and a successful check sets it again.
        m_fileBox->ChangeValue(m_lastCsvFile);
        m_showCount = false;
        OnCheckFormat();
    } else {
        m_fileBox->ChangeValue(m_dataFile);
    }
}

bool CCSVImport1::ShowHeaderLine(int lineNumber)
{
    if (m_dataFile.empty()) {
        CAlertDialog::Show(kRefusal);
        return false;
    }
    std::string line;
    wxString reason;
    if (!csvimport::ReadLineNumber(m_dataFile, lineNumber, line, reason)) {
        CAlertDialog::ShowFileError(m_dataFile, reason);
        return false;
    }
    // Recorded only after the line was read: when a read fails the number stays, and Read Next
    // Line asks for the same line again.
    m_linesConsumed = lineNumber;
    char separator = 0, quote = 0, escape = 0;
    // All three texts must parse; otherwise the earlier header and its shown fields stay as they
    // were.
    if (!csvimport::ParseFormatCharacter(m_separatorText, separator) ||
        !csvimport::ParseFormatCharacter(m_quoteText, quote) || !csvimport::ParseFormatCharacter(m_endOfDataText, escape)) {
        CAlertDialog::Show(kRefusal);
        return false;
    }
    m_dialect = csvimport::HeaderDialect(separator, quote, escape);
    // The whole split is kept beside its text, because HeaderColumns needs the columns and
    // compares against this very text.
    m_header = csvimport::SplitHeader(line, csvimport::DataDialect(separator, quote, escape));
    m_headerText = m_header.Text();
    ShowHeaderText();
    return true;
}

void CCSVImport1::OnCheckFormat()
{
    m_endOfDataText = m_endOfDataBox->GetValue();
    m_quoteText = m_quoteBox->GetValue();
    m_separatorText = m_separatorBox->GetValue();
    m_dataFile = m_fileBox->GetValue();
    // A check starts again at the first line, whatever line Read Next Line had reached.
    if (!ShowHeaderLine(1))
        return;
    if (m_showCount)
        wxMessageBox(wxString::Format("%d CSV Header Fields(s) found\n", int(m_header.fields.size())), wxString(),
                     wxOK, this);
    else
        m_showCount = true;
}

void CCSVImport1::OnReadNextLine()
{
    // Goes on with the file and characters of the last check.
    ShowHeaderLine(m_linesConsumed + 1);
}

void CCSVImport1::OnBrowse()
{
    wxFileDialog dialog(this, "Select Your Data File (CSV or TXT files only!)", wxString(), "*.csv",
                        "csv (*.csv)|*.csv|Text File (*.txt)|*.txt", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_dataFile = dialog.GetPath();
    m_fileBox->ChangeValue(m_dataFile);
}

void CCSVImport1::OnOK()
{
    // The boxes are read again, since they may have changed after the last check; the caller gets
    // the texts as typed.
    m_lastCsvFile = m_fileBox->GetValue();
    m_lastCsvQuote = m_quoteBox->GetValue();
    m_dataFile = m_fileBox->GetValue();
    // The box holds one field a line, so its text is turned back into the form m_headerText has
    // after a check. HeaderColumns relies on an unedited header coming out equal to
    // m_header.Text().
    m_headerText = csvimport::HeaderTextFromLines(m_headerBox->GetValue());
    m_quoteText = m_quoteBox->GetValue();
    m_separatorText = m_separatorBox->GetValue();
    m_endOfDataText = m_endOfDataBox->GetValue();
    m_useTab = m_useTabBox->GetValue();
    platform::EndDialog(this, wxID_OK);
}

void CCSVImport1::ShowHeaderText()
{
    // One field a line; the box shows lines ended by LF.
    wxString shown = m_headerText;
    // Only the copy changes: m_headerText keeps its own line ends, which the comparison in
    // HeaderColumns needs.
    shown.Replace("\r\n", "\n");
    m_headerBox->ChangeValue(shown);
}

// An empty list tells the caller to go by position: the first field is column 0, the second column
// 1.
std::vector<int> CCSVImport1::HeaderColumns() const
{
    // A header text edited by hand numbers its fields by their place.
    if (m_headerText == m_header.Text())
        return m_header.columns;
    return {};
}
