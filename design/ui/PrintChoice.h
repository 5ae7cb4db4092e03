#pragma once
// "Preview/Print Format Options": which layout a print that is not of
// formatted pages is written in. Each button leaves a format code and closes
// the dialog; "Display Borders" changes the view's border flag at once.
#include <wx/dialog.h>

namespace catalog { class Catalog; }
class wxCheckBox;

// The multi-item print pages (four, six and twelve a page) are offered.
inline constexpr bool kOfferMultiItemPages = true;

class CPrintChoice : public wxDialog
{
public:
    enum {
        IDD = 215,
        IDC_BORDERS = 1080,
        IDC_ITEM_LIST = 1086,
        IDC_FOUR = 1081,
        IDC_CANCEL_PRINT = 1116,
        IDC_SIX = 1122,
        IDC_TWELVE = 1098,
    };
    // The format codes (PrintFormatOptions) the buttons leave.
    enum PrintFormatOptions {
        kCancelPrint = 0,
        kCurrentImage = 1,
        kTableFormat = 2,
        kFourPerPage = 4,
        kItemList = 5,
        kTwelvePerPage = 6,
        kSixPerPage = 7,
    };

    // The borders box changes the catalog's table borders at once.
    CPrintChoice(wxWindow* parent, catalog::Catalog& catalog);

    int ShowModal() override;

    // Preset by the caller: whether "Display Borders" is ticked.
    int m_borders = 0;
    // What the dialog closed with; 0 while it is open.
    int m_format = kCancelPrint;

    // "Display Borders" clicked: the flag turned over, in the view at once.
    void OnDisplayBorders();

private:
    void Choose(int format, int result);

    catalog::Catalog& m_catalog;
    wxCheckBox* m_bordersBox = nullptr;
};
