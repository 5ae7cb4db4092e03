#include "app/ui/DriveTree.h"

wxIMPLEMENT_APP(CDriveTreeApp);
