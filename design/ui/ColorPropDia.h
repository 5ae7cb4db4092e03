#pragma once
// "Change the default catalog color and text properties.": the catalog-wide
// look. Page colours, the catalog's default field formats ("GENFXGEN"), the
// default background picture ("GENREC" "DefaultBG"), the border flag and the
// default display style ("GENSTYLE" "Style"), with a sample item previewed
// in the chosen style. Its buttons change the main view at once, so the
// preview and the pane show the change; Cancel undoes none of that, only the
// display style is kept by OK alone.
#include "catalog/RecordList.h"
#include "pages/PageViewValues.h"

#include <wx/dialog.h>

#include <array>
#include <functional>

class wxCheckBox;
class wxWebView;
namespace platform { class DialogHeader; }

// The main view's values the dialog changes at once.
struct LookViewValues
{
    std::array<long, 6>& pageColors;  // page background ... heading
    long& referenceColor;
    long& borders;                    // 1 = table borders shown
    RecordList& records;              // the settings records
    const pages::PageViewValues& view; // what the preview's page writer reads
    // Shows the selected item's page again.
    std::function<void()> showSelectedItem;
};

class CColorPropDia : public wxDialog
{
public:
    enum {
        IDD = 241, IDC_BACKGROUND_COLOR = 1063, IDC_BACKGROUND_PICTURE = 1064, IDC_DESCRIPTION_TEXT = 1066,
        IDC_REFERENCE_NUMBER = 1067, IDC_PRICE_TEXT = 1068, IDC_HEADING_TEXT = 1069, IDC_RESET = 1070,
        IDC_SHOW_BORDERS = 1075, IDC_PREVIEW = 1085, IDC_NEXT_STYLE = 1219, IDC_PREV_STYLE = 1220
    };

    CColorPropDia(wxWindow* parent, LookViewValues view);

    // Copies the caller fills before and takes back after OK.
    std::array<long, 6> m_pageColors{-1, -1, -1, -1, -1, -1};
    long m_referenceColor = -1;
    long m_borders = 1;
    // The display style: its number (1 to 6) and name.
    int m_styleNumber = 0;
    wxString m_styleName;
    wxString m_samplePicture;
    // The page the preview shows ("" until one is written).
    wxString m_previewPage;

    int ShowModal() override;
    void OnInitDialog();
    void OnBackgroundColor();
    // The four field buttons: IDC_HEADING_TEXT, IDC_DESCRIPTION_TEXT,
    // IDC_PRICE_TEXT, IDC_REFERENCE_NUMBER.
    void OnFieldText(int button);
    void OnBackgroundPicture();
    void OnShowBorders();
    void OnNextStyle();
    void OnPrevStyle();
    void OnResetToDefault();
    void OnOK();
    // Writes the sample item in the style and shows it.
    void WritePreview();

    platform::DialogHeader* m_header = nullptr;

private:
    LookViewValues m_view;
    wxCheckBox* m_borderBox = nullptr;
    wxWebView* m_web = nullptr;
};
