// The tree's bulk commands on catalogs of 2000 and 4000 items (nineteen
// records each, every second item's file missing), opened as the user opens
// them; each command must stay linear:
//   BM_DeleteMarkedItems/4000  <= 2.2x BM_DeleteMarkedItems/2000
//   BM_RemoveMissingItems/4000 <= 2.2x BM_RemoveMissingItems/2000
//   BM_MoveMarkedItems/4000    <= 2.2x BM_MoveMarkedItems/2000
//   BM_MarkItems/4000          <= 2.2x BM_MarkItems/2000
//   BM_MergeCatalog/2800       <= 2.2x BM_MergeCatalog/1400
// Run under a display (xvfb-run -a build/bench/bench_bulk_commands).
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "bench/WxGuiBenchmarkMain.h"
#include "catalog/CatalogFile.h"
#include "catalog/ItemRecords.h"
#include "catalog/ItemProperties.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr int kMostItems = 4000;
wxString g_folder;

wxString ItemPath(int i) { return wxString::Format("%s/item%05d.jpg", g_folder, i); }
wxString Category(int i) { return wxString::Format("Category %02d", i % 20); }
wxString Subcategory(int i) { return wxString::Format("Folder %d", (i / 20) % 5); }

// A catalog file of `items` labelled items from `first` on.
wxString CatalogFile(int items, int first, const wxString& name)
{
    catalog::CatalogData d;
    for (int i = first; i < first + items; ++i) {
        d.items.push_back(Category(i) + "\t" + Subcategory(i) + "\t" + ItemPath(i) +
                          wxString::Format("\tkeyword %d\tA description\tItem %05d", i / 5, i));
        const wxString key = itementry::MakeItemKey(Category(i), Subcategory(i), ItemPath(i));
        for (const wxString& property : itementry::ItemPropertyKeys())
            d.settingsRecords.push_back(key + "\tRE\t" + property + "\tvalue of " + property);
    }
    d.company[0] = "Bench Shop";
    const wxString path = g_folder + "/" + name;
    const std::string bytes = catalog::WriteCatalog(d);
    std::ofstream(path.fn_str(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

wxString OpenFile(int items) { return g_folder + wxString::Format("/open%d.mox", items); }
wxString MergeFile(int items) { return g_folder + wxString::Format("/merge%d.mox", items); }

// The view of one benchmark, with the catalog of `items` items opened anew
// (untimed) before each round.
class Bench
{
public:
    explicit Bench(int items) : m_items(items), m_view(new CDriveView(g_benchFrame, m_document)) {}
    ~Bench()
    {
        m_view->Destroy();
        wxTheApp->ProcessIdle();
    }
    CDriveView& Open()
    {
        m_view->LoadCatalogFile(OpenFile(m_items));
        return *m_view;
    }
    void MarkEverySecond()
    {
        for (int i = 0; i < m_items; i += 2)
            m_view->m_catalog.SetItemMarked(itemrec::MakeTreeKey(Category(i), Subcategory(i), ItemPath(i)), true);
    }
    int Items() const { return m_items; }

private:
    int m_items;
    CDriveTreeDoc m_document;
    CDriveView* m_view;
};

void BM_DeleteMarkedItems(benchmark::State& state)
{
    Bench bench(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CDriveView& view = bench.Open();
        bench.MarkEverySecond();
        state.ResumeTiming();
        view.OnDeleteMarkedItems();
        state.PauseTiming();
        if (view.m_catalog.m_itemRecords.size() != size_t(bench.Items() / 2))
            state.SkipWithError("not every marked item went");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteMarkedItems)->Arg(kMostItems / 2)->Arg(kMostItems)->Unit(benchmark::kMillisecond);

void BM_RemoveMissingItems(benchmark::State& state)
{
    Bench bench(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CDriveView& view = bench.Open();
        state.ResumeTiming();
        view.OnRemoveMissingItems();
        state.PauseTiming();
        if (view.m_catalog.m_itemRecords.size() != size_t(bench.Items() / 2))
            state.SkipWithError("not every missing item went");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveMissingItems)->Arg(kMostItems / 2)->Arg(kMostItems)->Unit(benchmark::kMillisecond);

void BM_MoveMarkedItems(benchmark::State& state)
{
    Bench bench(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CDriveView& view = bench.Open();
        bench.MarkEverySecond();
        view.m_workCategory = "Moved";
        view.m_workSubcategory = "Here";
        state.ResumeTiming();
        view.MoveMarkedItems();
        state.PauseTiming();
        if (view.m_catalog.m_itemRecords.size() != size_t(bench.Items()) ||
            !view.m_catalog.m_itemRecords.back().StartsWith("Moved\tHere\t"))
            state.SkipWithError("the marked items did not move");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveMarkedItems)->Arg(kMostItems / 2)->Arg(kMostItems)->Unit(benchmark::kMillisecond);

// Every second item marked, one mark at a time.
void BM_MarkItems(benchmark::State& state)
{
    Bench bench(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CDriveView& view = bench.Open();
        state.ResumeTiming();
        bench.MarkEverySecond();
        benchmark::DoNotOptimize(view.m_catalog.m_markedItems.size());
    }
}
BENCHMARK(BM_MarkItems)->Arg(kMostItems / 2)->Arg(kMostItems)->Unit(benchmark::kMillisecond);

// Another catalog of as many items merged in, its first quarter the open
// catalog's own last quarter (left out as duplicates). Smaller sizes than
// the other commands: the merged catalog must stay within the tree's 5000
// items, or the "already holds" alert would stop the run.
constexpr int kMostMerged = 2800;
void BM_MergeCatalog(benchmark::State& state)
{
    Bench bench(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CDriveView& view = bench.Open();
        state.ResumeTiming();
        view.m_catalog.m_bMergeLoad = 1;
        view.LoadCatalogFile(MergeFile(bench.Items()));
        state.PauseTiming();
        if (view.m_catalog.m_itemRecords.size() != size_t(bench.Items() * 7 / 4))
            state.SkipWithError("the merge did not bring the other items");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeCatalog)->Arg(kMostMerged / 2)->Arg(kMostMerged)->Unit(benchmark::kMillisecond);

}  // namespace

void BenchMakeFiles()
{
    g_folder = wxFileName::CreateTempFileName("moxbench");
    wxRemoveFile(g_folder);
    wxMkdir(g_folder);
    // Every second item's file is missing.
    for (int i = 0; i < 3 * kMostItems; i += 2)
        if (FILE* f = std::fopen(ItemPath(i).fn_str(), "wb")) {
            std::fputs("x", f);
            std::fclose(f);
        }
    for (int items : {kMostItems / 2, kMostItems, kMostMerged / 2, kMostMerged}) {
        CatalogFile(items, 0, wxFileName(OpenFile(items)).GetFullName());
        CatalogFile(items, items * 3 / 4, wxFileName(MergeFile(items)).GetFullName());
    }
}

void BenchRemoveFiles() { wxFileName::Rmdir(g_folder, wxPATH_RMDIR_RECURSIVE); }
