// A keyword search over a catalog in memory and the item list page of all its
// items: records in a real catalog's shape (about twenty lines per item, so
// 100k record lines at 5000 items), every item's texts read through the
// record index.
//
// The figures to compare (per-item time, from one run):
//   BM_Search/5000 per item        <= 1.3x  BM_Search/1000 per item
//   BM_ItemListPage/5000 per item  <= 1.3x  BM_ItemListPage/1000 per item
// that is, both grow linearly with the catalog, and the 5000-item runs stay
// well under a second.
// Nothing here touches the disk.
#include "catalog/Catalog.h"
#include "catalog/Profile.h"
#include "pages/PrintPages.h"
#include "pages/SearchPages.h"

#include "bench/WxBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kCategories[] = {"Jewelry Catalog", "Residential", "Resturant Menu",
                                   "Computer Store Catalog"};
const char* const kSubs[] = {"Rings", "Necklaces", "Bedrooms", "Salads", "Monitors"};

wxString PicturePath(int item)
{
    return wxString::Format("/home/owner/Pictures/Catalog/%s/photo%05d.jpg", kSubs[item % 5], item);
}

StringList MakeItemLines(int items)
{
    StringList lines;
    lines.reserve(static_cast<size_t>(items));
    for (int item = 0; item < items; ++item)
        lines.push_back(wxString(kCategories[item % 4]) + "\t" + kSubs[item % 5] + "\t" +
                        PicturePath(item) + "\tgold, silver, gift\tA piece for every day\t" +
                        wxString::Format("Item %d", item) + "\n");
    return lines;
}

RecordList MakeRecords(int items)
{
    StringList list;
    list.reserve(static_cast<size_t>(items) * 20 + 2);
    list.push_back("GENSTYLE\tRE\tStyle\tStyle 2");
    for (int item = 0; item < items; ++item) {
        const wxString key = wxString(kCategories[item % 4]) + kSubs[item % 5] + PicturePath(item);
        auto add = [&](const char* k, const wxString& value) {
            list.push_back(key + "\tRE\t" + k + "\t" + value);
        };
        add("ItemDesc", "A fine piece with a long description of what it is and why it sells.");
        add("ItemHeading", wxString::Format("Heading of item %d", item));
        add("ItemNumber", wxString::Format("N-%05d", item));
        add("ItemPrice", wxString::Format("%d.99", 10 + item % 90));
        add("subHeader", "Sub-heading");
        add("Comments", "Comments");
        add("Style", "Default Style");
        for (const char* b : {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11", "bx12"})
            add(b, wxString::Format("Bullet %s", b));
    }
    return RecordList(std::move(list));
}

void PerItem(benchmark::State& state, int items, std::size_t lines)
{
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A text found in one item of five (its folder) and, through the item
// numbers, in a few more: every item's price and number are read.
void BM_Search(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const StringList lines = MakeItemLines(items);
    const RecordList records = MakeRecords(items);
    const pages::SearchPageInput input{-1, "", "/opt/mox/Data/"};
    for (auto _ : state) {
        pages::SearchResult result = pages::SearchItems(lines, records, "RINGS", input);
        benchmark::DoNotOptimize(result);
    }
    PerItem(state, items, records.size());
}

void BM_ItemListPage(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const StringList lines = MakeItemLines(items);
    const RecordList records = MakeRecords(items);
    catalog::Catalog catalog;
    catalog::Profile profile;
    catalog.m_companyInfo[0] = "Mox Goods";
    pages::PageViewValues view;
    const pages::ListPageInput input{catalog, profile, view, "/opt/mox/Data/"};
    for (auto _ : state) {
        pages::ListPage page = pages::ListPageText(pages::ListKind::ItemList, records, input,
                                                   pages::ListedItems(lines), " ");
        benchmark::DoNotOptimize(page);
    }
    PerItem(state, items, records.size());
}

}  // namespace

BENCHMARK(BM_Search)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemListPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
