// The viewer's item page on published catalogs of 1000 and 5000 items
// (twenty settings lines and a field-format line per item, as the creator
// publishes them): the page text in the built-in layout and in a display
// style, and the page written into the page ring. One page must cost the
// same whatever the catalog's size: compare the two sizes.
#include "bench/WxBenchmarkMain.h"
#include "catalog/Catalog.h"
#include "platform/TempFolder.h"
#include "platform/TextFile.h"
#include "tests/support/FixedPictureMeasure.h"
#include "viewer/ItemPage.h"
#include "viewer/PageFiles.h"
#include "viewer/PublishedCatalog.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>

#include <map>
#include <memory>

namespace {

// What one published copy reads back into; the benchmarks take the settings records from catalog
// and the folder from state.
struct Opened
{
    catalog::Catalog catalog;
    catalog::PublishOptions options;
    viewer::CopyState state;
};

// Filled on first use and shared by the three benchmarks, so each size is published once, before
// the timed loop starts.
std::map<int, std::unique_ptr<Opened>> g_catalogs;

// Used both when publishing and when asking for a page, so the two sides agree on the file name.
wxString Path(int i) { return wxString::Format("item%05d.jpg", i); }

std::unique_ptr<Opened> Publish(int items)
{
    const wxString folder = platform::PrivateTempFolder() + wxString::Format("/shop%d/", items);
    wxMkdir(folder);
    catalog::Catalog creator;
    for (int i = 0; i < items; ++i) {
        // The owner text joins category, sub, folder and file without separators. The item record
        // below holds the same parts with tabs between the first three.
        const wxString owner = wxString::Format("Category %dSub %d/pictures/", i % 50, (i / 50) % 5) + Path(i);
        creator.m_itemRecords.push_back(wxString::Format("Category %d\tSub %d\t/pictures/", i % 50, (i / 50) % 5) +
                                        Path(i) + "\tkeywords\ta description\tItem\n");
        // Nine points and the eleven keys below make twenty lines per item; the Style and FX lines
        // come on top of these.
        for (int r = 1; r <= 9; ++r)
            creator.m_settingsRecords.push_back(owner + wxString::Format("\tRE\tb%d\tpoint %d", r, r));
        for (const char* key : {"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments",
                                "ZX", "ZY", "TabTitle", "weblink", "bx10"})
            creator.m_settingsRecords.push_back(owner + "\tRE\t" + key + "\tvalue");
        // ItemPage relies on this rule: its parity argument picks a styled or a default item by
        // the oddness of the index.
        creator.m_settingsRecords.push_back(owner + "\tRE\tStyle\t" + (i % 2 ? "Style 3" : "Default Style"));
        creator.m_settingsRecords.push_back(owner + "\tRE\tFX\tHC|4|B|255\tSC|4|norm|0\tST|2|norm|0\tBT|2|norm|0\t"
                                                    "PT|2|norm|0\tRF|1|norm|0\tCM|1|norm|0\tBO|1|norm|0\tBP|2|norm|0\t"
                                                    "BG|2| |FFFFFE\n");
    }
    // One record for the whole catalog, so its owner is a fixed word in place of an item's owner
    // text.
    creator.m_settingsRecords.push_back("GENREC\tRE\tDefaultBG\tback.jpg");
    wxString reason;
    if (!creator.SavePublishedCopy(folder + viewer::kCopyFileName, catalog::PublishOptions(), reason))
        std::fprintf(stderr, "cannot publish: %s\n", static_cast<const char*>(reason.utf8_str()));
    auto opened = std::make_unique<Opened>();
    viewer::ResetForRead(opened->catalog, opened->options, opened->state);
    if (!viewer::ReadCopyFile(folder + viewer::kCopyFileName, opened->catalog, opened->options, opened->state, reason))
        std::fprintf(stderr, "cannot read: %s\n", static_cast<const char*>(reason.utf8_str()));
    return opened;
}

// The item page of an item in the middle of the catalog; odd items are
// in style 3, even ones in the built-in layout.
void ItemPage(benchmark::State& state, int parity, bool write)
{
    auto& slot = g_catalogs[int(state.range(0))];
    if (!slot)
        slot = Publish(int(state.range(0)));
    Opened& opened = *slot;
    // Half of 1000 or 5000 is even, so parity alone decides the layout: 500 and 2500 use the
    // default, 501 and 2501 use Style 3. A size whose half is odd would swap the two.
    const int i = int(state.range(0)) / 2 + parity;
    // This path has a backslash after Data, while itemFile below names the same item with a
    // forward slash.
    const wxString keyFile = opened.state.catalogFolder + "Data\\" + Path(i);
    pages::PageViewValues view;
    FixedPictureMeasure measure;
    viewer::PageRing ring;
    viewer::ItemPageRequest request;
    request.itemFile = opened.state.catalogFolder + "Data/" + Path(i);
    request.keyFile = keyFile;
    request.dataFolder = opened.state.catalogFolder + "Data/";
    request.cartEnabled = true;
    // Must repeat the formula in Publish, since it forms the start of the owner text. Item 501
    // gives "Category 1Sub 0": 501 % 50 is 1, and (501 / 50) % 5 is 0.
    const wxString prefix = wxString::Format("Category %dSub %d", i % 50, (i / 50) % 5);
    size_t bytes = 0;
    for (auto _ : state) {
        // Set again on each pass, so every page starts from the same key whatever the previous
        // call left in view.
        view.currentItemKey = prefix;
        const wxString page = viewer::ItemPageText(opened.catalog.m_settingsRecords, view, &measure, request);
        bytes = page.length();
        // The write shares the timed loop, so the styled benchmarks with and without it differ by
        // the cost of naming and writing the file.
        if (write)
            viewer::WritePageFile(platform::PrivateTempFolder() + ring.NextPageFileName(), page);
    }
    state.counters["chars"] = double(bytes);
}

// The default layout takes the even item and both styled ones the odd item, so those two build the
// same page.
void BM_DefaultLayoutPage(benchmark::State& state) { ItemPage(state, 0, false); }
void BM_StyledPage(benchmark::State& state) { ItemPage(state, 1, false); }
void BM_StyledPageWritten(benchmark::State& state) { ItemPage(state, 1, true); }

}  // namespace

BENCHMARK(BM_DefaultLayoutPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StyledPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StyledPageWritten)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
