#pragma once
// "Page Header Text": the header of a catalog page (or, in table mode, of a
// price table) and its text properties ("HC|size|style|colour"). The page
// design tool and the price-code dialog run it through RunPageHeaderDialog.
#include "design/HeaderTextProperties.h"

#include <wx/dialog.h>

class wxTextCtrl;
namespace platform { class DialogHeader; }

class CPageHeaderDia : public wxDialog, public HeaderTextProperties
{
public:
    enum { IDD = 392, IDC_HEADER_TEXT = 9002, IDC_TEXT_PROPERTIES = 1200 };

    explicit CPageHeaderDia(wxWindow* parent = nullptr);

    // In: the stored header (text, a tab and the properties) or the text
    // alone; out after OK: the text of the edit alone.
    wxString m_headerText;
    // The property text as last edited ("" until then).
    wxString m_editedPropertyText;
    // 0 a page header, 1 a table header.
    int m_mode = 0;
    // The page background (page colour 1): the colour the text properties
    // start with while the property text holds none.
    long m_pageBackground = -1;

    int ShowModal() override;
    void OnInitDialog();
    void OnTextProperties();
    void OnOK();

    platform::DialogHeader* m_header = nullptr;

private:
    wxTextCtrl* m_edit = nullptr;
};

// Runs the dialog on a stored header (header text, a tab and its property
// text; the text alone; or ""). pageBackground is page colour 1; mode 0 a
// page header, 1 a table header. True on OK, with the header text alone and
// its property text; the caller stores text + TAB + properties.
bool RunPageHeaderDialog(wxWindow* parent, const wxString& storedHeader, long pageBackground, int mode,
                         wxString& headerText, wxString& propertyText);
