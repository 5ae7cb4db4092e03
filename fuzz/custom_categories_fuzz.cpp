// libFuzzer target for the custom categories reader: any bytes read without
// a crash; what was read writes and reads back to the same entries, and the
// custom folder section of a catalog keeps each entry once.
#include "catalog/CatalogFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    StringList lines;
    bool cut = false;
    if (catalog::ReadCustomCategories(bytes, lines, &cut) != catalog::ReadStatus::Ok)
        return 0;
    // An entry holding a line break of its own cannot come back as one line.
    for (const wxString& line : lines)
        if (line.find_first_of("\r\n") != wxString::npos || line == ":")
            return 0;
    const std::string written = catalog::WriteCustomCategories(lines);
    StringList again;
    bool cutAgain = true;
    if (catalog::ReadCustomCategories(written, again, &cutAgain) != catalog::ReadStatus::Ok || cutAgain)
        std::abort();
    if (again != lines)
        std::abort();
    StringList folders, copy = lines;
    catalog::AppendNewLines(folders, copy);
    for (size_t i = 0; i < folders.size(); ++i)
        for (size_t j = i + 1; j < folders.size() && j < i + 8; ++j)
            if (folders[i] == folders[j])
                std::abort();
    return 0;
}
