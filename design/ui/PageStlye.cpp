/*
 * Shows one button for each page style, with a small picture of its layout, and keeps the last one
 * clicked as a style name and an item count. The pictures come from the pagestyles layers and the
 * counts from kItemCounts, both looked up by a style number from 1 to 18. RunPageStyleDialog
 * presets the name and count, ShowModal puts them on screen, and OnStyle replaces the two
 * together. OnOK closes the dialog only when both are usable, and only then are they copied back
 * to the caller.
 */
#include "design/ui/PageStlye.h"

#include "design/PageStyles.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {
// Button id and item count of styles 1 to 18.
const int kButtonIds[CPageStlye::kStyleCount] = {1104, 1105, 1106, 1122, 1108, 1123, 1124, 1125, 1128,
                                                 1129, 1130, 1115, 1126, 1131, 1132, 1119, 1127, 1133};
// Entry k - 1 in both arrays belongs to style k, so style 17 has button id 1127 and 12 items. The
// ids do not rise with the style number and cannot be computed from it.
const int kItemCounts[CPageStlye::kStyleCount] = {2, 4, 4, 4, 3, 2, 3, 4, 5, 4, 5, 4, 6, 6, 5, 8, 12, 4};
}

const wxSize CPageStlye::kPictureSize(36, 46);
const wxColour CPageStlye::kPagePaper(255, 255, 255);
const wxColour CPageStlye::kSlotColour(100, 182, 254);

wxRect CPageStlye::SlotInPicture(int style, int slot)
{
    const pagestyles::Layer* layer = pagestyles::LayerOf(style, slot);
    if (!layer)
        return wxRect();
    // The page's layers lie within 720 x 920 pixels (the page number at 900).
    const double scale = double(kPictureSize.x - 2) / 720.0;
    // Two pixels are taken off each way to leave the page's one-pixel border free. Across, the
    // scale is 34 / 720: a layer at left 100 and 300 wide runs from 1 + 4 = 5 to 1 + 18 = 19.
    const double down = double(kPictureSize.y - 2) / 920.0;
    const int left = 1 + int(layer->left * scale), top = 1 + int(layer->top * down);
    const int right = 1 + int((layer->left + layer->width) * scale), bottom = 1 + int((layer->top + layer->height) * down);
    // wxRect built from two points includes both corners, hence the - 1. The max keeps a layer
    // that shrinks to nothing at least one pixel wide and high.
    return wxRect(wxPoint(left, top), wxPoint(std::max(left, right - 1), std::max(top, bottom - 1)));
}

wxBitmap CPageStlye::StylePicture(int style)
{
    wxBitmap picture(kPictureSize);
    wxMemoryDC dc(picture);
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(wxBrush(kPagePaper));
    dc.DrawRectangle(wxRect(kPictureSize));
    dc.SetPen(wxPen(kSlotColour.ChangeLightness(70)));
    dc.SetBrush(wxBrush(kSlotColour));
    for (int slot = 1; slot <= pagestyles::SlotCount(style); ++slot)
        dc.DrawRectangle(SlotInPicture(style, slot));
    // The bitmap has to be released from the DC before it is used elsewhere, here on a button.
    dc.SelectObject(wxNullBitmap);
    return picture;
}

// There is no range check here or in ItemCount: a style outside 1 to 18 would read past the array.
int CPageStlye::ButtonId(int style) { return kButtonIds[style - 1]; }

int CPageStlye::ItemCount(int style) { return kItemCounts[style - 1]; }

CPageStlye::CPageStlye(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Select the style for the current page.")
{
    m_header = new platform::DialogHeader(
        this, "Page Style", "Select the style for this page by click on one of the buttons below and OK to continue.",
        platform::kHeaderSky, 20);
    auto* grid = new wxGridSizer(6, platform::kControlGap, platform::kControlGap);
    for (int k = 1; k <= kStyleCount; ++k) {
        auto* button = new wxButton(this, ButtonId(k), wxString::Format("%d", k));
        // The page's places drawn from the style table itself.
        button->SetBitmap(StylePicture(k), wxTOP);
        button->SetToolTip(wxString::Format("Style %d: %d items a page", k, ItemCount(k)));
        // k is captured by value, since the handler runs long after the loop variable is gone.
        button->Bind(wxEVT_BUTTON, [this, k](wxCommandEvent&) { OnStyle(k); });
        grid->Add(button, 0, wxEXPAND);
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Selected Page"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
             platform::kControlGap);
    m_selected = new wxTextCtrl(this, IDC_SELECTED_PAGE, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_READONLY);
    row->Add(m_selected, 1);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(grid, 0, wxEXPAND | wxALL, platform::kDialogBorder);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK", wxART_TICK_MARK}, {wxID_CANCEL, "Cancel", wxART_CROSS_MARK}});
    SetSizerAndFit(top);
    // This handler takes the place of the standard OK handling, so OnOK decides whether the dialog
    // closes.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

int CPageStlye::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CPageStlye::OnInitDialog()
{
    m_openedStyleName = m_styleName;
    m_openedCount = m_count;
    m_selected->ChangeValue(m_styleName);
    // OK hands back a style: with none yet, it waits for a style button.
    FindWindow(wxID_OK)->Enable(!m_styleName.empty() && m_count > 0);
}

void CPageStlye::OnStyle(int style)
{
    // Name and count change together so that they describe the same style: button 17 gives "Style
    // 17" and 12.
    m_count = ItemCount(style);
    m_styleName = wxString::Format("Style %d", style);
    m_selected->ChangeValue(m_styleName);
    FindWindow(wxID_OK)->Enable();
}

void CPageStlye::OnOK()
{
    // The same condition that enables the OK button, tested again so that the dialog cannot end
    // with wxID_OK on an incomplete choice.
    if (m_styleName.empty() || m_count <= 0)
        return;
    m_openedCount = m_count;
    platform::EndDialog(this, wxID_OK);
}

bool RunPageStyleDialog(wxWindow* parent, wxString& styleName, int& count)
{
    CPageStlye dialog(parent);
    dialog.m_styleName = styleName;
    dialog.m_count = count;
    // Cancel drops any style clicked and leaves the caller's name and count unchanged.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    styleName = dialog.m_styleName;
    count = dialog.m_count;
    return true;
}
