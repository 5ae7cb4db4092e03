// Settings record lookups and changes on lists in a real catalog's shape:
// catalog-wide group records at the head, then about nineteen records per
// item under its item key (category + sub-category + path).
//
// The figures to compare (ratios from one run):
//   BM_EveryItemLookups/5000   <= 10x BM_GroupingBaseline/5000, and
//   BM_EveryItemLookups/10000  <= 2.2x BM_EveryItemLookups/5000
//   BM_BuildCatalog/5000       <= 2.2x BM_BuildCatalog/2500
//   BM_RemoveItems/5000        <= 2.2x BM_RemoveItems/2500
// Nothing here touches the disk.
#include "catalog/SettingsRecords.h"

#include "bench/WxBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <unordered_map>

#include <malloc.h>

namespace {

const char* const kItemKeys[] = {
    "ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments", "Style",
    "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11", "bx12",
};
// What a page writer asks of every item: the nineteen texts, then records
// most items lack.
const char* const kAskedKeys[] = {
    "ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments", "Style",
    "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11", "bx12",
    "weblink", "ZX", "ZY", "TabTitle", "FX", "AX", "DefaultBG", "IndexBK", "SearchBK", "Exterior", "Video",
};

wxString ItemKey(int item)
{
    static const char* const categories[] = {"Jewelry Catalog", "Residential", "Resturant Menu",
                                             "Computer Store Catalog"};
    static const char* const subs[] = {"Rings", "Necklaces", "Bedrooms", "Salads", "Monitors"};
    return wxString::Format("%s%s/home/owner/Pictures/Catalog/%s/photo%05d.jpg",
                            categories[item % 4], subs[item % 5], subs[item % 5], item);
}

wxString ItemValue(const char* key, int item)
{
    const wxString k(key);
    if (k == "ItemDesc")
        return "A fine piece with a long description of what it is and why it sells.";
    if (k == "ItemPrice")
        return wxString::Format("%d.99", 10 + item % 90);
    if (k == "Style")
        return "Default Style";
    return wxString::Format("Text of %s for item %d", key, item);
}

// The records of `items` items: group records first, then the items; every
// tenth item has a price table and a web link too (96,000 lines for 5000).
StringList MakeLines(int items)
{
    StringList list;
    list.reserve(static_cast<size_t>(items) * 20 + 8);
    list.push_back("GENFXGEN\tRE\tFX\tHC|6|norm|0000FF\tSC|5|norm|0000FF\tST|2|norm|000000\t"
                   "BT|2|norm|000000\tPT|3|norm|FF0000\tRF|1|norm|000000\tCM|1|norm|000000\t"
                   "BO|1|norm|000000\tBP|2|norm|000000\tBG|2|norm|FFFFFE\n");
    list.push_back("GENAXGEN\tRE\tAX\tAX:Ref Number>>d|Size>>s|Price>>p|");
    list.push_back("GENREC\tRE\tDefaultBG\t/home/owner/Pictures/bg.jpg");
    list.push_back("GENSTYLE\tRE\tStyle\tStyle 2");
    for (int item = 0; item < items; ++item)
    {
        const wxString key = ItemKey(item);
        for (const char* k : kItemKeys)
            list.push_back(key + "\tRE\t" + k + "\t" + ItemValue(k, item));
        if (item % 10 == 0)
        {
            list.push_back(key + "\tRE\tAX\tGENAXGEN-:|A-100|Small|4.50~|A-101|Large|   ~");
            list.push_back(key + "\tRE\tweblink\thttp://www.example.com/item");
        }
    }
    return list;
}

// The least any lookup can cost: one pass that groups the lines by their
// owner field, then each item's lines searched for its keys. (It answers
// only for owners that are whole owner fields; the index answers all.)
void BM_GroupingBaseline(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const StringList lines = MakeLines(items);
    StringList owners;
    for (int i = 0; i < items; ++i)
        owners.push_back(ItemKey(i));
    for (auto _ : state)
    {
        std::unordered_map<std::wstring, std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            const std::wstring& w = lines[i].ToStdWstring();
            groups[w.substr(0, w.find(L'\t'))].push_back(i);
        }
        std::size_t found = 0;
        for (const wxString& owner : owners)
        {
            const auto g = groups.find(owner.ToStdWstring());
            for (const char* k : kAskedKeys)
            {
                const wxString key(k);
                if (g == groups.end())
                    continue;
                for (std::size_t i : g->second)
                    if (lines[i].find(key) != wxString::npos)
                    {
                        benchmark::DoNotOptimize(records::LastField(lines[i]));
                        ++found;
                        break;
                    }
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// Every item's thirty lookups through the accessors, the list indexed as a
// catalog load leaves it (the index is built inside the timing).
void BM_EveryItemLookups(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const StringList lines = MakeLines(items);
    StringList owners;
    for (int i = 0; i < items; ++i)
        owners.push_back(ItemKey(i));
    for (auto _ : state)
    {
        const RecordList list(lines);
        for (const wxString& owner : owners)
            for (const char* k : kAskedKeys)
                benchmark::DoNotOptimize(GetRecordValue(list, owner, k));
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// The same lookups on an index already built.
void BM_EveryItemLookupsBuilt(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const RecordList list(MakeLines(items));
    StringList owners;
    for (int i = 0; i < items; ++i)
        owners.push_back(ItemKey(i));
    for (auto _ : state)
        for (const wxString& owner : owners)
            for (const char* k : kAskedKeys)
                benchmark::DoNotOptimize(GetRecordValue(list, owner, k));
}

// Lookups by the item's path alone and by the catalog-wide defaults, as the
// page writers and the field formats make them.
void BM_EveryItemByPathAndDefaults(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const RecordList list(MakeLines(items));
    StringList paths;
    for (int i = 0; i < items; ++i)
        paths.push_back(ItemKey(i).AfterFirst('/').Prepend("/"));
    for (auto _ : state)
        for (const wxString& path : paths)
        {
            benchmark::DoNotOptimize(GetRecordValue(list, path, "ItemPrice"));
            benchmark::DoNotOptimize(FindRecordLine(list, path, "FX"));
            benchmark::DoNotOptimize(FindRecordLine(list, "GENFXGEN", "FX"));
            benchmark::DoNotOptimize(FindRecordLine(list, "GENAXGEN", "AX", records::KeyMatch::Field));
        }
}

// A catalog of `items` items built record by record through SetRecordValue,
// as bulk entry and the CSV import do, with a read of each item's style.
void BM_BuildCatalog(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    StringList owners;
    for (int i = 0; i < items; ++i)
        owners.push_back(ItemKey(i));
    for (auto _ : state)
    {
        RecordList list;
        for (int i = 0; i < items; ++i)
        {
            for (const char* k : kItemKeys)
                SetRecordValue(list, owners[static_cast<size_t>(i)], k, ItemValue(k, i));
            benchmark::DoNotOptimize(GetRecordValue(list, "GENSTYLE", "Style"));
        }
        benchmark::DoNotOptimize(list.size());
    }
}

// Deleting every tenth item's records (RemoveItemRecords), one item at a time.
void BM_RemoveItems(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const StringList lines = MakeLines(items);
    for (auto _ : state)
    {
        state.PauseTiming();
        RecordList list(lines);
        state.ResumeTiming();
        for (int i = 0; i < items; i += 10)
            benchmark::DoNotOptimize(RemoveItemRecords(list, ItemKey(i)));
    }
}

// The records of a catalog file as an open hands them to the index: the
// same twenty keys and values under every item (as bench/catalog_file.cpp
// writes them).
NarrowList OpenedLines(int items)
{
    static const char* const keys[] = {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader",
                                       "Comments", "Style", "b1", "b2", "b3", "b4", "b5", "b6", "b7",
                                       "b8", "b9", "bx10", "bx11", "bx12", "weblink"};
    NarrowList lines;
    for (int i = 0; i < items; ++i)
    {
        const wxString owner = wxString::Format("Category %dFolder %d/tmp/moxbench/item%05d.jpg", i % 25, i % 7, i);
        for (const char* k : keys)
            lines.push_back(owner + "\tRE\t" + k + "\tValue of " + k + " for this item, some text");
    }
    return lines;
}

// The index built whole from lines already held, as an open's worker builds
// it: arg 0 the records of MakeLines (values mostly per item), arg 1 those of
// OpenedLines (values shared by every item).
void BM_BuildIndex(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const NarrowList lines = state.range(1) == 0 ? NarrowList(MakeLines(items)) : OpenedLines(items);
    for (auto _ : state)
    {
        state.PauseTiming();
        NarrowList copy = lines;
        state.ResumeTiming();
        const RecordList list(std::move(copy));
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// One record changed in place, then appended and removed again.
void BM_SetReplaceAppendRemove(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    RecordList list(MakeLines(items));
    const wxString owner = ItemKey(items / 2);
    int n = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(SetRecordValue(list, owner, "ItemPrice", (++n & 1) ? "5.00" : "6.00"));
        benchmark::DoNotOptimize(SetRecordValue(list, owner, "ZX", "12"));
        benchmark::DoNotOptimize(SetRecordValue(list, owner, "ZX", ""));
    }
}

// The record index's own memory: the heap a list takes beyond its lines,
// reported per record line, beside the time to build it.
// The bytes the program holds on the heap: the arena's blocks and the large
// blocks the allocator maps apart (an index's long arrays are among those).
std::size_t HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_IndexMemory(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    double perLine = 0;
    for (auto _ : state)
    {
        // The lines as the list holds them, so that only the index counts.
        NarrowList lines(MakeLines(items));
        const std::size_t count = lines.size();
        const std::size_t before = HeapBytes();
        RecordList list(std::move(lines));
        // The lookups of one item build the index's kept sets too.
        benchmark::DoNotOptimize(GetRecordValue(list, ItemKey(items / 2), "ItemPrice"));
        const std::size_t after = HeapBytes();
        perLine = double(after - before) / double(count);
    }
    state.counters["index_bytes_per_line"] = perLine;
}

} // namespace

BENCHMARK(BM_IndexMemory)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupingBaseline)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryItemLookups)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryItemLookupsBuilt)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryItemByPathAndDefaults)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndex)->ArgsProduct({{5000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCatalog)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveItems)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetReplaceAppendRemove)->Arg(2500)->Arg(5000)->Unit(benchmark::kMicrosecond);
