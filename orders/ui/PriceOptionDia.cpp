/*
 * Turns the catalog's column headings and type codes into editable grid rows, and the rows back
 * into one definitions text. ShowModal rebuilds the grid from m_headings and m_types through
 * OnInitDialog; OnAddHeading appends further rows, and OnOK reads them all and fills m_result.
 * m_fieldNames ties the two directions together: it keeps the row order, and its headings are the
 * keys by which OnOK finds the rows. A heading must therefore be listed there when its row is
 * added.
 */
#include "orders/ui/PriceOptionDia.h"

#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "orders/RecAX.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/PropertyGrid.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {
const char* const kRefNumber = "Ref Number";

// Shown type names and the codes stored for them.
struct FieldType
{
    const char* shown;
    const char* code;
};
const FieldType kFieldTypes[] = {{"Text", "s"}, {"Number", "d"}, {"Price", "p"}};

// Looks a stored code up in the table: "d" gives "Number". A code that is not listed gives back
// the caller's fallback, so a row still gets a value.
wxString ShownType(const wxString& code, const wxString& otherwise)
{
    for (const FieldType& t : kFieldTypes)
        if (code == t.code)
            return t.shown;
    return otherwise;
}
} // namespace

const wxString CPriceOptionDia::kCategoryRow = "Price Options Table:";
const wxString CPriceOptionDia::kRemoveField = "[REMOVE THIS FIELD]";
const wxString CPriceOptionDia::kDuplicateHeading =
    "This field name already exist.\nPlease select another field name to add to your price table.\n\n";
const wxString CPriceOptionDia::kTwoPrices =
    "You can not have more then one Price field in the table.\nPlease remove one of the price fields.\n"
    "and try again";

CPriceOptionDia::CPriceOptionDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Define the Price Table for your products.",
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_header = new platform::DialogHeader(this, "Define Catalog Price Table",
                                          "Enter the column header and type for your line items.",
                                          platform::kHeaderBlue, 20);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    // The category always stays open: no expand box.
    m_grid = new platform::PropertyGrid(this, IDC_GRID, wxDefaultPosition, FromDIP(wxSize(380, 260)), false);
    top->Add(m_grid, 1, wxEXPAND | wxALL, platform::kDialogBorder);

    auto* add = new wxBoxSizer(wxHORIZONTAL);
    // Enter in the box adds the heading typed.
    m_newHeading = new wxTextCtrl(this, IDC_NEW_HEADING, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxTE_PROCESS_ENTER);
    m_newHeading->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnAddHeading(); });
    add->Add(m_newHeading, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    top->Add(add, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::FinishDialog(
        this, top,
        {{IDC_ADD_HEADING, "Add  Heading", wxART_PLUS, platform::kItemHover, buttontips::kContinue},
         {wxID_OK, "Done", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
         {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddHeading(); }, IDC_ADD_HEADING);
}

int CPriceOptionDia::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CPriceOptionDia::OnInitDialog()
{
    m_grid->Clear();
    m_fieldNames.clear();
    m_rowCount = 0;
    m_category = m_grid->AddCategory(kCategoryRow);
    // This row just labels the two columns. It is not entered in m_fieldNames, so OnOK does not
    // take it for a field.
    m_grid->SetRowReadOnly(m_grid->AddRow(m_category, "Column Headings:", "Field Type:"));
    m_grid->SetCustomColours({wxColour(50, 150, 70), *wxBLACK, wxColour(10, 50, 189), wxColour(247, 243, 233),
                              *wxBLACK, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)});

    // Entry 0 is not a field, so the search starts at 1. The size test comes first because begin()
    // + 1 is not valid on an empty list.
    const bool hasRefNumber = m_headings.size() > 1 && std::find(m_headings.begin() + 1, m_headings.end(),
                                                                 wxString(kRefNumber)) != m_headings.end();
    if (!hasRefNumber)
        AddRefNumber(kRefNumber);
    // Stops at the shorter list, so a heading without a type code is left out.
    for (std::size_t i = 1; i < m_headings.size() && i < m_types.size(); ++i)
        AddField(m_headings[i], m_types[i]);
}

// The row offers "Number" as its sole choice, so it can be neither retyped nor removed. A Ref
// Number column already among the headings goes through AddField instead and keeps its place.
void CPriceOptionDia::AddRefNumber(const wxString& heading)
{
    m_fieldNames.push_back(heading);
    m_value = "Number";
    m_grid->AddRow(m_category, heading, m_value, {"Number"}, platform::PropertyGrid::kDropDown);
    ++m_rowCount;
}

void CPriceOptionDia::AddField(const wxString& heading, const wxString& type)
{
    if (heading.empty())
        return;
    m_fieldNames.push_back(heading);
    // An unknown code takes the value of the row added before it: after a "Price" row, a code of
    // "x" also shows "Price".
    m_value = ShownType(type, m_value);
    m_grid->AddRow(m_category, heading, m_value, {"Text", "Number", "Price", kRemoveField},
                   platform::PropertyGrid::kDropDown);
    ++m_rowCount;
}

// The comparison is exact, so "Size" and "size" count as two headings. A field set to be removed
// still blocks its name, because it stays in m_fieldNames until the dialog is next opened.
void CPriceOptionDia::OnAddHeading()
{
    const wxString heading = m_newHeading->GetValue();
    if (heading.empty())
        return;
    if (std::find(m_fieldNames.begin(), m_fieldNames.end(), heading) != m_fieldNames.end()) {
        CAlertDialog::Show(kDuplicateHeading);
        return;
    }
    AddField(heading, "s");
}

void CPriceOptionDia::OnOK()
{
    // A value still open in the cell editor would otherwise be missed by RowValue below.
    m_grid->CommitChangesFromEditor();
    std::vector<RecAX::Column> columns;
    int prices = 0;
    wxString code;
    for (const wxString& heading : m_fieldNames) {
        const wxString value = m_grid->RowValue(m_grid->FindRow(heading));
        // Maps the shown name back to its code. Size as "Text", Cost as "Price" and Old as
        // "[REMOVE THIS FIELD]" give the columns Size with "s" and Cost with "p"; Old matches no
        // type and is left out below.
        for (const FieldType& t : kFieldTypes)
            if (value == t.shown)
                code = t.code;
        if (value == "Price")
            ++prices;
        if (value != kRemoveField)
            columns.emplace_back(heading, code);
    }
    m_result = RecAX::MakeColumnDefinitions(columns);
    // One Price column is the limit. With two or more the dialog stays open for another try;
    // m_result has already been filled by then, so it counts only once the dialog has ended with
    // OK.
    if (prices >= 2) {
        CAlertDialog::Show(kTwoPrices);
        return;
    }
    platform::EndDialog(this, wxID_OK);
}
