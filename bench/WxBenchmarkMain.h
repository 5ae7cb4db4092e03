#pragma once
// The main function of a benchmark program whose code needs wx's base set
// up (wxString conversions), run in fresh folders of its own. Included by
// exactly one file of the program.
#include "platform/Heap.h"
#include <benchmark/benchmark.h>
#include <wx/init.h>

#include "tests/support/FreshFolders.h"

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    testenv::ProcessFolder folders("moxbench");
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
