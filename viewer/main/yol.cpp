/*
 * Calls KeepOneHeap before wxEntry starts the application.
 */
#include "platform/Heap.h"
#include "viewer/ui/ViewerApp.h"

wxIMPLEMENT_WX_THEME_SUPPORT
wxIMPLEMENT_APP_NO_MAIN(CViewerApp);

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    return wxEntry(argc, argv);
}
