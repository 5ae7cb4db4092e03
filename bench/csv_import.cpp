// The CSV import of 1000 and 5000 lines: each line split, made an item (its
// item line and its place on the per-item lists) and its seventeen records set
// through the record index. The time per line should not grow with the file.
#include "bench/WxBenchmarkMain.h"
#include "catalog/Catalog.h"
#include "catalog/ItemRecords.h"
#include "publish/CsvImport.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/utils.h>

#include <fstream>
#include <string>

namespace {

wxString WriteFile(int lines)
{
    wxString tmp;
    wxGetEnv("TMPDIR", &tmp);
    const wxString path = wxString::Format("%s/bench%d.csv", tmp, lines);
    std::ofstream out(path.fn_str().data(), std::ios::binary);
    out << "Cat,Sub,File,Price,Head,Desc,Bullet\r\n";
    for (int i = 0; i < lines; ++i)
        out << "Cat" << i % 40 << ",Sub" << i % 7 << ",file" << i << ",\"$" << i << ".50\",Heading " << i
            << ",A description of item " << i << ",point\r\n";
    return path;
}

void BM_CsvImport(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const wxString path = WriteFile(lines);
    for (auto _ : state) {
        catalog::Catalog catalog;
        RecordList records;
        catalog::Catalog::KnownCategories known;
        csvimport::CsvImport import;
        import.SetFormat(',', '"', 0);
        import.SetMapping({"Category", "Subcategory", "File Name", "Price", "Header", "Description", "Bullet Point 1"},
                          {0, 1, 2, 3, 4, 5, 6}, "/pictures", {});
        // As the wizard does: the lists are sized once for the file.
        const int count = csvimport::CountLines(path);
        records.reserve(size_t(count) * csvimport::kRecordsPerItem);
        catalog.m_itemRecords.reserve(size_t(count));
        csvimport::LineReader reader;
        wxString reason;
        reader.Open(path, reason);
        reader.Skip(1);
        import.ImportLines(reader, [&](const csvimport::CsvItem& item) {
            catalog.AddItemCategory(item.category, item.subcategory, &known);
            catalog.m_itemRecords.push_back(itemrec::BuildRecordLine(item.category, item.subcategory, item.path,
                                                                     item.label, item.keyword, item.description));
            csvimport::StoreItemRecords(records, item);
        });
        benchmark::DoNotOptimize(records.size());
    }
    state.SetItemsProcessed(state.iterations() * lines);
    wxRemoveFile(path);
}
BENCHMARK(BM_CsvImport)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
