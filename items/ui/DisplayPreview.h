#pragma once
// "Display Preview of the item": a page shown in a browser control. From the
// Display Style page a plain preview with OK; from the Catalog Information
// page also a background colour for the item, applied at once.
#include <wx/dialog.h>

class wxColourPickerCtrl;
class wxWebView;
namespace platform { class DialogHeader; }

class CDisplayPreview : public wxDialog
{
public:
    enum { IDD = 330, IDC_BROWSER = 1085, IDC_BACKGROUND_COLOR = 1244, IDC_BACKGROUND_PICTURE = 1245,
           IDC_APPLY = 1246 };

    explicit CDisplayPreview(wxWindow* parent = nullptr);

    // The page file shown; set before the dialog runs.
    wxString m_url;
    // Owner of the item whose background may change (the Catalog
    // Information page's item).
    wxString m_itemOwner;
    // Blue-green-red; -1 for none. Read back after the dialog.
    long m_backgroundColor = -1;
    // 1: the background colour may be changed (the Catalog Information page).
    int m_backgroundEditable = 0;
    // The address the browser was last told to show.
    wxString m_shownUrl;

    int ShowModal() override;
    void OnInitDialog();
    void OnApplyChanges();

    wxColourPickerCtrl* GetPicker() const { return m_picker; }
    platform::DialogHeader* m_header = nullptr;

private:
    void ShowPage();

    wxWebView* m_web = nullptr;
    wxColourPickerCtrl* m_picker = nullptr;
};
