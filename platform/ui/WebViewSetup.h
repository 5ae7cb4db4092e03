#pragma once
// Settings every embedded web view of the program needs, and what a view can
// show of its own.
class wxString;
class wxWebView;

namespace platform {

// Call before the first web view is made: the engine then draws pages without
// accelerated compositing. Composited, a page is painted off screen and
// copied in only when the page itself changes, so the pane stays grey at
// first and wherever a closed menu, dialog or tool tip lay (with and without
// a window manager, and under Xvfb). A value the user set is left alone.
void PrepareWebEngine();

// Whether the view's engine displays a file of this kind itself (the kind is
// guessed from the file name and its first bytes, as the desktop does);
// anything else belongs to the desktop's application for its kind.
bool WebViewCanShowFile(wxWebView* view, const wxString& path);

// Scripts in the pages the view shows do not run (the program's own calls
// into the page still do).
void TurnOffPageScripts(wxWebView* view);

}
