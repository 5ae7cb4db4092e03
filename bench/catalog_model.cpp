// The open catalog's own operations at 1,000 and 5,000 items (20 settings
// records each): open (read and take the file's sections), save, the
// unsaved-changes check and moving one item's page place and records. Their
// ratio between the two sizes shows how each grows; the main view's load
// with its tree, beside them, is in bench_catalog_file.
//
//   build/bench/bench_catalog_model
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"

#include "bench/WxBenchmarkMain.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <fstream>
#include <map>

namespace {

constexpr int kRecordsPerItem = 20;

catalog::CatalogData MakeData(int items)
{
    catalog::CatalogData d;
    static const char* keys[] = {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader",
                                 "Comments", "Style", "b1", "b2", "b3", "b4", "b5", "b6", "b7",
                                 "b8", "b9", "bx10", "bx11", "bx12", "weblink"};
    for (int i = 0; i < items; ++i) {
        const wxString cat = wxString::Format("Category %d", i % 25);
        const wxString sub = wxString::Format("Folder %d", i % 7);
        const wxString path = wxString::Format("/pictures/item%05d.jpg", i);
        d.items.push_back(cat + "\t" + sub + "\t" + path + "\tkeyword\tA description\tLabel");
        d.pageList.push_back(wxString::Format("P%04d \t", i / 12 + 1) + cat + "\t" + sub + "\t" + path + "\t");
        for (const char* key : keys)
            d.settingsRecords.push_back(cat + sub + path + "\tRE\t" + key + "\tsome text");
    }
    d.company[0] = "Bench Shop";
    return d;
}

// Inside the run's own temporary folder, which goes with the run.
wxString Folder()
{
    static wxString folder;
    if (folder.empty()) {
        folder = wxFileName::CreateTempFileName("moxmodel");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    }
    return folder;
}

wxString CatalogFile(int items)
{
    static std::map<int, wxString> files;
    wxString& path = files[items];
    if (path.empty()) {
        path = Folder() + wxString::Format("/bench%d.mox", items);
        const std::string bytes = catalog::WriteCatalog(MakeData(items));
        std::ofstream(path.fn_str(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    return path;
}

// What an open does to the model: the file read and checked, then its
// sections and item lines taken into a cleared catalog.
void Open(catalog::Catalog& open, const wxString& path)
{
    wxString reason;
    catalog::ReadResult r = catalog::ReadCatalogFile(path, reason);
    open.Clear();
    StringList items = std::move(r.data.items);
    open.ApplyFileSections(std::move(r.data), false);
    catalog::Catalog::KnownCategories known;
    for (wxString& line : items) {
        open.AddItemCategory(line.BeforeFirst('\t'), line.AfterFirst('\t').BeforeFirst('\t'), &known);
        open.m_itemRecords.push_back(std::move(line));
    }
}

void BM_ModelOpen(benchmark::State& state)
{
    const wxString path = CatalogFile(int(state.range(0)));
    catalog::Catalog open;
    for (auto _ : state) {
        Open(open, path);
        benchmark::DoNotOptimize(open.m_itemRecords.size());
    }
}
BENCHMARK(BM_ModelOpen)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ModelSave(benchmark::State& state)
{
    catalog::Catalog open;
    Open(open, CatalogFile(int(state.range(0))));
    const wxString path = Folder() + "/saved.mox";
    wxString reason;
    for (auto _ : state)
        benchmark::DoNotOptimize(open.Save(path, reason));
}
BENCHMARK(BM_ModelSave)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ModelUnsavedCheck(benchmark::State& state)
{
    catalog::Catalog open;
    Open(open, CatalogFile(int(state.range(0))));
    open.MarkUnchanged();
    for (auto _ : state)
        benchmark::DoNotOptimize(open.HasUnsavedChanges());
}
BENCHMARK(BM_ModelUnsavedCheck)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// One item moved to another folder and back, so each round finds the same
// catalog.
void BM_ModelMoveItem(benchmark::State& state)
{
    const int items = int(state.range(0));
    catalog::Catalog open;
    Open(open, CatalogFile(items));
    const int i = items / 2;
    const catalog::ItemPlace from{wxString::Format("Category %d", i % 25), wxString::Format("Folder %d", i % 7),
                                  wxString::Format("/pictures/item%05d.jpg", i)};
    const catalog::ItemPlace to{"Moved", "Here", from.path};
    for (auto _ : state) {
        open.RekeyItem(from, to);
        open.RekeyItem(to, from);
    }
}
BENCHMARK(BM_ModelMoveItem)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
