#pragma once
// "CSV Define Input Format", the first step of the CSV Import Wizard: the data
// file, its separator, quote and end-of-data characters, and the header line,
// found by checking the format and reading on line by line. It imports
// nothing: the wizard takes the file, the three character texts, the header
// fields and how many lines the header and the lines above it take.
#include "catalog/StringParser.h"
#include "publish/CsvImport.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;

class CCSVImport1 : public wxDialog
{
public:
    enum
    {
        IDD = 407,
        IDC_SEPARATOR = 1188,
        IDC_USETAB = 1189,
        IDC_DATAFILE = 1190,
        IDC_CHECKFORMAT = 1191,
        IDC_BROWSE = 1192,
        IDC_HEADER = 1193,
        IDC_READNEXT = 1195,
        IDC_QUOTE = 9003,
        IDC_ENDOFDATA = 9004,
    };
    static const wxString kRefusal;   // every refusal of the step shows it

    explicit CCSVImport1(wxWindow* parent = nullptr);

    // Each showing opens as the wizard's first step does: the remembered
    // quote, "," and "0x00", and a remembered file checked at once, quietly.
    int ShowModal() override;
    void OnInitDialog();

    void OnCheckFormat();
    void OnReadNextLine();
    void OnBrowse();
    void OnOK();

    // The file column of each header field: the one found when the header
    // text is as found, else each field's own position.
    std::vector<int> HeaderColumns() const;

    // The profile's remembered file and quote: read when the step opens,
    // set by Next Step.
    wxString m_lastCsvFile;
    wxString m_lastCsvQuote;

    wxString m_dataFile;
    wxString m_headerText;
    wxString m_quoteText;
    wxString m_separatorText;
    wxString m_endOfDataText;
    bool m_useTab = false;
    int m_linesConsumed = 0;
    bool m_showCount = true;
    CParserDialect m_dialect = g_spaceDialect;

    wxTextCtrl* m_fileBox = nullptr;
    wxTextCtrl* m_headerBox = nullptr;
    wxTextCtrl* m_quoteBox = nullptr;
    wxTextCtrl* m_separatorBox = nullptr;
    wxTextCtrl* m_endOfDataBox = nullptr;
    wxCheckBox* m_useTabBox = nullptr;

private:
    // Splits line lineNumber with the three character texts and shows its
    // fields; false after a refusal or a file that cannot be read.
    bool ShowHeaderLine(int lineNumber);
    void ShowHeaderText();

    csvimport::HeaderLine m_header;   // the fields last found, with their columns
};
