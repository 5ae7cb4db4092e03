#pragma once
// A program's commands as data, one row each, and what is made from them: the
// menu bar, the tool bars' buttons, the window's keys, a context menu and the
// binds. Each program names its own menus, bars and owners as small enums
// and keeps its rows in one list; a command added to the list needs no other
// edit.
#include "platform/ui/CommandBinding.h"

#include <wx/bmpbndl.h>
#include <wx/string.h>

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

class wxAcceleratorTable;
class wxKeyEvent;
class wxMenu;
class wxMenuBar;

namespace cmdtable {

// A place in a menu, a bar or the context menu. Group 0: no place.
template<class Menu>
struct MenuPlace
{
    Menu menu{};
    int group = 0;
    int slot = 0;
};
template<class Bar>
struct BarPlace
{
    Bar bar{};
    int group = 0;
    int slot = 0;
};
struct ContextPlace
{
    int group = 0;
    int slot = 0;
};

// Carries the command out on the object that bound it.
using Run = void (*)(wxEvtHandler& owner, wxCommandEvent& event);

template<class Menu, class Bar, class Owner>
struct CommandRow
{
    int number = 0;
    const char* name = "";
    Owner owner{};
    const char* handler = ""; // the handler's name, or why there is none
    Run run = nullptr;         // none while nothing carries it out
    const char* text = "";
    const char* key = "";
    const char* alsoKey = "";
    const char* treeKey = "";
    MenuPlace<Menu> menus[2] = {};
    const char* icon = "";
    const char* tip = "";
    const char* tipTitle = "";
    const char* tipBody = "";
    BarPlace<Bar> bars[2] = {};
    const char* contextText = "";
    ContextPlace context = {};
};

// A menu: its title, its parent (itself for a top-level menu) and, for a
// sub-menu, its place in the parent. Top-level menus stand on the bar in the
// order of their list.
template<class Menu>
struct MenuInfo
{
    const char* title;
    Menu parent;
    int group;
    int slot;
};

// A number given twice, or two entries on one place, would leave one of them
// unreachable: a program checks its list with these at compile time.
template<class Row, size_t N>
consteval bool NumbersAreUnique(const Row (&rows)[N])
{
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (rows[i].number == rows[j].number)
                return false;
    return true;
}

template<class Row, size_t N>
consteval bool PlacesAreUnique(const Row (&rows)[N])
{
    for (size_t i = 0; i < N; ++i) {
        for (size_t j = i; j < N; ++j) {
            const Row& a = rows[i];
            const Row& b = rows[j];
            for (int p = 0; p < 2; ++p) {
                for (int q = i == j ? p + 1 : 0; q < 2; ++q) {
                    const auto& m = a.menus[p];
                    const auto& n = b.menus[q];
                    if (m.group && m.menu == n.menu && m.group == n.group && m.slot == n.slot)
                        return false;
                    const auto& s = a.bars[p];
                    const auto& t = b.bars[q];
                    if (s.group && s.bar == t.bar && s.group == t.group && s.slot == t.slot)
                        return false;
                }
            }
            if (i != j && a.context.group && a.context.group == b.context.group && a.context.slot == b.context.slot)
                return false;
        }
    }
    return true;
}

// The row of a command number, or nullptr.
template<class Row>
const Row* FindCommand(int number, std::span<const Row> rows)
{
    for (const Row& row : rows)
        if (row.number == number)
            return &row;
    return nullptr;
}

// A menu entry as the menu bar shows it, in menu-bar order; sub-menu entries
// follow their sub-menu's path ("&File|Create a Catalog").
struct MenuEntry
{
    wxString popup;
    int id;            // 0: a separator
    const char* text;  // without its key
    const char* accel; // "Ctrl+O", or ""
};

// The picture a menu entry or a button shows for a command; an empty bundle
// for none.
using PictureOf = std::function<wxBitmapBundle(int command, const wxSize& size)>;

// A command's picture: the icon theme's picture of that name, else our
// drawing resources/toolbar/<number>.svg; an empty bundle for neither. Both
// come as bundles, so they stay sharp at any size and scale.
wxBitmapBundle CommandPicture(const char* themeName, int command, const wxSize& size);

// The parts that do not depend on a program's enums.
namespace detail {

// One entry of a menu, untyped: a command (its number, text and key) or a
// sub-menu (its index).
struct Slot
{
    int group;
    int slot;
    int number; // 0: the sub-menu
    const char* text;
    const char* key;
    int subMenu;
};
struct PlainMenu
{
    wxString title;
    int parent;
    int group;
    int slot;
};

void SortSlots(std::vector<Slot>& slots);
wxMenuBar* BuildMenuBar(const std::vector<PlainMenu>& menus,
                        const std::function<std::vector<Slot>(int menu)>& slotsOf, const PictureOf& picture);
std::vector<MenuEntry> MenuEntries(const std::vector<PlainMenu>& menus,
                                   const std::function<std::vector<Slot>(int menu)>& slotsOf);
// A key as the rows write it ("Ctrl+O"); false for none.
bool ParseKey(const char* text, int& flags, int& code);
wxAcceleratorTable Accelerators(const std::vector<std::pair<const char*, int>>& keys);

template<class Menu>
std::vector<PlainMenu> Plain(std::span<const MenuInfo<Menu>> menus)
{
    std::vector<PlainMenu> plain;
    for (const MenuInfo<Menu>& m : menus)
        plain.push_back({m.title, int(m.parent), m.group, m.slot});
    return plain;
}

template<class Row, class Menu>
std::function<std::vector<Slot>(int)> SlotsOf(std::span<const Row> rows, std::span<const MenuInfo<Menu>> menus)
{
    return [rows, menus](int menu) {
        std::vector<Slot> slots;
        for (const Row& row : rows)
            for (const auto& place : row.menus)
                if (place.group && int(place.menu) == menu)
                    slots.push_back({place.group, place.slot, row.number, row.text, row.key, 0});
        for (size_t m = 0; m < menus.size(); ++m)
            if (int(menus[m].parent) != int(m) && int(menus[m].parent) == menu)
                slots.push_back({menus[m].group, menus[m].slot, 0, "", "", int(m)});
        SortSlots(slots);
        return slots;
    };
}

}  // namespace detail

template<class Row, class Menu>
wxMenuBar* BuildMenuBar(std::span<const Row> rows, std::span<const MenuInfo<Menu>> menus, const PictureOf& picture)
{
    return detail::BuildMenuBar(detail::Plain(menus), detail::SlotsOf(rows, menus), picture);
}

template<class Row, class Menu>
std::vector<MenuEntry> MenuEntries(std::span<const Row> rows, std::span<const MenuInfo<Menu>> menus)
{
    return detail::MenuEntries(detail::Plain(menus), detail::SlotsOf(rows, menus));
}

// Every key of the rows. The frame holds them as its accelerators, which wx
// consults before the focused pane sees the key, so a key runs its command
// whichever pane has the focus and before a menu title's mnemonic.
template<class Row>
wxAcceleratorTable BuildAccelerators(std::span<const Row> rows)
{
    std::vector<std::pair<const char*, int>> keys;
    for (const Row& row : rows)
        for (const char* text : {row.key, row.alsoKey})
            keys.emplace_back(text, row.number);
    return detail::Accelerators(keys);
}

// A bar's command numbers in order, kSeparator between groups.
constexpr int kSeparator = -1;
template<class Row, class Bar>
std::vector<int> BarLayout(std::span<const Row> rows, Bar bar)
{
    struct Entry
    {
        int group;
        int slot;
        int number;
    };
    std::vector<Entry> entries;
    for (const Row& row : rows)
        for (const auto& place : row.bars)
            if (place.group && place.bar == bar)
                entries.push_back({place.group, place.slot, row.number});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.group != b.group ? a.group < b.group : a.slot < b.slot;
    });
    std::vector<int> layout;
    int group = 0;
    for (const Entry& e : entries) {
        if (group && e.group != group)
            layout.push_back(kSeparator);
        group = e.group;
        layout.push_back(e.number);
    }
    return layout;
}

// A context menu: command numbers (0: a separator) and labels, the command's
// key after a tab.
struct ContextEntry
{
    int id;
    wxString label;
};
template<class Row>
std::vector<ContextEntry> ContextMenuLayout(std::span<const Row> rows)
{
    std::vector<const Row*> entries;
    for (const Row& row : rows)
        if (row.context.group)
            entries.push_back(&row);
    std::stable_sort(entries.begin(), entries.end(), [](const Row* a, const Row* b) {
        return a->context.group != b->context.group ? a->context.group < b->context.group
                                                    : a->context.slot < b->context.slot;
    });
    std::vector<ContextEntry> layout;
    int group = 0;
    for (const Row* row : entries) {
        if (group && row->context.group != group)
            layout.push_back({0, wxString()});
        group = row->context.group;
        // Only a key that runs the command is shown.
        wxString label = wxString::FromUTF8(row->contextText);
        const char* key = *row->key ? row->key : row->treeKey;
        if (*key)
            label << "\t" << key;
        layout.push_back({row->number, label});
    }
    return layout;
}

// The key code and modifiers of a key event as a row's key compares them.
void KeyOfEvent(const wxKeyEvent& event, int& flags, int& code);

// The command whose tree key this is, or 0.
template<class Row>
int TreeKeyCommand(const wxKeyEvent& event, std::span<const Row> rows)
{
    int flags = 0, code = 0;
    KeyOfEvent(event, flags, code);
    for (const Row& row : rows) {
        int f = 0, c = 0;
        if (detail::ParseKey(row.treeKey, f, c) && c == code && f == flags)
            return row.number;
    }
    return 0;
}

// Binds the rows of one owner on it and marks them handled (BindCommand).
template<class Row, class Owner>
void BindCommands(wxEvtHandler* owner, Owner who, std::span<const Row> rows)
{
    for (const Row& row : rows) {
        if (row.owner != who || !row.run)
            continue;
        const Run run = row.run;
        owner->Bind(wxEVT_MENU, [owner, run](wxCommandEvent& e) { run(*owner, e); }, CmdId(row.number));
        MarkCommandHandled(owner, row.number);
    }
}

// How a program's list becomes rows: it defines CMD_RUN_<who>(handler) and
// CMD_HANDLER_<who>(handler) for each owner, then includes its list with
//   #define CMD(id, num, who, fn, ...) CMDTABLE_ROW(CommandRow, id, num, who, fn, __VA_ARGS__)
#define CMDTABLE_ROW(Row, id, num, who, fn, ...)                                                     \
    Row{.number = num, .name = #id, .owner = Owner::who, .handler = CMD_HANDLER_##who(fn),        \
        .run = CMD_RUN_##who(fn) __VA_OPT__(,) __VA_ARGS__},
// The Run of a member handler of Class, carried out on the object that bound it.
#define CMDTABLE_RUN_ON(Class, handler)                                                               \
    [](wxEvtHandler& o, wxCommandEvent& e) { cmdtable::Call(static_cast<Class&>(o), &Class::handler, e); }

// Calls a handler with or without the event; rows build their Run with it.
// A result the handler gives is not used.
template<class Object, class Base, class Result>
void Call(Object& object, Result (Base::*handler)(), wxCommandEvent&)
{
    (object.*handler)();
}
template<class Object, class Base>
void Call(Object& object, void (Base::*handler)(wxCommandEvent&), wxCommandEvent& event)
{
    (object.*handler)(event);
}

}  // namespace cmdtable
