// From a selection change in the catalog tree to the preview pane's load
// event of the item page, on catalogs of 100 and of 5000 picture items with
// the nineteen records an entered item has. Run under a display
// (xvfb-run -a build/bench/bench_preview_pane).
//
// The figure to compare (time per selection, from one run):
//   BM_SelectNextItem/5000  <  2x  BM_SelectNextItem/100
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "bench/WxGuiBenchmarkMain.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ItemProperties.h"
#include "pages/ui/HTImage.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/webview.h>

namespace {

// Fills a catalog from one shared folder of small JPEG pictures and times selections in it.
// BenchMakeFiles has to run first, as it sets the folder name that ItemPath reads. The tree view
// is the pane's host: a selection made in the view ends in the pane's web view, whose loaded event
// sets the flag that the timed loop waits for.
constexpr int kMostItems = 5000;
wxString g_folder;

wxString ItemPath(int i) { return wxString::Format("%s/item%04d.jpg", g_folder, i); }

}  // namespace

void BenchMakeFiles()
{
    wxInitAllImageHandlers();
    g_folder = wxFileName::CreateTempFileName("moxbench");
    // CreateTempFileName leaves an empty file to claim the name; it has to go before a folder can
    // take that name.
    wxRemoveFile(g_folder);
    wxMkdir(g_folder);
    wxImage picture(64, 48);
    picture.SetRGB(wxRect(0, 0, 64, 48), 120, 30, 30);
    picture.SaveFile(ItemPath(0), wxBITMAP_TYPE_JPEG);
    for (int i = 1; i < kMostItems; ++i)
        wxCopyFile(ItemPath(0), ItemPath(i));
}

void BenchRemoveFiles()
{
    for (int i = 0; i < kMostItems; ++i)
        wxRemoveFile(ItemPath(i));
    wxRmdir(g_folder);
}

namespace {

void BM_SelectNextItem(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    CDriveTreeDoc document;
    auto* view = new CDriveView(g_benchFrame, document);
    auto* pane = new HTImage(g_benchFrame);
    pane->SetHost(view);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(view, 1, wxEXPAND);
    sizer->Add(pane, 2, wxEXPAND);
    g_benchFrame->SetSizer(sizer);
    g_benchFrame->Layout();

    std::vector<wxTreeItemId> nodes;
    for (int i = 0; i < items; ++i) {
        // Item 137 goes to Category 37, Folder 2; a catalog of 100 items reaches only Folder 0 and
        // Folder 1.
        const wxString category = wxString::Format("Category %02d", i % 50);
        const wxString sub = wxString::Format("Folder %d", (i / 50) % 5);
        nodes.push_back(view->AddItem(category, sub, ItemPath(i), "", "keywords", "a description"));
        const wxString key = itementry::MakeItemKey(category, sub, ItemPath(i));
        for (const wxString& field : itementry::ItemPropertyKeys())
            document.m_catalog.m_settingsRecords.push_back(key + "\tRE\t" + field + "\tvalue of " + field);
    }

    bool loaded = false;
    pane->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& e) {
        loaded = true;
        e.Skip();
    });
    size_t next = 0;
    for (auto _ : state) {
        // Cleared before the selection, or the flag left by the last pass would end this wait at
        // once.
        loaded = false;
        wxStopWatch watch;
        view->SelectItem(nodes[next]);
        while (!loaded && watch.Time() < 10000)
            wxTheApp->Yield(true);
        if (!loaded)
            state.SkipWithError("the page never loaded");
        // Seven shares no factor with 100 or 5000, so the 60 passes select 60 different items,
        // each in another category than the one before.
        next = (next + 7) % nodes.size();
    }
    // The frame outlives the run, so its sizer goes before the windows it lays out; both windows
    // go while the document still exists.
    g_benchFrame->SetSizer(nullptr);
    view->Destroy();
    pane->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_SelectNextItem)->Arg(100)->Arg(kMostItems)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
