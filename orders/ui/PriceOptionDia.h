#pragma once
// "Define the Price Table for your products.": the catalog's price-table
// columns, one property row each, the heading as the caption and the field
// type ("Text", "Number", "Price" or "[REMOVE THIS FIELD]") picked from a
// list. "Done" builds the definitions text ("AX:" and heading>>type| per
// column); the opener stores it when it holds a column.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxPGProperty;
class wxTextCtrl;
namespace platform {
class DialogHeader;
class PropertyGrid;
}

class CPriceOptionDia : public wxDialog
{
public:
    enum { IDD = 415, IDC_GRID = 100, IDC_NEW_HEADING = 1213, IDC_ADD_HEADING = 1214 };
    static const wxString kCategoryRow, kRemoveField, kDuplicateHeading, kTwoPrices;

    explicit CPriceOptionDia(wxWindow* parent = nullptr);

    int ShowModal() override;
    void OnInitDialog();
    void OnAddHeading();
    void OnOK();
    // A field row; an empty heading adds nothing.
    void AddField(const wxString& heading, const wxString& type);
    void AddRefNumber(const wxString& heading);

    // Set by the opener: entries from 1 on pair a heading with its type code.
    StringList m_headings;
    StringList m_types;
    // After OK: the definitions.
    wxString m_result;

    // The headings of the field rows, in row order.
    StringList m_fieldNames;
    int m_rowCount = 0;
    platform::PropertyGrid* m_grid = nullptr;
    platform::DialogHeader* m_header = nullptr;
    wxTextCtrl* m_newHeading = nullptr;

private:
    wxPGProperty* m_category = nullptr;
    // The value a new row starts with.
    wxString m_value;
};
