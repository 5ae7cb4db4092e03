// Writing the item page of every item of a catalog in memory, as the export
// of item pages does: records in a real catalog's shape (about twenty lines
// per item, catalog-wide records at the head), items spread over the general
// layout and the six display styles, each item with its own field formats
// every fifth item.
//
// The figure to compare (per-item time, from one run):
//   BM_EveryItemPage/5000 per item  <= 1.3x  BM_EveryItemPage/1000 per item
// that is, the whole run grows linearly with the catalog.
// Nothing here touches the disk.
#include "pages/HTMLWizard.h"

#include "bench/WxBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

class FixedMeasure : public pages::IPictureMeasure
{
public:
    bool GetPictureSize(const wxString&, double& width, double& height) override
    {
        width = 640;
        height = 480;
        return true;
    }
};

const char* const kCategories[] = {"Jewelry Catalog", "Residential", "Resturant Menu",
                                   "Computer Store Catalog"};
const char* const kSubs[] = {"Rings", "Necklaces", "Bedrooms", "Salads", "Monitors"};
const char* const kStyles[] = {"Default Style", "Style 1", "Style 2", "Style 3",
                               "Style 4",       "Style 5", "Style 6"};

wxString Folder(int item)
{
    return wxString(kCategories[item % 4]) + kSubs[item % 5];
}

wxString PicturePath(int item)
{
    return wxString::Format("/home/owner/Pictures/Catalog/%s/photo%05d.jpg", kSubs[item % 5], item);
}

RecordList MakeRecords(int items)
{
    StringList list;
    list.reserve(static_cast<size_t>(items) * 21 + 8);
    list.push_back("GENFXGEN\tRE\tFX\tHC|6|norm|0000FF\tSC|5|norm|0000FF\tST|2|norm|000000\t"
                   "BT|2|norm|000000\tPT|3|norm|FF0000\tRF|1|norm|000000\tCM|1|norm|000000\t"
                   "BO|1|norm|000000\tBP|2|norm|000000\tBG|2|norm|FFFFFE\n");
    list.push_back("GENSTYLE\tRE\tStyle\tStyle 2");
    for (int item = 0; item < items; ++item)
    {
        const wxString key = Folder(item) + PicturePath(item);
        auto add = [&](const char* k, const wxString& value) {
            list.push_back(key + "\tRE\t" + k + "\t" + value);
        };
        add("ItemDesc", "A fine piece with a long description of what it is and why it sells.");
        add("ItemHeading", wxString::Format("Heading of item %d", item));
        add("ItemNumber", wxString::Format("N-%05d", item));
        add("ItemPrice", wxString::Format("%d.99", 10 + item % 90));
        add("subHeader", "Sub-heading");
        add("Comments", "Comments");
        add("Style", kStyles[item % 7]);
        for (const char* b : {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "bx11", "bx12"})
            add(b, wxString::Format("Bullet %s", b));
        if (item % 5 == 0)
            list.push_back(key + "\tRE\tFX\tHC|4|B|255\tSC|3|I|0\tST|2|norm|0\tBT|2|norm|0\t"
                                 "PT|3|BU|255\tRF|1|norm|0\tCM|1|norm|0\tBO|1|norm|0\tBP|2|norm|0\t"
                                 "BG|2|norm|FFFFFE\n");
    }
    return RecordList(std::move(list));
}

void BM_EveryItemPage(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    RecordList records = MakeRecords(items);
    pages::PageViewValues view;
    view.cartCodeTemplate = "<form>%PRICE %ITEMNUMBER %HEADING %DESCRIPTION</form>";
    FixedMeasure measure;
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        for (int item = 0; item < items; ++item)
        {
            view.currentItemKey = Folder(item);
            HTMLWizard writer(records, view, &measure);
            const wxString page = writer.ItemPageText(PicturePath(item), "Side text", "Title");
            bytes += page.length();
            benchmark::DoNotOptimize(page);
        }
    }
    state.counters["lines"] = static_cast<double>(records.size());
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(bytes);
}

}  // namespace

BENCHMARK(BM_EveryItemPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
