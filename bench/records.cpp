// Settings record lookups and changes on lists in a real catalog's shape:
// catalog-wide group records at the head, then about twenty records per item
// under its item key (category + sub-category + path).
#include "catalog/RecordIndex.h"
#include "catalog/SettingsRecords.h"
#include "tests/support/FreshFolders.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

namespace {

const char* const kItemKeys[] = {
    "ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments", "Style",
    "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11", "bx12",
};
constexpr int kKeysPerItem = sizeof(kItemKeys) / sizeof(kItemKeys[0]);

wxString ItemKey(int item)
{
    static const char* const categories[] = {"Jewelry Catalog", "Residential", "Resturant Menu",
                                             "Computer Store Catalog"};
    static const char* const subs[] = {"Rings", "Necklaces", "Bedrooms", "Salads", "Monitors"};
    return wxString::Format("%s%sC:\\Users\\Owner\\Pictures\\Catalog\\%s\\photo%05d.jpg",
                            categories[item % 4], subs[item % 5], subs[item % 5], item);
}

// A list of about `lines` records: group records first, then items; every
// tenth item has field formats and a price table too.
StringList MakeCatalog(int lines, int& items)
{
    StringList list;
    list.reserve(static_cast<size_t>(lines) + 16);
    list.push_back("GENFXGEN\tRE\tFX\tHC|6|norm|0000FF\tSC|5|norm|0000FF\tST|2|norm|000000\t"
                   "BT|2|norm|000000\tPT|3|norm|FF0000\tRF|1|norm|000000\tCM|1|norm|000000\t"
                   "BO|1|norm|000000\tBP|2|norm|000000\tBG|2|norm|FFFFFE\n");
    list.push_back("GENAXGEN\tRE\tAX\tAX:Ref Number>>d|Size>>s|Price>>p|");
    list.push_back("GENREC\tRE\tDefaultBG\tC:\\Users\\Owner\\Pictures\\bg.jpg");
    list.push_back("GENSTYLE\tRE\tStyle\tStyle 2");
    items = 0;
    while (static_cast<int>(list.size()) < lines)
    {
        const wxString key = ItemKey(items);
        for (const char* k : kItemKeys)
        {
            wxString value;
            if (wxString(k) == "ItemDesc")
                value = "A fine piece with a long description of what it is and why it sells.";
            else if (wxString(k) == "ItemPrice")
                value = wxString::Format("%d.99", 10 + items % 90);
            else if (wxString(k) == "Style")
                value = "Default Style";
            else
                value = wxString::Format("Text of %s for item %d", k, items);
            list.push_back(key + "\tRE\t" + k + "\t" + value);
        }
        if (items % 10 == 0)
        {
            list.push_back(key + "\tRE\tAX\tGENAXGEN-:|A-100|Small|4.50~|A-101|Large|   ~");
            list.push_back(key + "\tRE\tweblink\thttp://www.example.com/item");
        }
        ++items;
    }
    return list;
}

// Where in the list the looked-up item stands.
enum Where { kMiddle, kLast, kMissing };

wxString OwnerAt(Where where, int items)
{
    switch (where)
    {
    case kMiddle: return ItemKey(items / 2);
    case kLast: return ItemKey(items - 1);
    default: return "NoSuchCategoryNoSubC:\\nowhere.jpg";
    }
}

void BM_GetRecordValue(benchmark::State& state)
{
    int items = 0;
    const StringList list = MakeCatalog(static_cast<int>(state.range(0)), items);
    const wxString owner = OwnerAt(static_cast<Where>(state.range(1)), items);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetRecordValue(list, owner, "ItemPrice"));
    state.counters["lines"] = static_cast<double>(list.size());
}

// Looking up by the path alone, as the page writers often do.
void BM_GetRecordValueByPath(benchmark::State& state)
{
    int items = 0;
    const StringList list = MakeCatalog(static_cast<int>(state.range(0)), items);
    const wxString owner = OwnerAt(kMiddle, items).AfterFirst(':').Prepend("C:");
    for (auto _ : state)
        benchmark::DoNotOptimize(GetRecordValue(list, owner, "bx11"));
}

// Every property of one item, as an item page reads them.
void BM_GetAllItemRecords(benchmark::State& state)
{
    int items = 0;
    const StringList list = MakeCatalog(static_cast<int>(state.range(0)), items);
    const wxString owner = OwnerAt(kMiddle, items);
    for (auto _ : state)
    {
        for (const char* k : kItemKeys)
            benchmark::DoNotOptimize(GetRecordValue(list, owner, k));
    }
}

// The same reads through the index, a different item each time so that no
// kept candidates help across iterations.
void BM_IndexGetAllItemRecords(benchmark::State& state)
{
    int items = 0;
    const StringList list = MakeCatalog(static_cast<int>(state.range(0)), items);
    const CRecordIndex index(list);
    int item = 0;
    for (auto _ : state)
    {
        const wxString owner = ItemKey(item);
        item = (item + 7919) % items;
        for (const char* k : kItemKeys)
            benchmark::DoNotOptimize(index.GetRecordValue(owner, k));
    }
}

void BM_IndexBuild(benchmark::State& state)
{
    int items = 0;
    const StringList list = MakeCatalog(static_cast<int>(state.range(0)), items);
    for (auto _ : state)
    {
        CRecordIndex index(list);
        benchmark::DoNotOptimize(index);
    }
}

void BM_SetRecordValueReplace(benchmark::State& state)
{
    int items = 0;
    StringList list = MakeCatalog(static_cast<int>(state.range(0)), items);
    const wxString owner = OwnerAt(static_cast<Where>(state.range(1)), items);
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SetRecordValue(list, owner, "ItemPrice", (++n & 1) ? "5.00" : "6.00"));
}

// A record that does not exist yet is appended, then removed again by an
// empty value: a full scan plus one found at the tail.
void BM_SetRecordValueAppendRemove(benchmark::State& state)
{
    int items = 0;
    StringList list = MakeCatalog(static_cast<int>(state.range(0)), items);
    const wxString owner = OwnerAt(kMiddle, items);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(SetRecordValue(list, owner, "ZX", "12"));
        benchmark::DoNotOptimize(SetRecordValue(list, owner, "ZX", ""));
    }
}

void Sizes(benchmark::internal::Benchmark* b, bool where)
{
    for (int lines : {1000, 10000, 100000})
    {
        if (!where)
            b->Arg(lines);
        else
            for (int w : {kMiddle, kLast, kMissing})
                b->Args({lines, w});
    }
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_GetRecordValue)->Apply([](auto* b) { Sizes(b, true); })->ArgNames({"lines", "where"});
BENCHMARK(BM_GetRecordValueByPath)->Apply([](auto* b) { Sizes(b, false); })->ArgNames({"lines"});
BENCHMARK(BM_GetAllItemRecords)->Apply([](auto* b) { Sizes(b, false); })->ArgNames({"lines"});
BENCHMARK(BM_IndexGetAllItemRecords)->Apply([](auto* b) { Sizes(b, false); })->ArgNames({"lines"});
BENCHMARK(BM_IndexBuild)->Apply([](auto* b) { Sizes(b, false); })->ArgNames({"lines"});
BENCHMARK(BM_SetRecordValueReplace)->Apply([](auto* b) { Sizes(b, true); })->ArgNames({"lines", "where"});
BENCHMARK(BM_SetRecordValueAppendRemove)->Apply([](auto* b) { Sizes(b, false); })->ArgNames({"lines"});

int main(int argc, char** argv)
{
    testenv::ProcessFolder folders("moxbench");
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
