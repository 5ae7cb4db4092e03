#pragma once
// "Print Settings": how formatted catalog pages are printed. The three page
// options act as one choice and, like "Print Page Numbers.", change the
// view's values at once; "Print" hands back the page range and the duplex
// choice.
#include <wx/dialog.h>

class IPrintHost;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class CSetPrintDia : public wxDialog
{
public:
    enum {
        IDD = 395,
        IDC_ALL_PAGES = 1403,
        IDC_CAPTION = 1177,
        IDC_CURRENT_PAGE = 1004,
        IDC_FROM_PAGE = 1005,
        IDC_FROM = 1180,
        IDC_TO = 1181,
        IDC_DUPLEX = 1017,
        IDC_PAGE_NUMBERS = 1182,
        IDC_HELP_TIPS = 1183,
        IDC_PAGE_SETUP = 1184,
    };

    CSetPrintDia(wxWindow* parent, IPrintHost& host);

    int ShowModal() override;

    // PagePrintSettings. The caller presets the caption and To texts; From
    // always opens as "1". Read after "Print".
    wxString m_from, m_to, m_caption;
    int m_duplex = 0;   // 0 odd and even, 1 odd only (front), 2 even only (back)

    // A click on a page option box: 1 all pages (1403), 2 the current page
    // only (1004), 3 from page to page (1005).
    void OnPageMode(int mode);
    void OnPageNumbers();
    void OnPageSetup();
    void OnOK();

private:
    void ShowPageMode(int mode);

    IPrintHost& m_host;
    wxCheckBox* m_modeBoxes[3] = {};
    wxCheckBox* m_numbersBox = nullptr;
    wxTextCtrl* m_fromBox = nullptr;
    wxTextCtrl* m_toBox = nullptr;
    wxTextCtrl* m_captionBox = nullptr;
    wxChoice* m_duplexList = nullptr;
};
