#pragma once
// What both programs' command lists share when they become rows (included
// by the one file of each program that builds its table): the rows of
// commands that nothing carries out yet, and the checks of a finished list.
#include "platform/ui/CommandTable.h"

// A command without handler: the handler column says why.
#define CMD_RUN_None(why) nullptr
#define CMD_HANDLER_None(why) why

// Stops the build on a number given twice or two entries on one place.
#define CMDTABLE_CHECK(rows)                                                              \
    static_assert(cmdtable::NumbersAreUnique(rows), "a command number is given twice"); \
    static_assert(cmdtable::PlacesAreUnique(rows), "two commands share a place")
