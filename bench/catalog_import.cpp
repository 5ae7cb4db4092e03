// Taking a published catalog of 1,000 and 5,000 items back into the creator:
// the copy read in the import form, its items, settings records and page
// lines moved into the destination folder, the item files copied there, and
// everything added to an empty catalog through its record index. The ratio
// of the two sizes shows whether the import grows linearly (about 5).
//
//   build/bench/bench_catalog_import
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "catalog/SettingsRecords.h"
#include "publish/CatalogImport.h"

#include "bench/WxBenchmarkMain.h"

#include <wx/filename.h>

#include <fstream>
#include <map>

namespace {

wxString Folder()
{
    static wxString folder;
    if (folder.empty()) {
        folder = wxFileName::CreateTempFileName("moximport");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    }
    return folder;
}

// A published folder of `items` item files of 4 KB in 25 categories, each
// item with three settings records and a place on a page.
struct Fixture
{
    explicit Fixture(int items)
    {
        root = Folder() + wxString::Format("/fixture%d", items);
        published = root + "/published";
        destination = root + "/imported";
        const wxString pictures = root + "/pictures";
        wxFileName::Mkdir(pictures, 0700, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(published + "/Data", 0700, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(destination, 0700, wxPATH_MKDIR_FULL);
        catalog::Catalog source;
        for (int i = 0; i < items; ++i) {
            const wxString name = wxString::Format("item%05d.jpg", i);
            const wxString category = wxString::Format("Category %d", i % 25);
            const wxString folder = wxString::Format("Folder %d", i % 7);
            const std::string bytes(4096, char('a' + i % 26));
            std::ofstream(wxString(pictures + "/" + name).fn_str(), std::ios::binary) << bytes;
            std::ofstream(wxString(published + "/Data/" + name).fn_str(), std::ios::binary) << bytes;
            const wxString path = pictures + "/" + name;
            source.m_itemRecords.push_back(category + "\t" + folder + "\t" + path +
                                           wxString::Format("\tkeyword\tA description\tLabel %d\n", i));
            for (const char* key : {"ItemHeading", "ItemPrice", "ItemDesc"})
                source.m_settingsRecords.push_back(records::MakeRecordLine(category + folder + path, key, "value"));
            source.m_pageList.push_back(wxString::Format("%05d:   ", i / 12 + 1) + category + "\t" + folder + "\t" +
                                        path + "\tkeyword\tA description\tLabel");
        }
        wxString reason;
        source.SavePublishedCopy(published + "/cdif.mox", catalog::PublishOptions(), reason);
    }
    wxString root, published, destination;
};

Fixture& FixtureOf(int items)
{
    static std::map<int, Fixture> fixtures;
    auto it = fixtures.find(items);
    if (it == fixtures.end())
        it = fixtures.emplace(items, Fixture(items)).first;
    return it->second;
}

// The published copy read and its names moved into the destination.
publish::ImportPlan Plan(const Fixture& f)
{
    wxString reason;
    catalog::ReadResult read = publish::ReadImportFile(f.published + "/cdif.mox", reason);
    return publish::PlanImport(std::move(read.data), f.published, f.destination);
}

// The plan's items added to a catalog as a file read adds them: through
// the catalog's bulk index.
void AddItems(catalog::Catalog& open, const publish::ImportPlan& plan)
{
    catalog::Catalog::KnownCategories known;
    catalog::AddItemOptions options;
    options.known = &known;
    open.BeginBulkAdd();
    for (const wxString& line : plan.data.items) {
        const auto fields = catalog::SplitItemLine(line);
        open.AddItem(fields[0], fields[1], fields[2], fields[5], fields[3], fields[4], options);
    }
    open.EndBulkAdd();
}

void BM_ImportPublishedCatalog(benchmark::State& state)
{
    Fixture& f = FixtureOf(int(state.range(0)));
    size_t items = 0;
    for (auto _ : state) {
        publish::ImportPlan plan = Plan(f);
        publish::ImportRun run;
        publish::CopyImportedFiles(plan, f.published, f.destination, run);
        catalog::Catalog open;
        AddItems(open, plan);
        publish::ApplyImportedSections(open, std::move(plan.data));
        items = open.m_itemRecords.size();
        benchmark::DoNotOptimize(open.m_settingsRecords.size());
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_ImportPublishedCatalog)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without the file copies: reading, moving the names and adding.
void BM_ImportWithoutCopies(benchmark::State& state)
{
    Fixture& f = FixtureOf(int(state.range(0)));
    for (auto _ : state) {
        publish::ImportPlan plan = Plan(f);
        catalog::Catalog open;
        AddItems(open, plan);
        publish::ApplyImportedSections(open, std::move(plan.data));
        benchmark::DoNotOptimize(open.m_settingsRecords.size());
    }
}
BENCHMARK(BM_ImportWithoutCopies)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stages on their own, to see which one grows faster than the items.
void BM_StageRead(benchmark::State& state)
{
    Fixture& f = FixtureOf(int(state.range(0)));
    for (auto _ : state) {
        wxString reason;
        catalog::ReadResult read = publish::ReadImportFile(f.published + "/cdif.mox", reason);
        benchmark::DoNotOptimize(read.data.items.size());
    }
}
BENCHMARK(BM_StageRead)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
void BM_StagePlan(benchmark::State& state)
{
    Fixture& f = FixtureOf(int(state.range(0)));
    wxString reason;
    catalog::ReadResult read = publish::ReadImportFile(f.published + "/cdif.mox", reason);
    for (auto _ : state) {
        publish::ImportPlan plan = publish::PlanImport(catalog::CatalogData(read.data), f.published, f.destination);
        benchmark::DoNotOptimize(plan.copies.size());
    }
}
BENCHMARK(BM_StagePlan)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
void BM_StageAdd(benchmark::State& state)
{
    Fixture& f = FixtureOf(int(state.range(0)));
    const publish::ImportPlan plan = Plan(f);
    for (auto _ : state) {
        catalog::Catalog open;
        AddItems(open, plan);
        benchmark::DoNotOptimize(open.m_itemRecords.size());
    }
}
BENCHMARK(BM_StageAdd)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
void BM_StageApply(benchmark::State& state)
{
    Fixture& f = FixtureOf(int(state.range(0)));
    const publish::ImportPlan plan = Plan(f);
    for (auto _ : state) {
        catalog::Catalog open;
        publish::ApplyImportedSections(open, catalog::CatalogData(plan.data));
        benchmark::DoNotOptimize(open.m_settingsRecords.size());
    }
}
BENCHMARK(BM_StageApply)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
