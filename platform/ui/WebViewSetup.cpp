/*
 * Reaches through wxWebView to the WebKitGTK view beneath it for settings and answers taken from
 * the engine itself. PrepareWebEngine only sets the process environment, so it needs no view; the
 * other two work on an existing one and change nothing, or answer false, when it is null or its
 * backend is not a WebKit view.
 */
#include "platform/ui/WebViewSetup.h"

#include <wx/string.h>
#include <wx/webview.h>

#include <gio/gio.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <fstream>

namespace platform {

void PrepareWebEngine()
{
    // Read by the engine when it makes a view; a value already there stays.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
}

bool WebViewCanShowFile(wxWebView* view, const wxString& path)
{
    if (!view)
        return false;
    auto* native = static_cast<WebKitWebView*>(view->GetNativeBackend());
    if (!native || !WEBKIT_IS_WEB_VIEW(native))
        return false;
    // A few leading bytes settle names that say little on their own.
    char head[512];
    std::ifstream in(path.fn_str(), std::ios::binary);
    in.read(head, sizeof head);
    // A file that cannot be opened gives 0 here, leaving the guess to the name alone; a short file
    // gives its real length, so the unset rest of head is not read.
    const auto got = static_cast<gsize>(in.gcount());
    gboolean uncertain = FALSE;
    gchar* type = g_content_type_guess(path.utf8_str(), reinterpret_cast<const guchar*>(head), got, &uncertain);
    gchar* mime = type ? g_content_type_get_mime_type(type) : nullptr;
    const bool shown = mime && webkit_web_view_can_show_mime_type(native, mime);
    g_free(mime);
    g_free(type);
    return shown;
}

void TurnOffPageScripts(wxWebView* view)
{
    auto* native = view ? static_cast<WebKitWebView*>(view->GetNativeBackend()) : nullptr;
    if (!native || !WEBKIT_IS_WEB_VIEW(native))
        return;
    webkit_settings_set_enable_javascript_markup(webkit_web_view_get_settings(native), FALSE);
}

}
