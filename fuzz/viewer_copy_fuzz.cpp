// libFuzzer target for the viewer's reader of the published copy: any bytes
// must read without a crash, the per-item lists stay in step, and the item
// list the viewer saves reads back to the same items.
#include "viewer/ItemList.h"
#include "viewer/PublishedCatalog.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Read
{
    catalog::Catalog catalog;
    catalog::PublishOptions options;
    viewer::CopyState state;

    explicit Read(std::string_view bytes)
    {
        viewer::ResetForRead(catalog, options, state);
        viewer::ReadCopy(bytes, "/catalog/", catalog, options, state);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Read first(bytes);
    const catalog::Catalog& catalog = first.catalog;
    const viewer::CopyState& state = first.state;
    Check(catalog.m_itemCategories.size() == state.itemPaths.size());
    Check(catalog.m_itemSubcategories.size() == state.itemPaths.size());
    Check(catalog.m_pairCategories.size() == catalog.m_pairSubCategories.size());
    for (const wxString& record : catalog.m_itemRecords)
        Check(record.EndsWith("\n") && record.Freq('\t') >= 5);

    const std::string saved = viewer::ItemListBytes(catalog, state.itemPaths);
    const Read again(saved);
    const catalog::Catalog& back = again.catalog;
    const viewer::CopyState& backState = again.state;
    // Every item (a line with a category and a sub-category) comes back.
    Check(back.m_itemRecords.size() == catalog.m_itemRecords.size());
    for (size_t i = 0, j = 0; i < catalog.m_itemCategories.size(); ++i) {
        if (catalog.m_itemCategories[i].empty() || catalog.m_itemSubcategories[i].empty())
            continue;
        while (j < back.m_itemCategories.size() &&
               (back.m_itemCategories[j].empty() || back.m_itemSubcategories[j].empty()))
            ++j;
        Check(j < back.m_itemCategories.size());
        Check(back.m_itemCategories[j] == catalog.m_itemCategories[i]);
        Check(back.m_itemSubcategories[j] == catalog.m_itemSubcategories[i]);
        Check(backState.itemPaths[j] == state.itemPaths[i]);
        ++j;
    }
    return 0;
}
