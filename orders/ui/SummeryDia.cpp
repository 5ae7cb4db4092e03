/*
 * Builds the property summary sheet in code and moves its contents between the controls, the value
 * map m_values and the catalog's property records. ShowModal sets the caption and loads the
 * records of m_ownerName, so m_title and m_ownerName have to be set before it is called. OK runs
 * the other way: the controls are read into m_values, checked there, and written to the catalog
 * only when the check passes. The rules for states, conditions and amounts come from the summary
 * functions; the dialog adds layout and messages.
 */
#include "orders/ui/SummeryDia.h"

#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {
const char kCaption[] = "Property Summary Sheet";
}

// The constructor picks entries by position: 0 to 2 and 6 to 7 go to the left column, 3 to 5 into
// the price group, 8 to 15 to the right. Reordering the table therefore moves fields on the sheet.
// State and condition are choice boxes and have no entry.
const CSummeryDia::Field CSummeryDia::kFields[16] = {
    {1028, "m_address", "Address:"},
    {9003, "m_city", "City:"},
    {9005, "m_zip", "Zip:"},
    {9006, "m_saleprice", "Sales Price:"},
    {9007, "m_livingroom", "Gross Living Area:"},
    {9008, "m_pricelive", "Price/Gross Liv. Area:"},
    {9009, "m_design", "Design (Style) :"},
    {9010, "m_age", "Actual Age:"},
    {9012, "m_beds", "Bedrooms:"},
    {9014, "m_baths", "Baths:"},
    {9015, "m_otherroom", "Other Rooms:"},
    {1029, "m_roomtotal", "Total:"},
    {1030, "m_basement", "Basement Condition:"},
    {1021, "m_garage", "Garage/Carport:"},
    {1018, "m_additional", "Additional Features:"},
    {1022, "m_otherdesc", "Other Description:"},
};

CSummeryDia::CSummeryDia(catalog::Catalog& catalog, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, kCaption), m_catalog(catalog)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Please enter property summary information below.  This information will appear "
                              "when the summery function is selected within the programs.  If some of the "
                              "information is unknown at this time, you may leave it blank.",
                              wxDefaultPosition, wxSize(520, -1)),
             0, wxALL | wxEXPAND, platform::kDialogBorder);

    // Adds one label and edit pair and registers the edit in m_fields, which is how FieldOf,
    // LoadRecords and ValidateSheet reach it. A field that skips this lambda would be neither
    // loaded nor saved.
    auto addField = [this](wxWindow* parent_, wxFlexGridSizer* grid, const Field& field, const wxString& unit) {
        grid->Add(new wxStaticText(parent_, wxID_ANY, field.label), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        const std::string key = field.key;
        auto* edit = new wxTextCtrl(parent_, field.id, wxString(), wxDefaultPosition, wxSize(220, -1));
        // Zip and age take digits only, as they are typed.
        if (key == "m_zip" || key == "m_age")
            edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
        m_fields[key] = edit;
        // The grid has two columns, so an edit with a unit text behind it has to be wrapped in a
        // row sizer to remain one cell.
        if (unit.empty()) {
            grid->Add(edit, 1, wxEXPAND);
        } else {
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            row->Add(edit, 1, wxALIGN_CENTER_VERTICAL);
            row->Add(new wxStaticText(parent_, wxID_ANY, unit), 0, wxLEFT | wxALIGN_CENTER_VERTICAL,
                     platform::kControlGap);
            grid->Add(row, 1, wxEXPAND);
        }
    };
    auto newGrid = [] {
        auto* grid = new wxFlexGridSizer(2, platform::kControlGap, 2 * platform::kControlGap);
        grid->AddGrowableCol(1);
        return grid;
    };

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = newGrid();
    addField(this, left, kFields[0], wxString());
    addField(this, left, kFields[1], wxString());
    left->Add(new wxStaticText(this, wxID_ANY, "State:"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    wxArrayString states;
    // Box positions follow kStateBoxEntries; StateIndex and StateCode translate between position
    // and code, so the entries must not be sorted or filtered here.
    for (const char* code : summary::kStateBoxEntries)
        states.Add(code);
    m_stateBox = new wxChoice(this, IDC_STATE, wxDefaultPosition, wxDefaultSize, states);
    left->Add(m_stateBox, 0);
    addField(this, left, kFields[2], wxString());
    for (int i = 6; i < 8; ++i)
        addField(this, left, kFields[i], wxString());
    left->Add(new wxStaticText(this, wxID_ANY, "Condition:"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    wxArrayString conditions;
    for (const char* text : summary::kConditions)
        conditions.Add(text);
    m_conditionBox = new wxChoice(this, IDC_CONDITION, wxDefaultPosition, wxDefaultSize, conditions);
    left->Add(m_conditionBox, 0);
    columns->Add(left, 1, wxEXPAND | wxRIGHT, platform::kDialogBorder);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* prices = new wxStaticBoxSizer(wxVERTICAL, this, "Price Data");
    auto* priceGrid = newGrid();
    // Controls inside a wxStaticBoxSizer take its static box as parent, hence the parent argument
    // of addField.
    addField(prices->GetStaticBox(), priceGrid, kFields[3], wxString());
    addField(prices->GetStaticBox(), priceGrid, kFields[4], "Sq/Ft");
    addField(prices->GetStaticBox(), priceGrid, kFields[5], "Calculated Field");
    prices->Add(priceGrid, 1, wxEXPAND | wxALL, platform::kControlGap);
    platform::FitGroupTitle(prices);
    right->Add(prices, 0, wxEXPAND);
    auto* rooms = newGrid();
    for (int i = 8; i < 16; ++i)
        addField(this, rooms, kFields[i], wxString());
    right->Add(rooms, 0, wxEXPAND | wxTOP, platform::kDialogBorder);
    right->Add(new wxStaticText(this, wxID_ANY, "For Comp List Report"), 0, wxTOP, platform::kControlGap);
    columns->Add(right, 1, wxEXPAND);
    top->Add(columns, 1, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    // The user cannot type here, because the value is computed from the other amounts; ChangeValue
    // still works on a disabled edit.
    FieldOf("m_pricelive")->Disable();

    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    // The handler does not skip the event, so the dialog's own OK handling does not run and OnOK
    // alone decides whether the sheet closes.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

// Gives nullptr for a key without an edit. The callers here use the result unchecked, so the keys
// they pass must be in kFields.
wxTextCtrl* CSummeryDia::FieldOf(const char* key) const
{
    const auto it = m_fields.find(key);
    return it == m_fields.end() ? nullptr : it->second;
}

int CSummeryDia::ShowModal()
{
    SetTitle(m_title.empty() ? wxString(kCaption) : m_title);
    LoadRecords();
    return wxDialog::ShowModal();
}

bool CSummeryDia::AddPropertyName(const wxString& name)
{
    // The leading :: is needed: inside the class the plain name finds this one-argument member,
    // which hides the free function.
    return ::AddPropertyName(m_catalog.m_propertyNames, name);
}

wxString CSummeryDia::GetRecordValue(const wxString& owner, const wxString& key) const
{
    return GetPropertyRecordValue(m_catalog.m_propertyRecords, owner, key);
}

void CSummeryDia::SetRecordValue(const wxString& owner, const wxString& key, const wxString& value)
{
    SetPropertyRecordValue(m_catalog.m_propertyRecords, owner, key, value);
}

void CSummeryDia::LoadRecords()
{
    m_values = summary::LoadSheet(m_catalog.m_propertyRecords, m_ownerName);
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    for (const char* key : summary::kLoadOrder)
        FieldOf(key)->ChangeValue(m_values[key]);
    m_stateBox->SetSelection(summary::StateIndex(m_values["m_state"]));
    m_conditionBox->SetSelection(summary::ConditionIndex(m_values["m_condition"]));
}

bool CSummeryDia::ValidateSheet()
{
    // m_values takes over the entries before the check, so it also holds them when the check
    // fails. OnOK relies on that when it looks at m_pricelive afterwards.
    for (const auto& [key, edit] : m_fields)
        m_values[key] = edit->GetValue();
    m_values["m_condition"] = summary::ConditionText(m_conditionBox->GetSelection());
    m_values["m_state"] = summary::StateCode(m_stateBox->GetSelection());
    const summary::Check check = summary::ValidateSheet(m_values);
    const wxString message = summary::CheckMessage(check);
    if (!message.empty())
        CAlertDialog::Show(message);
    // The check alone decides the result, not whether a message was shown.
    return check == summary::Check::Ok;
}

void CSummeryDia::SaveRecords() { summary::SaveSheet(m_catalog, m_ownerName, m_values); }

void CSummeryDia::OnOK()
{
    if (!ValidateSheet()) {
        // Both amounts are needed: the price per area says what is missing.
        if (m_values["m_pricelive"] == summary::kPriceUnknown)
            FieldOf("m_pricelive")->ChangeValue(summary::kPriceUnknown);
        return;
    }
    // SaveRecords writes m_values, not the controls, so it must follow a successful ValidateSheet.
    SaveRecords();
    platform::EndDialog(this, wxID_OK);
}
