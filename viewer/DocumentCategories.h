#pragma once
// The viewer's template of document categories: a string beginning with ":"
// opens a category, the strings after it are that category's sub-category
// names. The item dialog lists from it, with the catalog's own pairs added.
#include "platform/StringList.h"

namespace viewer {

// 45 strings; the spellings are the ones the category pictures match.
const StringList& DocumentCategoryTemplate();

}  // namespace viewer
