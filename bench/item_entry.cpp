// Bulk entry at half and at the catalog's full size: 250 (500) files of one
// folder inserted with one description into a catalog that already holds
// 2250 (4500) items and their property records; it must stay linear:
//   BM_BulkEntry/4500/500 <= 2.2x BM_BulkEntry/2250/250
// Run under a display (xvfb-run -a build/bench/bench_item_entry).
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "bench/WxGuiBenchmarkMain.h"
#include "catalog/SettingsRecords.h"
#include "items/FoundFile.h"
#include "items/ItemEntry.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

constexpr int kExisting = 4500;
constexpr int kEntered = 500;

wxString g_folder;

wxString ExistingPath(int i) { return wxString::Format("%s/old/item%04d.jpg", g_folder, i); }
wxString ScanPath(int i) { return wxString::Format("%s/scans/scan%04d.jpg", g_folder, i); }

void Touch(const wxString& path)
{
    if (FILE* f = std::fopen(path.fn_str(), "wb")) {
        std::fputs("x", f);
        std::fclose(f);
    }
}

void MakeFiles()
{
    g_folder = wxFileName::CreateTempFileName("moxbench");
    wxRemoveFile(g_folder);
    wxMkdir(g_folder);
    wxMkdir(g_folder + "/old");
    wxMkdir(g_folder + "/scans");
    for (int i = 0; i < kExisting; ++i)
        Touch(ExistingPath(i));
    for (int i = 0; i < kEntered; ++i)
        Touch(ScanPath(i));
}

void RemoveFiles()
{
    for (int i = 0; i < kExisting; ++i)
        wxRemoveFile(ExistingPath(i));
    for (int i = 0; i < kEntered; ++i)
        wxRemoveFile(ScanPath(i));
    wxRmdir(g_folder + "/old");
    wxRmdir(g_folder + "/scans");
    wxRmdir(g_folder);
}

// A catalog of `existing` items in 45 categories, each with its nineteen
// property records, set up as a catalog load leaves it.
// The document of the catalog measured; each run gets a fresh one once the
// view of the run before is gone.
std::unique_ptr<CDriveTreeDoc> g_document;

CDriveView* MakeCatalog(int existing)
{
    g_document = std::make_unique<CDriveTreeDoc>();
    auto* view = new CDriveView(g_benchFrame, *g_document);
    StringList records;
    records.reserve(static_cast<size_t>(existing) * itementry::kPropertyCount);
    for (int i = 0; i < existing; ++i) {
        const wxString category = wxString::Format("Category %02d", i % 45);
        const wxString sub = wxString::Format("Folder %d", (i / 45) % 5);
        view->AddItem(category, sub, ExistingPath(i), "", "keywords", "a description");
        const wxString key = itementry::MakeItemKey(category, sub, ExistingPath(i));
        for (const wxString& name : itementry::ItemPropertyKeys())
            records.push_back(key + "\tRE\t" + name + "\tvalue of " + name);
    }
    g_document->m_catalog.m_settingsRecords = std::move(records);
    return view;
}

// One bulk entry pass without its dialogs: the folder listed, the first
// `entered` files inserted with the last description.
void BM_BulkEntry(benchmark::State& state)
{
    const int existing = int(state.range(0));
    const int entered = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        CDriveView* view = MakeCatalog(existing);
        view->m_entryCategory = "Category 07";
        view->m_entrySubcategory = "Scans";
        view->m_entryKeywords = "scan";
        view->m_entryDescription = "A scanned page";
        view->m_entryProperties.fill("text");
        state.ResumeTiming();

        std::vector<FoundFile> files;
        foundfiles::ListFolder(g_folder + "/scans", files);
        for (size_t f = 0; f < files.size() && f < size_t(entered); ++f)
            view->AddItemWithProperties(g_folder + "/scans/" + files[f].name);

        state.PauseTiming();
        if (view->m_itemHandleCount != existing + entered)
            state.SkipWithError("not every file became an item");
        view->Destroy();
        wxTheApp->ProcessIdle();
        g_document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entered);
}
BENCHMARK(BM_BulkEntry)
    ->Args({kExisting / 2, kEntered / 2})
    ->Args({kExisting, kEntered})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

void BenchMakeFiles() { MakeFiles(); }
void BenchRemoveFiles() { RemoveFiles(); }
