/*
 * Keeps one named secret in the desktop's keyring, with a file as the fallback. Store tries the
 * service first and writes the file only when that fails; Lookup asks in the same order and turns
 * to the file when the service fails or has nothing. Both note in m_place which one served. The
 * service calls are synchronous, so the caller waits for them, and their error texts are dropped
 * here.
 */
#include "platform/SecretStore.h"
#include "platform/TextFile.h"
#include "platform/UserFolders.h"

#include <libsecret/secret.h>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const SecretSchema* Schema()
{
    static const SecretSchema schema = [] {
        // Zeroed first: libsecret reads attributes up to the first without a name, so the unused
        // slots end the list.
        SecretSchema s{};
        s.name = "org.moxaria.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

}  // namespace

SecretStore::SecretStore(const wxString& name) : m_name(name) {}

wxString SecretStore::FilePath() const { return UserFilesFolder() + "/" + m_name + ".secret"; }

bool SecretStore::StoreInService(const wxString& secret)
{
    GError* error = nullptr;
    const wxString label = "Moxaria " + m_name + " password";
    // The entry is found again by its "name" attribute, not by the label. The cast is needed
    // because a buffer object cannot pass through variable arguments; the closing nullptr ends the
    // attribute list.
    const gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.utf8_str(),
                                                   secret.utf8_str(), nullptr, &error, "name",
                                                   static_cast<const char*>(m_name.utf8_str()), nullptr);
    if (error)
        g_error_free(error);
    return ok;
}

// True means the service answered, even with no entry; secret is then left as it was, so Lookup
// also tests for empty.
bool SecretStore::LookupInService(wxString& secret) const
{
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "name",
                                               static_cast<const char*>(m_name.utf8_str()), nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    if (found) {
        secret = wxString::FromUTF8(found);
        // libsecret's own release function, which wipes the memory before freeing it.
        secret_password_free(found);
    }
    return true;
}

void SecretStore::ClearInService()
{
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "name", static_cast<const char*>(m_name.utf8_str()),
                               nullptr);
    if (error)
        g_error_free(error);
}

bool SecretStore::Store(const wxString& secret)
{
    if (secret.empty()) {
        Clear();
        m_place = Place::None;
        return true;
    }
    if (StoreInService(secret)) {
        // A copy left in the file from a time without the service goes.
        ::unlink(FilePath().fn_str());
        m_place = Place::Service;
        return true;
    }
    const wxString path = FilePath();
    const wxScopedCharBuffer bytes = secret.utf8_str();
    // The length counts bytes, not characters: "pä" is saved as 3 bytes.
    if (!SaveFileAtomic(path, std::string(bytes.data(), bytes.length()), nullptr, 0600)) {
        m_place = Place::None;
        return false;
    }
    // A file that existed keeps its mode through the save: narrow it.
    ::chmod(path.fn_str(), 0600);
    m_place = Place::File;
    return true;
}

wxString SecretStore::Lookup() const
{
    wxString secret;
    if (LookupInService(secret) && !secret.empty()) {
        m_place = Place::Service;
        return secret;
    }
    std::string bytes;
    if (ReadFileBytes(FilePath(), bytes) && !bytes.empty()) {
        m_place = Place::File;
        return wxString::FromUTF8(bytes.data(), bytes.size());
    }
    m_place = Place::None;
    return wxString();
}

void SecretStore::Clear()
{
    ClearInService();
    ::unlink(FilePath().fn_str());
}

}  // namespace platform
