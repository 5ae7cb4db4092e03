#include "orders/ui/SummeryDia.h"

#include "catalog/SettingsRecords.h"

bool CSummeryDia::AddPropertyName(const wxString& name)
{
    return ::AddPropertyName(m_catalog.m_propertyNames, name);
}

void CSummeryDia::SetRecordValue(const wxString& owner, const wxString& key, const wxString& value)
{
    ::SetPropertyRecordValue(m_catalog.m_propertyRecords, owner, key, value);
}
