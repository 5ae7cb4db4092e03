#pragma once
// The page file the look dialogs preview in (background pictures, default
// colours, display styles). It lies beside the pane's pages but is never one
// of them, so a dialog's preview cannot show up in the pane on a later
// refresh, zoom or step back.
#include <wx/string.h>

namespace design {

// The look preview file of this process's private preview folder.
wxString LookPreviewPath();

// Writes the page as the look preview file (replaced whole). Its path, or ""
// with a text for the user in reason when it could not be written.
wxString WriteLookPreview(const wxString& page, wxString* reason = nullptr);

}  // namespace design
