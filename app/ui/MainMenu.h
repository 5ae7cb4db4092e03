#pragma once
// The creator's menu bar, built from one table, and the set of commands that
// have a handler: every other command of the table stays disabled.
#include <set>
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
wxAcceleratorTable BuildMainAccelerators();

// Commands that some handler carries out; the frame's update rule enables
// exactly these. Whoever binds a handler for a command of the menu or the tool
// bars adds its id here.
std::set<int>& HandledCommandIds();
void MarkCommandHandled(int id);
bool IsCommandHandled(int id);

// wx keeps window and menu ids below 32767, while the command numbers of the
// program run up to 61227: every command number at or above 32767 is used as
// the wx id CmdId(number) = number - 30000 (32942 -> 2942, 57601 -> 27601).
// Menus, tool bars, Bind calls and events all use CmdId; tables and the set of
// handled commands keep the command numbers.
constexpr int CmdId(int command) { return command >= 32767 ? command - 30000 : command; }

// Menu command ids of the framework that the creator keeps.
enum FrameworkCommand
{
    ID_MOX_FILE_NEW = 57600,
    ID_MOX_FILE_OPEN = 57601,
    ID_MOX_FILE_SAVE = 57603,
    ID_MOX_FILE_SAVE_AS = 57604,
    ID_MOX_FILE_PRINT_SETUP = 57606,
    ID_MOX_FILE_PRINT = 57607,
    ID_MOX_APP_ABOUT = 57664,
    ID_MOX_APP_EXIT = 57665,
};
