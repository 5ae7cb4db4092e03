// The viewer's search and catalog index over published catalogs of 1000 and
// 5000 items (their property lookups through the record index), and the
// page combo's entries with a render of every page for 80 and 400 pages.
// Each should grow linearly with its size.
#include "bench/WxBenchmarkMain.h"
#include "catalog/Catalog.h"
#include "platform/TextFile.h"
#include "viewer/AdvancePage.h"
#include "viewer/PageCombo.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ResultPages.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include <map>
#include <memory>

namespace {

// The three parts that ResetForRead and ReadCopy fill together; they are kept as one object so
// that the folder in state stays with the catalog it belongs to.
struct Published
{
    catalog::Catalog catalog;
    catalog::PublishOptions options;
    viewer::CopyState state;
};

wxString NewFolder(const char* name)
{
    const wxString folder = wxFileName::CreateTempFileName(name);
    // The temporary name exists as an empty file at this point and must be removed before Mkdir
    // can use it.
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    // The closing slash lets callers append a file name directly.
    return folder + "/";
}

// A catalog published by the creator's code and read back as the viewer
// reads it: items with keywords and prices, and `pages` formatted pages of
// `items / pages` items each.
std::unique_ptr<Published> PublishAndRead(int items, int pages)
{
    const wxString folder = NewFolder("yolpages");
    catalog::Catalog creator;
    for (int i = 0; i < items; ++i) {
        const wxString category = wxString::Format("Category %d", i % 50);
        const wxString sub = wxString::Format("Sub %d", (i / 50) % 5);
        const wxString path = wxString::Format("/pictures/item%05d.jpg", i);
        // Kept without a line end because the text is used twice: as an item record, with the
        // newline added, and as the tail of a page list line.
        const wxString record = category + '\t' + sub + '\t' + path +
                                wxString::Format("\tkey%d, common, word%d\tdescription %d\tItem %d", i % 97, i % 13,
                                                 i, i);
        creator.m_itemRecords.push_back(record + '\n');
        // A settings line starts with category, sub and path run together without a separator,
        // while the item record has tabs between the same three parts.
        for (const char* key : {"ItemPrice", "ItemNumber", "ItemDesc", "b1", "b2", "b3"})
            creator.m_settingsRecords.push_back(category + sub + path + "\tRE\t" + key + wxString::Format("\tv%d", i));
        if (pages > 0) {
            // Spreads the items evenly over pages counted from 1. With 960 items and 80 pages,
            // items 0 to 11 give page 1, item 12 gives 1 + 960 / 960 = 2, and item 959 gives page
            // 80.
            const long page = 1 + i * pages / items;
            // True for the first item of each page only: with 960 items and 80 pages, item 0
            // leaves 0, item 1 leaves 80, which is not below 80, and item 12 leaves 0 again. The
            // header and style lines therefore precede the page's items.
            if (i * pages % items < pages)
                creator.m_pageList.push_back(wxString::Format("%05ld:  HPage header %ld", page, page));
            if (i * pages % items < pages)
                creator.m_pageList.push_back(wxString::Format("%05ld:  S12|Style 17", page));
            creator.m_pageList.push_back(wxString::Format("%05ld:   ", page) + record);
        }
    }
    wxString reason;
    creator.SavePublishedCopy(folder + viewer::kCopyFileName, catalog::PublishOptions(), reason);
    std::string bytes;
    platform::ReadFileBytes(folder + viewer::kCopyFileName, bytes);
    auto read = std::make_unique<Published>();
    // The target is reset before the copy is read into it; the creator's own catalog is dropped on
    // return, so the benchmarks see only what came back from the file.
    viewer::ResetForRead(read->catalog, read->options, read->state);
    viewer::ReadCopy(bytes, folder, read->catalog, read->options, read->state);
    return read;
}

// Keeps each catalog for the whole run, so repeated calls of a benchmark do not publish it again.
std::map<int, std::unique_ptr<Published>> g_catalogs;

Published& CatalogOf(int items, int pages = 0)
{
    // The key is unique as long as pages stays below 1000: 960 items with 80 pages give 960080,
    // and 1000 items without pages give 1000000.
    const int id = items * 1000 + pages;
    // The lookup inserts an empty pointer for a new key, and the reference lets the result be
    // stored without a second lookup.
    auto& slot = g_catalogs[id];
    if (!slot)
        slot = PublishAndRead(items, pages);
    return *slot;
}

void BM_Search(benchmark::State& state)
{
    Published& p = CatalogOf(int(state.range(0)));
    viewer::SearchInput input;
    // The generated keywords run from word0 to word12 in lower case, so the search text differs
    // from them in case.
    input.searchText = "Word1";
    input.folders = {p.state.catalogFolder, p.state.catalogFolder};
    int found = 0;
    for (auto _ : state) {
        const viewer::ResultPage result =
            viewer::SearchCatalog(p.catalog.m_itemRecords, p.catalog.m_settingsRecords, input);
        found = result.count;
        benchmark::DoNotOptimize(result.page.length());
    }
    state.counters["found"] = found;
}

void BM_Index(benchmark::State& state)
{
    Published& p = CatalogOf(int(state.range(0)));
    pages::PageViewValues view;
    viewer::IndexInput input;
    // Every generated item carries this keyword, which makes it the one shared by the most items.
    input.keyword = "common";
    input.folders = {p.state.catalogFolder, p.state.catalogFolder};
    int found = 0;
    for (auto _ : state) {
        // Collecting the keywords and building the index page are timed together.
        benchmark::DoNotOptimize(viewer::CatalogIndexKeywords(p.catalog.m_itemRecords).size());
        const viewer::ResultPage result =
            viewer::IndexCatalog(p.catalog.m_itemRecords, p.catalog.m_settingsRecords, view, input);
        found = result.count;
        benchmark::DoNotOptimize(result.page.length());
    }
    state.counters["found"] = found;
}

void BM_FillPageCombo(benchmark::State& state)
{
    const int pages = int(state.range(0));
    // Twelve items per page: 80 pages make 960 items and 400 pages make 4800, so the page size
    // stays the same while the number of pages grows.
    Published& p = CatalogOf(pages * 12, pages);
    for (auto _ : state)
        benchmark::DoNotOptimize(viewer::PageComboEntries(p.catalog.m_pageList).size());
    state.counters["pages"] = double(viewer::PageComboEntries(p.catalog.m_pageList).size());
}

void BM_RenderEveryPage(benchmark::State& state)
{
    const int pages = int(state.range(0));
    Published& p = CatalogOf(pages * 12, pages);
    pages::PageViewValues view;
    viewer::PageRing ring;
    viewer::AdvancePage engine(p.catalog, view, nullptr, ring, NewFolder("yolring"));
    engine.m_catalogFolder = p.state.catalogFolder;
    // The folder and the page list are set once, before the loop, so the timing covers only moving
    // through the pages.
    engine.LoadRendererPageList(p.catalog.m_pageList);
    for (auto _ : state) {
        engine.OnFirstPage();
        // The work happens in the condition; the loop ends when NextPage returns false, and
        // OnFirstPage starts the next pass from the beginning.
        while (engine.NextPage()) {
        }
    }
    // Read after the last pass, so it shows the page where the walk stopped.
    state.counters["pages"] = double(engine.CurrentPage());
}

}  // namespace

BENCHMARK(BM_Search)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Index)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
// The arguments here and on the next line count pages, not items.
BENCHMARK(BM_FillPageCombo)->Arg(80)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderEveryPage)->Arg(80)->Arg(400)->Unit(benchmark::kMillisecond);
