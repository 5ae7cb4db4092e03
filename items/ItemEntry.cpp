/*
 * Prepares the text and records of a new item; the property values go into the caller's
 * PGeneralCata, while the other functions return new strings.
 */
#include "items/ItemEntry.h"

#include "catalog/ItemRecords.h"
#include "items/PGeneralCata.h"

namespace itementry {

wxString CleanDescription(const wxString& text)
{
    if (text.find_first_of("\t\n") == wxString::npos)
        return text;
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text)
        if (c != '\t' && c != '\n')
            out << c;
    return out;
}

void StoreItemProperties(PGeneralCata& records, const wxString& itemKey,
                         const std::array<wxString, kPropertyCount>& values)
{
    const auto& keys = ItemPropertyKeys();
    // Keys and values are matched by position alone, so values must follow the order of
    // ItemPropertyKeys.
    for (size_t i = 0; i < keys.size(); ++i)
        records.SetRecordValue(itemKey, keys[i], values[i], kPropertyMatch);
}

wxString MakeUnplacedPageLine(const wxString& category, const wxString& subcategory, const wxString& path,
                              const wxString& keywords, const wxString& description, const wxString& label)
{
    wxString line = "00000:   ";
    // Category, subcategory and path go in unchanged, so a TAB in one of them would shift the
    // fields after it.
    line << category << '\t' << subcategory << '\t' << path << '\t' << itemrec::CleanField(keywords) << '\t'
         << itemrec::CleanField(description) << '\t' << itemrec::CleanField(label);
    return line;
}

}  // namespace itementry
