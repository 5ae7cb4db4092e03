/*
 * Holds tooltip texts as inline constants, so the sources including it share one object each. They
 * are constructed at run time, so another file's static initialiser may run before them.
 */
#pragma once
// Tooltips shared by the buttons of the program's dialogs.
#include <wx/string.h>

namespace buttontips {
inline const wxString kContinue = "Click this button to continue";
inline const wxString kFinish = "Click this button to finish.";
inline const wxString kCancel = "Click this button to cancel";
inline const wxString kScan =
    "Use this button to scan images into the item list.  Please make sure that you have a TWAIN "
    "compatible scanner.";
inline const wxString kGetFiles =
    "Use this button to add groups of files into the item list.  These files should already be "
    "on your computer.";
}
