#pragma once
// The grid's in-place editor: a borderless single-line edit over the edit
// cell, cut back to the scrolling area by a clipping child window so that
// the text stands where it would in the whole cell; an ellipsis button that
// tells the owner, or a drop-down button that opens the cell's pick list.
#include "orders/VirtualGrid.h"

#include <wx/textctrl.h>
#include <wx/vlbox.h>
#include <wx/window.h>

#include <gtk/gtk.h>

class CVirtualGridCtrl;
class CGridEdit;

class CGridButton : public wxWindow
{
public:
    CGridButton(CGridEdit* edit, wxWindow* parent, const wxRect& rect);
    bool IsPressed() const { return m_pressed; }
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    CGridEdit* m_edit;
    bool m_pressed = false;
};

class CGridListBox : public wxVListBox
{
public:
    CGridListBox(CGridEdit* edit, CVirtualGridCtrl* grid);
    // The edit box keeps the keyboard focus while the list is down.
    bool AcceptsFocus() const override { return false; }
    void SetItems(const wxArrayString& items);
    const wxArrayString& GetItems() const { return m_items; }
    int GetItemHeight() const;
    int GetWidestItem() const;
    GridRect m_bounds;
    CVirtualGridCtrl* m_grid;

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    CGridEdit* m_edit;
    wxArrayString m_items;
};

class CGridEdit : public GridEditor
{
public:
    explicit CGridEdit(CVirtualGridCtrl* grid);
    ~CGridEdit() override;

    // GridEditor
    void Show() override;
    void Hide() override;
    bool HasWindow() const override { return m_clip != nullptr; }
    void ShowEditor() override;
    wxString GetText() const override;
    void SetText(const wxString& text) override;
    void SetFocusNow() override;
    void InvalidateNow() override;

    bool CanModify() const;
    void CloseUp(bool accept);
    void DropDown();
    void UpdateListBounds();
    void UpdateListItems();
    void UpdateStyle();
    void UpdateListValue(bool accept);
    void UpdateContents();
    void UpdateBounds(bool scrollCaret);
    void ShowButton();
    CGridListBox* GetDropList();
    void SetEditStyle(int style);
    void ListMouseUp(const wxPoint& inList);
    void ButtonDown();
    void ButtonUp();
    // A character as the user would type it (the grid's first keystroke).
    void TypeChar(wxChar ch);

    bool HasEditFocus() const;
    // The window is one of the editor's own (edit, button, list).
    bool OwnsWindow(const wxWindow* window) const;
    bool IsShownNow() const;
    int GetEditStyle() const { return m_editStyle; }
    bool IsDroppedDown() const { return m_droppedDown; }
    int GetButtonWidth() const { return m_buttonWidth; }
    wxTextCtrl* GetTextCtrl() const { return m_text; }
    wxWindow* GetClipWindow() const { return m_clip; }
    CGridButton* GetButton() const { return m_button; }
    int m_dropDownCount = 8;

private:
    void CreateWindows();
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void FocusMoved(GtkWidget* widget);
    static void OnSetFocus(GtkWindow* window, GtkWidget* widget, gpointer self);

    CVirtualGridCtrl* m_grid;
    int m_editStyle = 0;
    bool m_wantReturns = false;
    bool m_wordWrap = false;
    bool m_droppedDown = false;
    int m_buttonWidth = 16;
    int m_alignment = 0;
    wxWindow* m_clip = nullptr;
    wxTextCtrl* m_text = nullptr;
    CGridButton* m_button = nullptr;
    CGridListBox* m_dropList = nullptr;
    GtkWidget* m_topLevel = nullptr;
    gulong m_focusHandler = 0;
};
