#pragma once
// Commands of the menus, tool bars and keys, bound in one way. wx keeps window
// and menu ids below 32767 while the program's command numbers run up to
// 61227, so every command number at or above 32767 travels as the wx id
// CmdId(number) = number - 30000 (32942 -> 2942, 57601 -> 27601). Menus, tool
// bars, accelerators and BindCommand use CmdId; tables and the questions
// below keep the command numbers.
//
// A frame enables exactly the commands that some live handler carries out, so
// a command without a handler shows disabled instead of doing nothing.
#include <wx/event.h>

#include <concepts>
#include <vector>

constexpr int CmdId(int command) { return command >= 32767 ? command - 30000 : command; }

// Notes that owner carries out the command (BindCommand does this).
void MarkCommandHandled(wxEvtHandler* owner, int command);
// True while an owner that marked the command is alive; an application object
// counts only while it is the current one (events reach no other).
bool IsCommandHandled(int command);
// The live owners of a command, the most recent first.
std::vector<wxEvtHandler*> CommandHandlers(int command);

// Binds a handler of owner to the command's menu event and marks the command
// handled. The handler is a member function without arguments or taking the
// event, or any callable without arguments.
template<class Owner, class Base>
    requires std::derived_from<Owner, Base> && std::derived_from<Owner, wxEvtHandler>
void BindCommand(Owner* owner, void (Base::*handler)(), int command)
{
    owner->Bind(wxEVT_MENU, [owner, handler](wxCommandEvent&) { (owner->*handler)(); }, CmdId(command));
    MarkCommandHandled(owner, command);
}

template<class Owner, class Base>
    requires std::derived_from<Owner, Base> && std::derived_from<Owner, wxEvtHandler>
void BindCommand(Owner* owner, void (Base::*handler)(wxCommandEvent&), int command)
{
    owner->Bind(wxEVT_MENU, [owner, handler](wxCommandEvent& e) { (owner->*handler)(e); }, CmdId(command));
    MarkCommandHandled(owner, command);
}

template<class Function>
    requires std::invocable<Function>
void BindCommand(wxEvtHandler* owner, Function handler, int command)
{
    owner->Bind(wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, CmdId(command));
    MarkCommandHandled(owner, command);
}
