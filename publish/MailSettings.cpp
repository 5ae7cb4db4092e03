/*
 * Loads and saves the mail settings by walking one table that pairs each profile value name with a
 * pointer to the struct member it fills. Both directions use that table, so an entry added there
 * is read and written without further code. Plain values live in the profile section, where the
 * member's type picks the int or the string call. An entry marked secret goes through the secret
 * store, and both directions also clear an old copy of it out of the section.
 */
#include "publish/MailSettings.h"
#include "catalog/AppProfile.h"
#include "platform/SecretStore.h"

#include <type_traits>

namespace mail {

const char* const kMailSettingsSection = "Settings";

namespace {
platform::SecretStore PasswordStore() { return platform::SecretStore("mail"); }
}  // namespace

const std::vector<MailSettingValue>& MailSettingValues()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. An entry marked secret must point to a wxString member: load and save take it with
    // std::get, which throws for an int.
    static const std::vector<MailSettingValue> values = {
        {"Port", &MailSettings::port, false},
        {"Address", &MailSettings::address, false},
        {"Host", &MailSettings::host, false},
        {"Name", &MailSettings::name, false},
        {"Authenticate", &MailSettings::authenticate, false},
        {"Username", &MailSettings::username, false},
        {"Password", &MailSettings::password, true},
        {"Autodial", &MailSettings::autodial, false},
        {"BoundIP", &MailSettings::boundIp, false},
        {"EncodingFriendly", &MailSettings::encodingFriendly, false},
        {"EncodingCharset", &MailSettings::encodingCharset, false},
        {"Mime", &MailSettings::mime, false},
        {"HTML", &MailSettings::html, false},
    };
    return values;
}

MailSettings LoadMailSettings()
{
    MailSettings settings;
    const MailSettings defaults;
    for (const MailSettingValue& value : MailSettingValues()) {
        if (value.secret) {
            wxString& secret = settings.*std::get<wxString MailSettings::*>(value.member);
            platform::SecretStore store = PasswordStore();
            if (appprofile::HasProfileString(kMailSettingsSection, value.name)) {
                // Kept in clear by an older version: moved over once.
                // A password the store already holds is the newer one.
                const wxString old = appprofile::GetProfileString(kMailSettingsSection, value.name);
                // A password already in the store ends the test before Store runs, so the old
                // value can't overwrite it. If storing fails, the section keeps its value and the
                // next load tries again.
                if (!store.Lookup().empty() || store.Store(old))
                    appprofile::DeleteProfileValue(kMailSettingsSection, value.name);
            }
            secret = store.Lookup();
            continue;
        }
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(settings.*member)>;
                // The branch is chosen at compile time for each member type. Without
                // remove_cvref_t, T would be a reference and would not match int.
                if constexpr (std::is_same_v<T, int>)
                    settings.*member = appprofile::GetProfileInt(kMailSettingsSection, value.name, defaults.*member);
                else
                    settings.*member =
                        appprofile::GetProfileString(kMailSettingsSection, value.name, defaults.*member);
            },
            value.member);
    }
    return settings;
}

bool SaveMailSettings(const MailSettings& settings)
{
    bool ok = true;
    for (const MailSettingValue& value : MailSettingValues()) {
        if (value.secret) {
            const wxString& secret = settings.*std::get<wxString MailSettings::*>(value.member);
            platform::SecretStore store = PasswordStore();
            // Store is skipped when the password is unchanged. The calls stand left of "&& ok", so
            // an earlier failure doesn't keep later values from being written.
            if (store.Lookup() != secret)
                ok = store.Store(secret) && ok;
            ok = appprofile::DeleteProfileValue(kMailSettingsSection, value.name) && ok;
            continue;
        }
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<T, int>)
                    ok = appprofile::WriteProfileInt(kMailSettingsSection, value.name, settings.*member) && ok;
                else
                    ok = appprofile::WriteProfileString(kMailSettingsSection, value.name, settings.*member) && ok;
            },
            value.member);
    }
    return ok;
}

}  // namespace mail
