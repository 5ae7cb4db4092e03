// The formatted-page web export written to disk: style 17 pages of twelve
// items, each item with its own page and a copy of its file, pauses off.
// Beside it the stand-in for a static site generator: a loop that writes the
// same number of small page files and copies the same item files, and
// nothing else.
//
// The figures to compare (one run):
//   BM_FormattedExport/5000 <= 5.5x BM_FormattedExport/1000 (linear: 5000
//   items give 417 formatted pages and 5000 item pages, 5.0x the files of
//   1000 items);
//   pages_per_second of BM_FormattedExport against BM_PlainFileLoop at the
//   same size.
// The keyword export's search and the export's file names, at 1000 and 5000
// items, must stay linear:
//   BM_KeywordLines/5000 <= 5.5x BM_KeywordLines/1000 (beside it the search
//   per keyword it replaces, BM_KeywordSearchEach)
//   BM_ExportNames/5000  <= 5.5x BM_ExportNames/1000 (every item file named
//   "front.jpg")
// Files go into the benchmark's own temporary folder.
#include "catalog/SettingsRecords.h"
#include "design/FormattedExport.h"
#include "design/ItemPageWriter.h"
#include "design/PageViewHost.h"
#include "pages/WebExport.h"
#include "platform/TextFile.h"

#include "bench/WxBenchmarkMain.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <fstream>

namespace {

constexpr int kPerPage = 12;

wxString BenchFolder(const wxString& name)
{
    wxString tmp;
    wxGetEnv("TMPDIR", &tmp);
    const wxString folder = tmp + "/" + name;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}

wxString PicturePath(const wxString& pictures, int item)
{
    return wxString::Format("%s/photo%05d.jpg", pictures, item);
}

// The item files, one small picture each, made once per size.
wxString Pictures(int items)
{
    const wxString pictures = BenchFolder(wxString::Format("pictures%d", items));
    for (int item = 0; item < items; ++item) {
        const wxString path = PicturePath(pictures, item);
        if (!wxFileName::FileExists(path))
            platform::ReplaceFile(path, std::string(2048, 'p'));
    }
    return pictures;
}

void FillPageList(RecordList& settings, PageEngine& engine, const wxString& pictures, int items)
{
    settings.clear();
    for (int item = 0; item < items; ++item) {
        const long page = item / kPerPage + 1;
        if (item % kPerPage == 0) {
            engine.LoadPageListLine(pagelist::MakeHeaderLine(page, wxString::Format("Page %ld", page)));
            engine.LoadPageListLine(pagelist::MakeStyleLine(page, kPerPage, "Style 17"));
        }
        const wxString path = PicturePath(pictures, item);
        engine.LoadPageListLine(pagelist::MakeItemLine(
            page, "Jewelry\tRings\t" + path + wxString::Format("\tgold ring\tA fine ring.\tRing %d", item)));
        const wxString key = "JewelryRings" + path;
        SetRecordValue(settings, key, "Style", item % 3 ? "Style 2" : "Default Style");
        SetRecordValue(settings, key, "ItemPrice", "$10.00");
        SetRecordValue(settings, key, "ZX", "190");
        SetRecordValue(settings, key, "ZY", "190");
    }
}

void BM_FormattedExport(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const wxString pictures = Pictures(items);
    const wxString out = BenchFolder(wxString::Format("export%d", items));
    pages::PageViewValues view;
    PageViewHost host(view, nullptr);
    RecordList settings;
    ItemPageWriter writer(settings, view, host);
    PageEngine engine(host, writer, settings);
    FillPageList(settings, engine, pictures, items);
    const long last = engine.GetLastPageNumber();
    std::size_t files = 0;
    for (auto _ : state) {
        pages::WebExportRun run(out, wxString());
        view.webExport = &run;
        view.htmlExportActive = true;
        view.displayKind = "CATALOGPAGE";
        run.Reserve("Cover.htm");
        formattedexport::ReservePageNames(run, "Page", last);
        for (long page = 1; page <= last; ++page)
            if (!formattedexport::ExportPage(engine, run, "Page", page))
                state.SkipWithError("a page could not be written");
        HTMLWizard(settings, view).WriteIndexPage(run.PathOf("Cover.htm"));
        view.webExport = nullptr;
        files = run.filesWritten;
    }
    const double pages = static_cast<double>(last + items);
    state.counters["pages"] = pages;
    state.counters["files"] = static_cast<double>(files);
    state.counters["pages_per_second"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FormattedExport)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: as many small pages written with a plain stream each (no
// temporary file, no rename), and with range(1) the item files copied the
// same way.
void BM_PlainFileLoop(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const bool copies = state.range(1) != 0;
    const wxString pictures = Pictures(items);
    const std::string out(BenchFolder(wxString::Format("plain%d", items)).utf8_str());
    const int pages = (items + kPerPage - 1) / kPerPage + items;
    const std::string page(3000, 'x');
    for (auto _ : state) {
        for (int n = 0; n < pages; ++n) {
            std::ofstream file(out + "/page" + std::to_string(n) + ".htm", std::ios::binary);
            file << page;
        }
        for (int item = 0; copies && item < items; ++item) {
            std::ifstream source(std::string(PicturePath(pictures, item).utf8_str()), std::ios::binary);
            std::ofstream copy(out + "/photo" + std::to_string(item) + ".jpg", std::ios::binary);
            copy << source.rdbuf();
        }
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlainFileLoop)->Args({1000, 0})->Args({5000, 0})->Args({1000, 1})->Args({5000, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// Item lines with a keyword field shared by five items each.
StringList KeywordRecords(int items, StringList& keywords)
{
    StringList records;
    for (int i = 0; i < items; ++i)
        records.push_back(wxString::Format("Category %d\tFolder %d\t/pictures/%d/photo%05d.jpg\tkeyword %05d\t"
                                           "A description of the item\tLabel %d\n",
                                           i % 25, i % 7, i % 7, i, i / 5, i));
    keywords = pages::CollectKeywords(records);
    return records;
}

void BM_KeywordLines(benchmark::State& state)
{
    StringList keywords;
    const StringList records = KeywordRecords(static_cast<int>(state.range(0)), keywords);
    for (auto _ : state)
        benchmark::DoNotOptimize(pages::KeywordLines(records, keywords));
}
BENCHMARK(BM_KeywordLines)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A walk over every line for every keyword, as a search per keyword does.
void BM_KeywordSearchEach(benchmark::State& state)
{
    StringList keywords;
    const StringList records = KeywordRecords(static_cast<int>(state.range(0)), keywords);
    for (auto _ : state)
        for (const wxString& keyword : keywords) {
            std::size_t found = 0;
            for (const wxString& line : records)
                found += line.find(keyword, 1) != wxString::npos;
            benchmark::DoNotOptimize(found);
        }
}
BENCHMARK(BM_KeywordSearchEach)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ExportNames(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pages::WebExportRun run("/nowhere", "/nowhere");
        for (int i = 0; i < items; ++i)
            benchmark::DoNotOptimize(run.NameFor(wxString::Format("file:%d", i), "front.jpg"));
    }
}
BENCHMARK(BM_ExportNames)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
