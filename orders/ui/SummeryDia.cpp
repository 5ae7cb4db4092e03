#include "orders/ui/SummeryDia.h"

#include "catalog/SettingsRecords.h"

bool CSummeryDia::AddPropertyName(const wxString& name)
{
    return ::AddPropertyName(g_propertyNames, name);
}

void CSummeryDia::SetRecordValue(const wxString& owner, const wxString& key, const wxString& value)
{
    ::SetPropertyRecordValue(g_propertyRecords, owner, key, value);
}
