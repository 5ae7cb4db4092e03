/*
 * Holds the one definition of the host pointer, null at startup.
 */
#include "items/ItemSheetHost.h"

IItemSheetHost* g_pItemSheetHost = nullptr;
