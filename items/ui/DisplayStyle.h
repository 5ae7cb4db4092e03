#pragma once
// "Display Style", the third page of the item information sheet: the user
// picks one of the six item layouts ("Style 1" to "Style 6") or resets the
// item to the catalog's general item page ("Default Style"). Each pick is
// stored at once as the item's "Style" record.
#include "items/PGeneralCata.h"

#include <wx/panel.h>

class wxTextCtrl;

class DisplayStyle : public wxPanel
{
public:
    enum {
        IDD = 311,
        IDC_STYLE1 = 1126,  // to IDC_STYLE1 + 5 for "Style 6"
        IDC_SELECTED = 1132,
        IDC_RESET = 1135,
    };

    DisplayStyle(wxWindow* parent, RecordList& records);

    // The style as the "Selected:" box shows it.
    wxString m_selectedStyle;
    // Owner of the item's records (its key). Empty for an item not stored
    // yet: the page then reads and writes no record, and item entry stores
    // m_selectedStyle under the new item's own key.
    wxString m_owner;

    // Shows the item's stored style ("Default Style" when it has none) and
    // makes this the page the sheet opens on next time.
    void OnInitDialog();
    bool IsInitialised() const { return m_bInitialised; }
    // Style button k, 1 to 6.
    void OnStyle(int k);
    void OnResetDisplay();
    // The sheet's OK: the box's text is the item's style.
    void OnOK();
    // Shows the item in the selected layout; nothing for "Default Style".
    void PreviewStyle();

    wxString GetRecordValue(const wxString& owner, const wxString& key);
    wxString SetRecordValue(const wxString& owner, const wxString& key, const wxString& value);

private:
    void ShowSelected();

    PGeneralCata m_records;
    wxTextCtrl* m_selectedBox = nullptr;
    bool m_bInitialised = false;
};
