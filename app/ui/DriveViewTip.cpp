// The full path of a node whose label the tree cuts, shown beside its row:
// the toolkit's own tip appears under the pointer, over the next row, where
// a click meant for that row would land on the tip.
#include "app/ui/DriveView.h"

#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
class PathTip : public wxPopupWindow
{
public:
    explicit PathTip(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE)
    {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        m_text = new wxStaticText(this, wxID_ANY, wxString());
        m_text->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_text, 0, wxLEFT | wxRIGHT, 3);
        SetSizer(sizer);
    }
    void ShowText(const wxString& text, const wxPoint& at)
    {
        m_text->SetLabelText(text);
        Fit();
        SetPosition(at);
        Show();
    }
    wxString GetText() const { return m_text->GetLabelText(); }

private:
    wxStaticText* m_text;
};
}

void CDriveView::InitPathTip()
{
    Bind(wxEVT_TREE_ITEM_GETTOOLTIP, [this](wxTreeEvent& event) {
        ShowPathTip(event.GetItem());
        // No tip of the toolkit's (the tree sets the event's empty text).
        CallAfter([this] { UnsetToolTip(); });
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        event.Skip();
        int flags = 0;
        if (HitTest(event.GetPosition(), flags) != m_pathTipItem)
            HidePathTip();
    });
    auto hide = [this](auto& event) {
        event.Skip();
        HidePathTip();
    };
    Bind(wxEVT_LEAVE_WINDOW, hide);
    Bind(wxEVT_LEFT_DOWN, hide);
    Bind(wxEVT_RIGHT_DOWN, hide);
    Bind(wxEVT_MIDDLE_DOWN, hide);
    Bind(wxEVT_MOUSEWHEEL, hide);
    Bind(wxEVT_KEY_DOWN, hide);
    Bind(wxEVT_KILL_FOCUS, hide);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, hide);
}

void CDriveView::ShowPathTip(const wxTreeItemId& node)
{
    // The tree asks again at every move over the row.
    if (node.IsOk() && node == m_pathTipItem && m_pathTip && m_pathTip->IsShown())
        return;
    HidePathTip();
    wxRect row;
    if (!node.IsOk() || !GetBoundingRect(node, row, true) || row.GetRight() < GetClientSize().x)
        return;
    const wxTreeItemId parent = GetItemParent(node);
    const wxTreeItemId grand = parent.IsOk() ? GetItemParent(parent) : wxTreeItemId();
    wxString text = GetItemText(node);
    if (!ItemHasChildren(node) && grand.IsOk() && grand != GetRootItem())
        text = GetItemFullPath(GetItemText(grand), GetItemText(parent), text);
    if (!m_pathTip)
        m_pathTip = new PathTip(this);
    m_pathTipItem = node;
    // Beside the row: right of the tree, on the row's own line.
    static_cast<PathTip*>(m_pathTip)->ShowText(text, ClientToScreen(wxPoint(GetClientSize().x, row.y)));
}

void CDriveView::HidePathTip()
{
    m_pathTipItem = wxTreeItemId();
    if (m_pathTip && m_pathTip->IsShown())
        m_pathTip->Hide();
}

wxString CDriveView::GetPathTipText() const
{
    return m_pathTip && m_pathTip->IsShown() ? static_cast<PathTip*>(m_pathTip)->GetText() : wxString();
}
