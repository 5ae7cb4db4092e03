#pragma once
// The catalog file (".mox") as plain data: what one file holds, parsed from
// its bytes and written back to bytes. The main view turns this into its
// members (and its tree) and back; nothing here needs a window.
//
// On disk: the four raw bytes E1 10 00 00 and a line end, then one item line
// per item, then sections, each opened by a marker line "CODE:...". Lines end
// with CR LF; a text whose own line breaks are CR LF is stored CR CR LF and
// reads back CR LF (the line rules of the Windows text mode, kept so that
// files move freely between the programs).
#include "catalog/ContentHasher.h"
#include "platform/NarrowList.h"
#include "platform/StringList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace catalog {

// The twelve markers that end the item section for a reader.
extern const std::array<const char*, 12> kItemSectionEndMarkers;

struct CatalogData
{
    // Item record lines, without their line end.
    StringList items;

    // "CODE:12398": the category wizard's two paired lists.
    StringList wizardFirst;
    StringList wizardSecond;

    // "CODE:12399": the 18 company strings. Always written.
    bool hasCompany = false;
    std::array<wxString, 18> company;

    // "CODE:52": custom category folder lines (":" category TAB folder).
    StringList customFolders;
    // "CODE:7200" and "CODE:7300": property and settings record lines, as
    // held, in narrow form: they are most of a catalog.
    NarrowList propertyRecords;
    NarrowList settingsRecords;
    // "CODE:9P77": the page list.
    StringList pageList;

    // "CODE:959H": six shipping bands (percent flag, amount text).
    bool hasShipping = false;
    std::array<int, 6> shippingPercent{};
    std::array<wxString, 6> shippingAmounts;

    // "CODE:9200": six page colours and the border flag. Always written.
    bool hasPageColors = false;
    std::array<long, 6> pageColors{-1, -1, -1, -1, -1, -1};
    long borders = 1;
    // "CODE:9201": three section colours. Always written.
    bool hasSectionColors = false;
    std::array<long, 3> sectionColors{-1, -1, -1};

    // Multi-line texts; a file without their section gives them empty.
    wxString cartTemplate;  // "CODE:55ST"
    wxString htmlHeader;    // "CODE:9555"
    wxString htmlFooter;    // "CODE:9556"

    // "CODE:95": the scan counter; written only when 0 or more.
    bool hasScanCounter = false;
    long scanCounter = -1;

    // "CODE:125LTABOUT" and "CODE:125LTRETURNS".
    wxString aboutUsTitle, aboutUsText;
    wxString returnPolicyTitle, returnPolicyText;

    bool operator==(const CatalogData&) const = default;
};

// Values of the published copy "cdif.mox" that a catalog file does not hold.
struct PublishOptions
{
    wxString titleScreen;          // "CODE:8500"
    wxString projectUrl;           // the 19th line of "CODE:12399"
    wxString videoFile;            // "CODE:2700"
    std::array<int, 10> paymentMethods{};  // AP_AMEX .. AP_WIRE
    int indexMessageOnCd = 1;
    int viewerFullScreen = 0;
    wxString vatTax;
};

// ---- Writing

// The whole catalog file.
std::string WriteCatalog(const CatalogData& data);
// The long lists of a catalog held apart from its sections (the open catalog
// keeps them beside its file data), so that it is written without a copy.
struct CatalogLists
{
    const StringList& items;
    const NarrowList& propertyRecords;
    const NarrowList& settingsRecords;
    long scanCounter;
    // Item lines may end with their line end, which the file does not repeat.
    bool itemLineEnds;
};
// The catalog file of `sections` with the lists given in place of its own.
std::string WriteCatalog(const CatalogData& sections, const CatalogLists& lists);
// The hash of the catalog file WriteCatalog(sections, lists) gives, as
// ContentHash of those bytes, made while writing through a small buffer: the
// whole file is never held.
std::size_t HashCatalog(const CatalogData& sections, const CatalogLists& lists);
// The published copy with its paths rewritten to "Data\" names.
std::string WritePublishedCatalog(const CatalogData& data, const PublishOptions& options);
// The published copy of `sections` with the lists given in place of its own.
std::string WritePublishedCatalog(const CatalogData& sections, const CatalogLists& lists,
                                  const PublishOptions& options);

// The published forms of single lines (exposed for their callers and tests).
wxString PublishedItemLine(const wxString& itemLine);
// A record line of "CODE:7200" ("Exterior" pictures) with its drive path
// rewritten; other lines unchanged.
wxString PublishedPropertyRecord(const wxString& line);
// The item paths of this system ("/..."), which stand in the records' owner
// texts where a drive path would, as a set to look a text up in. The paths
// are held in narrow form (platform/NarrowText.h), as the records are.
class RootPathSet
{
public:
    RootPathSet() = default;
    explicit RootPathSet(const StringList& paths);
    bool empty() const { return m_texts.empty(); }
    size_t count(std::string_view narrowText) const { return m_texts.count(narrowText); }
    void insert(std::string_view narrowPath);

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> m_texts;
};
// A record line of "CODE:7300" in the copy; false when it is left out. An
// item path that ends one of the line's fields becomes "Data\" and its name.
bool PublishedSettingsRecord(const wxString& line, wxString& out, const RootPathSet& rootPaths = {});
// The distinct item paths of this system ("/...") of item lines, longest first.
StringList RootItemPaths(const StringList& items);
wxString PublishedPageLine(const wxString& line);

// ---- Reading

enum class ReadStatus
{
    Ok,
    Empty,      // no bytes at all
    Binary,     // holds NUL bytes after its first line: not a text file
    TooLarge,   // larger than kMaxCatalogBytes
    NotCatalog, // neither an item line nor a section
};

constexpr size_t kMaxCatalogBytes = 128u * 1024u * 1024u;

struct ReadResult
{
    ReadStatus status = ReadStatus::Ok;
    CatalogData data;
    // True when the file ended before the sections every catalog has were
    // read in full (the company lines and the colours), or inside a
    // character: a cut-off file.
    bool incomplete = false;
};

// In a published copy the property and settings records ("CODE:7200",
// "CODE:7300") follow the item lines, so there they end the items too.
ReadResult ReadCatalog(std::string_view bytes, bool publishedCopy = false);

// How a file is read: a catalog file, a published copy as the viewer reads
// it, or a published copy taken back into the creator. The import ends the
// items at its own markers ("CODE:7300" and "CODE:7200" where the others
// have "CODE:9201" and "CODE:55ST"), has no step for the section colours,
// the cart template and the company texts, and reads nothing after the
// scan counter.
enum class ReadVariant
{
    CatalogFile,
    PublishedCopy,
    Import,
};
ReadResult ReadCatalog(std::string_view bytes, ReadVariant variant);
// Told as soon as the item lines are read, before the sections after them:
// the lines (which it may take) and whether one of them names an item, in
// which case the read ends with ReadStatus::Ok whatever follows.
using ItemLinesRead = std::function<void(StringList& items, bool anyItem)>;
// As above, taking the bytes: the record lists keep them as their buffer, so
// a large file is held once, not twice.
ReadResult ReadCatalog(std::string&& bytes, ReadVariant variant, const ItemLinesRead& itemsRead = {});
// True for the bytes of a published copy: it holds the payment section
// "CODE:9CCH", which a catalog file never does.
bool IsPublishedCopy(std::string_view bytes);

// The item lines of a catalog file read from its first bytes alone, while
// its whole read is still going on elsewhere.
struct ItemSectionAhead
{
    std::string head;       // the bytes read from, up to the line ending the items, that line included
    StringList items;
    bool anyItem = false;   // one of them names an item
    std::size_t skipTo = 0; // that line's number among the decoded lines
};
// Reads the file's first bytes up to the line that ends its items, and the
// item lines from them. False when the items cannot be told apart that way
// (they end where only all the bytes tell whether the file is a published
// copy, or no line ends them), or when carryOn says the work is no longer
// wanted: it is asked before each read (false) and once more when the line
// ending the items is found (true), before the items are decoded.
bool ReadItemSectionAhead(const wxString& nativePath, ItemSectionAhead& ahead,
                          const std::function<bool(bool found)>& carryOn);
// Asked once by a read told early (ItemLinesRead) before it reads the item
// lines itself: the item section read ahead, or null. A read whose bytes
// begin with its head takes its items and goes on after them.
using ItemsReadAhead = std::function<ItemSectionAhead*()>;

// The bytes of a file opened as a catalog: a catalog file, or a published
// copy when IsPublishedCopy says so.
ReadResult ReadCatalogOrCopy(std::string&& bytes, const ItemLinesRead& itemsRead = {},
                             const ItemsReadAhead& ahead = {});

// Moves the lines of `from` that `to` does not hold yet (and are not ":") to
// the end of `to`, in order: the custom folders of a section or a file.
void AppendNewLines(StringList& to, StringList& from);

// Applies what a file says to the open catalog `open`, item lines aside
// (they go through the view's record builders): list sections append
// ("CODE:52" without duplicates), fixed sections overwrite when the file has
// them, and the five multi-line texts are emptied first. The file's lists
// are moved out of `file`. For a load that
// replaces the catalog the caller empties `open`'s lists beforehand.
void ApplyLoadedSections(CatalogData& open, CatalogData&& file);

// The user's message for a status other than Ok, naming the file.
wxString DescribeReadStatus(ReadStatus status, const wxString& path);

// ---- Line and field helpers shared with the view

// Splits an item line at its TABs into category, sub-category, path,
// keywords, description and label; missing fields are empty.
std::array<wxString, 6> SplitItemLine(const wxString& line);
// The same into fields kept from an earlier line: their room is used again,
// which a long run of lines (a file read) would otherwise ask anew each time.
void SplitItemLine(const wxString& line, std::array<wxString, 6>& fields);
// A "CODE:12398"/custom folder line split at its first TAB: the text before
// it (empty without a TAB) and the text after it and any TABs right after
// (the whole line without a TAB).
void SplitPairLine(const wxString& line, wxString& first, wxString& rest);
// Decimal number the way the reader takes it: leading blanks, a sign,
// digits; anything else ends it; nothing gives 0; out of range is clamped.
long ParseDecimal(const wxString& text);

// ---- Text bytes (the catalog text mode)

// Text to file bytes: UTF-8, every LF stored as CR LF.
void AppendText(std::string& out, const wxString& text);
// File bytes to text: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
wxString DecodeText(std::string_view bytes);
// Splits decoded text into lines: LF or CR LF end a line (and are removed), a
// lone CR stays in the line. A last line without line end counts.
StringList SplitLines(const wxString& text);
// File bytes to lines, each line decoded on its own (UTF-8 when it is valid
// UTF-8, else Windows-1252). LF or CR LF end a line, a lone CR stays in the
// line, unless the bytes hold no LF at all (CR-only line ends).
// cutCharacter, when given, tells whether the bytes end inside a character.
StringList DecodeLines(std::string_view bytes, bool* cutCharacter = nullptr);
// Where the line after the first one starts: after the first LF, or after
// the first CR in bytes without LF; the end when there is neither.
size_t FirstLineEnd(std::string_view bytes);

// ---- Custom categories file "dossum.cct"

std::string WriteCustomCategories(const StringList& folders);
// The entry lines of the file (the first line, ":" lines and blank lines
// left out; any of CR, LF and CR LF ends a line), none for an empty file, or
// a status other than Ok for a file that cannot be a custom categories file
// (NotCatalog: its first line is not the file's mark).
// cutCharacter, when given, tells whether the file ends inside a character
// (cut short: its last entry may be incomplete).
ReadStatus ReadCustomCategories(std::string_view bytes, StringList& lines,
                                bool* cutCharacter = nullptr);
// The user's message for a custom categories file the reader refused, naming
// the file; "" for Ok.
wxString DescribeCustomCategoriesStatus(ReadStatus status, const wxString& path);

}  // namespace catalog
