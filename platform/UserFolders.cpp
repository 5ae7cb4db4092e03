/*
 * Builds the folder paths as plain strings; UserFilesFolder alone creates its folder, with mode
 * 0700, while the other two can be asked without touching the disk's contents.
 */
#include "platform/UserFolders.h"
#include "platform/SettingsStore.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace platform {

wxString DocumentsFolder()
{
    wxString home;
    if (!wxGetEnv("HOME", &home) || home.empty())
        home = wxGetHomeDir();
    // wx reads XDG_DOCUMENTS_DIR from user-dirs.dirs; without one it answers
    // the home folder.
    wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    // With HOME=/home/u, an answer of /home/u counts as no setting, so /home/u/Documents is tried
    // next.
    if (documents.empty() || documents == home) {
        documents = home + "/Documents";
        if (!wxFileName::DirExists(documents))
            documents = home;
    }
    return documents;
}

wxString CatalogWorkFolder()
{
    return DocumentsFolder() + "/Moxaria";
}

wxString UserFilesFolder()
{
    const wxString folder = SettingsStore::ConfigFolder() + "/moxaria";
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    return folder;
}

}
