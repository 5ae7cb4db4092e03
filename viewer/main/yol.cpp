#include "viewer/ui/ViewerApp.h"

wxIMPLEMENT_APP(CViewerApp);
