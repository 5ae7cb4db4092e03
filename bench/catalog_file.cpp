// Saving and loading a large catalog (2500 and 5000 items, 20 settings
// records each) next to a plain read of the same file's lines:
//   BM_ViewLoad/5000 <= 2x BM_CoreLoad/5000 (the open with its tree)
//   BM_ViewLoad/5000 start_peak_mb <= 200 (the process at its largest while
//   it opens the catalog into an empty view, as at start-up); base_mb is what
//   the process held before that open (most of it the toolkit), peak_mb the
//   largest over the opens that follow, each holding the catalog before it;
//   all_threads_cpu_ms is the processor time of all threads per load (the
//   view's load reads, indexes, looks up names and looks at files on workers)
//
//   build/bench/bench_catalog_file                 core reader and writer
//   xvfb-run -a build/bench/bench_catalog_file     adds the main view's load
//                                                  and save, tree included
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "platform/Heap.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "tests/support/FreshFolders.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr int kRecordsPerItem = 20;

catalog::CatalogData MakeCatalog(const wxString& folder, int items)
{
    catalog::CatalogData d;
    static const char* keys[] = {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader",
                                 "Comments", "Style", "b1", "b2", "b3", "b4", "b5", "b6", "b7",
                                 "b8", "b9", "bx10", "bx11", "bx12", "weblink"};
    for (int i = 0; i < items; ++i) {
        wxString cat = wxString::Format("Category %d", i % 25);
        wxString sub = wxString::Format("Folder %d", i % 7);
        wxString path = wxString::Format("%s/item%05d.jpg", folder, i);
        d.items.push_back(cat + "\t" + sub + "\t" + path + "\tkeyword " + wxString::Format("%d", i) +
                          "\tA description of item " + wxString::Format("%d", i) + "\tLabel " +
                          wxString::Format("%05d", i));
        for (int k = 0; k < kRecordsPerItem; ++k)
            d.settingsRecords.push_back(cat + sub + path + "\tRE\t" + keys[k] + "\tValue of " +
                                        keys[k] + " for this item, some text");
    }
    d.company[0] = "Bench Shop";
    return d;
}

wxString Folder()
{
    static wxString folder;
    if (folder.empty()) {
        folder = wxFileName::CreateTempFileName("moxbench");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    }
    return folder;
}

wxString CatalogPath(int items)
{
    static std::map<int, wxString> paths;
    wxString& path = paths[items];
    if (path.empty()) {
        path = Folder() + wxString::Format("/bench%d.mox", items);
        std::string bytes = catalog::WriteCatalog(MakeCatalog(Folder(), items));
        std::ofstream(path.fn_str(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    return path;
}

void BM_PlainReadLines(benchmark::State& state)
{
    const wxString path = CatalogPath(int(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(path.fn_str(), std::ios::binary);
        std::string line;
        size_t count = 0;
        while (std::getline(in, line))
            ++count;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_PlainReadLines)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same lines kept as the program's texts (what any load must hold).
void BM_PlainReadLinesIntoTexts(benchmark::State& state)
{
    const wxString path = CatalogPath(int(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(path.fn_str(), std::ios::binary);
        std::string line;
        StringList lines;
        while (std::getline(in, line))
            lines.push_back(wxString::FromUTF8(line.data(), line.size()));
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_PlainReadLinesIntoTexts)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The processor time of all the process's threads, in ms: the view's load
// runs workers beside the main thread, whose own time the CPU column gives.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// all_threads_cpu_ms: that time per load.
void CountAllThreadsCpu(benchmark::State& state, double since)
{
    state.counters["all_threads_cpu_ms"] =
        benchmark::Counter(ProcessCpuMs() - since, benchmark::Counter::kAvgIterations);
}

// The core read the main view's load starts with (the file read whole and
// parsed). Each round keeps the catalog read before it until its own read
// ends, as the view keeps its open catalog while it reads the next one: a
// round that freed all of its result first would let the allocator give the
// memory back to the system and fault it in again on the next round, a cost
// the view's load does not pay, and the pair would not compare like with like.
void BM_CoreLoad(benchmark::State& state)
{
    const wxString path = CatalogPath(int(state.range(0)));
    catalog::ReadResult previous;
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        wxString reason;
        catalog::ReadResult r = catalog::ReadCatalogFile(path, reason);
        benchmark::DoNotOptimize(r.data.items.size());
        previous = std::move(r);
    }
    CountAllThreadsCpu(state, cpu);
}
BENCHMARK(BM_CoreLoad)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CoreSave(benchmark::State& state)
{
    const catalog::CatalogData d = MakeCatalog(Folder(), int(state.range(0)));
    const wxString path = Folder() + "/saved.mox";
    for (auto _ : state) {
        std::string bytes = catalog::WriteCatalog(d);
        std::ofstream(path.fn_str(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
}
BENCHMARK(BM_CoreSave)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The hash the unsaved-changes state compares (the catalog as a save would
// write it), of a catalog as a read leaves it: the open's last step.
void BM_CatalogHash(benchmark::State& state)
{
    wxString reason;
    const catalog::ReadResult r = catalog::ReadCatalogFile(CatalogPath(int(state.range(0))), reason);
    const catalog::CatalogLists lists{r.data.items, r.data.propertyRecords, r.data.settingsRecords,
                                      r.data.scanCounter, false};
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog::HashCatalog(r.data, lists));
}
BENCHMARK(BM_CatalogHash)->Arg(2500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The main view's load and save, tree included; needs a display.
bool g_haveDisplay = false;

// The process's resident size at its largest since the last reset, in MB
// (Linux keeps it in /proc; writing 5 to clear_refs starts it afresh).
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A size line of /proc/self/status ("VmHWM:", "VmRSS:"), in MB.
double StatusMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::atof(line.c_str() + length) / 1024.0;
    return 0;
}

double PeakMemoryMb() { return StatusMb("VmHWM:"); }

void BM_ViewLoad(benchmark::State& state)
{
    if (!g_haveDisplay) {
        state.SkipWithError("no display");
        return;
    }
    CDriveTreeDoc document;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* view = new CDriveView(frame, document);
    const wxString path = CatalogPath(int(state.range(0)));
    // Heap freed by earlier runs goes back to the system first, so that the
    // peaks count what this run holds.
    malloc_trim(0);
    // What the process holds before the open (the toolkit, the empty view).
    state.counters["base_mb"] = StatusMb("VmRSS:");
    ResetPeakMemory();
    // The first open finds no catalog before it, as at start-up.
    view->LoadCatalogFile(path);
    state.counters["start_peak_mb"] = PeakMemoryMb();
    // Every later open holds the catalog before it until its read ends.
    const double cpu = ProcessCpuMs();
    for (auto _ : state)
        benchmark::DoNotOptimize(view->LoadCatalogFile(path));
    CountAllThreadsCpu(state, cpu);
    state.counters["peak_mb"] = PeakMemoryMb();
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_ViewLoad)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(4.0);

void BM_ViewSave(benchmark::State& state)
{
    if (!g_haveDisplay) {
        state.SkipWithError("no display");
        return;
    }
    CDriveTreeDoc document;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* view = new CDriveView(frame, document);
    view->LoadCatalogFile(CatalogPath(int(state.range(0))));
    const wxString path = Folder() + "/view-saved.mox";
    for (auto _ : state)
        benchmark::DoNotOptimize(view->SaveCatalogFile(path));
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_ViewSave)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    testenv::ProcessFolder folders("moxbench");
    wxApp::SetInstance(new BenchApp);
    g_haveDisplay = wxGetenv("DISPLAY") && wxEntryStart(argc, argv);
    if (g_haveDisplay)
        wxTheApp->CallOnInit();
    else
        wxInitialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxFileName::Rmdir(Folder(), wxPATH_RMDIR_RECURSIVE);
    if (g_haveDisplay)
        wxEntryCleanup();
    else
        wxUninitialize();
    return 0;
}
