#pragma once
// "Select the style for the current page.": one button for each of the
// eighteen page styles; OK hands back the chosen style's name and the number
// of items its page holds. The page design tool runs it through
// RunPageStyleDialog.
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>

class wxTextCtrl;
namespace platform { class DialogHeader; }

class CPageStlye : public wxDialog
{
public:
    enum { IDD = 333, IDC_SELECTED_PAGE = 1142 };
    static constexpr int kStyleCount = 18;
    // The button of style k (1 to 18) and the items its page holds.
    static int ButtonId(int style);
    static int ItemCount(int style);
    // The picture on a style's button: the page with the style's places.
    static const wxSize kPictureSize;
    static const wxColour kPagePaper;
    static const wxColour kSlotColour;
    static wxBitmap StylePicture(int style);
    // Where a slot lies in that picture (its border included); empty for
    // a slot the style does not have.
    static wxRect SlotInPicture(int style, int slot);

    explicit CPageStlye(wxWindow* parent = nullptr);

    // In: the page's style (may be empty); out after OK: the chosen one.
    wxString m_styleName;
    int m_count = 0;
    // The two as they were when the dialog opened.
    wxString m_openedStyleName;
    int m_openedCount = 0;

    int ShowModal() override;
    void OnInitDialog();
    void OnStyle(int style);
    void OnOK();

    platform::DialogHeader* m_header = nullptr;

private:
    wxTextCtrl* m_selected = nullptr;
};

// Runs the dialog on the page's style name and item count (empty and 0 for a
// page without a style). True on OK, with the chosen style and its count.
bool RunPageStyleDialog(wxWindow* parent, wxString& styleName, int& count);
