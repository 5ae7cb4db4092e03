#pragma once
// "Web Link Assignment": the web address of the selected item, checked on
// OK and on Test URL.
#include <wx/dialog.h>

#include <functional>

class wxTextCtrl;

class CWebLinkDia : public wxDialog
{
public:
    enum { IDD = 276, IDC_SELECTED_ITEM = 9002, IDC_URL = 1019, IDC_TEST_URL = 1087, IDC_OK = 3, IDC_CANCEL = 4 };

    explicit CWebLinkDia(wxWindow* parent = nullptr);
    int ShowModal() override;

    // Reads and checks the address; false (after the message) when it is
    // badly formed. A blank address is accepted after a warning.
    bool CheckUrl();
    void OnOK();
    void OnTestUrl();

    wxString m_selectedItem;
    wxString m_url;
    wxString m_fullUrl;
    // Shows an address behind the dialog (the preview pane).
    std::function<void(const wxString&)> m_navigate;
    wxTextCtrl* m_urlEdit = nullptr;
    wxTextCtrl* m_selectedItemEdit = nullptr;
};
