#pragma once
// "Item Search": asks for a search text and the kind of search. Kind 1 looks
// up item numbers, keywords, category names and prices; kind 2 searches word
// by word through folder names, keywords, labels and descriptions. Both
// texts come back the next time the dialog opens during the run.
#include <wx/dialog.h>

class wxRadioButton;
class wxTextCtrl;
namespace platform { class DialogHeader; }

// The texts of the last search, kept for the program's run.
extern wxString g_itemSearchText;
extern wxString g_wordSearchText;

class CSearchDia : public wxDialog
{
public:
    enum { IDD = 160, IDC_ITEM_OPTION = 1012, IDC_WORD_OPTION = 1013, IDC_ITEM_TEXT = 9002,
           IDC_WORD_TEXT = 1009 };

    explicit CSearchDia(wxWindow* parent = nullptr);

    // Search ends the dialog with wxID_OK; read these then.
    int m_searchKind = 1;
    wxString m_optionText;
    wxString m_itemSearchText;
    wxString m_wordSearchText;

    void OnItemSearchOption();
    void OnWordSearchOption();
    void OnOK();

    platform::DialogHeader* m_header = nullptr;

private:
    wxRadioButton* m_itemOption = nullptr;
    wxRadioButton* m_wordOption = nullptr;
    wxTextCtrl* m_itemText = nullptr;
    wxTextCtrl* m_wordText = nullptr;
};
