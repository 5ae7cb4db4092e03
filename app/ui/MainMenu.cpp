#include "app/ui/MainMenu.h"
#include "app/ui/ButtonPictures.h"

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/tokenzr.h>

#include <map>

const std::vector<MenuEntry>& MainMenuTable()
{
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

        {"&Edit", 57600, "&New Item Entry...", "Insert"},
        {"&Edit", 32895, "E&dit Item Information", ""},
        {"&Edit", 32903, "Assign a Label to the Item", "Ctrl+L"},
        {"&Edit", 32919, "Assign a URL to the Item", "Ctrl+W"},
        {"&Edit", 0, "", ""},
        {"&Edit", 32808, "&Mark Selected Item(s)", "Ctrl+C"},
        {"&Edit", 32809, "UnMark Selected Item(s)", "Ctrl+X"},
        {"&Edit", 32810, "Move Mark &Item(s)", "Ctrl+M"},
        {"&Edit", 32811, "&Delete Mark Item(s)", "Ctrl+D"},
        {"&Edit", 32802, "M&ove Current Item ", ""},
        {"&Edit", 0, "", ""},
        {"&Edit", 42780, "&Remove Selected Document", "Del"},
        {"&Edit", 42786, "Remove &Selected Category", ""},
        {"&Edit", 32862, "Remove All Error Items From The Item List", "Alt+E"},
        {"&Edit", 32860, "&Remove All Missing Items From Item List", "Alt+O"},
        {"&Edit", 32925, "&Manual Delete Option", ""},
        {"&Edit", 0, "", ""},
        {"&Edit", 32772, "New &Category", ""},
        {"&Edit", 32784, "&Edit Categories", ""},
        {"&Edit", 32898, "Edit Custom Categoires", ""},
        {"&Edit", 0, "", ""},
        {"&Edit", 32778, "Setup Order Form", ""},
        {"&Edit", 32807, "&Clear Order Form", ""},

        {"&View", 42793, "Open &Document ", "Shift+A"},
        {"&View", 32794, "&Expand List", "Shift+Q"},
        {"&View", 32795, "&Collapse List", "Shift+W"},
        {"&View", 0, "", ""},
        {"&View", 32805, "Zoom &In", "Shift+Z"},
        {"&View", 32806, "Zoom &Out", "Shift+X"},
        {"&View", 32920, "Launch Item's URL", ""},
        {"&View", 0, "", ""},
        {"&View", 32787, "Search and Display", "Ctrl+F"},
        {"&View", 32930, "&Look Up", ""},
        {"&View", 32908, "Order Form", ""},
        {"&View", 32909, "View Shopping Cart", ""},
        {"&View", 0, "", ""},
        {"&View", 32880, "&Additional Tool Bars", ""},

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

const std::vector<KeyEntry>& MainKeyTable()
{
    static const std::vector<KeyEntry> keys = {
        {wxACCEL_CTRL, 'B', 42788},   // the companion program
        {wxACCEL_CTRL, 'I', 57600},   // new item entry
    };
    return keys;
}

wxMenuBar* BuildMainMenuBar()
{
    auto* bar = new wxMenuBar;
    std::map<wxString, wxMenu*> popups;
    std::vector<wxString> order;
    auto popupFor = [&](const wxString& path) {
        auto it = popups.find(path);
        if (it != popups.end())
            return it->second;
        auto* menu = new wxMenu;
        popups[path] = menu;
        const int bar_ = path.Find('|');
        if (bar_ == wxNOT_FOUND) {
            order.push_back(path);
        } else {
            // A sub-menu sits in its parent where its first entry comes.
            const wxString parent = path.Left(bar_);
            popups[parent]->AppendSubMenu(menu, path.Mid(bar_ + 1));
        }
        return menu;
    };
    for (const MenuEntry& e : MainMenuTable()) {
        wxMenu* menu = popupFor(e.popup);
        if (e.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        wxString label = wxString::FromUTF8(e.text);
        if (*e.accel)
            label += "\t" + wxString(e.accel);
        auto* item = new wxMenuItem(menu, CmdId(e.id), label);
        // Menu commands that have a tool bar button show its picture.
        const wxBitmapBundle picture = CommandPicture(e.id, wxSize(16, 16));
        if (picture.IsOk())
            item->SetBitmap(picture);
        menu->Append(item);
    }
    for (const wxString& name : order)
        bar->Append(popups[name], name);
    return bar;
}

wxAcceleratorTable BuildMainAccelerators()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const KeyEntry& k : MainKeyTable())
        entries.emplace_back(k.flags, k.key, CmdId(k.id));
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

std::set<int>& HandledCommandIds()
{
    static std::set<int> ids;
    return ids;
}

void MarkCommandHandled(int id) { HandledCommandIds().insert(id); }

bool IsCommandHandled(int id) { return HandledCommandIds().count(id) != 0; }
