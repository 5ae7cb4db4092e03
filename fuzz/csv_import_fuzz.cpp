// libFuzzer target for the CSV import: the first three bytes are the
// separator, quote and escape characters, the next line the header and every
// line after it a data line, each column mapped to a field in turn. Any bytes
// must split without a crash; no field carries a TAB or a line break into the
// item or its records, and an item's path stays inside the pictures' folder.
#include "publish/CsvImport.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool Clean(const wxString& text)
{
    return text.find_first_of(L"\t\r\n") == wxString::npos;
}

const wxString kFolder = "/pictures";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const char separator = char(data[0]), quote = char(data[1]), escape = char(data[2]);
    std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    auto nextLine = [&rest](std::string& line) {
        if (rest.empty())
            return false;
        const size_t end = rest.find('\n');
        // As the import's reader gives it.
        line.assign(rest.substr(0, end));
        csvimport::TidyReadLine(line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return true;
    };

    std::string line;
    if (!nextLine(line))
        return 0;
    const csvimport::HeaderLine header =
        csvimport::SplitHeader(line, csvimport::HeaderDialect(separator, quote, escape));
    Check(header.fields.size() == header.columns.size());
    StringList columnFields;
    for (size_t i = 0; i < header.fields.size(); ++i)
        columnFields.push_back(csvimport::FieldNames()[i % csvimport::FieldNames().size()]);
    std::array<wxString, 18> prefixes;
    prefixes[3] = "Desc: ";

    csvimport::CsvImport import;
    import.SetFormat(separator, quote, escape);
    import.SetMapping(columnFields, header.columns, kFolder, prefixes);
    RecordList records;
    int lines = 0;
    while (nextLine(line)) {
        const csvimport::CsvItem item = import.BuildItem(line);
        ++lines;
        for (const wxString* text : {&item.category, &item.subcategory, &item.path, &item.label, &item.keyword,
                                     &item.description, &item.displayType})
            Check(Clean(*text));
        for (const auto& [key, value] : item.records)
            Check(Clean(key) && Clean(value));
        Check(!item.category.empty() && !item.subcategory.empty());
        // Inside the folder: no part of what follows it climbs or stays put.
        Check(item.path.StartsWith(kFolder + "/"));
        const wxString below = item.path.Mid(kFolder.length() + 1);
        wxString part;
        for (size_t i = 0; i <= below.length(); ++i) {
            if (i == below.length() || below[i] == '/' || below[i] == '\\') {
                Check(part != "." && part != "..");
                part.clear();
            } else {
                part += below[i];
            }
        }
        csvimport::StoreItemRecords(records, item);
    }
    Check(import.m_recordsProcessed == lines);
    Check(!import.ReportText().empty());
    return 0;
}
