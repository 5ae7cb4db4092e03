// The viewer's four and twelve per page print pages over published
// catalogs of 1000 and 5000 items (price, heading and number records per
// item, read through the record index as the viewer reads them). The text
// must grow with the items, not with their square: compare the two sizes
// (5000 should cost about five times 1000).
#include "bench/WxBenchmarkMain.h"
#include "catalog/Catalog.h"
#include "platform/TempFolder.h"
#include "tests/support/FixedPictureMeasure.h"
#include "viewer/ItemPrintPages.h"
#include "viewer/PublishedCatalog.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>

#include <map>
#include <memory>

namespace {

// One published catalog as read back from its file. Catalog can be neither copied nor moved, so
// each one stays behind a unique_ptr.
struct Opened
{
    catalog::Catalog catalog;
    catalog::PublishOptions options;
    viewer::CopyState state;
};

// Keyed by item count. The library may call a benchmark function several times while it settles
// the iteration count, and both layouts use the same sizes, so each catalog is published and read
// once.
std::map<int, std::unique_ptr<Opened>> g_catalogs;

std::unique_ptr<Opened> Publish(int items)
{
    const wxString folder = platform::PrivateTempFolder() + wxString::Format("/print%d/", items);
    wxMkdir(folder);
    catalog::Catalog creator;
    for (int i = 0; i < items; ++i) {
        const wxString path = wxString::Format("/pictures/item%05d.jpg", i);
        // The items spread over 50 categories of five sub-categories, 250 folders in all. Item 260
        // gives 260 % 50 = 10 and (260 / 50) % 5 = 0, so "Category 10" and "Sub 0"; 1000 items put
        // 4 in each folder, 5000 put 20.
        const wxString category = wxString::Format("Category %d", i % 50);
        const wxString sub = wxString::Format("Sub %d", (i / 50) % 5);
        creator.m_itemRecords.push_back(category + "\t" + sub + "\t" + path + "\tkeywords\ta description\tItem\n");
        // Six records per item, so 5000 items bring 30000 records to look up. The record key is
        // category, sub-category and path joined without separators.
        for (const char* key : {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments"})
            creator.m_settingsRecords.push_back(category + sub + path + "\tRE\t" + key + "\tvalue");
    }
    wxString reason;
    if (!creator.SavePublishedCopy(folder + viewer::kCopyFileName, catalog::PublishOptions(), reason))
        std::fprintf(stderr, "cannot publish: %s\n", static_cast<const char*>(reason.utf8_str()));
    auto opened = std::make_unique<Opened>();
    viewer::ResetForRead(opened->catalog, opened->options, opened->state);
    if (!viewer::ReadCopyFile(folder + viewer::kCopyFileName, opened->catalog, opened->options, opened->state, reason))
        std::fprintf(stderr, "cannot read: %s\n", static_cast<const char*>(reason.utf8_str()));
    return opened;
}

void PrintPage(benchmark::State& state, viewer::PrintLayout layout)
{
    // The first use of a size inserts an empty pointer, which the test below fills. This stands
    // before the timed loop, so publishing and reading are not measured.
    auto& slot = g_catalogs[int(state.range(0))];
    if (!slot)
        slot = Publish(int(state.range(0)));
    Opened& opened = *slot;
    pages::PageViewValues view;
    FixedPictureMeasure measure;
    size_t chars = 0;
    for (auto _ : state) {
        const auto entries = viewer::PrintEntries(opened.catalog.m_itemRecords, opened.state.catalogFolder);
        const wxString page =
            viewer::MultiItemPrintPageText(layout, opened.catalog.m_settingsRecords, view, &measure, entries);
        chars = page.length();
    }
    state.counters["chars"] = double(chars);
    // Reported as items per second, a rate that stays about level between 1000 and 5000 items when
    // the cost is linear.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FourPerPage(benchmark::State& state) { PrintPage(state, viewer::PrintLayout::FourPerPage); }
void BM_TwelvePerPage(benchmark::State& state) { PrintPage(state, viewer::PrintLayout::TwelvePerPage); }

}  // namespace

BENCHMARK(BM_FourPerPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwelvePerPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
