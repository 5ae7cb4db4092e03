/*
 * Moves one property's summary values between the property records and a map keyed by field name,
 * and checks the amounts in between. LoadSheet fills the map, ValidateSheet parses the two amounts
 * and writes the price per area into the same map, and SaveSheet writes the map back. The position
 * tables serve the state and condition boxes, whose choices are stored as text.
 */
#include "orders/PropertySummary.h"

#include "catalog/Catalog.h"
#include "catalog/SettingsRecords.h"

#include <cstdint>

namespace summary {

const std::array<const char*, 18> kSaveOrder = {
    "m_address", "m_city",   "m_state", "m_zip",    "m_pricelive", "m_saleprice",  "m_additional",
    "m_age",     "m_condition", "m_basement", "m_baths", "m_beds",   "m_design",     "m_garage",
    "m_livingroom", "m_otherdesc", "m_otherroom", "m_roomtotal",
};

const std::array<const char*, 16> kLoadOrder = {
    "m_additional", "m_address",   "m_age",       "m_basement",  "m_baths",     "m_beds",
    "m_city",       "m_design",    "m_garage",    "m_livingroom", "m_otherdesc", "m_otherroom",
    "m_pricelive",  "m_saleprice", "m_roomtotal", "m_zip",
};

const std::array<const char*, 7> kStateBoxEntries = {"CA", "CT", "MA", "NC", "NJ", "NY", "VA"};
const std::array<const char*, 7> kStateTable = {"NY", "NJ", "MA", "CT", "CA", "VA", "NC"};
const std::array<const char*, 4> kConditions = {"Good", "Excellent", "Average", "Needs TLC"};

// StateCode undoes this through the same table: "NY" gives 0, and 0 gives "NY" again.
// kStateBoxEntries plays no part in either direction, so reordering kStateTable would change the
// code that a box position stores.
int StateIndex(const wxString& code)
{
    for (size_t i = 0; i < kStateTable.size(); ++i)
        if (code == kStateTable[i])
            return int(i);
    return -1;
}

wxString StateCode(int position)
{
    if (position < 0 || position >= int(kStateTable.size()))
        return wxString();
    return kStateTable[size_t(position)];
}

int ConditionIndex(const wxString& text)
{
    for (size_t i = 0; i < kConditions.size(); ++i)
        if (text == kConditions[i])
            return int(i);
    return 0;
}

wxString ConditionText(int position)
{
    if (position < 0 || position >= int(kConditions.size()))
        return wxString();
    return kConditions[size_t(position)];
}

long ParseAmount(const wxString& text)
{
    if (text.length() > 19)
        return -1;
    std::int64_t value = 0;
    for (const wxUniChar c : text) {
        if (c == '.' || c == ',' || c == '$')
            continue;
        if (c < '0' || c > '9')
            return -1;
        // value is at most INT32_MAX before this step, so ten times it plus a digit fits 64 bits;
        // the test after it then stops "2147483648" while "2147483647" passes.
        value = value * 10 + (c.GetValue() - '0');
        if (value > INT32_MAX)
            return -1;
    }
    return long(value);
}

Check ValidateSheet(Values& values)
{
    // The [] operator adds a missing key as "", which reads as 0 and so ends as Incomplete. A
    // failed number returns before m_pricelive is touched, so its old text stays.
    const long area = ParseAmount(values["m_livingroom"]);
    if (area < 0)
        return Check::LivingArea;
    const long price = ParseAmount(values["m_saleprice"]);
    if (price < 0)
        return Check::SalesPrice;
    if (area == 0 || price == 0) {
        values["m_pricelive"] = kPriceUnknown;
        return Check::Incomplete;
    }
    // Both amounts are above 0 here, so the division is defined: 350000 over 1850 gives 189.
    values["m_pricelive"] = wxString::Format("%d", int(price / area));
    return Check::Ok;
}

wxString CheckMessage(Check check)
{
    switch (check) {
    case Check::LivingArea:
        return wxString(kLivingAreaMessage) + kReenter;
    case Check::SalesPrice:
        return wxString(kSalesPriceMessage) + kReenter;
    default:
        return wxString();
    }
}

Values LoadSheet(const RecordList& records, const wxString& property)
{
    Values values;
    for (const char* key : kLoadOrder)
        values[key] = GetPropertyRecordValue(records, property, key);
    values["m_state"] = GetPropertyRecordValue(records, property, "m_state");
    values["m_condition"] = GetPropertyRecordValue(records, property, "m_condition");
    return values;
}

void SaveSheet(catalog::Catalog& catalog, const wxString& property, const Values& values)
{
    AddPropertyName(catalog.m_propertyNames, property);
    // Copied before the writes, so that the comparison below still has the old lines.
    const NarrowList before = catalog.m_propertyRecords.Lines();
    for (const char* key : kSaveOrder) {
        const auto it = values.find(key);
        SetPropertyRecordValue(catalog.m_propertyRecords, property, key,
                               it == values.end() ? wxString() : it->second);
    }
    // A sheet saved unchanged leaves the catalog as it was.
    if (catalog.m_propertyRecords.Lines() != before)
        catalog.MarkModified();
}

}  // namespace summary
