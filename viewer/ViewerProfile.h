#pragma once
// The reader's own values that the viewer keeps between runs: the customer's
// name and addresses and the last values of the mail dialog, under one key
// of the settings store. One table names every value, in the order in which
// it is read and written.
#include <wx/string.h>

#include <span>

class CRegistry;

namespace viewer {

// The key of the viewer's values (current user).
inline constexpr const char* kProfileKey = "Software\\Tamberline\\YOL\\Version 1.5\\Profile";

struct ViewerProfile
{
    wxString m_billingAddress1, m_billingAddress2, m_billingCity, m_shippingCity, m_billingCountry,
        m_shippingCountry, m_dayPhone, m_email, m_eveningPhone, m_lastName, m_shippingAddress1,
        m_shippingAddress2, m_billingState, m_shippingState, m_shippingZip, m_shippingZipExt, m_billingZip,
        m_billingZipExt, m_accountNumber, m_firstName;
    wxString m_lastMailTo, m_lastLogin, m_lastCc, m_lastSubject, m_lastFrom;
};

struct ProfileValue
{
    const char* name;
    wxString ViewerProfile::*member;
};

// The twenty customer values and the five mail values, in their order.
std::span<const ProfileValue> CustomerValues();
std::span<const ProfileValue> MailValues();

// Each opens (or creates) the key first; false, with nothing read or
// written, when it cannot. A value longer than the store takes is not
// written and the stored one stays.
bool LoadCustomerAddress(CRegistry& registry, ViewerProfile& profile);
bool SaveCustomerAddress(CRegistry& registry, const ViewerProfile& profile);
bool LoadMailSettings(CRegistry& registry, ViewerProfile& profile);
bool SaveMailSettings(CRegistry& registry, const ViewerProfile& profile);

}  // namespace viewer
