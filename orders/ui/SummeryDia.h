#pragma once
// The real-estate "Property Summary Sheet" of one property: address, prices,
// living area (from which OK computes the price per area), rooms, condition
// and features, read from and written to the open catalog's property record
// list. The opener sets the caption and the property's name before running it.
#include "catalog/Catalog.h"
#include "orders/PropertySummary.h"

#include <wx/dialog.h>

#include <map>
#include <string>

class wxChoice;
class wxTextCtrl;

class CSummeryDia : public wxDialog
{
public:
    enum {
        IDD = 220,
        IDC_STATE = 1031,
        IDC_CONDITION = 1032,
        IDC_PRICE_LIVE = 9008,
    };
    // The edit fields: control id and record key.
    struct Field
    {
        int id;
        const char* key;
        const char* label;
    };
    static const Field kFields[16];

    explicit CSummeryDia(catalog::Catalog& catalog, wxWindow* parent = nullptr);
    int ShowModal() override;

    // The record accessors, on the open catalog's lists.
    bool AddPropertyName(const wxString& name);
    wxString GetRecordValue(const wxString& owner, const wxString& key) const;
    void SetRecordValue(const wxString& owner, const wxString& key, const wxString& value);

    // Fills the fields and boxes from the property's records.
    void LoadRecords();
    // Takes the fields, checks the amounts (telling the user what is wrong)
    // and computes the price per area; false keeps the sheet open.
    bool ValidateSheet();
    // Writes the eighteen keys.
    void SaveRecords();
    void OnOK();

    wxTextCtrl* FieldOf(const char* key) const;

    catalog::Catalog& m_catalog;
    // The caption ("" gives "Property Summary Sheet") and the property.
    wxString m_title;
    wxString m_ownerName;
    wxChoice* m_stateBox = nullptr;
    wxChoice* m_conditionBox = nullptr;
    summary::Values m_values;

private:
    std::map<std::string, wxTextCtrl*> m_fields;
};
