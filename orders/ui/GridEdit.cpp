/*
 * Puts a text box over the grid's edit cell and drives the button and pick list that go with it.
 * ShowEditor comes first: it builds the windows on first use and loads the cell's text and style;
 * Show then places them and adds the button. The button and the list only pass their mouse events
 * to CGridEdit, which opens the list, closes it or moves its choice into the text box. Whether the
 * list is open is kept in m_droppedDown, which DropDown sets and CloseUp clears.
 */
#include "orders/ui/GridEdit.h"

#include "orders/GridEditLayout.h"
#include "orders/ui/VirtualGridCtrl.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

// --- button ----------------------------------------------------------------------

CGridButton::CGridButton(CGridEdit* edit, wxWindow* parent, const wxRect& rect)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE), m_edit(edit)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CGridButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CGridButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, so without this binding fast
    // clicking would miss every other press.
    Bind(wxEVT_LEFT_DCLICK, &CGridButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGridButton::OnLeftUp, this);
}

void CGridButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    const int style = m_edit->GetEditStyle();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (style < 1 || style > 3)
        return;
    // A raised edge, flat while pressed.
    const wxColour high = wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW);
    dc.SetPen(wxPen(m_pressed ? shadow : high));
    dc.DrawLine(0, 0, size.x, 0);
    dc.DrawLine(0, 0, 0, size.y);
    dc.SetPen(wxPen(shadow));
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
    // The symbol's middle, moved one pixel right and down while pressed: a 16 pixel button gives 8
    // + 0 - 1 = 7 at rest and 8 when pressed.
    const int a = m_edit->GetButtonWidth() / 2 + (m_pressed ? 1 : 0) - 1;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    if (style == 1) {
        for (int dx : {-3, 0, 3})
            dc.DrawRectangle(a + dx, a, 2, 2);
        return;
    }
    // Styles 2 and 3 get a triangle pointing down, made of four one-pixel rows. At width 16, b is
    // -1, so the rows start at x = 4, 5, 6, 7 with widths 7, 5, 3, 1; an odd width makes b 0 and
    // moves them one pixel right.
    const int b = m_edit->GetButtonWidth() % 2 - 1;
    for (int i = 0; i < 4; ++i)
        dc.DrawRectangle(a + b - 2 + i, a - 1 + i, 7 - 2 * i, 1);
}

void CGridButton::OnLeftDown(wxMouseEvent& event)
{
    m_pressed = true;
    Refresh();
    m_edit->ButtonDown();
    event.Skip();
}

void CGridButton::OnLeftUp(wxMouseEvent& event)
{
    m_pressed = false;
    Refresh();
    m_edit->ButtonUp();
    event.Skip();
}

// --- drop-down list ---------------------------------------------------------------

CGridListBox::CGridListBox(CGridEdit* edit, CVirtualGridCtrl* grid)
    : wxVListBox(grid, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE), m_grid(grid), m_edit(edit)
{
    // The list is a child of the grid, because the clip window would cut it off at the cell. It
    // stays hidden until DropDown has filled and placed it.
    Hide();
    Bind(wxEVT_LEFT_DOWN, &CGridListBox::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGridListBox::OnLeftUp, this);
}

void CGridListBox::SetItems(const wxArrayString& items)
{
    m_items = items;
    SetItemCount(m_items.size());
    Refresh();
}

// Two pixels more than the text, one above and one below; OnDrawItem relies on this when it starts
// at rect.y + 1.
int CGridListBox::GetItemHeight() const
{
    wxClientDC dc(const_cast<CGridListBox*>(this));
    dc.SetFont(GetFont());
    return dc.GetCharHeight() + 2;
}

// Measures with the list's current font, so the font must be set first. An empty list gives 0.
int CGridListBox::GetWidestItem() const
{
    wxClientDC dc(const_cast<CGridListBox*>(this));
    dc.SetFont(GetFont());
    int widest = 0;
    for (const wxString& item : m_items)
        widest = std::max(widest, dc.GetTextExtent(item).x);
    return widest;
}

void CGridListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    if (n >= m_items.size())
        return;
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                       : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawText(m_items[n], rect.x + 2, rect.y + 1);
}

wxCoord CGridListBox::OnMeasureItem(size_t) const
{
    return GetItemHeight();
}

void CGridListBox::OnLeftDown(wxMouseEvent& event)
{
    // The list picks on the release, wherever it happens.
    if (!HasCapture())
        CaptureMouse();
    const int item = VirtualHitTest(event.GetY());
    if (item != wxNOT_FOUND)
        SetSelection(item);
}

// The capture goes before the editor is told, since ListMouseUp can hide the list. Because of the
// capture the position may lie outside the list.
void CGridListBox::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    m_edit->ListMouseUp(event.GetPosition());
}

// --- the editor --------------------------------------------------------------------

CGridEdit::CGridEdit(CVirtualGridCtrl* grid) : m_grid(grid)
{
    const int width = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    m_buttonWidth = width > 0 ? width : 16;
}

// The focus handler carries a raw pointer to this object, so it must be disconnected here or GTK
// would call into a dead editor. The clip window takes the text box and button with it as its
// children; the list belongs to the grid and needs its own Destroy.
CGridEdit::~CGridEdit()
{
    if (m_topLevel && m_focusHandler)
        g_signal_handler_disconnect(m_topLevel, m_focusHandler);
    if (m_dropList)
        m_dropList->Destroy();
    if (m_clip)
        m_clip->Destroy();
}

void CGridEdit::CreateWindows()
{
    m_clip = new wxWindow(m_grid, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE);
    m_clip->Hide();
    m_clip->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    m_text = new wxTextCtrl(m_clip, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1, 1),
                            wxBORDER_NONE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB);
    m_text->SetFont(m_grid->GetFont());
    // The edit takes no room of its own: the cell gives its place.
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css,
                                    "entry { padding: 0; margin: 0; min-height: 0; border: none;"
                                    " border-radius: 0; box-shadow: none; outline: none; }",
                                    -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(m_text->m_widget), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    m_text->Bind(wxEVT_KEY_DOWN, &CGridEdit::OnKeyDown, this);
    m_text->Bind(wxEVT_CHAR, &CGridEdit::OnChar, this);
    // No context menu.
    m_text->Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
    m_text->Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
    m_text->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        CloseUp(false);
        e.Skip();
    });
    // The topmost widget need not be a window. Then there is no set-focus signal to connect to,
    // and the null pointer tells the destructor to skip the disconnect.
    m_topLevel = gtk_widget_get_toplevel(m_grid->GetHandle());
    if (GTK_IS_WINDOW(m_topLevel))
        m_focusHandler = g_signal_connect(m_topLevel, "set-focus", G_CALLBACK(&CGridEdit::OnSetFocus), this);
    else
        m_topLevel = nullptr;
}

void CGridEdit::OnSetFocus(GtkWindow*, GtkWidget* widget, gpointer self)
{
    static_cast<CGridEdit*>(self)->FocusMoved(widget);
}

void CGridEdit::FocusMoved(GtkWidget* widget)
{
    // Told before the focus moves: the edit loses it to a window that is not
    // its own, so the list closes and the grid ends the editing afterwards.
    if (!IsShownNow() || !HasEditFocus())
        return;
    if (widget == m_text->m_widget || (m_button && widget == m_button->m_wxwindow) ||
        (m_dropList && widget == m_dropList->m_wxwindow))
        return;
    CloseUp(false);
    // Posted, so that it runs once the focus has moved. The lambda holds the grid alone and does
    // not touch this editor.
    m_grid->CallAfter([grid = m_grid] { grid->UserMessage(); });
}

bool CGridEdit::HasEditFocus() const
{
    return m_text && gtk_widget_is_focus(m_text->m_widget);
}

// The null test comes first because the button and list pointers are null until built, and a null
// window would match them.
bool CGridEdit::OwnsWindow(const wxWindow* window) const
{
    return window && (window == m_text || window == m_clip || window == m_button || window == m_dropList);
}

bool CGridEdit::IsShownNow() const
{
    return m_clip && m_clip->IsShown();
}

void CGridEdit::ShowEditor()
{
    if (!m_clip)
        CreateWindows();
    m_text->SetFont(m_grid->GetFont());
    UpdateContents();
    UpdateStyle();
}

// Keeps the column settings that OnKeyDown and UpdateBounds use later. An unusable cell leaves the
// old text and settings in place.
void CGridEdit::UpdateContents()
{
    const CCellPos cell = m_grid->GetEditCell();
    if (!m_grid->IsCellUsable(cell))
        return;
    const CGridColumn* column = m_grid->GetColumn(cell.x);
    m_wantReturns = column->GetWantReturns();
    m_wordWrap = column->GetWordWrap();
    m_alignment = column->GetAlignment();
    SetText(m_grid->GetEditText(cell));
    m_text->SelectAll();
}

void CGridEdit::UpdateStyle()
{
    SetEditStyle(m_grid->GetReadOnly() ? 0 : m_grid->GetEditStyle(m_grid->GetEditCell()));
}

void CGridEdit::SetEditStyle(int style)
{
    if (style == m_editStyle)
        return;
    m_editStyle = style;
    InvalidateNow();
}

// Needs the windows made by ShowEditor. The old state is read before SetEditorShown, which would
// otherwise make a fresh edit look like one already running; the caret is scrolled into view just
// for a fresh one. The button comes after UpdateBounds because it is placed by the clip window's
// size.
void CGridEdit::Show()
{
    const bool wasEditing = m_grid->GetEditorShown() && m_grid->GetEditor() == this;
    m_grid->SetEditorShown(true);
    m_grid->SetCellSelectedFlag(true);
    UpdateBounds(!wasEditing);
    GtkWidget* gridWidget = m_grid->m_wxwindow ? m_grid->m_wxwindow : m_grid->m_widget;
    if (gtk_widget_is_focus(gridWidget))
        m_text->SetFocus();
    ShowButton();
}

// Closes the list without taking its choice, then drops the button, which ShowButton makes anew.
// The focus is checked before the clip window is hidden, because hiding it can take the focus
// away.
void CGridEdit::Hide()
{
    if (!IsShownNow())
        return;
    CloseUp(false);
    if (m_button) {
        m_button->Destroy();
        m_button = nullptr;
    }
    m_grid->SetEditorShown(false);
    const bool hadFocus = HasEditFocus();
    m_clip->Hide();
    if (hadFocus)
        m_grid->SetFocus();
}

void CGridEdit::UpdateBounds(bool scrollCaret)
{
    const CCellPos cell = m_grid->GetEditCell();
    const GridRect c = m_grid->GetEditRect(cell);
    const GridRect r = EditorClipRect(c, m_grid->GetFixedRect(), m_grid->GetHeaderRect());
    m_clip->SetSize(r.left, r.top, std::max(r.Width(), 0), std::max(r.Height(), 0));
    m_clip->Show();
    m_clip->Raise();
    // The text stands where it would in the whole cell, whatever is cut off.
    const GridPoint indent = m_grid->GetCellTextIndent(cell);
    // Take a cell 100 wide that starts 20 left of the clip window, an indent of 2 and a 16 pixel
    // button. Width is 100 - 17 = 83, left is -20 + 2 = -18 and right is -20 + 83 - 2 = 61, so the
    // box is 79 wide and its first 18 pixels are cut off.
    const int width = c.Width() - (m_editStyle != 0 ? m_buttonWidth + 1 : m_grid->GetTextRightIndent());
    const int left = c.left - r.left + indent.x;
    const int top = c.top - r.top + indent.y;
    int right = c.left - r.left + width - indent.x;
    if (m_alignment == 1)
        ++right;
    // A cell narrower than its button and indents would give a zero or negative size, hence the
    // minimum of 1.
    m_text->SetSize(left, top, std::max(right - left, 1), std::max(c.Height() - indent.y, 1));
    // Alignment 1 is right, 2 is centred and other values are left.
    const float xalign = m_alignment == 1 ? 1.0f : m_alignment == 2 ? 0.5f : 0.0f;
    gtk_entry_set_alignment(GTK_ENTRY(m_text->m_widget), xalign);
    if (scrollCaret)
        m_text->ShowPosition(m_text->GetInsertionPoint());
}

void CGridEdit::ShowButton()
{
    if (m_editStyle == 0 || m_button)
        return;
    const wxSize size = m_clip->GetClientSize();
    m_button = new CGridButton(this, m_clip, wxRect(size.x - m_buttonWidth, 0, m_buttonWidth, size.y));
    wxArrayString list;
    m_grid->GetEditList(m_grid->GetEditCell(), list);
}

wxString CGridEdit::GetText() const
{
    return m_text ? m_text->GetValue() : wxString();
}

void CGridEdit::SetText(const wxString& text)
{
    if (m_text)
        m_text->ChangeValue(text);
}

void CGridEdit::SetFocusNow()
{
    if (m_text)
        m_text->SetFocus();
}

void CGridEdit::InvalidateNow()
{
    if (m_clip)
        m_clip->Refresh();
}

bool CGridEdit::CanModify() const
{
    return m_grid->EditCanModify(m_grid->GetEditCell());
}

// Text written from code does not pass through OnKeyDown or OnChar, so the read-only check is made
// here as well.
void CGridEdit::TypeChar(wxChar ch)
{
    if (m_text && IsShownNow() && CanModify())
        m_text->WriteText(wxString(ch));
}

void CGridEdit::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    switch (key) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: m_grid->SetEditing(false); return;
    case WXK_UP:
    case WXK_DOWN:
        // A single-line edit gives up; the typed text is not kept.
        if (event.ControlDown() || (!m_wantReturns && !m_wordWrap))
            m_grid->CancelEdit();
        return;
    case WXK_TAB: return;
    default: break;
    }
    // A read-only cell's edit takes no characters (Backspace, pasting and
    // undoing included); Delete still acts.
    if (!CanModify()) {
        const wxChar ch = event.GetUnicodeKey();
        // A plain "a" counts as typing and is held back. Ctrl+C is neither typing nor changing, so
        // copying out of a read-only cell still works, while Ctrl+V and Shift+Insert stop here.
        const bool typing = ch != WXK_NONE && ch >= 32 && ch != WXK_DELETE && !event.ControlDown() && !event.AltDown();
        const bool changing = key == WXK_BACK || (event.ShiftDown() && key == WXK_INSERT) ||
                              (event.ControlDown() && (key == 'V' || key == 'X' || key == 'Z' || key == 'Y'));
        if (typing || changing)
            return;
    }
    event.Skip();
}

void CGridEdit::OnChar(wxKeyEvent& event)
{
    // A read-only cell's edit takes no characters; Delete still acts.
    if (CanModify() || event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE)
        event.Skip();
}

void CGridEdit::ButtonDown()
{
    if (m_editStyle == 1)
        return;
    if (m_droppedDown)
        CloseUp(false);
    else
        DropDown();
}

// The ellipsis button acts on the release, for the focused cell; with no cell focused nothing is
// reported. Drop-down styles have already acted on the press.
void CGridEdit::ButtonUp()
{
    const CCellPos focused = m_grid->GetCellFocused();
    if (m_editStyle == 1 && !focused.IsEmpty())
        m_grid->EditButtonPress(focused);
}

CGridListBox* CGridEdit::GetDropList()
{
    if (!m_dropList)
        m_dropList = new CGridListBox(this, m_grid);
    return m_dropList;
}

// The items are loaded before the bounds, which are worked out from their number and widest text.
// The focus goes back to the text box so that typing continues there while the list is open.
void CGridEdit::DropDown()
{
    if (m_editStyle == 0)
        return;
    CGridListBox* list = GetDropList();
    UpdateListItems();
    UpdateListBounds();
    const GridRect& b = list->m_bounds;
    list->SetSize(b.left, b.top, b.Width(), b.Height());
    list->Show();
    list->Raise();
    m_droppedDown = true;
    InvalidateNow();
    m_text->SetFocus();
    if (list->GetItemCount() > 0)
        list->SetSelection(0);
}

void CGridEdit::UpdateListItems()
{
    if (!m_dropList)
        return;
    wxArrayString items;
    m_grid->GetEditList(m_grid->GetEditCell(), items);
    m_dropList->SetItems(items);
    // Finds the first item that begins with the typed text, ignoring case: with Red, Green and
    // Grey, "gr" gives index 1. An empty text matches item 0.
    const wxString text = GetText().Lower();
    int found = wxNOT_FOUND;
    for (size_t i = 0; i < items.size() && found == wxNOT_FOUND; ++i)
        if (items[i].Lower().StartsWith(text))
            found = static_cast<int>(i);
    m_dropList->SetSelection(found);
}

void CGridEdit::UpdateListBounds()
{
    if (!m_dropList)
        return;
    m_dropList->SetFont(m_text->GetFont());
    m_dropList->m_bounds =
        DropListBounds(m_grid->GetCellRect(m_grid->GetEditCell()), m_dropList->GetWidestItem(),
                       m_dropList->GetItemHeight(), static_cast<int>(m_dropList->GetItems().size()), m_dropDownCount);
}

// The flag is cleared before UpdateListValue calls the grid, so a second CloseUp made during that
// call returns at once.
void CGridEdit::CloseUp(bool accept)
{
    if (!m_droppedDown)
        return;
    if (m_dropList->HasCapture())
        m_dropList->ReleaseMouse();
    m_dropList->Hide();
    m_droppedDown = false;
    InvalidateNow();
    UpdateListValue(accept);
}

// The grid is told of the closing whether or not the choice is accepted, with index -1 when
// nothing is selected. The text box changes afterwards, and only on accept.
void CGridEdit::UpdateListValue(bool accept)
{
    if (!m_dropList)
        return;
    const int index = m_dropList->GetSelection();
    m_grid->EditCloseUp(m_grid->GetEditCell(), index, accept);
    if (accept && index >= 0 && index < static_cast<int>(m_dropList->GetItems().size())) {
        SetText(m_dropList->GetItems()[static_cast<size_t>(index)]);
        m_text->SelectAll();
    }
}

// A release inside the list accepts the row chosen by the press; one outside closes the list and
// leaves the text alone.
void CGridEdit::ListMouseUp(const wxPoint& inList)
{
    if (!m_droppedDown)
        return;
    CloseUp(wxRect(m_dropList->GetClientSize()).Contains(inList));
}
