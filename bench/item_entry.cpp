// Bulk entry at the catalog's full size: 500 files of one folder inserted
// with one description into a catalog that already holds 4500 items and
// their property records. Run under a display
// (xvfb-run -a build/bench/bench_item_entry).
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

// A catalog of 4500 items in 45 categories, each with its nineteen property
// records, set up as a catalog load leaves it.
// The document of the catalog measured; each run gets a fresh one once the
// view of the run before is gone.
std::unique_ptr<CDriveTreeDoc> g_document;

CDriveView* MakeCatalog()
{
    g_document = std::make_unique<CDriveTreeDoc>();
    auto* view = new CDriveView(g_benchFrame, *g_document);
    StringList records;
    records.reserve(static_cast<size_t>(kExisting) * itementry::kPropertyCount);
    for (int i = 0; i < kExisting; ++i) {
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

// One bulk entry pass without its dialogs: the folder listed, every file
// inserted with the last description.
void BM_BulkEntry500Into4500(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CDriveView* view = MakeCatalog();
        view->m_entryCategory = "Category 07";
        view->m_entrySubcategory = "Scans";
        view->m_entryKeywords = "scan";
        view->m_entryDescription = "A scanned page";
        view->m_entryProperties.fill("text");
        state.ResumeTiming();

        std::vector<FoundFile> files;
        foundfiles::ListFolder(g_folder + "/scans", files);
        for (const FoundFile& f : files)
            view->AddItemWithProperties(g_folder + "/scans/" + f.name);

        state.PauseTiming();
        if (view->m_itemHandleCount != kExisting + kEntered)
            state.SkipWithError("not every file became an item");
        view->Destroy();
        wxTheApp->ProcessIdle();
        g_document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntered);
}
BENCHMARK(BM_BulkEntry500Into4500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

void BenchMakeFiles() { MakeFiles(); }
void BenchRemoveFiles() { RemoveFiles(); }
