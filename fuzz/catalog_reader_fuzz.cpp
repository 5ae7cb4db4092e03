// libFuzzer target for the catalog file reader: any bytes must read without
// a crash, and what was read must write and read back to the same data;
// the hash made while writing must be that of the bytes written, and the
// records written from the bytes read what they give line by line; the item
// lines told before the rest is read are those of the whole read, and with
// them told the read ends as it does without, also where the bytes tell
// whether they are a catalog file or a published copy; the item lines read
// ahead from the bytes' file, when they can be, are taken by the read of the
// same bytes and change nothing of what it gives.
#include "catalog/CatalogFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {
// The file the bytes are written to for the read ahead, in a folder of the
// process's own, removed at exit.
const std::string& AheadFile()
{
    static std::string path;
    if (path.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/moxfuzzXXXXXX";
        if (!mkdtemp(folder.data()))
            std::abort();
        path = folder + "/ahead.mox";
        static const std::string kept = folder;
        std::atexit([] {
            std::remove(path.c_str());
            rmdir(kept.c_str());
        });
    }
    return path;
}

void WriteAheadFile(std::string_view bytes)
{
    FILE* f = std::fopen(AheadFile().c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    catalog::ReadResult r = catalog::ReadCatalog(bytes);
    StringList told;
    bool toldItem = false;
    catalog::ReadResult early = catalog::ReadCatalog(std::string(bytes), catalog::ReadVariant::CatalogFile,
                                                     [&](StringList& items, bool anyItem) {
                                                         told.swap(items);
                                                         toldItem = anyItem;
                                                     });
    if (early.status != r.status || early.incomplete != r.incomplete || (toldItem && r.status != catalog::ReadStatus::Ok))
        std::abort();
    // Opened as a catalog (a file or a published copy, as the bytes tell),
    // with the lines told early: as the read of the variant told.
    {
        const catalog::ReadResult plain = catalog::ReadCatalog(bytes, catalog::IsPublishedCopy(bytes));
        // An open of the bytes, its item lines taken as told: as the plain read.
        const auto openAsPlain = [&](const catalog::ItemsReadAhead& ahead) {
            StringList taken;
            catalog::ReadResult opened = catalog::ReadCatalogOrCopy(
                std::string(bytes), [&](StringList& items, bool) { taken.swap(items); }, ahead);
            if (opened.status != plain.status || opened.incomplete != plain.incomplete)
                std::abort();
            if (plain.status == catalog::ReadStatus::Ok) {
                opened.data.items = taken;
                if (!(opened.data == plain.data))
                    std::abort();
            }
        };
        openAsPlain({});
        WriteAheadFile(bytes);
        catalog::ItemSectionAhead ahead;
        if (catalog::ReadItemSectionAhead(wxString::FromUTF8(AheadFile()), ahead, [](bool) { return true; }))
            openAsPlain([&] { return &ahead; });
    }
    if (r.status != catalog::ReadStatus::Ok)
        return 0;
    if (told != r.data.items || !early.data.items.empty())
        std::abort();
    early.data.items = r.data.items;
    if (!(early.data == r.data))
        std::abort();
    const std::string written = catalog::WriteCatalog(r.data);
    catalog::ReadResult again = catalog::ReadCatalog(written);
    if (again.status != catalog::ReadStatus::Ok)
        std::abort();
    // A second write of what was read back gives the same bytes.
    if (catalog::WriteCatalog(again.data) != written)
        std::abort();
    // The hash made while writing is the hash of the bytes written.
    const catalog::CatalogLists lists{r.data.items, r.data.propertyRecords, r.data.settingsRecords,
                                      r.data.scanCounter, false};
    if (catalog::HashCatalog(r.data, lists) != catalog::ContentHash(written))
        std::abort();
    // Record lines written straight from the bytes read give what they give
    // laid out line by line.
    catalog::CatalogData byLine = r.data;
    byLine.propertyRecords = NarrowList(r.data.propertyRecords.Strings());
    byLine.settingsRecords = NarrowList(r.data.settingsRecords.Strings());
    if (catalog::WriteCatalog(byLine) != written)
        std::abort();
    catalog::PublishOptions options;
    (void)catalog::WritePublishedCatalog(r.data, options);
    StringList lines;
    (void)catalog::ReadCustomCategories(bytes, lines);
    return 0;
}
