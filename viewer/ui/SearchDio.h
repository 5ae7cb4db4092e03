#pragma once
// "Item Search.": the viewer's search dialog. The first option finds items
// by keyword, item number and price, the second by category names, labels
// and description text; both typed texts come back at the next opening.
#include <wx/dialog.h>

class wxRadioButton;
class wxTextCtrl;

class CSearchDio : public wxDialog
{
public:
    enum { IDD = 151, IDC_KEYWORD_OPTION = 9001, IDC_KEYWORD_TEXT = 9002, IDC_DESCRIPTION_OPTION = 9003,
           IDC_DESCRIPTION_TEXT = 1005 };

    // The boxes start with the texts given (those of the last OK).
    explicit CSearchDio(wxWindow* parent = nullptr, const wxString& keywordText = wxString(),
                        const wxString& descriptionText = wxString());

    // 1 or 2: the option chosen; the texts as read at OK.
    int m_option = 1;
    wxString m_keywordText;
    wxString m_descriptionText;

    void OnOK();

private:
    wxRadioButton* m_keywordOption = nullptr;
    wxRadioButton* m_descriptionOption = nullptr;
    wxTextCtrl* m_keywordBox = nullptr;
    wxTextCtrl* m_descriptionBox = nullptr;
};
