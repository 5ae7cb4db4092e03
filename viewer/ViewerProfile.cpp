/*
 * Moves the reader's values between a ViewerProfile and the settings store. Two tables pair each
 * stored name with a member, and Load and Save walk whichever table they are given, so a new value
 * needs only a member and a table row.
 */
#include "viewer/ViewerProfile.h"

#include "catalog/Registry.h"

namespace viewer {

namespace {

using P = ViewerProfile;

// The digit in a name varies in meaning: in CITY, COUNTRY and STATE 1 is billing and 2 shipping,
// in the address names it is the line, and in the ZIP names 2 is the extension. Changing a name
// cuts the value off from what is already stored.
const ProfileValue kCustomer[] = {
    {"BADDRESS1", &P::m_billingAddress1}, {"BADDRESS2", &P::m_billingAddress2},
    {"CITY1", &P::m_billingCity},         {"CITY2", &P::m_shippingCity},
    {"COUNTRY1", &P::m_billingCountry},   {"COUNTRY2", &P::m_shippingCountry},
    {"DAYTIME", &P::m_dayPhone},          {"EMAIL", &P::m_email},
    {"EVENINGTIME", &P::m_eveningPhone},  {"LASTNAME", &P::m_lastName},
    {"SADDRESS1", &P::m_shippingAddress1}, {"SADDRESS2", &P::m_shippingAddress2},
    {"STATE1", &P::m_billingState},       {"STATE2", &P::m_shippingState},
    {"SZIP1", &P::m_shippingZip},         {"SZIP2", &P::m_shippingZipExt},
    {"ZIP1", &P::m_billingZip},           {"ZIP2", &P::m_billingZipExt},
    {"ACCTNUM", &P::m_accountNumber},     {"AICFIRSTNAME", &P::m_firstName},
};

const ProfileValue kMail[] = {
    {"LASTMAIL", &P::m_lastMailTo}, {"LASTLOGIN", &P::m_lastLogin}, {"LASTCC", &P::m_lastCc},
    {"LASTSUBJECT", &P::m_lastSubject}, {"LASTFROM", &P::m_lastFrom},
};

bool OpenKey(CRegistry& registry)
{
    return registry.CreateKey(kProfileKey) && registry.SetKey(kProfileKey, true);
}

// A value missing from the store sets its member to empty rather than keeping the old text. If the
// key cannot be opened, the profile stays untouched.
bool Load(CRegistry& registry, ViewerProfile& profile, std::span<const ProfileValue> values)
{
    if (!OpenKey(registry))
        return false;
    for (const ProfileValue& v : values)
        profile.*v.member = registry.ReadString(v.name, wxString());
    return true;
}

// True means that the key was opened; the result of the single writes is not looked at.
bool Save(CRegistry& registry, const ViewerProfile& profile, std::span<const ProfileValue> values)
{
    if (!OpenKey(registry))
        return false;
    for (const ProfileValue& v : values)
        registry.WriteString(v.name, profile.*v.member);
    return true;
}

}  // namespace

std::span<const ProfileValue> CustomerValues() { return kCustomer; }
std::span<const ProfileValue> MailValues() { return kMail; }

bool LoadCustomerAddress(CRegistry& registry, ViewerProfile& profile) { return Load(registry, profile, kCustomer); }
bool SaveCustomerAddress(CRegistry& registry, const ViewerProfile& profile)
{
    return Save(registry, profile, kCustomer);
}
bool LoadMailSettings(CRegistry& registry, ViewerProfile& profile) { return Load(registry, profile, kMail); }
bool SaveMailSettings(CRegistry& registry, const ViewerProfile& profile) { return Save(registry, profile, kMail); }

}  // namespace viewer
