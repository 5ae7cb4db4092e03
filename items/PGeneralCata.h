#pragma once
// The record accessors of the "Catalog Information" page. They need nothing
// of the page but a scratch line, so any object serves: callers that have no
// page at hand (the price-table and field-format records, moving items, the
// catalog reader) build a local one. The operations themselves are the free
// functions of catalog/SettingsRecords over the settings records.
#include "catalog/SettingsRecords.h"

#include <array>

class PGeneralCata
{
public:
    // Works on the given record list (the open catalog's settings records).
    explicit PGeneralCata(RecordList& records);
    virtual ~PGeneralCata();

    // The value (text after the last TAB) of the first line holding both
    // texts; "" when none.
    wxString GetRecordValue(const wxString& owner, const wxString& key,
                            records::KeyMatch match = records::KeyMatch::Anywhere);
    // Replaces the first matching line in place (non-empty value; returns
    // the new line), removes it (empty value; returns its old value), or
    // appends a line when none matches (also with an empty value).
    wxString SetRecordValue(const wxString& owner, const wxString& key, const wxString& value,
                            records::KeyMatch match = records::KeyMatch::Anywhere);
    // The whole first matching line; "" when none.
    wxString FindRecordLine(const wxString& owner, const wxString& key,
                            records::KeyMatch match = records::KeyMatch::Anywhere);
    // Removes every line that contains the text.
    void RemoveItemRecords(const wxString& text);

    RecordList& GetRecords() const { return *m_records; }

    // ---- The eighteen catalog texts of one item, as the "Catalog
    // Information" page edits them. Field numbers follow the order the
    // item's property records are stored in: description, heading,
    // reference number, price, sub-heading, comments, b1 to b9, bx10 to bx12.
    static constexpr int kFieldCount = 18;
    // The property key of field i ("ItemDesc" ... "bx12").
    static const wxString& FieldKey(int i);
    // The slot of field i among the view's field prefixes.
    static int FieldPrefixSlot(int i);
    // The member that holds field i.
    wxString& Field(int i);
    // Where field i stands in m_loadedValues.
    static int LoadedSlot(int i);

    // Reads the item's texts and style from the records (a missing record
    // reads as ""), remembers the heading and sub-heading, fills every field
    // that is still empty from its prefix and keeps the result as the loaded
    // values. Does nothing without an item key.
    void LoadItemFields(const std::array<wxString, kFieldCount>& prefixes);
    // Fills only the fields that are empty from their prefixes.
    void FillEmptyFromPrefixes(const std::array<wxString, kFieldCount>& prefixes);
    // Stores all eighteen fields under the item key (an empty value removes
    // its record); nothing without an item key.
    void StoreAllFields();
    // Stores the fields that differ from their loaded values; nothing
    // without an item key.
    void StoreChangedProperties();
    // The item's background colour from its field-format record, -1 when it
    // has none above 0.
    int GetItemBackgroundColor();
    // The item's background as HTML colour text, "#ffffff" when it has none.
    wxString GetItemBackgroundHtml(const wxString& itemKey);
    // Stores m_colour as the item's background format. False, storing
    // nothing, while the page has no item key: a format record with an empty
    // owner would overwrite the first one of any other item.
    bool StoreBackgroundColor();
    // "#" and red, green, blue in hexadecimal of a blue-green-red colour.
    static wxString ColorToHtml(long color);

    wxString m_description, m_heading, m_refNumber, m_price;
    // The fields as they stood after loading, description, heading,
    // reference number, price, sub-heading, comments, b1, bx10, bx11, bx12,
    // b2 to b9.
    std::array<wxString, kFieldCount> m_loadedValues;
    wxString m_subheading;
    // b1, bx10, bx11, bx12, b2 to b9.
    std::array<wxString, 12> m_bullets;
    wxString m_comments;
    // The item's tree label; "" when it has none.
    wxString m_label;
    wxString m_loadedHeading, m_loadedSubheading;
    wxString m_style;
    // Owner of the item's records; "" while the item does not exist yet.
    wxString m_itemKey;
    int m_colour = -1;
    unsigned char m_bColourGiven = 0;
    // Owner of the field-format and price-table records the buttons edit.
    wxString m_formatKey;

    // Scratch: the line GetRecordValue or FindRecordLine found ("" when
    // none), or what SetRecordValue returned (the line written, or the
    // removed value).
    wxString m_recordLine;

private:
    RecordList* m_records;
};
