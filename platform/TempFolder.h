#pragma once
#include <wx/string.h>

namespace platform {
// The folder for temporary files: TMPDIR, else TMP, else /tmp.
wxString TempFolder();

// A folder of this process's own inside TempFolder(), readable and writable
// by the user alone (0700), made at first use and made again when the
// temporary folder changed or the folder went. Preview pages live here, so no
// other user can put a page of theirs in their place; the folders go when the
// process ends. TempFolder() itself
// when no folder can be made there.
wxString PrivateTempFolder();

// A folder of the user's own cache ($XDG_CACHE_HOME, else ~/.cache) by name,
// made with mode 0700 when missing; it lasts between runs. The temporary
// folder is shared with every user, so nothing another user could plant in
// it is taken from there. Falls back to PrivateTempFolder() when it cannot
// be made.
wxString PrivateCacheFolder(const wxString& name);

// Removes the folder and all it holds, quietly (links are removed, never
// followed); false when something stayed.
bool RemoveFolderTree(const wxString& folder);
}
