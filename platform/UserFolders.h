#pragma once
// Where a Linux user's files go, in place of the drive roots and the
// program's own folder that the catalog programs used on Windows.
#include <wx/string.h>

namespace platform {

// The user's documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs, else
// ~/Documents when it exists, else the home folder).
wxString DocumentsFolder();

// The folder below the documents folder in which the program keeps its
// catalogs, pictures and caches by default ("Moxaria").
wxString CatalogWorkFolder();

// The folder for the program's per-user files beside its settings
// ($XDG_CONFIG_HOME/moxaria, default ~/.config/moxaria); made when missing.
wxString UserFilesFolder();

}
