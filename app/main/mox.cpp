/*
 * Calls KeepOneHeap before wxEntry creates the application and runs it.
 */
#include "app/ui/DriveTree.h"
#include "platform/Heap.h"

wxIMPLEMENT_WX_THEME_SUPPORT
wxIMPLEMENT_APP_NO_MAIN(CDriveTreeApp);

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    return wxEntry(argc, argv);
}
