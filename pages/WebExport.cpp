/*
 * Names, copies and writes the files of a web export, encodes their links, and works out which
 * record lines hold which keywords. WebExportRun maps a key to one file name for the whole run;
 * CopyItemFile and CopyPlate get the name first and copy when it is new, so repeated requests
 * share one file. An unreadable source is noted and the run goes on, whereas a failed write is
 * recorded by Fail and stops later copies and page writes. Names chosen outside NameFor must be
 * reserved before it could hand them out. BrokenLinksText and FailureMessage put both kinds of
 * trouble into words for the user.
 */
#include "pages/WebExport.h"

#include "catalog/ItemRecords.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"
#include "platform/TextFile.h"

#include <wx/filename.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

namespace pages {

// Encodes a single name, not a path: a "/" becomes "%2F". Work is done on the UTF-8 bytes, so "a
// b" gives "a%20b" and "é", two bytes long, gives "%C3%A9".
wxString LinkTarget(const wxString& name)
{
    static const char kHex[] = "0123456789ABCDEF";
    const wxScopedCharBuffer utf8 = name.utf8_str();
    wxString link;
    link.reserve(utf8.length());
    for (std::size_t i = 0; i < utf8.length(); ++i) {
        // The byte has to be unsigned: a negative char would make the shift below index outside
        // kHex.
        const unsigned char c = static_cast<unsigned char>(utf8.data()[i]);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            link += static_cast<char>(c);
        } else {
            link += '%';
            link += kHex[c >> 4];
            link += kHex[c & 15];
        }
    }
    return link;
}

// Digits and points are gathered from anywhere in the text and the rest is dropped, so "1,234
// hits" gives 1234 and a minus sign is lost. On false, value is left unchanged.
bool ParseHtmlCounter(const wxString& text, int& value)
{
    std::string kept;
    for (wxUniChar c : text)
        if ((c >= '0' && c <= '9') || c == '.')
            kept += static_cast<char>(c.GetValue());
    if (kept.empty())
        return false;
    // The longest number at the start counts ("1.2.3" is 1.2, "." is 0).
    double number = 0;
    const std::from_chars_result read = std::from_chars(kept.data(), kept.data() + kept.size(), number);
    // The cast to int is undefined for numbers out of range, so they are refused first. The bound
    // is INT_MAX + 1 because the cast drops the fraction: 2147483647.5 still fits.
    if (read.ec == std::errc::result_out_of_range || number >= static_cast<double>(INT_MAX) + 1.0)
        return false;
    value = static_cast<int>(number);
    return true;
}

wxString QuotedForMessage(const wxString& text)
{
    constexpr std::size_t kKept = 100;
    // 203 is the length of the shortened form, so a text is cut only when that makes it shorter.
    if (text.length() <= 2 * kKept + 3)
        return text;
    return text.Left(kKept) + "..." + text.Right(kKept);
}

// The keywords field is taken whole, commas included, and not split into parts; repeats are
// dropped by exact comparison and the first-met order is kept.
StringList CollectKeywords(const StringList& itemRecords)
{
    StringList keywords;
    std::unordered_set<std::wstring> seen;
    for (const wxString& record : itemRecords) {
        const wxString keyword = itemrec::GetRecordField(record, 3);
        if (!keyword.empty() && seen.insert(keyword.ToStdWstring()).second)
            keywords.push_back(keyword);
    }
    return keywords;
}

// The result has one list per keyword, in the order of the keywords, holding ascending line
// indexes without repeats. Matching is by exact letter case, and a keyword given twice gets the
// same list twice.
std::vector<std::vector<std::size_t>> KeywordLines(const StringList& itemRecords, const StringList& keywords)
{
    // A keyword automaton (a trie of the keywords with fall-back links), so
    // that each line is read once for all keywords: a pass over every line
    // per keyword grows with the square of the catalog.
    struct Node
    {
        int fallback = 0;
        int nextOutput = -1;          // the nearest fall-back node that ends keywords
        std::vector<std::size_t> ends;  // keywords that end here
        std::size_t depth = 0;
    };
    std::vector<Node> nodes(1);
    // One map holds the edges of all nodes. The key has the node in its upper 32 bits and the
    // character in its lower 32, and is taken apart again when the children are listed.
    std::unordered_map<std::uint64_t, int> edges;
    auto edge = [](int node, wchar_t c) {
        return (static_cast<std::uint64_t>(node) << 32) | static_cast<std::uint32_t>(c);
    };
    auto step = [&](int node, wchar_t c) {
        const auto it = edges.find(edge(node, c));
        return it == edges.end() ? -1 : it->second;
    };
    // The node reached from `node` by `c`, falling back while it has no edge.
    auto advance = [&](int node, wchar_t c) {
        for (;;) {
            const int next = step(node, c);
            if (next >= 0)
                return next;
            // The root is where falling back ends: a character that starts no keyword leaves the
            // walk there, ready for the next one.
            if (node == 0)
                return 0;
            node = nodes[std::size_t(node)].fallback;
        }
    };
    std::vector<std::vector<std::size_t>> found(keywords.size());
    std::vector<std::size_t> empty;
    for (std::size_t k = 0; k < keywords.size(); ++k) {
        const std::wstring& word = keywords[k].ToStdWstring();
        if (word.empty()) {
            // Empty keywords would end at the root, which the output walk treats as its stop, so
            // they are kept aside and handled per line.
            empty.push_back(k);
            continue;
        }
        int node = 0;
        for (wchar_t c : word) {
            int next = step(node, c);
            if (next < 0) {
                next = static_cast<int>(nodes.size());
                nodes.emplace_back();
                // The parent is looked up again by index because emplace_back may have moved the
                // nodes; a reference taken before it would dangle.
                nodes.back().depth = nodes[std::size_t(node)].depth + 1;
                edges.emplace(edge(node, c), next);
            }
            node = next;
        }
        nodes[std::size_t(node)].ends.push_back(k);
    }
    // Fall-back links in breadth order: children of each node by their edges.
    std::vector<std::vector<std::pair<wchar_t, int>>> children(nodes.size());
    for (const auto& [key, child] : edges)
        children[std::size_t(key >> 32)].emplace_back(static_cast<wchar_t>(key & 0xFFFFFFFFu), child);
    // A fall-back node is always nearer the root than its child, so breadth order ensures its own
    // links are complete when they are read here.
    std::vector<int> queue{0};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int parent = queue[head];
        for (const auto& [c, child] : children[std::size_t(parent)]) {
            // The fall-back is the longest proper ending of the node's text that also starts a
            // keyword. With "she" and "he", the node for "she" falls back to the node for "he".
            // Children of the root must fall back to the root, as advance would lead them to
            // themselves.
            const int fallback = parent == 0 ? 0 : advance(nodes[std::size_t(parent)].fallback, c);
            Node& n = nodes[std::size_t(child)];
            n.fallback = fallback;
            const Node& fb = nodes[std::size_t(fallback)];
            // Skips fall-back nodes where no keyword ends, so the scan below visits only nodes
            // with something to report.
            n.nextOutput = fb.ends.empty() ? fb.nextOutput : fallback;
            queue.push_back(child);
        }
    }

    for (std::size_t line = 0; line < itemRecords.size(); ++line) {
        const std::wstring& text = itemRecords[line].ToStdWstring();
        // An empty keyword is held at the second character of any line.
        if (!text.empty())
            for (std::size_t k : empty)
                found[k].push_back(line);
        int node = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            node = advance(node, text[i]);
            const Node& at = nodes[std::size_t(node)];
            // Reports every keyword ending at this character, longest first: after "she" it visits
            // "she", then "he". The chain ends at -1.
            for (int out = at.ends.empty() ? at.nextOutput : node; out > 0; out = nodes[std::size_t(out)].nextOutput) {
                const Node& n = nodes[std::size_t(out)];
                // Held after the first character: the keyword starts at 1 or later.
                if (i + 1 < n.depth + 1)
                    continue;
                for (std::size_t k : n.ends) {
                    std::vector<std::size_t>& lines = found[k];
                    // Lines are read in ascending order, so comparing with the last entry is
                    // enough to list a line once, however often the keyword occurs in it.
                    if (lines.empty() || lines.back() != line)
                        lines.push_back(line);
                }
            }
        }
    }
    return found;
}

// The stem ends at the first point, so "Furniture", "Chairs" and "oak.old.jpg" give
// "FurChaoak.htm". A file name without a point adds nothing between the two prefixes.
wxString KeywordItemPageName(const wxString& category, const wxString& subcategory,
                             const wxString& itemPath)
{
    const wxString file = ExtractFileName(itemPath);
    const int dot = file.Find('.');
    const wxString stem = dot == wxNOT_FOUND ? wxString() : file.Left(dot);
    return category.Left(3) + subcategory.Left(3) + stem + ".htm";
}

// ---------------------------------------------------------------- the run

namespace {

std::size_t Utf8Bytes(const wxString& text) { return text.utf8_str().length(); }

// The extension a name keeps when it is shortened: a short one only.
constexpr std::size_t kLongestExtension = 16;

}  // namespace

WebExportRun::WebExportRun(const wxString& folder, const wxString& dataFolder)
    : m_folder(folder), m_dataFolder(dataFolder)
{
    // Trailing slashes are removed, but a folder that is just "/" keeps its one character.
    while (m_folder.length() > 1 && m_folder.EndsWith("/"))
        m_folder.RemoveLast();
    // pathconf gives -1 when it fails or knows no limit; then, as for limits of 16 or less and of
    // 255 or more, the member keeps its initial value.
    const long most = pathconf(m_folder.fn_str(), _PC_NAME_MAX);
    if (most > 16 && most < 255)
        m_maxNameBytes = static_cast<std::size_t>(most);
}

// Only the stem is shortened; suffix and extension stay whole, since the number makes the name
// unique and the extension tells the file type. If they alone exceed the limit, the result does
// too.
wxString WebExportRun::Fitted(const wxString& stem, const wxString& suffix, const wxString& extension) const
{
    wxString cut = stem;
    const std::size_t room = Utf8Bytes(suffix + extension);
    // Whole characters are taken off, so the name stays valid UTF-8.
    while (!cut.empty() && Utf8Bytes(cut) + room > m_maxNameBytes)
        cut.RemoveLast(std::max<std::size_t>(1, (Utf8Bytes(cut) + room - m_maxNameBytes) / 4));
    return cut + suffix + extension;
}

// Marks the name as taken without tying it to a key, so NameFor numbers its way around it.
void WebExportRun::Reserve(const wxString& name)
{
    m_taken.insert(name.ToStdWstring());
}

// The same key gets the same name for the whole run, whatever is wanted later. fresh is true only
// on the call that creates the name, which tells the caller to write the file. A wanted name with
// nothing usable gives an empty text and is not remembered.
wxString WebExportRun::NameFor(const wxString& key, const wxString& wanted, bool* fresh)
{
    if (fresh)
        *fresh = false;
    const auto known = m_byKey.find(key.ToStdWstring());
    if (known != m_byKey.end())
        return known->second;
    const wxString safe = SafeFileName(wanted);
    if (safe.empty())
        return wxString();
    // The last point counts, and not one at the very start: ".profile" has no extension. The
    // length limit includes the point.
    const int dot = safe.Find('.', true);
    const bool hasExtension = dot > 0 && safe.length() - static_cast<std::size_t>(dot) <= kLongestExtension;
    const wxString stem = hasExtension ? safe.Left(dot) : safe;
    const wxString extension = hasExtension ? safe.Mid(dot) : wxString();
    wxString name = Fitted(stem, wxString(), extension);
    if (m_taken.count(name.ToStdWstring())) {
        // Names are never given back: the numbers tried for this name before
        // are taken still, so the search goes on where it stopped.
        int& next = m_nextNumber[(stem + "/" + extension).ToStdWstring()];
        // A new counter is 0, so numbering starts at 2: after "oak.jpg" come "oak_2.jpg" and
        // "oak_3.jpg". Each try is fitted anew, because a longer number leaves less room for the
        // stem.
        int n = std::max(next, 2);
        for (name = Fitted(stem, wxString::Format("_%d", n), extension); m_taken.count(name.ToStdWstring());)
            name = Fitted(stem, wxString::Format("_%d", ++n), extension);
        next = n + 1;
    }
    m_taken.insert(name.ToStdWstring());
    m_byKey.emplace(key.ToStdWstring(), name);
    if (fresh)
        *fresh = true;
    return name;
}

wxString WebExportRun::ItemPageFor(const wxString& itemPath)
{
    // The prefix keeps an item's page apart from its picture, which CopyItemFile enters under the
    // same path with "file:".
    return NameFor("page:" + itemPath, ItemOwnPageName(itemPath));
}

// True once per name, on the first call; an empty name never counts as a first write.
bool WebExportRun::FirstWrite(const wxString& name)
{
    return !name.empty() && m_written.insert(name.ToStdWstring()).second;
}

// True does not mean the file was copied, only that the run may continue: an unreadable source
// also gives true. False means an empty source path or a run that has failed.
bool WebExportRun::CopyFileAs(const wxString& sourcePath, const wxString& name)
{
    if (Failed() || sourcePath.empty())
        return false;
    std::string bytes;
    // A source that cannot be read is not the export's fault: the run goes
    // on, and the user learns which links lead nowhere.
    if (name.empty() || !platform::ReadFileBytes(sourcePath, bytes)) {
        Broken(sourcePath);
        return true;
    }
    const wxString target = PathOf(name);
    wxString reason;
    if (!platform::ReplaceFile(target, bytes, &reason)) {
        Fail(target, reason);
        return false;
    }
    ++filesWritten;
    return true;
}

wxString WebExportRun::CopyItemFile(const wxString& sourcePath)
{
    bool fresh = false;
    const wxString name = NameFor("file:" + sourcePath, ExtractFileName(sourcePath), &fresh);
    // An empty name is passed on too, so that CopyFileAs lists the source among the broken links.
    if (fresh || name.empty())
        CopyFileAs(sourcePath, name);
    // The name is returned even when the copy did not succeed, and since it is no longer fresh,
    // later calls do not try again.
    return name;
}

wxString WebExportRun::CopyPlate(const wxString& plate)
{
    bool fresh = false;
    const wxString name = NameFor("plate:" + plate, plate, &fresh);
    if (fresh)
        CopyFileAs(m_dataFolder + "/" + plate, name);
    return name;
}

// Takes a full path, unlike CopyFileAs, which takes a bare name and puts it in the export folder.
bool WebExportRun::WritePage(const wxString& path, const wxString& page)
{
    if (Failed())
        return false;
    wxString reason;
    g_previewItemFile.clear();
    if (!platform::ReplaceFile(path, EncodeHtmlLatin1(page), &reason)) {
        Fail(path, reason);
        return false;
    }
    ++filesWritten;
    return true;
}

void WebExportRun::Broken(const wxString& sourcePath)
{
    // The set filters repeats, so a file that many pages link to is reported once, in the order
    // first met.
    if (m_brokenSeen.insert(sourcePath.ToStdWstring()).second)
        m_broken.push_back(sourcePath);
}

wxString WebExportRun::BrokenLinksText() const
{
    if (m_broken.empty())
        return wxString();
    constexpr std::size_t kNamed = 10;
    wxString text = "\n\nThese files could not be copied beside the pages (missing, a folder, or unreadable), "
                    "so their links lead nowhere:";
    for (std::size_t i = 0; i < m_broken.size() && i < kNamed; ++i)
        text << "\n" << QuotedForMessage(m_broken[i]);
    // With 12 broken files, ten are named and the text ends with "and 2 more."
    if (m_broken.size() > kNamed)
        text << wxString::Format("\nand %zu more.", m_broken.size() - kNamed);
    return text;
}

void WebExportRun::Fail(const wxString& path, const wxString& reason)
{
    // The first failure is kept, because it is the one that stopped the run and that
    // FailureMessage reports.
    if (!Failed()) {
        m_failedFile = path;
        m_failReason = reason;
    }
}

wxString WebExportRun::FailureMessage() const
{
    return "The web pages could not all be written: " + QuotedForMessage(m_failedFile) + " could not be written (" +
           QuotedForMessage(m_failReason) + ").\nThe export stopped there; the pages written before it are in " +
           QuotedForMessage(m_folder) + ".";
}

}  // namespace pages
