#pragma once
// The real-estate "Property Summary Sheet". The catalog reader and the
// catalog tree use a local instance only as a holder of its record
// operations on the open catalog's property record list; the sheet's window
// comes with the reports.
#include "catalog/Catalog.h"

#include <wx/string.h>

class CSummeryDia
{
public:
    enum { IDD = 220 };

    explicit CSummeryDia(catalog::Catalog& catalog) : m_catalog(catalog) {}
    virtual ~CSummeryDia() = default;

    // Appends name to the property names unless an entry already contains
    // it; false when it was there.
    bool AddPropertyName(const wxString& name);

    // Writes owner TAB "RE" TAB key TAB value into the property record list:
    // replaces the value of the first line holding owner and key, else
    // appends a line.
    void SetRecordValue(const wxString& owner, const wxString& key, const wxString& value);

    catalog::Catalog& m_catalog;
    wxString m_title;
    wxString m_ownerName;
};
