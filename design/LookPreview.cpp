/*
 * Keeps one preview page under a fixed name, so each write replaces the previous one and a failure
 * yields an empty path.
 */
#include "design/LookPreview.h"

#include "pages/PageText.h"
#include "platform/TempFolder.h"

namespace design {

wxString LookPreviewPath()
{
    return platform::PrivateTempFolder() + "/htmLook.html";
}

wxString WriteLookPreview(const wxString& page, wxString* reason)
{
    const wxString path = LookPreviewPath();
    return pages::SavePageFile(path, page, reason) ? path : wxString();
}

}  // namespace design
