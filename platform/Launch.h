#pragma once
// Starting outside programs: the desktop's default browser and default
// application, and companion programs found on the search path. Programs get
// an argument vector, never a shell command line, so an address or a file
// name can never change what runs. A program that cannot start is ignored
// silently: each call only reports whether the start was handed over.
#include "platform/StringList.h"

#include <wx/string.h>

#include <functional>

namespace platform {

// Opens an address in the default web browser.
bool OpenUrl(const wxString& address);
// Starts the default web browser with no address (the desktop's
// "x-www-browser", else the program named by BROWSER).
bool StartBrowser();
// Opens a file with the desktop's default application for its kind.
bool OpenWithDefaultApplication(const wxString& path);
// The same, and `failed` runs (from the event loop) when no application
// opens the file: the desktop's opener is missing or ends with a failure.
void OpenWithDefaultApplication(const wxString& path, std::function<void()> failed);
// Starts a program by name, looked up on PATH (or given with a path), with
// the given arguments; does not wait for it.
bool StartProgram(const wxString& program, const StringList& arguments = {});
// The same, and `ended` runs (from the event loop) with the program's exit
// code once it has ended; false, and `ended` never runs, when it did not
// start.
bool StartProgram(const wxString& program, const StringList& arguments, std::function<void(int exitCode)> ended);
// Runs a program found on PATH with the arguments and waits for its end;
// true when it ran and exited with 0.
bool RunProgramAndWait(const wxString& program, const StringList& arguments);
// The full path of a program found on PATH, or empty.
wxString FindProgram(const wxString& program);
// The desktop entry of the default application for a kind of file
// ("application/pdf"); "" when there is none or no way to ask.
wxString DefaultApplicationFor(const wxString& mimeType);

// The framework's handler of a child's end notes the signal and wakes the
// event loop through a pipe, written once until the loop reads it. That
// holds for one call at a time only, and the system hands the signal to any
// thread: two helper processes of the HTML engine ending together run it on
// two threads at once, the pipe is written twice and the framework asserts.
// This puts a front before whatever handler is installed now that passes the
// signal on to the main thread, where its calls come one after another.
// Call it on the main thread after anything that installs the handler
// (starting a program through the framework does, each time).
void KeepChildSignalsOnMainThread();

}
