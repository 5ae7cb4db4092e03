/*
 * Builds the menu bar and the accelerator table from the same fixed rows, so a menu entry and its
 * key cannot name different commands. Each row carries its menu path, command number, text and
 * key; the menu builder turns paths into nested menus, while the accelerator builder keeps just
 * the rows that have a key and then adds the keys of a second, smaller table. Both pass the
 * command number through CmdId, so a menu choice and a key press arrive under the same wx id. The
 * row order is the order the user sees.
 */
#include "app/ui/MainMenu.h"
#include "app/ui/ButtonPictures.h"

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/tokenzr.h>

#include <functional>
#include <map>

// The rows are built on the first call and kept for the life of the program, so callers may hold
// the reference and the text pointers in it.
const std::vector<MenuEntry>& MainMenuTable()
{
    // Rows with the same popup text share one menu, and the match is exact: "File" without its
    // ampersand would open a second menu beside "&File". A separator row also needs its popup
    // text, since that decides which menu gets the line. The accel field must be "" and not null
    // when there is no key, because both builders read its first character.
    static const std::vector<MenuEntry> table = {
        {"&File", 57601, "&Open MOX Item List", "Ctrl+O"},
        {"&File", 42781, "&Merge 2 Item Lists Into 1...", "Ctrl+U"},
        {"&File", 32782, "&Save MOX Item List", "Ctrl+S"},
        {"&File", 57604, "Save &As...", "Ctrl+A"},
        {"&File", 32771, "Delete &Image List", ""},
        {"&File", 0, "", ""},
        {"&File", 32776, "Save C&ustom Categories", ""},
        {"&File", 32779, "&Load Custom Categories", ""},
        {"&File", 0, "", ""},
        {"&File", 32798, "S&elect Source For Scanner", ""},
        {"&File", 32799, "&Acquire Twain (Scanner)", ""},
        {"&File", 32789, "&Scan New Document", ""},
        {"&File", 32812, "Bulk Item Entry", ""},
        {"&File", 0, "", ""},
        {"&File|Create a Catalog", 32788, "Burn the image into a CD", ""},
        {"&File|Create a Catalog", 32954, "Catalog on a Hard Drive", ""},
        {"&File|Create a Catalog", 32946, "From Formatted Pages", ""},
        {"&File|Create a Catalog", 32934, "From Keyword Index", ""},
        {"&File", 57607, "&Print...", "Ctrl+P"},
        {"&File", 57606, "Print S&etup", ""},
        {"&File", 0, "", ""},
        {"&File", 32775, "&Preferences...", ""},
        {"&File", 0, "", ""},
        {"&File", 57665, "E&xit", ""},

        {"E&dit", 57600, "&New Item Entry...", "Insert"},
        {"E&dit", 32895, "E&dit Item Information", ""},
        {"E&dit", 32903, "Assign a Label to the Item", "Ctrl+L"},
        {"E&dit", 32919, "Assign a URL to the Item", "Ctrl+W"},
        {"E&dit", 0, "", ""},
        {"E&dit", 32808, "&Mark Selected Item(s)", "Ctrl+C"},
        {"E&dit", 32809, "UnMark Selected Item(s)", "Ctrl+X"},
        {"E&dit", 32810, "Move Mark &Item(s)", "Ctrl+M"},
        {"E&dit", 32811, "&Delete Mark Item(s)", "Ctrl+D"},
        {"E&dit", 32802, "M&ove Current Item ", ""},
        {"E&dit", 0, "", ""},
        {"E&dit", 42780, "&Remove Selected Document", "Del"},
        {"E&dit", 42786, "Remove &Selected Category", ""},
        {"E&dit", 32862, "Remove All Error Items From The Item List", "Alt+E"},
        {"E&dit", 32860, "&Remove All Missing Items From Item List", "Alt+O"},
        {"E&dit", 32925, "&Manual Delete Option", ""},
        {"E&dit", 0, "", ""},
        {"E&dit", 32772, "New &Category", ""},
        {"E&dit", 32784, "&Edit Categories", ""},
        {"E&dit", 32898, "Edit Custom Categoires", ""},
        {"E&dit", 0, "", ""},
        {"E&dit", 32778, "Setup Order Form", ""},
        {"E&dit", 32807, "&Clear Order Form", ""},

        {"V&iew", 42793, "Open &Document ", "Shift+A"},
        {"V&iew", 32794, "&Expand List", "Shift+Q"},
        {"V&iew", 32795, "&Collapse List", "Shift+W"},
        {"V&iew", 0, "", ""},
        {"V&iew", 32805, "Zoom &In", "Shift+Z"},
        {"V&iew", 32806, "Zoom &Out", "Shift+X"},
        {"V&iew", 32920, "Launch Item's URL", ""},
        {"V&iew", 0, "", ""},
        {"V&iew", 32787, "Search and Display", "Ctrl+F"},
        {"V&iew", 32930, "&Look Up", ""},
        {"V&iew", 32908, "Order Form", ""},
        {"V&iew", 32909, "View Shopping Cart", ""},
        {"V&iew", 0, "", ""},
        {"V&iew", 32880, "&Additional Tool Bars", ""},

        {"Fo&rmat", 32958, "Order Payment Options", ""},

        {"&Look Up|Edit General Company Info", 32963, "&About Us", ""},
        {"&Look Up|Edit General Company Info", 32964, "Our &Return Policy", ""},
        {"&Look Up", 32965, "Display the About Us Page", ""},
        {"&Look Up", 32966, "Display the Returns Policy Page", ""},

        {"&Tools", 32774, "&New MOX Catalog Wizard", ""},
        {"&Tools", 32947, "Continue with the Catalog Wizard", ""},
        {"&Tools", 32894, "Project P&rofile", ""},
        {"&Tools", 0, "", ""},
        {"&Tools", 32791, "&Verify Current Item List", "Alt+V"},
        {"&Tools", 32904, "Reset All Labels", "Ctrl+R"},
        {"&Tools", 0, "", ""},
        {"&Tools", 32892, "&Reorder the Category Folders", ""},
        {"&Tools", 32949, "Reorder the S&ubcategory Folders", ""},
        {"&Tools", 32952, "Sort Subcategory &Items", ""},
        {"&Tools", 32922, "Reorder &Printing Sequence", ""},
        {"&Tools", 0, "", ""},
        {"&Tools|Rename Item's &Picture File", 32891, "Selected Items", "Ctrl+N"},
        {"&Tools|Rename Item's &Picture File", 32815, "&All Items Using Subfolder Names", ""},
        {"&Tools|Rename Item's &Picture File", 32856, "Items Under &Subfolders Only", ""},
        {"&Tools|Rename Item's &Picture File", 32814, "Rename Mark &Items only", ""},
        {"&Tools", 32927, "Arrange Catalog Pages", ""},
        {"&Tools", 32936, "&Advance Page Design", ""},
        {"&Tools", 32900, "Set &Default Layout Colors", ""},
        {"&Tools", 32865, "&Video File Location", "Alt+K"},
        {"&Tools", 32886, "E-Mail Selected Items as Attachments", ""},

        {"&Help", 42785, "Help on &MOX", ""},
        {"&Help", 32882, "Help on &Shortcut keys", ""},
        {"&Help", 32916, "&Latest Online Help", ""},
        {"&Help", 42784, "Access &Internet Browser", ""},
        {"&Help", 32907, "Show Tip of the Day", ""},
        {"&Help", 0, "", ""},
        {"&Help", 57664, "&About MOX", ""},
    };
    return table;
}

// These keys are not shown in any menu label, since the menu builder does not read this table.
const std::vector<KeyEntry>& MainKeyTable()
{
    static const std::vector<KeyEntry> keys = {
        {wxACCEL_CTRL, 'B', 42788},   // the companion program
        {wxACCEL_CTRL, 'I', 57600},   // new item entry
    };
    return keys;
}

// Works in two passes: the rows first fill the menus, then the top-level menus are hung on the
// bar. Each call makes a new bar, which owns the menus appended to it.
wxMenuBar* BuildMainMenuBar()
{
    auto* bar = new wxMenuBar;
    // Menus found by their full path, so a row can return to a menu that was begun earlier, as
    // "&File" does after its "Create a Catalog" rows.
    std::map<wxString, wxMenu*> popups;
    // The top-level paths in the order they first come up. The map sorts its keys by text, so
    // walking it instead would put the menus on the bar in the wrong order.
    std::vector<wxString> order;
    // Returns the menu for a path and makes it, with its missing parents, on first use. It is a
    // std::function because it calls itself for the parent, and a lambda held in an auto variable
    // cannot name itself.
    std::function<wxMenu*(const wxString&)> popupFor = [&](const wxString& path) {
        auto it = popups.find(path);
        if (it != popups.end())
            return it->second;
        auto* menu = new wxMenu;
        // Recorded at once, so later rows with this path find this menu and do not make another.
        popups[path] = menu;
        // The search runs from the end, so just the last part is split off and deeper paths would
        // nest through the recursion. For "&File|Create a Catalog" it gives 5: the parent is the
        // first five characters, "&File", and the title starts at 6, "Create a Catalog".
        const int bar_ = path.Find('|', true);
        if (bar_ == wxNOT_FOUND) {
            // Only a path without a bar is a title on the menu bar; sub-menus reach the user
            // through their parent.
            order.push_back(path);
        } else {
            // A sub-menu sits in its parent where its first entry comes; a
            // menu whose first entry is a sub-menu starts with it.
            const wxString parent = path.Left(bar_);
            popupFor(parent)->AppendSubMenu(menu, path.Mid(bar_ + 1));
        }
        return menu;
    };
    for (const MenuEntry& e : MainMenuTable()) {
        // Asked for before the separator test, because a separator needs its menu too.
        wxMenu* menu = popupFor(e.popup);
        if (e.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        wxString label = wxString::FromUTF8(e.text);
        // wx takes what follows the tab as the item's key and shows it apart from the text, as in
        // "&Save MOX Item List\tCtrl+S".
        if (*e.accel)
            label += "\t" + wxString(e.accel);
        auto* item = new wxMenuItem(menu, CmdId(e.id), label);
        // Menu commands that have a tool bar button show its picture.
        const wxBitmapBundle picture = CommandPicture(e.id, wxSize(16, 16));
        // Commands without a picture keep a plain text item. The picture is set before the item is
        // appended, since some wx ports use it when the item joins the menu.
        if (picture.IsOk())
            item->SetBitmap(picture);
        // From here the menu owns the item.
        menu->Append(item);
    }
    for (const wxString& name : order)
        bar->Append(popups[name], name);
    return bar;
}

// Collects the keys of both tables into one list, menu rows first, and hands it to wx.
wxAcceleratorTable BuildMainAccelerators()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const MenuEntry& e : MainMenuTable()) {
        // Skips separators and commands without a key, so no entry is made from an empty key text.
        if (!e.id || !*e.accel)
            continue;
        wxAcceleratorEntry key;
        // A key text that wx cannot parse adds no entry; the other keys are still taken.
        if (key.FromString(wxString(e.accel)))
            entries.emplace_back(key.GetFlags(), key.GetKeyCode(), CmdId(e.id));
    }
    for (const KeyEntry& k : MainKeyTable())
        entries.emplace_back(k.flags, k.key, CmdId(k.id));
    // wx makes its own table from the array, so the local vector may go when the function returns.
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

