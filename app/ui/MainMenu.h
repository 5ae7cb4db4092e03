#pragma once
// The creator's menu bar and keys, built from one table. The frame enables the
// commands that have a handler (platform/ui/CommandBinding.h).
#include "app/ui/CommandIds.h"
#include "platform/ui/CommandBinding.h"

#include <vector>

class wxMenuBar;
class wxAcceleratorTable;

struct MenuEntry
{
    const char* popup; // "&File", or "&File|Create a Catalog" for a sub-menu
    int id;            // 0: a separator
    const char* text;  // the menu text without its key
    const char* accel; // the key in wx form ("Ctrl+O"), or ""
};

const std::vector<MenuEntry>& MainMenuTable();

// Keys that run commands without a menu entry of their own.
struct KeyEntry { int flags; int key; int id; };
const std::vector<KeyEntry>& MainKeyTable();

wxMenuBar* BuildMainMenuBar();
// Every key of the menu table and of the key table. The frame holds them as
// its accelerators, which wx consults before the focused pane sees the key, so
// a key runs its command whichever pane has the focus (the tree's type-ahead
// would otherwise take Shift+Q) and before a menu title's mnemonic.
wxAcceleratorTable BuildMainAccelerators();
