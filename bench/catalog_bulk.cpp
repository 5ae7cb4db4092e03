// Catalog work over every item or line at once, which must stay linear:
//   BM_PublishedCopy/5000   <= 2x  BM_PlainSave/5000
//   BM_CustomFolderSection/80000 <= 2.2x BM_CustomFolderSection/40000
//   BM_CustomCategoriesLoad/80000 <= 2.2x BM_CustomCategoriesLoad/40000
// Everything is made and read in memory; nothing touches the disk.
#include "catalog/CatalogFile.h"
#include "items/CategoryInfo.h"

#include "bench/WxBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kKeys[] = {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader",
                             "Comments", "Style", "b1", "b2", "b3", "b4", "b5", "b6", "b7",
                             "b8", "b9", "bx10", "bx11", "bx12"};

// A catalog of `items` items on paths of this system, nineteen records each,
// plus the catalog-wide records with their picture paths.
catalog::CatalogData MakeCatalog(int items)
{
    catalog::CatalogData d;
    d.settingsRecords.push_back("GENREC\tRE\tDefaultBG\t/home/owner/Pictures/bg.jpg");
    d.settingsRecords.push_back("GENSTYLE\tRE\tStyle\tStyle 2");
    for (int i = 0; i < items; ++i) {
        const wxString cat = wxString::Format("Category %d", i % 25);
        const wxString sub = wxString::Format("Folder %d", i % 7);
        const wxString path = wxString::Format("/home/owner/Pictures/Catalog/%d/item%05d.jpg", i % 7, i);
        d.items.push_back(cat + "\t" + sub + "\t" + path + "\tkeyword\tA description\tLabel " +
                          wxString::Format("%05d", i));
        for (const char* k : kKeys)
            d.settingsRecords.push_back(cat + sub + path + "\tRE\t" + k + "\tValue of " + k +
                                        " for this item, some text");
    }
    d.company[0] = "Bench Shop";
    return d;
}

void BM_PlainSave(benchmark::State& state)
{
    const catalog::CatalogData d = MakeCatalog(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog::WriteCatalog(d));
}

void BM_PublishedCopy(benchmark::State& state)
{
    const catalog::CatalogData d = MakeCatalog(static_cast<int>(state.range(0)));
    const catalog::PublishOptions options;
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog::WritePublishedCatalog(d, options));
}

// `lines` custom folder lines, every fourth one a repeat of an earlier one.
StringList FolderLines(int lines)
{
    StringList out;
    out.reserve(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const int n = i % 4 == 3 ? i / 2 : i;
        out.push_back(wxString::Format(":Category %d\tFolder %d", n, n % 13));
    }
    return out;
}

// A catalog file whose custom folder section holds the lines, read whole.
void BM_CustomFolderSection(benchmark::State& state)
{
    catalog::CatalogData d;
    d.customFolders = FolderLines(static_cast<int>(state.range(0)));
    const std::string bytes = catalog::WriteCatalog(d);
    for (auto _ : state) {
        catalog::ReadResult r = catalog::ReadCatalog(bytes);
        benchmark::DoNotOptimize(r.data.customFolders.size());
    }
}

// The custom categories file read and taken in as the view does: each line
// split, its category added to the category list and the entry to the open
// custom folders unless held already.
void BM_CustomCategoriesLoad(benchmark::State& state)
{
    const std::string bytes = catalog::WriteCustomCategories(FolderLines(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        StringList lines, open, entries;
        catalog::ReadCustomCategories(bytes, lines);
        entries.reserve(lines.size());
        CCategoryInfo categories;
        for (const wxString& line : lines) {
            wxString first, rest;
            catalog::SplitPairLine(line, first, rest);
            categories.AddCategory(first);
            entries.push_back(first + "\t" + rest);
        }
        catalog::AppendNewLines(open, entries);
        benchmark::DoNotOptimize(open.size());
    }
}

} // namespace

BENCHMARK(BM_PlainSave)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishedCopy)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomFolderSection)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomCategoriesLoad)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
