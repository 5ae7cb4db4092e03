#pragma once
// Settings every embedded web view of the program needs.

namespace platform {

// Call before the first web view is made: the engine then draws pages without
// accelerated compositing. Composited, a page is painted off screen and
// copied in only when the page itself changes, so the pane stays grey at
// first and wherever a closed menu, dialog or tool tip lay (with and without
// a window manager, and under Xvfb). A value the user set is left alone.
void PrepareWebEngine();

}
