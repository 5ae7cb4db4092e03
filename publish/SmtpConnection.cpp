/*
 * Sends one finished message to a mail server through libcurl and tells how far it came.
 * SendMessage checks the host and addresses, sets up a transfer and drives it in short steps, so
 * that the caller can cancel between them. While it runs, libcurl calls back twice over:
 * ReadUpload hands out the message piece by piece, and Trace passes the protocol lines to a
 * Dialogue. The Dialogue keeps the transcript with the login hidden and notes whether the mail was
 * begun, which later decides between a failed connection and a failed send.
 */
#include "publish/SmtpConnection.h"
#include "publish/MailMessage.h"

#include <curl/curl.h>

#include <wx/utils.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace mail {

namespace {

// libcurl's global setup has to be done before the handles are made; call_once runs it a single
// time even when several threads send.
void InitCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A host name or an IP address; anything else would change what the URL
// means.
bool IsUsableHost(const wxString& host)
{
    if (host.empty())
        return false;
    for (wxUniChar c : host) {
        const auto v = c.GetValue();
        // The colon is let in for IPv6 addresses. Characters such as "/" and "@" would end or
        // split the host part of the URL. The range test comes before isalnum, which is undefined
        // for values beyond an unsigned char.
        const bool ok = (v < 0x80 && isalnum(static_cast<int>(v))) || c == '.' || c == '-' || c == '_' || c == ':';
        if (!ok)
            return false;
    }
    return true;
}

// Points to the caller's message without owning it, so the message must outlive the transfer.
struct Upload
{
    const std::string* data = nullptr;
    size_t offset = 0;
};

// Copies as much as fits and moves on. With 100000 bytes and room for 65536, the calls return
// 65536, 34464 and then 0, which libcurl takes as the end of the upload.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t room = size * count;
    const size_t left = upload->data->size() - upload->offset;
    const size_t n = left < room ? left : room;
    upload->data->copy(buffer, n, upload->offset);
    upload->offset += n;
    return n;
}

// Follows the dialogue: the server's last reply, whether the mail itself
// was begun, and a transcript without the login.
struct Dialogue
{
    wxString lastResponse;
    bool mailBegun = false;
    bool inLogin = false;
    std::vector<wxString> transcript;

    void Line(bool ours, const std::string& raw)
    {
        wxString line = wxString::FromUTF8(raw.data(), raw.size());
        // FromUTF8 gives an empty string for bytes that are not UTF-8; they are then taken as
        // 8-bit text, so the line isn't lost.
        if (line.empty() && !raw.empty())
            line = wxString::From8BitData(raw.data(), raw.size());
        line.Trim();
        if (line.empty())
            return;
        if (ours) {
            const wxString upper = line.Upper();
            if (upper.StartsWith("AUTH ")) {
                // From here until the server sends something other than 334, our lines are
                // replaced by a placeholder. "AUTH PLAIN abcd" is recorded as "> AUTH PLAIN".
                inLogin = true;
                // The mechanism stays; an initial response is a credential.
                transcript.push_back("> " + line.BeforeFirst(' ') + " " + line.AfterFirst(' ').BeforeFirst(' '));
                return;
            }
            if (inLogin) {
                transcript.push_back("> (login hidden)");
                return;
            }
            if (upper.StartsWith("MAIL FROM"))
                mailBegun = true;
            transcript.push_back("> " + line);
            return;
        }
        // Of a reply with several lines, the last one remains.
        lastResponse = line;
        // A 334 asks for more of the login; any other reply ends it.
        if (inLogin && !line.StartsWith("334"))
            inLogin = false;
        transcript.push_back("< " + line);
    }
};

int Trace(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    // Keeps just the protocol lines of both sides. The message body and libcurl's own remarks
    // arrive as other types and are left out.
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    auto* dialogue = static_cast<Dialogue*>(user);
    // The data has no terminating zero, so its size must be given. One call may hold several
    // lines, which are split at the line feeds.
    const std::string text(data, size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        dialogue->Line(type == CURLINFO_HEADER_OUT, text.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}

struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter
{
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

// Input is checked before libcurl is touched, so BadInput means that nothing was sent, and
// errorText then holds the refused host or address. Later failures carry a CURLcode in errorCode.
SendResult SendMessage(const ServerSettings& server, const wxString& from, const std::vector<wxString>& recipients,
                       const std::string& message, const std::function<bool()>& keepGoing)
{
    SendResult result;
    if (!IsUsableHost(server.host)) {
        result.outcome = SendResult::BadInput;
        result.errorText = server.host;
        return result;
    }
    for (const wxString& address : recipients) {
        if (!IsUsableAddress(address)) {
            result.outcome = SendResult::BadInput;
            result.errorText = address;
            return result;
        }
    }
    if (!IsUsableAddress(from)) {
        result.outcome = SendResult::BadInput;
        result.errorText = from;
        return result;
    }

    InitCurl();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) {
        result.outcome = SendResult::ConnectFailed;
        result.errorCode = CURLE_FAILED_INIT;
        result.errorText = curl_easy_strerror(CURLE_FAILED_INIT);
        return result;
    }
    CURL* e = easy.get();

    // The URL's path is the name we greet the server with.
    wxString local = wxGetFullHostName();
    if (local.empty() || !IsUsableHost(local))
        local = "localhost";
    const wxString host = server.host.Contains(":") ? "[" + server.host + "]" : server.host;
    const wxString scheme = server.port == 465 ? "smtps" : "smtp";
    const wxString url = wxString::Format("%s://%s:%d/%s", scheme, host, server.port, local);
    curl_easy_setopt(e, CURLOPT_URL, static_cast<const char*>(url.utf8_str()));
    // Port 465 speaks TLS from the first byte. On other ports this asks for an upgrade when the
    // server offers one and goes on without it otherwise.
    curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    // A server that stops answering ends the send instead of holding it.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
    if (!server.boundIp.empty())
        curl_easy_setopt(e, CURLOPT_INTERFACE, static_cast<const char*>(server.boundIp.utf8_str()));

    static const char* const kLoginOptions[] = {nullptr, "AUTH=CRAM-MD5", "AUTH=LOGIN", "AUTH=PLAIN"};
    // The value is also the index into the table above, so the two must keep the same order. A
    // value outside the range sends without a login.
    if (server.authentication >= kCramMd5 && server.authentication <= kLoginPlain) {
        curl_easy_setopt(e, CURLOPT_LOGIN_OPTIONS, kLoginOptions[server.authentication]);
        curl_easy_setopt(e, CURLOPT_USERNAME, static_cast<const char*>(server.username.utf8_str()));
        curl_easy_setopt(e, CURLOPT_PASSWORD, static_cast<const char*>(server.password.utf8_str()));
    }

    const wxString mailFrom = "<" + from + ">";
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, static_cast<const char*>(mailFrom.utf8_str()));
    std::unique_ptr<curl_slist, ListDeleter> rcpt;
    for (const wxString& address : recipients) {
        const wxString to = "<" + address + ">";
        curl_slist* grown = curl_slist_append(rcpt.get(), to.utf8_str());
        if (grown) {
            // Append returns the head of the list, which is the old pointer once the list has an
            // entry. Without the release, reset would free the very list it is about to hold.
            rcpt.release();
            rcpt.reset(grown);
        }
    }
    // libcurl copies the string options but not this list, so rcpt has to live until the transfer
    // ends. The same goes for upload, dialogue and errorBuffer.
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, rcpt.get());

    Upload upload{&message, 0};
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(e, CURLOPT_READDATA, &upload);
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));

    Dialogue dialogue;
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &Trace);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, &dialogue);
    // The debug function is called just when verbose is on; without it there would be no
    // transcript, no last reply and no mailBegun.
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);

    // The multi interface returns between steps, where curl_easy_perform would block until the end
    // and leave no moment to ask keepGoing.
    curl_multi_add_handle(multi.get(), e);
    CURLcode code = CURLE_OK;
    bool cancelled = false;
    for (;;) {
        int running = 0;
        const CURLMcode mc = curl_multi_perform(multi.get(), &running);
        if (mc != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (!running) {
            int left = 0;
            // The transfer's own result comes through this queue; curl_multi_perform reports only
            // on the multi handle.
            while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left))
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == e)
                    code = msg->data.result;
            break;
        }
        // Asked after the test for the end, so a transfer that has finished is not reported as
        // cancelled.
        if (keepGoing && !keepGoing()) {
            cancelled = true;
            break;
        }
        // Waits for network activity, at most 50 ms, so keepGoing is asked again soon even when
        // the server is silent.
        curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }
    curl_multi_remove_handle(multi.get(), e);

    result.lastResponse = dialogue.lastResponse;
    result.transcript = std::move(dialogue.transcript);
    result.errorCode = static_cast<int>(code);
    // The buffer holds the more exact message when libcurl wrote one; the general text for the
    // code fills in otherwise.
    result.errorText = *errorBuffer ? wxString::FromUTF8(errorBuffer) : wxString::FromUTF8(curl_easy_strerror(code));
    // Must be tested first: a cancelled run leaves code at CURLE_OK and would otherwise count as
    // sent.
    if (cancelled)
        result.outcome = SendResult::Cancelled;
    else if (code == CURLE_OK)
        result.outcome = SendResult::Sent;
    else
        result.outcome = dialogue.mailBegun ? SendResult::SendFailed : SendResult::ConnectFailed;
    return result;
}

}  // namespace mail
