// The viewer opening a published catalog of 1000 and 5000 items (twenty
// settings lines each, as the creator publishes them): the plain line read of
// the copy, the reader over it, and the reader with the tree built in the
// viewer's frame. Run under a display (xvfb-run -a build/bench/bench_viewer_open).
#include "bench/WxGuiBenchmarkMain.h"
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "platform/TextFile.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ui/ViewerFrame.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include <map>

namespace {

// Maps an item count to the folder of its copy, with a closing slash. BenchMakeFiles fills it, and
// the benchmarks expect an entry for their size.
std::map<int, wxString> g_copies;

wxString PublishCopy(int items)
{
    const wxString folder = wxFileName::CreateTempFileName("yolbench");
    // The temporary name is already taken by an empty file, which must go before the folder can be
    // made.
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    catalog::Catalog creator;
    for (int i = 0; i < items; ++i) {
        const wxString category = wxString::Format("Category %d", i % 50);
        const wxString sub = wxString::Format("Sub %d", (i / 50) % 5);
        const wxString path = wxString::Format("/pictures/item%05d.jpg", i);
        creator.m_itemRecords.push_back(category + '\t' + sub + '\t' + path + "\tkeywords\ta description\tItem " +
                                        wxString::Format("%d", i) + '\n');
        // Twenty lines, b0 to b19, for each item: 5000 items give 100,000 settings records.
        for (int r = 0; r < 20; ++r)
            creator.m_settingsRecords.push_back(category + sub + path + wxString::Format("\tRE\tb%d\tvalue %d", r, r));
    }
    creator.m_companyInfo[0] = "Bench Shop";
    wxString reason;
    if (!creator.SavePublishedCopy(folder + "/" + viewer::kCopyFileName, catalog::PublishOptions(), reason))
        std::fprintf(stderr, "cannot publish: %s\n", static_cast<const char*>(reason.utf8_str()));
    return folder + "/";
}

std::string CopyBytes(int items)
{
    // Callers load the bytes before their loops, so reading the file stays outside the timing of
    // the line read and of the reader.
    std::string bytes;
    platform::ReadFileBytes(g_copies[items] + viewer::kCopyFileName, bytes);
    return bytes;
}

void BM_PlainLineRead(benchmark::State& state)
{
    const std::string bytes = CopyBytes(int(state.range(0)));
    // The baseline: decoding the same bytes into lines, without building a catalog from them.
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog::DecodeLines(bytes));
}

void BM_ReadCopy(benchmark::State& state)
{
    const std::string bytes = CopyBytes(int(state.range(0)));
    const wxString folder = g_copies[int(state.range(0))];
    for (auto _ : state) {
        // New objects on each pass keep one read from building on the last; creating and
        // destroying them is part of the measured time.
        catalog::Catalog catalog;
        catalog::PublishOptions options;
        viewer::CopyState copy;
        viewer::ResetForRead(catalog, options, copy);
        viewer::ReadCopy(bytes, folder, catalog, options, copy);
        benchmark::DoNotOptimize(catalog.m_itemRecords.size());
    }
}

void BM_OpenAndBuildTree(benchmark::State& state)
{
    const wxString folder = g_copies[int(state.range(0))];
    // One frame serves all passes, so each read after the first replaces a catalog that is already
    // open. Creating the frame is not timed.
    auto* frame = new CViewerFrame(folder, folder);
    for (auto _ : state)
        frame->ReadCatalog(folder + viewer::kCopyFileName);
    state.counters["handles"] = double(frame->ItemHandleCount());
    // Destroy on a top-level window only schedules its deletion; handling the pending events lets
    // it finish before another run creates a frame.
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

}  // namespace

BENCHMARK(BM_PlainLineRead)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCopy)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndBuildTree)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BenchMakeFiles()
{
    // These sizes must cover every Arg registered above, because a size missing here would look up
    // an empty folder name.
    for (int items : {1000, 5000})
        g_copies[items] = PublishCopy(items);
}

void BenchRemoveFiles()
{
    for (const auto& [items, folder] : g_copies) {
        // The copy is deleted first, since Rmdir by default removes only an empty folder.
        wxRemoveFile(folder + viewer::kCopyFileName);
        wxFileName::Rmdir(folder);
    }
}
