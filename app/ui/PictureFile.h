#pragma once
// The picture helpers live in platform/ui; this name is kept for the files
// of the menu code that still include it here.
#include "platform/ui/PictureFile.h"
