// The open catalog's own operations at 1,000 and 5,000 items (20 settings
// records each): open (read and take the file's sections), save, the
// unsaved-changes check, moving one item's page place and records, adding
// items (all of a file one by one, and one more to a full catalog) and
// removing them (one item, and the marked ones). Their
// ratio between the two sizes shows how each grows; the main view's load
// with its tree, beside them, is in bench_catalog_file.
//
//   build/bench/bench_catalog_model
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "catalog/ItemRecords.h"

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
        d.items.push_back(cat + "\t" + sub + "\t" + path + wxString::Format("\tkeyword\tA description\tLabel %d", i));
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

// Every item of the file added one by one, as a file read or an import adds
// them: the category look-up, the line, the file check.
void BM_ModelAddItems(benchmark::State& state)
{
    const catalog::CatalogData data = MakeData(int(state.range(0)));
    catalog::Catalog open;
    for (auto _ : state) {
        open.Clear();
        catalog::Catalog::KnownCategories known;
        catalog::AddItemOptions options;
        options.known = &known;
        open.BeginBulkAdd();
        for (const wxString& line : data.items) {
            const auto f = catalog::SplitItemLine(line);
            open.AddItem(f[0], f[1], f[2], f[5], f[3], f[4], options);
        }
        open.EndBulkAdd();
        benchmark::DoNotOptimize(open.m_itemRecords.size());
    }
}
BENCHMARK(BM_ModelAddItems)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// One item entered into a catalog of that many items; it goes again untimed.
void BM_ModelAddItem(benchmark::State& state)
{
    catalog::Catalog open;
    Open(open, CatalogFile(int(state.range(0))));
    for (auto _ : state) {
        open.AddItem("Category 3", "Folder 2", "/pictures/entered.jpg", "Entered", "new", "An entered item");
        state.PauseTiming();
        open.RemoveItem(int(open.m_itemRecords.size()) - 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModelAddItem)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The middle item removed; it comes back untimed (at the end of the list).
void BM_ModelRemoveItem(benchmark::State& state)
{
    catalog::Catalog open;
    Open(open, CatalogFile(int(state.range(0))));
    const int middle = int(open.m_itemRecords.size()) / 2;
    for (auto _ : state) {
        const wxString line = open.m_itemRecords[size_t(middle)];
        open.RemoveItem(middle);
        state.PauseTiming();
        open.AddItemLines({line});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModelRemoveItem)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Every twentieth item marked and the marked ones removed.
void BM_ModelRemoveMarkedItems(benchmark::State& state)
{
    const wxString path = CatalogFile(int(state.range(0)));
    catalog::Catalog open;
    for (auto _ : state) {
        state.PauseTiming();
        Open(open, path);
        for (size_t i = 0; i < open.m_itemRecords.size(); i += 20) {
            const auto f = open.ItemRecord(int(i));
            open.SetItemMarked(itemrec::MakeTreeKey(f[0], f[1], f[2]), true);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(open.RemoveListedItems(open.m_markedItems));
    }
}
BENCHMARK(BM_ModelRemoveMarkedItems)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
