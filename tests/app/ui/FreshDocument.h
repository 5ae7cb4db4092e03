#pragma once
// A new, empty document for a main frame or view a test builds; it becomes
// g_pDocument and lives to the end of the test program. Each test starts
// with one of its own.
#include "app/ui/DriveTree.h"

CDriveTreeDoc& FreshDocument();
