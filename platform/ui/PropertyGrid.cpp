/*
 * Fills a wxPropertyGrid with category and item rows and paints their cells through one shared
 * renderer. AddCategory and AddRow wrap wx's property kinds in Rendered, whose override sends cell
 * drawing to RowRenderer::Get(). Render then picks colours from the row's kind, its read-only
 * flag, the selection and the focus, and hands drop-down drawing back to wx. Rows are handled as
 * pointers to properties the grid owns, so they are valid only while the grid holds them.
 */
#include "platform/ui/PropertyGrid.h"

#include <wx/dc.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>

namespace platform {

namespace {

// A property of one of wx's kinds that is drawn by our renderer.
template<class Base>
class Rendered : public Base
{
public:
    using Base::Base;
    // The column is ignored: caption and value cells share the renderer, which tells them apart
    // itself.
    wxPGCellRenderer* GetCellRenderer(int) const override { return &RowRenderer::Get(); }
};

wxColour Sys(wxSystemColour c) { return wxSystemSettings::GetColour(c); }

// Centres vertically only; x is the text's left edge. In a row 20 high, text 14 high starts 3
// below the top. The clip keeps long text out of the next cell.
void DrawCentred(wxDC& dc, const wxRect& rect, int x, const wxString& text)
{
    wxDCClipper clip(dc, rect);
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, x, rect.y + (rect.height - extent.y) / 2);
}

}  // namespace

// ---- Grid

PropertyGrid::PropertyGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           bool expandBoxes)
    : wxPropertyGrid(parent, id, pos, size,
                     wxPG_DEFAULT_STYLE | wxPG_SPLITTER_AUTO_CENTER | (expandBoxes ? 0 : wxPG_HIDE_MARGIN))
{
    SetMarginColour(Sys(wxSYS_COLOUR_BTNFACE));
    SetCaptionBackgroundColour(Sys(wxSYS_COLOUR_BTNFACE));
}

wxPGProperty* PropertyGrid::AddCategory(const wxString& caption)
{
    // Takes its name from the same counter as AddRow, so a category and a row cannot get the same
    // generated name.
    wxPGProperty* category =
        Append(new Rendered<wxPropertyCategory>(caption, wxString::Format("row%d", m_nextName++)));
    Expand(category);
    return category;
}

wxPGProperty* PropertyGrid::AddRow(wxPGProperty* category, const wxString& caption, const wxString& value,
                                   const StringList& allowed, int flags)
{
    // Names must be unique in a grid; captions need not be.
    const wxString name = wxString::Format("row%d", m_nextName++);
    wxPGProperty* row = nullptr;
    // kTypedText counts only together with kDropDown; alone it gives a plain text row, and the
    // allowed values are ignored.
    if (flags & kDropDown) {
        wxArrayString labels;
        for (const wxString& a : allowed)
            labels.Add(a);
        if (flags & kTypedText)
            row = new Rendered<wxEditEnumProperty>(caption, name, labels, wxArrayInt(), value);
        else {
            auto* choice = new Rendered<wxEnumProperty>(caption, name, labels);
            // The match is case-sensitive. A value missing from the list is not selected, as this
            // kind of row holds only listed values.
            const int at = labels.Index(value);
            if (at != wxNOT_FOUND)
                choice->SetChoiceSelection(at);
            row = choice;
        }
    } else {
        row = new Rendered<wxStringProperty>(caption, name, value);
    }
    // The grid takes ownership of the row. With a null category, Append puts it under the category
    // added last.
    return category ? AppendIn(category, row) : Append(row);
}

void PropertyGrid::SetRowReadOnly(wxPGProperty* row)
{
    SetPropertyReadOnly(row, true);
}

void PropertyGrid::SetCustomColours(const Colours& colours)
{
    // The whole set is kept for GetCustomColours, but a colour that is not set leaves the grid's
    // current one in place.
    m_colours = colours;
    if (colours.lines.IsOk())
        SetLineColour(colours.lines);
    if (colours.back.IsOk()) {
        SetEmptySpaceColour(colours.back);
        SetCellBackgroundColour(colours.back);
    }
    if (colours.text.IsOk())
        SetCellTextColour(colours.text);
    if (colours.categoryText.IsOk())
        SetCaptionTextColour(colours.categoryText);
    Refresh();
}

std::vector<wxPGProperty*> PropertyGrid::Rows() const
{
    std::vector<wxPGProperty*> rows;
    // This flag leaves categories out, so FindRow cannot return a category whose caption matches.
    for (wxPropertyGridConstIterator it = GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
        rows.push_back(const_cast<wxPGProperty*>(*it));
    return rows;
}

wxPGProperty* PropertyGrid::FindRow(const wxString& caption) const
{
    for (wxPGProperty* row : Rows())
        if (row->GetLabel() == caption)
            return row;
    return nullptr;
}

wxString PropertyGrid::RowValue(const wxPGProperty* row) const
{
    return row ? row->GetValueAsString() : wxString();
}

void PropertyGrid::SetRowValue(wxPGProperty* row, const wxString& value)
{
    // Unlike SetPropertyValue, this runs validation and sends the change event, so handlers of the
    // grid's changes run here too.
    if (row)
        ChangePropertyValue(row, wxVariant(value));
}

// ---- Rows

RowRenderer& RowRenderer::Get()
{
    static RowRenderer* renderer = [] {
        auto* r = new RowRenderer;
        r->IncRef();   // shared by every row and grid; never freed by them
        return r;
    }();
    return *renderer;
}

bool RowRenderer::GridHasFocus(const wxPropertyGrid* grid)
{
    // Walks up from the focused window, because an open editor is a child of the grid and holds
    // the focus itself.
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == grid)
            return true;
    return false;
}

bool RowRenderer::Render(wxDC& dc, const wxRect& rect, const wxPropertyGrid* grid, wxPGProperty* property,
                         int column, int item, int flags) const
{
    // The drop-down's own list and its closed box are drawn as wx draws them.
    if (!property || (flags & (ChoicePopup | Control)) || item >= 0)
        return wxPGDefaultRenderer::Render(dc, rect, grid, property, column, item, flags);

    const bool selected = (flags & Selected) != 0;
    const bool focused = selected && GridHasFocus(grid);
    dc.SetPen(*wxTRANSPARENT_PEN);

    if (property->IsCategory()) {
        // A selected category without the focus looks the same as an unselected one.
        dc.SetBrush(focused ? Sys(wxSYS_COLOUR_HIGHLIGHT) : Sys(wxSYS_COLOUR_BTNFACE));
        dc.DrawRectangle(rect);
        dc.SetFont(grid->GetCaptionFont());
        dc.SetTextForeground(focused ? Sys(wxSYS_COLOUR_HIGHLIGHTTEXT) : grid->GetCaptionForegroundColour());
        DrawCentred(dc, rect, rect.x + 3, property->GetLabel());
        dc.SetPen(Sys(wxSYS_COLOUR_BTNSHADOW));
        // DrawLine leaves out its end point, hence the + 1: a cell from 0 to 99 needs an end of
        // 100 to colour pixel 99.
        dc.DrawLine(rect.x, rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
        return true;
    }

    const bool readOnly = property->HasFlag(wxPG_PROP_READONLY) != 0;
    wxColour text = readOnly ? Sys(wxSYS_COLOUR_GRAYTEXT) : Sys(wxSYS_COLOUR_BTNTEXT);
    wxColour back = Sys(wxSYS_COLOUR_WINDOW);
    // Only the caption cell shows the selection; the value cell keeps the window colour. With the
    // focus, highlight text also replaces the grey of a read-only row.
    if (column == 0 && selected) {
        back = focused ? Sys(wxSYS_COLOUR_HIGHLIGHT) : Sys(wxSYS_COLOUR_BTNFACE);
        if (focused)
            text = Sys(wxSYS_COLOUR_HIGHLIGHTTEXT);
    }
    dc.SetBrush(back);
    dc.DrawRectangle(rect);
    dc.SetFont(grid->GetFont());
    dc.SetTextForeground(text);
    if (column == 0)
        DrawCentred(dc, rect, rect.x + 3, property->GetLabel());
    else
        DrawCentred(dc, rect, rect.x + 4, property->GetValueAsString());
    // A line in button face along the row's foot and down the divider.
    dc.SetPen(Sys(wxSYS_COLOUR_BTNFACE));
    dc.DrawLine(rect.x, rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
    if (column == 0)
        dc.DrawLine(rect.GetRight(), rect.y, rect.GetRight(), rect.GetBottom() + 1);
    return true;
}

}  // namespace platform
