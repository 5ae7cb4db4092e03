#pragma once
// The main view's command numbers live with all the others.
#include "app/ui/CommandIds.h"

// Pictures of the tree's image strip.
enum TreeImage
{
    IMG_HOUSE = 0,
    IMG_SCALES = 1,
    IMG_TAX = 2,
    IMG_CHART = 3,
    IMG_SUBCATEGORY = 4,
    IMG_OPEN_FOLDER = 5,
    IMG_ITEM = 6,
    IMG_MARKED = 7,
    IMG_BOOK = 8,
    IMG_BANKNOTES = 9,
    IMG_BINDERS = 10,
    IMG_ENVELOPE = 11,
    IMG_MISSING = 12,
    IMG_ERROR = 13,
    IMG_OPEN_BOOK = 14,
    IMG_COUNT = 15,
};
