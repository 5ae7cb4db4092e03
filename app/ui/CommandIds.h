#pragma once
// The creator's command numbers by name, made from the command list
// (app/ui/Commands.def). Bind and look them up through app/ui/CommandTable.h.
enum CommandId : int
{
#define CMD(name, number, ...) name = number,
#include "app/ui/Commands.def"
#undef CMD
};
