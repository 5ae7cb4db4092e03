#pragma once
// The creator's program-wide values, declared here once. Each is defined in
// the file of the code that owns it.
#include <wx/string.h>

// The custom folders changed and are saved on exit.
extern int g_bCustomCategoriesPending;
// Item entry: the user asked for more files; the bulk entry shows its
// dialog again.
extern int g_bAddFilesAgain;
extern int g_bRepeatBulkEntry;
// The scan folder (IMAGEPATH) and the folder of scanned pictures.
extern wxString g_scanFolder;
extern wxString g_scanImagePath;
