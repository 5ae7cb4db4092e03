#pragma once
// The main function of a benchmark program that needs windows: wx started
// on the display, one shown frame (g_benchFrame) to put the program's windows
// in, and the program's files made before the runs and removed after them
// (BenchMakeFiles and BenchRemoveFiles, defined by the program). Run under a
// display; included by exactly one file of the program.
#include "platform/Heap.h"
#include "tests/support/FreshFolders.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstdio>

inline wxFrame* g_benchFrame = nullptr;
void BenchMakeFiles();
void BenchRemoveFiles();

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    testenv::ProcessFolder folders("moxbench");
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx (no display?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    g_benchFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(400, 600));
    g_benchFrame->Show();
    BenchMakeFiles();
    benchmark::RunSpecifiedBenchmarks();
    BenchRemoveFiles();
    g_benchFrame->Destroy();
    wxEntryCleanup();
    return 0;
}
