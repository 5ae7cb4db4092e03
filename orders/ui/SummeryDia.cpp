#include "orders/ui/SummeryDia.h"

#if __has_include("catalog/SettingsRecords.h")
#include "catalog/SettingsRecords.h"
#define MOX_HAVE_SETTINGS_RECORDS 1
#endif

bool CSummeryDia::AddPropertyName(const wxString& name)
{
#ifdef MOX_HAVE_SETTINGS_RECORDS
    return ::AddPropertyName(g_propertyNames, name);
#else
    (void)name;
    return false;
#endif
}

void CSummeryDia::SetRecordValue(const wxString& owner, const wxString& key, const wxString& value)
{
#ifdef MOX_HAVE_SETTINGS_RECORDS
    ::SetPropertyRecordValue(g_propertyRecords, owner, key, value);
#else
    (void)owner;
    (void)key;
    (void)value;
#endif
}
