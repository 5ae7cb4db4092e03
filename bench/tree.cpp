// The catalog tree at 1000 items and at its full size, 5000 items in 50
// categories, inserted through the record builders into a real tree (with
// and without labels), then walked with next-item. Both must stay linear:
//   BM_Insert/5000/x   <= 5.5x BM_Insert/1000/x
//   BM_WalkNext/5000/x <= 5.5x BM_WalkNext/1000/x
// Run under a display (xvfb-run -a build/bench/bench_tree).
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "bench/WxGuiBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>

namespace {

// 5000 items over 50 categories make 100 per category and 20 in each of its 5 folders.
constexpr int kItems = 5000;
constexpr int kCategories = 50;
constexpr int kSubcategories = 5;

// Set by MakeFiles and read by ItemPath, so no path can be built before MakeFiles has run.
wxString g_folder;

wxString ItemPath(int i) { return wxString::Format("%s/item%04d.jpg", g_folder, i); }

void MakeFiles()
{
    g_folder = wxFileName::CreateTempFileName("moxbench");
    // CreateTempFileName reserves the name by creating an empty file, which has to go before a
    // folder can take that name.
    wxRemoveFile(g_folder);
    wxMkdir(g_folder);
    for (int i = 0; i < kItems; ++i) {
        FILE* f = std::fopen(ItemPath(i).fn_str(), "wb");
        if (f) {
            std::fputs("x", f);
            std::fclose(f);
        }
    }
}

void RemoveFiles()
{
    // The files go first, because a folder can be removed only when it is empty.
    for (int i = 0; i < kItems; ++i)
        wxRemoveFile(ItemPath(i));
    wxRmdir(g_folder);
}

void InsertItem(CDriveView& view, const wxString& category, const wxString& sub, const wxString& path,
                const wxString& label)
{
    view.AddItem(category, sub, path, label, "keywords", "a description");
}

void FillCatalog(CDriveView& view, int items, bool labelled)
{
    for (int i = 0; i < items; ++i) {
        // Neighbouring items land in different categories, and the folder changes after each round
        // of 50. Item 257, for example, goes to category 257 % 50 = 7 and folder (257 / 50) % 5 =
        // 0.
        int c = i % kCategories;
        int s = (i / kCategories) % kSubcategories;
        InsertItem(view, wxString::Format("Category %02d", c), wxString::Format("Folder %d", s), ItemPath(i),
                   labelled ? wxString::Format("Item number %d", i) : wxString());
    }
}


void BM_Insert(benchmark::State& state)
{
    const int items = int(state.range(0));
    const bool labelled = state.range(1) != 0;
    for (auto _ : state) {
        // Only FillCatalog is timed; building the document and view, the check and the teardown
        // all fall in paused stretches.
        state.PauseTiming();
        auto document = std::make_unique<CDriveTreeDoc>();
        auto* view = new CDriveView(g_benchFrame, *document);
        state.ResumeTiming();
        FillCatalog(*view, items, labelled);
        state.PauseTiming();
        if (view->m_itemHandleCount != items)
            state.SkipWithError("not every item has its handle");
        // The view was built on the document, so it is destroyed first and the document is
        // released last.
        view->Destroy();
        wxTheApp->ProcessIdle();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetLabel(labelled ? "labelled items" : "unlabelled items");
}
BENCHMARK(BM_Insert)->ArgsProduct({{1000, kItems}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_WalkNext(benchmark::State& state)
{
    const int items = int(state.range(0));
    const bool labelled = state.range(1) != 0;
    CDriveTreeDoc document;
    auto* view = new CDriveView(g_benchFrame, document);
    // The tree is filled once before the loop, so the timing covers the walk alone.
    FillCatalog(*view, items, labelled);
    int visited = 0;
    for (auto _ : state) {
        // Reset on each pass, so the check after the loop compares a single walk with the item
        // count, not the sum of all passes.
        visited = 0;
        // Next stays inside a category: at its end the walk goes on from the
        // next category node.
        for (wxTreeItemId category = view->m_hFirstCategory; category.IsOk();
             category = view->GetNextSibling(category)) {
            view->SelectItem(category);
            view->m_bItemRemoved = 0;
            for (;;) {
                wxTreeItemId before = view->m_currentItem;
                view->OnOpenNextItem();
                // An unchanged current item is the sign that the category is exhausted. That last
                // call is not counted: at 5000 items a full walk makes 5000 counted steps plus one
                // ending call for each of the 50 categories.
                if (view->m_currentItem == before)
                    break;
                ++visited;
            }
        }
    }
    if (visited != items)
        state.SkipWithError("the walk did not reach every item");
    state.SetItemsProcessed(state.iterations() * items);
    state.SetLabel(labelled ? "labelled items" : "unlabelled items");
    view->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_WalkNext)->ArgsProduct({{1000, kItems}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

// These two stand outside the unnamed namespace, so code in other source files can link to them.
void BenchMakeFiles() { MakeFiles(); }
void BenchRemoveFiles() { RemoveFiles(); }
