#pragma once
// The creator's program-wide values, declared here once. Each is defined in
// the file of the code that owns it.
#include <wx/string.h>

// The open catalog changed since it was last saved or loaded.
extern int g_bCatalogModified;
// The custom folders changed and are saved on exit.
extern int g_bCustomCategoriesPending;
// Item entry: the user asked for more files; the bulk entry shows its
// dialog again.
extern int g_bAddFilesAgain;
extern int g_bRepeatBulkEntry;
// The catalog path last loaded ("Untitled.mox" after New).
extern wxString g_loadedCatalogPath;
// The first company string of the open catalog.
extern wxString g_companyName;
// The scan folder (IMAGEPATH), the folder of scanned pictures, and the
// running page number the catalog keeps.
extern wxString g_scanFolder;
extern wxString g_scanImagePath;
extern int g_scanCounter;
