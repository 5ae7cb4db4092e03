// The "Catalog Information" page's texts and the records they load from and
// store to; the page's window only shows them.
#include "items/PGeneralCata.h"

#include "items/ItemEntry.h"
#include "items/RecFX.h"

// The caller keeps i within 0 to kFieldCount - 1.
const wxString& PGeneralCata::FieldKey(int i)
{
    return itementry::ItemPropertyKeys()[static_cast<size_t>(i)];
}

int PGeneralCata::FieldPrefixSlot(int i)
{
    // The profile keeps heading, reference number, currency, description,
    // sub-heading and comment first, then the twelve bullet points.
    static const int slots[6] = {3, 0, 1, 2, 4, 5};
    // Only the first six fields are ordered differently; from b1 on, field number and slot agree.
    return i < 6 ? slots[i] : i;
}

int PGeneralCata::LoadedSlot(int i)
{
    if (i < 6)
        return i;
    const int bullet = i - 6;  // 0 = b1, 1..8 = b2..b9, 9..11 = bx10..bx12
    if (bullet == 0)
        return 6;
    // b2 (i = 7, bullet 1) goes to slot 10 and b9 to 17; bx10 (i = 15, bullet 9) goes to slot 7
    // and bx12 to 9.
    return bullet <= 8 ? 6 + bullet + 3 : 6 + bullet - 8;
}

wxString& PGeneralCata::Field(int i)
{
    switch (i) {
    case 0: return m_description;
    case 1: return m_heading;
    case 2: return m_refNumber;
    case 3: return m_price;
    case 4: return m_subheading;
    case 5: return m_comments;
    // m_bullets has the order of slots 6 to 17, so taking 6 off the slot gives its index: b2 is
    // m_bullets[4].
    default: return m_bullets[static_cast<size_t>(LoadedSlot(i) - 6)];
    }
}

void PGeneralCata::FillEmptyFromPrefixes(const std::array<wxString, kFieldCount>& prefixes)
{
    for (int i = 0; i < kFieldCount; ++i)
        if (Field(i).empty())
            Field(i) = prefixes[static_cast<size_t>(FieldPrefixSlot(i))];
}

// The order of the steps matters. The heading and sub-heading are remembered as the records hold
// them, before prefixes are filled in. The loaded values are taken after that, so a text that came
// only from a prefix does not count as a change in StoreChangedProperties.
void PGeneralCata::LoadItemFields(const std::array<wxString, kFieldCount>& prefixes)
{
    if (m_itemKey.empty())
        return;
    for (int i = 0; i < kFieldCount; ++i)
        Field(i) = GetRecordValue(m_itemKey, FieldKey(i), itementry::kPropertyMatch);
    m_style = GetRecordValue(m_itemKey, "Style", itementry::kPropertyMatch);
    m_formatKey = m_itemKey;
    m_loadedHeading = m_heading;
    m_loadedSubheading = m_subheading;
    FillEmptyFromPrefixes(prefixes);
    for (int i = 0; i < kFieldCount; ++i)
        m_loadedValues[static_cast<size_t>(LoadedSlot(i))] = Field(i);
}

void PGeneralCata::StoreAllFields()
{
    m_description = itementry::CleanDescription(m_description);
    if (m_itemKey.empty())
        return;
    for (int i = 0; i < kFieldCount; ++i)
        SetRecordValue(m_itemKey, FieldKey(i), Field(i), itementry::kPropertyMatch);
}

void PGeneralCata::StoreChangedProperties()
{
    // Cleaning comes before the comparison, so a description that cleaning alters is stored even
    // if the user left it as loaded. m_loadedValues is not renewed here; a later call compares
    // with the same loaded texts.
    m_description = itementry::CleanDescription(m_description);
    if (m_itemKey.empty())
        return;
    for (int i = 0; i < kFieldCount; ++i)
        if (Field(i) != m_loadedValues[static_cast<size_t>(LoadedSlot(i))])
            SetRecordValue(m_itemKey, FieldKey(i), Field(i), itementry::kPropertyMatch);
}

int PGeneralCata::GetItemBackgroundColor()
{
    if (m_formatKey.empty())
        return -1;
    RecFX format(GetRecords());
    format.SetOwner(m_formatKey);
    // Load falls back to the default owner's record, so the colour may come from there. Empty
    // means that neither record exists.
    if (format.Load().empty())
        return -1;
    const int colour = format.GetBackgroundColor();
    return colour > 0 ? colour : -1;
}

wxString PGeneralCata::GetItemBackgroundHtml(const wxString& itemKey)
{
    RecFX format(GetRecords());
    // Load's result is not needed: without a record the built-in background format stays, which
    // reads as -1 and gives white. Colour 0 gives "#000000" here, whereas GetItemBackgroundColor
    // reports it as none.
    format.LoadFor(itemKey);
    const int colour = format.GetBackgroundColor();
    return colour <= -1 ? wxString("#ffffff") : ColorToHtml(colour);
}

bool PGeneralCata::StoreBackgroundColor()
{
    m_bColourGiven = 0;
    if (m_formatKey.empty())
        return false;
    RecFX format(GetRecords());
    format.SetOwner(m_formatKey);
    // Save writes all ten formats, so the other nine must be loaded first or they would be
    // replaced by the built-in ones.
    format.Load();
    format.SetBackgroundFormat(0, " ", m_colour);
    format.Save();
    return true;
}

// Red is in the lowest byte: 255 gives "#FF0000" and 0xFF0000 gives "#0000FF".
wxString PGeneralCata::ColorToHtml(long color)
{
    const unsigned long value = static_cast<unsigned long>(color);
    return wxString::Format("#%02X%02X%02X", static_cast<unsigned>(value & 0xFF),
                            static_cast<unsigned>((value >> 8) & 0xFF),
                            static_cast<unsigned>((value >> 16) & 0xFF));
}
