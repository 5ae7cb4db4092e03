/*
 * Keeps one process-wide map from command number to weak references of its handlers. Marking
 * appends to a list and asking walks it backwards, so the latest owner comes first.
 */
#include "platform/ui/CommandBinding.h"

#include <wx/app.h>
#include <wx/weakref.h>

#include <map>

namespace {

// Owners by command number. Weak references: a window that goes away takes
// its commands with it.
std::map<int, std::vector<wxWeakRef<wxEvtHandler>>>& Owners()
{
    static std::map<int, std::vector<wxWeakRef<wxEvtHandler>>> owners;
    return owners;
}

bool Reachable(wxEvtHandler* owner)
{
    if (!owner)
        return false;
    auto* app = dynamic_cast<wxAppConsole*>(owner);
    // Handlers that are not application objects give a null cast and count while they live.
    return !app || app == wxAppConsole::GetInstance();
}

}

void MarkCommandHandled(wxEvtHandler* owner, int command)
{
    auto& list = Owners()[command];
    // An owner marking again moves to the end instead of appearing twice.
    std::erase_if(list, [owner](const wxWeakRef<wxEvtHandler>& o) { return !o || o.get() == owner; });
    list.emplace_back(owner);
}

bool IsCommandHandled(int command)
{
    return !CommandHandlers(command).empty();
}

std::vector<wxEvtHandler*> CommandHandlers(int command)
{
    std::vector<wxEvtHandler*> live;
    auto it = Owners().find(command);
    if (it == Owners().end())
        return live;
    for (auto o = it->second.rbegin(); o != it->second.rend(); ++o)
        if (Reachable(o->get()))
            live.push_back(o->get());
    return live;
}
