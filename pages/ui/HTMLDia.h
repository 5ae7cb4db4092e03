#pragma once
// "HTML Preferences": the HTML folder the web export writes into, the
// prefix of the saved pages' names and the page counter.
#include <wx/dialog.h>

#include <functional>

class wxTextCtrl;

class CHTMLDia : public wxDialog
{
public:
    enum { IDD = 305, IDC_FOLDER = 1123, IDC_PREFIX = 9004, IDC_COUNTER = 9003, IDC_BROWSE = 1104 };
    static constexpr const char* kInvalidNumber = "Please enter a valid number in the HTML number field.\n";

    explicit CHTMLDia(wxWindow* parent = nullptr);
    int ShowModal() override;

    // OK: reads the three boxes; a counter that is no number (see
    // pages::ParseHtmlCounter) is refused with the message and the dialog
    // stays open.
    void OnOK();
    void OnBrowse();

    wxString m_folder;
    wxString m_prefix;
    wxString m_counterText;
    int m_counter = 0;
    wxString m_lastBrowseFolder;
    // The folder chooser; "" when cancelled. Tests answer it.
    std::function<wxString()> m_chooseFolder;

    wxTextCtrl* m_folderEdit = nullptr;
    wxTextCtrl* m_prefixEdit = nullptr;
    wxTextCtrl* m_counterEdit = nullptr;
};
