#include "app/ui/CommandTable.h"
#include "app/ui/ButtonPictures.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"

#include <wx/accel.h>
#include <wx/menu.h>

#include <algorithm>
#include <string_view>

namespace cmd {
namespace {

// A handler with or without the event; a result it gives is not used.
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

#define CMD_RUN_View(h) \
    [](wxEvtHandler& o, wxCommandEvent& e) { Call(static_cast<CDriveView&>(o), &CDriveView::h, e); }
#define CMD_RUN_Frame(h) \
    [](wxEvtHandler& o, wxCommandEvent& e) { Call(static_cast<CMainFrame&>(o), &CMainFrame::h, e); }
#define CMD_RUN_App(h) \
    [](wxEvtHandler& o, wxCommandEvent& e) { Call(static_cast<CDriveTreeApp&>(o), &CDriveTreeApp::h, e); }
#define CMD_RUN_MainView(h) \
    [](wxEvtHandler&, wxCommandEvent& e) { if (g_pMainView) Call(*g_pMainView, &CDriveView::h, e); }
#define CMD_RUN_Pane(h) nullptr
#define CMD_RUN_None(h) nullptr
#define CMD_HANDLER_View(h) #h
#define CMD_HANDLER_Frame(h) #h
#define CMD_HANDLER_App(h) #h
#define CMD_HANDLER_MainView(h) #h
#define CMD_HANDLER_Pane(h) #h
#define CMD_HANDLER_None(why) why

constexpr CommandRow kCommands[] = {
#define CMD(id, num, who, fn, ...)                                                              \
    CommandRow{.number = num, .name = #id, .owner = Owner::who, .handler = CMD_HANDLER_##who(fn), \
               .run = CMD_RUN_##who(fn) __VA_OPT__(,) __VA_ARGS__},
#include "app/ui/Commands.def"
#undef CMD
};

// A number given twice, or two entries on one place, would leave one of
// them unreachable: the build stops instead.
consteval bool NumbersAreUnique()
{
    for (size_t i = 0; i < std::size(kCommands); ++i)
        for (size_t j = i + 1; j < std::size(kCommands); ++j)
            if (kCommands[i].number == kCommands[j].number)
                return false;
    return true;
}
static_assert(NumbersAreUnique(), "a command number is given twice");

consteval bool PlacesAreUnique()
{
    for (size_t i = 0; i < std::size(kCommands); ++i) {
        for (size_t j = i; j < std::size(kCommands); ++j) {
            const CommandRow& a = kCommands[i];
            const CommandRow& b = kCommands[j];
            for (int p = 0; p < 2; ++p) {
                for (int q = i == j ? p + 1 : 0; q < 2; ++q) {
                    const MenuPlace& m = a.menus[p];
                    const MenuPlace& n = b.menus[q];
                    if (m.group && m.menu == n.menu && m.group == n.group && m.slot == n.slot)
                        return false;
                    const BarPlace& s = a.bars[p];
                    const BarPlace& t = b.bars[q];
                    if (s.group && s.bar == t.bar && s.group == t.group && s.slot == t.slot)
                        return false;
                }
            }
            if (i != j && a.context.group && a.context.group == b.context.group &&
                a.context.slot == b.context.slot)
                return false;
        }
    }
    return true;
}
static_assert(PlacesAreUnique(), "two commands share a place");

struct MenuInfo
{
    const char* title;
    Menu parent;
    int group;
    int slot;
};
constexpr MenuInfo kMenus[] = {
#define CMD_MENU_INFO(name, title, parent, group, slot) {title, parent, group, slot},
    CMD_MENUS(CMD_MENU_INFO)
#undef CMD_MENU_INFO
};

bool IsSubMenu(Menu menu) { return kMenus[menu].parent != menu; }

// One entry of a menu: a command or a sub-menu.
struct Slot
{
    int group;
    int slot;
    const CommandRow* row; // nullptr: the sub-menu
    Menu subMenu;
};

std::vector<Slot> SlotsOf(std::span<const CommandRow> rows, Menu menu)
{
    std::vector<Slot> slots;
    for (const CommandRow& row : rows)
        for (const MenuPlace& place : row.menus)
            if (place.group && place.menu == menu)
                slots.push_back({place.group, place.slot, &row, menu});
    for (int m = 0; m < MenuCount; ++m) {
        const Menu sub = static_cast<Menu>(m);
        if (IsSubMenu(sub) && kMenus[sub].parent == menu)
            slots.push_back({kMenus[sub].group, kMenus[sub].slot, nullptr, sub});
    }
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        return a.group != b.group ? a.group < b.group : a.slot < b.slot;
    });
    return slots;
}

// Walks a menu's entries in order, sub-menus inside their parent.
template<class Visit>
void WalkMenu(std::span<const CommandRow> rows, Menu menu, const wxString& path, Visit&& visit)
{
    int group = 0;
    for (const Slot& s : SlotsOf(rows, menu)) {
        if (group && s.group != group)
            visit(path, nullptr, menu, true);
        group = s.group;
        if (s.row) {
            visit(path, s.row, menu, false);
        } else {
            const wxString subPath = path + "|" + kMenus[s.subMenu].title;
            visit(path, nullptr, s.subMenu, false);
            WalkMenu(rows, s.subMenu, subPath, visit);
        }
    }
}

wxMenu* BuildMenu(std::span<const CommandRow> rows, Menu menu)
{
    auto* built = new wxMenu;
    int group = 0;
    for (const Slot& s : SlotsOf(rows, menu)) {
        if (group && s.group != group)
            built->AppendSeparator();
        group = s.group;
        if (!s.row) {
            built->AppendSubMenu(BuildMenu(rows, s.subMenu), kMenus[s.subMenu].title);
            continue;
        }
        wxString label = wxString::FromUTF8(s.row->text);
        if (*s.row->key)
            label += "\t" + wxString(s.row->key);
        auto* item = new wxMenuItem(built, CmdId(s.row->number), label);
        // Menu commands that have a tool bar button show its picture.
        const wxBitmapBundle picture = CommandPicture(s.row->number, wxSize(16, 16));
        if (picture.IsOk())
            item->SetBitmap(picture);
        built->Append(item);
    }
    return built;
}

bool ParseKey(const char* text, wxAcceleratorEntry& key)
{
    return *text && key.FromString(wxString(text));
}

} // namespace

std::span<const CommandRow> CommandTable()
{
    return kCommands;
}

const CommandRow* FindCommand(int number, std::span<const CommandRow> rows)
{
    for (const CommandRow& row : rows)
        if (row.number == number)
            return &row;
    return nullptr;
}

wxString MenuTitle(Menu menu)
{
    return kMenus[menu].title;
}

Menu ParentMenu(Menu menu)
{
    return kMenus[menu].parent;
}

std::vector<MenuEntry> MenuEntries(std::span<const CommandRow> rows)
{
    std::vector<MenuEntry> entries;
    for (int m = 0; m < MenuCount; ++m) {
        const Menu top = static_cast<Menu>(m);
        if (IsSubMenu(top))
            continue;
        WalkMenu(rows, top, kMenus[top].title, [&](const wxString& path, const CommandRow* row, Menu, bool separator) {
            if (separator)
                entries.push_back({path, 0, "", ""});
            else if (row)
                entries.push_back({path, row->number, row->text, row->key});
        });
    }
    return entries;
}

wxMenuBar* BuildMenuBar(std::span<const CommandRow> rows)
{
    auto* bar = new wxMenuBar;
    for (int m = 0; m < MenuCount; ++m) {
        const Menu top = static_cast<Menu>(m);
        if (!IsSubMenu(top))
            bar->Append(BuildMenu(rows, top), kMenus[top].title);
    }
    return bar;
}

wxAcceleratorTable BuildAccelerators(std::span<const CommandRow> rows)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const CommandRow& row : rows) {
        for (const char* text : {row.key, row.alsoKey}) {
            wxAcceleratorEntry key;
            if (ParseKey(text, key))
                entries.emplace_back(key.GetFlags(), key.GetKeyCode(), CmdId(row.number));
        }
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

std::vector<int> BarLayout(std::span<const CommandRow> rows, Bar bar)
{
    std::vector<BarPlace> places;
    std::vector<int> numbers;
    for (const CommandRow& row : rows) {
        for (const BarPlace& place : row.bars) {
            if (place.group && place.bar == bar) {
                places.push_back(place);
                numbers.push_back(row.number);
            }
        }
    }
    std::vector<size_t> order(places.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const BarPlace& p = places[a];
        const BarPlace& q = places[b];
        return p.group != q.group ? p.group < q.group : p.slot < q.slot;
    });
    std::vector<int> layout;
    int group = 0;
    for (size_t i : order) {
        if (group && places[i].group != group)
            layout.push_back(kSeparator);
        group = places[i].group;
        layout.push_back(numbers[i]);
    }
    return layout;
}

std::vector<ContextEntry> ContextMenuLayout(std::span<const CommandRow> rows)
{
    std::vector<const CommandRow*> entries;
    for (const CommandRow& row : rows)
        if (row.context.group)
            entries.push_back(&row);
    std::stable_sort(entries.begin(), entries.end(), [](const CommandRow* a, const CommandRow* b) {
        return a->context.group != b->context.group ? a->context.group < b->context.group
                                                    : a->context.slot < b->context.slot;
    });
    std::vector<ContextEntry> layout;
    int group = 0;
    for (const CommandRow* row : entries) {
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

int TreeKeyCommand(const wxKeyEvent& event, std::span<const CommandRow> rows)
{
    // The keypad's Enter is Enter.
    const int code = event.GetKeyCode() == WXK_NUMPAD_ENTER ? WXK_RETURN : event.GetKeyCode();
    for (const CommandRow& row : rows) {
        wxAcceleratorEntry key;
        if (ParseKey(row.treeKey, key) && key.GetKeyCode() == code && key.GetFlags() == event.GetModifiers())
            return row.number;
    }
    return 0;
}

void BindCommands(wxEvtHandler* owner, Owner who, std::span<const CommandRow> rows)
{
    for (const CommandRow& row : rows) {
        if (row.owner != who || !row.run)
            continue;
        const Run run = row.run;
        owner->Bind(wxEVT_MENU, [owner, run](wxCommandEvent& e) { run(*owner, e); }, CmdId(row.number));
        MarkCommandHandled(owner, row.number);
    }
}

} // namespace cmd
