#pragma once
// The field formats of one owner (an item key, or "GENFXGEN" for the whole
// catalog): ten formats, each "code|size|style|colour", kept as one "FX" line
// of the settings records. A caller builds one as a local, names the owner,
// loads, reads or changes formats and saves.
#include "catalog/RecordList.h"

#include <array>
#include <cstdint>

class RecFX
{
public:
    // The ten fields in storage order.
    enum Field
    {
        kHeader, kSubHeader, kSideText, kBottomText, kPrice,
        kReference, kComment, kBorder, kBulletPoint, kBackground,
        kFieldCount
    };

    // Works on the given record list (the open catalog's settings records).
    explicit RecFX(RecordList& records);
    virtual ~RecFX();

    void SetOwner(const wxString& owner) { m_owner = owner; }
    const wxString& GetOwner() const { return m_owner; }
    // Loads the owner's line, else the catalog default's; "" when neither exists
    // (the formats are then left as they are).
    wxString Load();
    wxString LoadFor(const wxString& owner);
    // Writes the ten formats as the owner's "FX" line; returns the value written.
    wxString Save();

    // Setters: replace one format in memory.
    void SetHeaderFormat(int size, const wxString& style, std::int32_t color);
    void SetSubHeaderFormat(int size, const wxString& style, std::int32_t color);
    void SetSideTextFormat(int size, const wxString& style, std::int32_t color);
    void SetPriceFormat(int size, const wxString& style, std::int32_t color);
    void SetReferenceFormat(int size, const wxString& style, std::int32_t color);
    void SetCommentFormat(int size, const wxString& style, std::int32_t color);
    void SetBulletPointFormat(int size, const wxString& style, std::int32_t color);
    void SetBackgroundFormat(int size, const wxString& style, std::int32_t color);

    wxString GetHeaderSize();
    wxString GetSubHeaderSize();
    wxString GetSideTextSize();
    wxString GetPriceSize();
    wxString GetReferenceSize();
    wxString GetCommentSize();
    wxString GetBulletPointSize();

    // Style getters also build the field's opening and closing tags.
    wxString GetHeaderStyle();
    wxString GetSubHeaderStyle();
    wxString GetSideTextStyle();
    wxString GetPriceStyle();
    wxString GetReferenceStyle();
    wxString GetCommentStyle();
    wxString GetBulletPointStyle();

    std::int32_t GetHeaderColor();
    std::int32_t GetSubHeaderColor();
    std::int32_t GetSideTextColor();
    std::int32_t GetBottomTextColor();
    std::int32_t GetPriceColor();
    std::int32_t GetReferenceColor();
    std::int32_t GetCommentColor();
    std::int32_t GetBulletPointColor();
    // -1 when the item has no background colour.
    std::int32_t GetBackgroundColor();

    // The opening tag of a format, ending with the colour digits (the page
    // writer adds the closing quote and ">").
    wxString FieldStyleToHtml(const wxString& style, const wxString& format);
    wxString GetCloseTags(const wxString& style, const wxString& format) const;
    // Six hex digits in red-green-blue order of a 0x00BBGGRR colour; "" for -1.
    static wxString ColorToHex(std::int32_t color);

    // Part n (0 = code) of a format; a missing or empty part reads as " ".
    static wxString GetFormatPart(const wxString& format, int n);
    // TAB field n (n >= 1) of a line; an empty field reads as " ".
    static wxString ParseLine(const wxString& line, int n);
    // Leading blanks, an optional sign, digits; no digits give 0.
    static std::int32_t ParseColor(const wxString& text);

    const wxString& GetLine() const { return m_line; }
    const wxString& GetFormat(Field f) const { return this->*kFormatMembers[f]; }
    void SetFormat(Field f, const wxString& format) { this->*kFormatMembers[f] = format; }

    // The creator's defaults, in storage order.
    static const std::array<wxString, kFieldCount>& CreatorDefaults();

    wxString m_owner;
    wxString m_line;
    // The ten formats, in storage order.
    wxString Header;
    wxString SubHeaderField;
    wxString SideTextField;
    wxString BottomTextField;
    wxString PriceField;
    wxString ReferField;
    wxString CommentField;
    wxString BorderField;
    wxString BulletPointField;
    wxString BackGroundField;
    std::array<wxString, kFieldCount> m_openTag;
    std::array<wxString, kFieldCount> m_closeTag;
    // When set, the getters answer as if the record held no formats.
    unsigned char m_bFormatsOff = 0;

protected:
    // For a variant with other defaults (the viewer's): whether the background
    // format's colour goes into an opening tag.
    RecFX(RecordList& records, const std::array<wxString, kFieldCount>& defaults,
          bool backgroundColorInTags);

private:
    // The format member of each field, in storage order.
    static wxString RecFX::* const kFormatMembers[kFieldCount];
    wxString& Format(Field f) { return this->*kFormatMembers[f]; }
    wxString& Format(int f) { return Format(static_cast<Field>(f)); }

    void SetFieldFormat(Field f, int size, const wxString& style, std::int32_t color);
    wxString SizeOf(Field f);
    wxString StyleOf(Field f);
    std::int32_t ColorOf(Field f);

    RecordList* m_records;
    bool m_backgroundColorInTags = true;
};
