// Building every formatted page of a page list in memory: style 17, twelve
// items a page, each item with its "Style" and size records, laid out by
// the item page writer's display styles.
//
// The figure to compare (ratio from one run):
//   BM_BuildAllPages/5000 <= 5.5x BM_BuildAllPages/1000 (linear in the list:
//   the pages grow 84 -> 417, 4.96x)
// Nothing here touches the disk.
#include "catalog/SettingsRecords.h"
#include "design/ItemPageWriter.h"
#include "design/PageEngine.h"
#include "design/PageViewHost.h"

#include "bench/WxBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

wxString Record(int item)
{
    return wxString::Format("Jewelry\tRings\t/home/owner/Pictures/Catalog/photo%05d.jpg\tgold ring\t"
                            "A fine ring.\tRing %d",
                            item, item);
}

void Fill(RecordList& settings, PageEngine& engine, int items)
{
    settings.clear();
    const int perPage = 12;
    for (int item = 0; item < items; ++item) {
        const long page = item / perPage + 1;
        if (item % perPage == 0) {
            engine.LoadPageListLine(pagelist::MakeHeaderLine(page, wxString::Format("Page %ld", page)));
            engine.LoadPageListLine(pagelist::MakeStyleLine(page, perPage, "Style 17"));
        }
        engine.LoadPageListLine(pagelist::MakeItemLine(page, Record(item)));
        const wxString key =
            wxString::Format("JewelryRings/home/owner/Pictures/Catalog/photo%05d.jpg", item);
        SetRecordValue(settings, key, "Style", item % 3 ? "Style 2" : "Default Style");
        SetRecordValue(settings, key, "ZX", "190");
        SetRecordValue(settings, key, "ZY", "190");
    }
}

void BM_BuildAllPages(benchmark::State& state)
{
    pages::PageViewValues view;
    PageViewHost host(view, nullptr);
    RecordList settings;
    ItemPageWriter writer(settings, view, host);
    PageEngine engine(host, writer, settings);
    Fill(settings, engine, static_cast<int>(state.range(0)));
    const long last = engine.GetLastPageNumber();
    size_t bytes = 0;
    for (auto _ : state) {
        for (long page = 1; page <= last; ++page) {
            engine.m_currentPage = page;
            bytes += engine.BuildPage(true).length();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["pages"] = static_cast<double>(last);
}
BENCHMARK(BM_BuildAllPages)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

