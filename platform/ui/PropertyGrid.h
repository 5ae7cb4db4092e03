#pragma once
// The property grid the mapping dialogs are built on: a category row that
// heads item rows, each row a caption and a value, read-only rows, rows whose
// value is picked from a list of allowed values (and may also be typed), the
// grid's own colours, and rows found by their caption. Every row is drawn by
// one cell renderer of ours (RowRenderer) in the system's colours: captions
// on button face with a left margin, the selection in the highlight colour
// while the grid has the focus, read-only rows greyed, categories bold.
#include "platform/StringList.h"

#include <wx/propgrid/propgrid.h>

namespace platform {

class PropertyGrid : public wxPropertyGrid
{
public:
    // How a row's value is edited.
    enum RowFlags
    {
        kPlainText = 0,
        kTypedText = 1,   // with kDropDown: a typed value is kept as well
        kDropDown = 4,    // a drop-down button of the allowed values
    };
    // The grid's own colours (not the rows', which the renderer draws).
    struct Colours
    {
        wxColour helpBack, helpText, lines, back, text, categoryText;
    };

    // expandBoxes false: no margin with expand boxes, for a grid whose
    // category always stays open.
    PropertyGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 bool expandBoxes = true);

    // A category row, expanded.
    wxPGProperty* AddCategory(const wxString& caption);
    // An item row under the category; the allowed values are offered when
    // flags holds kDropDown. Captions may repeat.
    wxPGProperty* AddRow(wxPGProperty* category, const wxString& caption, const wxString& value,
                         const StringList& allowed = {}, int flags = kPlainText);
    void SetRowReadOnly(wxPGProperty* row);

    void SetCustomColours(const Colours& colours);
    const Colours& GetCustomColours() const { return m_colours; }

    // The first item row with the caption (categories are not rows to
    // find); nullptr when there is none.
    wxPGProperty* FindRow(const wxString& caption) const;
    wxString RowValue(const wxPGProperty* row) const;
    // Gives a row a value as a user's choice would.
    void SetRowValue(wxPGProperty* row, const wxString& value);
    // The item rows in order.
    std::vector<wxPGProperty*> Rows() const;

private:
    Colours m_colours;
    int m_nextName = 0;
};

// The one cell renderer of the grid's rows.
class RowRenderer : public wxPGDefaultRenderer
{
public:
    static RowRenderer& Get();

    bool Render(wxDC& dc, const wxRect& rect, const wxPropertyGrid* grid, wxPGProperty* property, int column,
                int item, int flags) const override;

    // Whether the selection shows in the highlight colour: the focus is on
    // the grid or on a window (an editor) that belongs to it.
    static bool GridHasFocus(const wxPropertyGrid* grid);
};

}  // namespace platform
