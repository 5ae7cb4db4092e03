/*
 * Turns menu and slot lists into wx menus, flat entries and accelerators. Building and walking
 * both start at the top-level menus and recurse into sub-menus, relying on slotsOf to give the
 * slots in group order. Ids handed to wx go through CmdId, while pictures and flat entries keep
 * the command number.
 */
#include "platform/ui/CommandTable.h"

#include "platform/ResourcePath.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/menu.h>

namespace cmdtable {
namespace detail {
namespace {

bool IsSubMenu(const std::vector<PlainMenu>& menus, int menu)
{
    // A top-level menu names itself as parent: with menus[3].parent == 3 it is top level, with 1
    // it is a sub-menu.
    return menus[size_t(menu)].parent != menu;
}

wxMenu* BuildMenu(const std::vector<PlainMenu>& menus, const std::function<std::vector<Slot>(int)>& slotsOf,
                  const PictureOf& picture, int menu)
{
    auto* built = new wxMenu;
    int group = 0;
    for (const Slot& s : slotsOf(menu)) {
        // Groups 1, 1, 2 give one separator, before the third entry. Starting at 0 keeps one from
        // appearing above the first.
        if (group && s.group != group)
            built->AppendSeparator();
        group = s.group;
        // Number 0 marks a sub-menu, and subMenu is its index in menus. The chain must not lead
        // back to a menu being built, or the recursion would not end.
        if (!s.number) {
            built->AppendSubMenu(BuildMenu(menus, slotsOf, picture, s.subMenu), menus[size_t(s.subMenu)].title);
            continue;
        }
        wxString label = wxString::FromUTF8(s.text);
        // wx reads the part after the tab as the shortcut.
        if (*s.key)
            label += "\t" + wxString(s.key);
        auto* item = new wxMenuItem(built, CmdId(s.number), label);
        // Menu commands that have a tool bar button show its picture.
        if (picture) {
            const wxBitmapBundle bundle = picture(s.number, wxSize(16, 16));
            if (bundle.IsOk())
                item->SetBitmap(bundle);
        }
        built->Append(item);
    }
    return built;
}

// Walks a menu's entries in order, sub-menus inside their parent.
void WalkMenu(const std::vector<PlainMenu>& menus, const std::function<std::vector<Slot>(int)>& slotsOf, int menu,
              const wxString& path, std::vector<MenuEntry>& entries)
{
    int group = 0;
    for (const Slot& s : slotsOf(menu)) {
        // A separator is an entry with number 0 and empty texts. Sub-menu paths are joined with a
        // bar, so Export inside File becomes "File|Export".
        if (group && s.group != group)
            entries.push_back({path, 0, "", ""});
        group = s.group;
        if (s.number)
            entries.push_back({path, s.number, s.text, s.key});
        else
            WalkMenu(menus, slotsOf, s.subMenu, path + "|" + menus[size_t(s.subMenu)].title, entries);
    }
}

}  // namespace

void SortSlots(std::vector<Slot>& slots)
{
    // Stable, so entries with equal group and slot keep their given order.
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        return a.group != b.group ? a.group < b.group : a.slot < b.slot;
    });
}

wxMenuBar* BuildMenuBar(const std::vector<PlainMenu>& menus, const std::function<std::vector<Slot>(int)>& slotsOf,
                        const PictureOf& picture)
{
    auto* bar = new wxMenuBar;
    for (size_t m = 0; m < menus.size(); ++m)
        if (!IsSubMenu(menus, int(m)))
            bar->Append(BuildMenu(menus, slotsOf, picture, int(m)), menus[m].title);
    return bar;
}

std::vector<MenuEntry> MenuEntries(const std::vector<PlainMenu>& menus,
                                   const std::function<std::vector<Slot>(int)>& slotsOf)
{
    std::vector<MenuEntry> entries;
    for (size_t m = 0; m < menus.size(); ++m)
        if (!IsSubMenu(menus, int(m)))
            WalkMenu(menus, slotsOf, int(m), menus[m].title, entries);
    return entries;
}

bool ParseKey(const char* text, int& flags, int& code)
{
    wxAcceleratorEntry key;
    // The text must not be null. On failure flags and code stay unchanged.
    if (!*text || !key.FromString(wxString(text)))
        return false;
    flags = key.GetFlags();
    code = key.GetKeyCode();
    return true;
}

wxAcceleratorTable Accelerators(const std::vector<std::pair<const char*, int>>& keys)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const auto& [text, number] : keys) {
        int flags = 0, code = 0;
        // A text that is empty or does not parse adds no entry, so the table can be shorter than
        // keys.
        if (ParseKey(text, flags, code))
            entries.emplace_back(flags, code, CmdId(number));
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

}  // namespace detail

wxBitmapBundle CommandPicture(const char* themeName, int command, const wxSize& size)
{
    if (themeName && *themeName) {
        wxBitmapBundle icon = wxArtProvider::GetBitmapBundle(themeName, wxART_TOOLBAR, size);
        if (icon.IsOk())
            return icon;
    }
    // Reached when the theme has no such icon; command 32942 looks for toolbar/32942.svg. With
    // neither, the bundle is empty and the caller has to test IsOk.
    const wxString drawing = MoxResourcePath(wxString::Format("toolbar/%d.svg", command));
    if (wxFileName::FileExists(drawing))
        return wxBitmapBundle::FromSVGFile(drawing, size);
    return wxBitmapBundle();
}

// The modifier bits for Alt, Ctrl and Shift equal wx's accelerator flags, so the result can be
// compared with what ParseKey gives.
void KeyOfEvent(const wxKeyEvent& event, int& flags, int& code)
{
    // The keypad's Enter is Enter.
    code = event.GetKeyCode() == WXK_NUMPAD_ENTER ? WXK_RETURN : event.GetKeyCode();
    flags = event.GetModifiers();
}

}  // namespace cmdtable
