#include "catalog/CatalogFile.h"

#include "platform/NarrowText.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalog {

const std::array<const char*, 12> kItemSectionEndMarkers = {
    "CODE:12398", "CODE:12399", "CODE:9200", "CODE:9201", "CODE:9555", "CODE:9556",
    "CODE:5555",  "CODE:55ST",  "CODE:95",   "CODE:9P77", "CODE:959H", "CODE:52",
};

namespace {

const char kFileStart[] = "\xE1\x10\x00\x00\r\n";
constexpr size_t kFileStartSize = 6;

// What starts every section marker; a list section ends at any line that holds it.
constexpr std::string_view kNarrowMarker = "CODE:";
const wxString kMarker = wxString::FromAscii(kNarrowMarker.data(), kNarrowMarker.size());

// Told on a line's narrow form, where the ASCII markers are their own bytes:
// nothing is converted for the thousands of item lines that are no marker.
bool IsItemSectionEnd(std::string_view line, ReadVariant variant)
{
    if (line.size() < 7 || line[0] != 'C')
        return false;
    const bool import = variant == ReadVariant::Import;
    for (const char* m : kItemSectionEndMarkers)
        if (line == m)
            return !(import && (line == "CODE:9201" || line == "CODE:55ST"));
    return variant != ReadVariant::CatalogFile && (line == "CODE:7200" || line == "CODE:7300");
}

bool IsAscii(std::wstring_view w)
{
    return std::all_of(w.begin(), w.end(), [](wchar_t c) { return static_cast<unsigned long>(c) < 0x80; });
}

// Appends plain ASCII text as AppendText stores it (each LF as CR LF), in
// one pass through a small buffer: growing the text first would clear every
// byte before it is written.
void AppendAscii(std::string& out, std::wstring_view text)
{
    char buffer[512];
    size_t used = 0;
    for (const wchar_t c : text) {
        if (used + 2 > sizeof buffer) {
            out.append(buffer, used);
            used = 0;
        }
        if (c == L'\n')
            buffer[used++] = '\r';
        buffer[used++] = static_cast<char>(c);
    }
    out.append(buffer, used);
}

// The characters narrowed to bytes, and every character seen ORed together
// with 0x80 for a LF: below 0x80 when the text is plain ASCII without a LF.
// A fixed count, so that the compiler turns the loop into vector code.
template<size_t N>
std::uint32_t NarrowBlock(const wchar_t* in, char* out)
{
    std::uint32_t seen = 0;
    for (size_t k = 0; k < N; ++k) {
        const auto c = static_cast<std::uint32_t>(in[k]);
        seen |= c | (c == L'\n' ? 0x80u : 0u);
        out[k] = static_cast<char>(c);
    }
    return seen;
}

// Appends plain ASCII text without a LF (nearly every line of a catalog)
// as its bytes, in one pass; false, with `out` as it was, for any other text.
bool AppendPlainAscii(std::string& out, std::wstring_view text)
{
    constexpr size_t kBlock = 64;
    char block[kBlock];
    const size_t start = out.size();
    size_t at = 0;
    for (; text.size() - at >= kBlock; at += kBlock) {
        if (NarrowBlock<kBlock>(text.data() + at, block) >= 0x80) {
            out.resize(start);
            return false;
        }
        out.append(block, kBlock);
    }
    std::uint32_t seen = 0;
    for (size_t k = 0; at + k < text.size(); ++k)
        seen |= NarrowBlock<1>(text.data() + at + k, block + k);
    if (seen >= 0x80) {
        out.resize(start);
        return false;
    }
    out.append(block, text.size() - at);
    return true;
}

// Appends the text as AppendText stores it. Plain ASCII, nearly all a
// catalog holds, goes straight in; any other text through the converter.
void AppendWide(std::string& out, std::wstring_view text)
{
    if (AppendPlainAscii(out, text))
        return;
    if (IsAscii(text))
        AppendAscii(out, text);
    else
        out += platform::ToCatalogText(wxString(text.data(), text.size()));
}

// About the bytes a list takes in the file.
size_t FileBytes(const StringList& list)
{
    size_t size = 0;
    for (const wxString& line : list)
        size += line.length() + 2;
    return size;
}

size_t FileBytes(const NarrowList& list)
{
    size_t size = 0;
    for (const std::string_view line : list.NarrowLines())
        size += line.size() + 2;
    return size;
}

// The file's start, with room for the long lists up front: an 11 MB file is
// not copied on every doubling of the text.
std::string StartFile(const CatalogData& data, const CatalogLists& lists)
{
    const size_t size = kFileStartSize + FileBytes(lists.items) + FileBytes(lists.propertyRecords) +
                        FileBytes(lists.settingsRecords) + FileBytes(data.pageList);
    std::string out;
    out.reserve(size + size / 8 + 4096);
    out.append(kFileStart, kFileStartSize);
    return out;
}

void AppendLine(std::string& out, const wxString& text)
{
    AppendText(out, text);
    out += "\r\n";
}

// AppendLine of the text's first `length` characters; plain ASCII (nearly
// every item line) goes in without a copy of the shortened text.
void AppendLine(std::string& out, const wxString& text, size_t length)
{
    AppendWide(out, std::wstring_view(text.ToStdWstring()).substr(0, length));
    out += "\r\n";
}

void AppendNumber(std::string& out, long value)
{
    AppendLine(out, wxString::Format("%ld", value));
}

// A text kept from a multi-line edit: the text, then a line end unless it
// already ends with one (a reader gives every line back with a line end, so
// adding one at every save would grow the text by an empty line each time).
void AppendMultiLine(std::string& out, const wxString& text)
{
    AppendText(out, text);
    if (text.empty() || text.Last() != '\n')
        out += "\r\n";
}

// About the most bytes of record lines taken at once.
constexpr size_t kRunBytes = 32 * 1024;

struct WholeList;

// Where the catalog writer puts the file: all of it in `text`, or, with a
// hasher, handed on to it each time the text outgrows a small buffer, so a
// hash of the file never holds the whole file.
struct FileOut
{
    static constexpr size_t kSpillBytes = 64 * 1024;
    std::string text;
    ContentHasher* hasher = nullptr;
    // Where record lines that lie apart are put together with their line
    // ends; its bytes are overwritten, never cleared.
    std::string run = std::string(kRunBytes + 4096, '\0');
    // With a hasher: where the record lists taken whole (PutWholeList) are
    // noted, none when they go run by run.
    std::deque<WholeList>* wholeLists = nullptr;

    // Called after each line of the long lists.
    void Spill()
    {
        if (hasher && text.size() >= kSpillBytes) {
            hasher->Add(text);
            text.clear();
        }
    }
    // Bytes of the file that are already in their stored form: a hasher
    // takes them where they are. Held bytes stay there until the hash is
    // taken, so the hasher may read them later, on other threads.
    void Put(std::string_view bytes, bool held = false)
    {
        if (hasher) {
            hasher->Add(text);
            text.clear();
            if (held)
                hasher->AddHeld(bytes);
            else
                hasher->Add(bytes);
        } else {
            text.append(bytes.data(), bytes.size());
        }
    }
};

void AppendList(FileOut& out, const char* marker, const StringList& lines)
{
    AppendLine(out.text, marker);
    for (const wxString& line : lines) {
        AppendLine(out.text, line);
        out.Spill();
    }
}

// Bytes of valid UTF-8 as the file stores them: each LF as CR LF.
void AppendStoredBytes(std::string& out, std::string_view bytes)
{
    for (size_t lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n')) {
        out.append(bytes.data(), lf);
        out += "\r\n";
        bytes.remove_prefix(lf + 1);
    }
    out.append(bytes.data(), bytes.size());
}

// Where a line's published form departs from the line: the line up to byte
// `cut`, then `inserted`, then the line from byte `resume` on. The rules of
// the copy work on lines in narrow form, where a text is found exactly where
// its bytes are, and cut only between characters.
struct LineRewrite
{
    size_t cut;
    std::string_view inserted;
    size_t resume;
};

LineRewrite Unchanged(std::string_view line) { return {line.size(), {}, line.size()}; }

std::string Applied(std::string_view line, const LineRewrite& r)
{
    std::string out(line.substr(0, r.cut));
    out += r.inserted;
    out += line.substr(r.resume);
    return out;
}

// A line in narrow form, rewritten, stored as AppendLine stores the text it
// stands for. Valid UTF-8 (nearly every line) is its own file form, each LF
// as CR LF, and stays valid when cut between characters; a line with a value
// UTF-8 has no form for (a lone surrogate, a value beyond Unicode) goes the
// converter's way whole, as its wide text always did.
void AppendRewrittenLine(std::string& out, std::string_view line, const LineRewrite& r)
{
    if (!platform::IsValidUtf8(line)) {
        AppendLine(out, platform::FromNarrow(Applied(line, r)));
        return;
    }
    AppendStoredBytes(out, line.substr(0, r.cut));
    out += r.inserted;
    AppendStoredBytes(out, line.substr(r.resume));
    out += "\r\n";
}

// A line in narrow form, stored as AppendLine stores its text.
void AppendNarrowLine(std::string& out, std::string_view line) { AppendRewrittenLine(out, line, Unchanged(line)); }

// How many lines from `first` lie in the list's buffer one after another,
// each followed there by CR LF (the lines of a file read, still where the
// read left them), up to about kRunBytes: their bytes are their file form
// when every line is valid UTF-8 without a LF. `bytes` gets those bytes.
size_t HeldRun(const NarrowList& lines, size_t first, std::string_view& bytes)
{
    const std::string_view held = lines.HeldBytes();
    const char* const heldEnd = held.data() + held.size();
    const char* const begin = lines.Narrow(first).data();
    const char* end = begin;
    size_t count = 0;
    for (size_t i = first; i < lines.size() && size_t(end - begin) < kRunBytes; ++i, ++count) {
        const std::string_view line = lines.Narrow(i);
        const char* const lineEnd = line.data() + line.size();
        if (line.data() != end || heldEnd - lineEnd < 2 || lineEnd[0] != '\r' || lineEnd[1] != '\n')
            break;
        end = lineEnd + 2;
    }
    bytes = std::string_view(begin, size_t(end - begin));
    return count;
}

// A run's bytes are its lines' file form when the only LF in them are the
// `lines` line ends and they are valid UTF-8 (the CR LF between the lines
// are whole characters, so the run is valid exactly when each line is).
bool IsStoredForm(std::string_view run, size_t lines)
{
    // Blocks of a fixed size, which the compiler turns into vector code: a
    // run is checked in less time than it takes to hash it. A block's count
    // of LF fits in a byte, and the fewer blocks, the fewer times the vector
    // sums are gathered.
    constexpr size_t kBlock = 240;
    const auto* bytes = reinterpret_cast<const unsigned char*>(run.data());
    const size_t size = run.size();
    size_t lineFeeds = 0;
    unsigned char high = 0;
    size_t at = 0;
    for (; size - at >= kBlock; at += kBlock) {
        unsigned char blockFeeds = 0;
        for (size_t k = 0; k < kBlock; ++k) {
            blockFeeds = static_cast<unsigned char>(blockFeeds + (bytes[at + k] == '\n'));
            high |= bytes[at + k];
        }
        lineFeeds += blockFeeds;
    }
    for (; at < size; ++at) {
        lineFeeds += bytes[at] == '\n';
        high |= bytes[at];
    }
    return lineFeeds == lines && (high < 0x80 || platform::IsValidUtf8(run));
}

// Copies the lines from `first`, each followed by CR LF, up to about
// kRunBytes, into the run buffer. When those bytes are the lines' file form
// (checked once over the run, not line by line) they go out and the answer
// is true. Either way `count` is the number of lines the run took.
bool PutCopiedRun(FileOut& out, const NarrowList& lines, size_t first, size_t& count)
{
    std::string& run = out.run;
    size_t used = 0;
    count = 0;
    for (size_t i = first; i < lines.size() && used < kRunBytes; ++i, ++count) {
        const std::string_view line = lines.Narrow(i);
        if (run.size() < used + line.size() + 2)
            run.resize(std::max(2 * run.size(), used + line.size() + 2));
        std::memcpy(run.data() + used, line.data(), line.size());
        used += line.size();
        run[used++] = '\r';
        run[used++] = '\n';
    }
    const std::string_view bytes(run.data(), used);
    if (!IsStoredForm(bytes, count))
        return false;
    out.Put(bytes);
    return true;
}

// A record list whose lines lie one after another in the bytes read, each
// followed by CR LF, its first line to its last, as a file read leaves them:
// those bytes are the list's file form when they hold no other LF and are
// valid UTF-8. A hash takes them whole while its workers check the lines,
// kCheckLines a part; should a check fail, the hash starts again run by run.
struct WholeList
{
    const NarrowList* lines;
    std::string_view bytes;
};

constexpr size_t kCheckLines = 4096;
// A list shorter than this goes run by run: not worth the workers.
constexpr size_t kWholeListBytes = 4 * ContentHasher::kBlock;

bool CheckWholeList(const void* context, size_t part)
{
    const WholeList& list = *static_cast<const WholeList*>(context);
    const NarrowList& lines = *list.lines;
    const size_t first = part * kCheckLines;
    const size_t last = std::min(lines.size(), first + kCheckLines);
    const char* const bytesEnd = list.bytes.data() + list.bytes.size();
    const char* const begin = lines.Narrow(first).data();
    // The part before this one checks that this one starts where it ends.
    if (begin < list.bytes.data() || begin >= bytesEnd)
        return false;
    const char* end = begin;
    for (size_t i = first; i < last; ++i) {
        const std::string_view line = lines.Narrow(i);
        if (line.data() != end || size_t(bytesEnd - end) < line.size() + 2)
            return false;
        end += line.size();
        if (end[0] != '\r' || end[1] != '\n')
            return false;
        end += 2;
    }
    if (end != (last == lines.size() ? bytesEnd : lines.Narrow(last).data()))
        return false;
    return IsStoredForm(std::string_view(begin, size_t(end - begin)), last - first);
}

// With a hasher that takes lists whole: notes the list when its bytes from
// its first line to its last may be its file form, and has them checked at
// once, while the writer is still busy with what comes before them.
void NoteWholeList(FileOut& out, const NarrowList& lines)
{
    if (!out.wholeLists || lines.empty())
        return;
    const std::string_view held = lines.HeldBytes();
    const size_t begin = size_t(lines.Narrow(0).data() - held.data());
    const std::string_view lastLine = lines.Narrow(lines.size() - 1);
    const size_t end = size_t(lastLine.data() - held.data()) + lastLine.size() + 2;
    if (end > held.size() || end < begin + kWholeListBytes)
        return;
    const WholeList& list = out.wholeLists->emplace_back(WholeList{&lines, held.substr(begin, end - begin)});
    out.hasher->AddCheck(CheckWholeList, &list, (lines.size() + kCheckLines - 1) / kCheckLines);
}

// The list's bytes as they lie, when it was noted.
bool PutWholeList(FileOut& out, const NarrowList& lines)
{
    if (!out.wholeLists)
        return false;
    for (const WholeList& list : *out.wholeLists) {
        if (list.lines == &lines) {
            out.Put(list.bytes, true);
            return true;
        }
    }
    return false;
}

// The record lines, as the file stores them. The runs of lines that still
// lie in the file read's bytes go in whole, without a line by line copy;
// other lines are copied a run at a time, and a run that is not its own
// file form (a LF, bytes that are not UTF-8) goes in line by line.
void AppendList(FileOut& out, const char* marker, const NarrowList& lines)
{
    AppendLine(out.text, marker);
    if (PutWholeList(out, lines))
        return;
    for (size_t i = 0; i < lines.size();) {
        std::string_view run;
        size_t count = HeldRun(lines, i, run);
        if (count > 0 && IsStoredForm(run, count)) {
            out.Put(run, true);
            i += count;
            continue;
        }
        if (count == 0 && PutCopiedRun(out, lines, i, count)) {
            i += count;
            continue;
        }
        for (const size_t end = i + std::max<size_t>(count, 1); i < end; ++i) {
            AppendNarrowLine(out.text, lines.Narrow(i));
            out.Spill();
        }
    }
}

void AppendCompany(std::string& out, const CatalogData& data)
{
    AppendLine(out, "CODE:12399");
    for (const wxString& line : data.company)
        AppendLine(out, line);
}

void AppendWizardPairs(std::string& out, const CatalogData& data)
{
    if (data.wizardFirst.empty())
        return;
    AppendLine(out, "CODE:12398");
    for (size_t i = 0; i < data.wizardFirst.size(); ++i) {
        wxString second = i < data.wizardSecond.size() ? data.wizardSecond[i] : wxString();
        AppendLine(out, data.wizardFirst[i] + "\t" + second);
    }
}

void AppendShipping(std::string& out, const CatalogData& data)
{
    if (data.shippingAmounts[0].empty())
        return;
    AppendLine(out, "CODE:959H");
    for (int flag : data.shippingPercent)
        AppendLine(out, flag ? "1" : "0");
    for (const wxString& amount : data.shippingAmounts)
        AppendLine(out, amount);
}

void AppendColors(std::string& out, const CatalogData& data)
{
    AppendLine(out, "CODE:9200");
    for (long c : data.pageColors)
        AppendNumber(out, c);
    AppendNumber(out, data.borders);
    AppendLine(out, "CODE:9201");
    for (long c : data.sectionColors)
        AppendNumber(out, c);
}

void AppendTitledText(std::string& out, const char* marker, const wxString& title,
                      const wxString& text)
{
    if (title.empty() && text.empty())
        return;
    AppendLine(out, marker);
    AppendLine(out, title);
    AppendMultiLine(out, text);
}

// Text from the last backslash on. A path of this system (with "/" and no
// backslash) gives "\" and its file name, so it becomes a "Data\" name too.
wxString FromLastBackslash(const wxString& text)
{
    int pos = text.Find('\\', true);
    if (pos != wxNOT_FOUND)
        return text.Mid(pos);
    int slash = text.Find('/', true);
    return slash == wxNOT_FOUND ? text : "\\" + text.Mid(size_t(slash) + 1);
}

// Whether the line holds "CODE:". Record lines are full of 'C' (every
// "Category", "Comments"), so a search that stops at each one is slow: the
// first and last characters are looked for together over blocks of a fixed
// size, which the compiler turns into vector code, and only a block with
// such a pair is looked at closely.
bool HoldsMarker(std::string_view line)
{
    constexpr size_t kSpan = kNarrowMarker.size() - 1;
    constexpr size_t kBlock = 32;
    const char* p = line.data();
    const size_t n = line.size();
    const char first = kNarrowMarker.front(), last = kNarrowMarker.back();
    const auto at = [&](size_t i) { return p[i] == first && line.compare(i, kNarrowMarker.size(), kNarrowMarker) == 0; };
    size_t i = 0;
    for (; i + kBlock + kSpan <= n; i += kBlock) {
        unsigned char pairs = 0;
        for (size_t k = 0; k < kBlock; ++k)
            pairs |= static_cast<unsigned char>((p[i + k] == first) & (p[i + k + kSpan] == last));
        if (pairs)
            for (size_t k = 0; k < kBlock; ++k)
                if (at(i + k))
                    return true;
    }
    for (; i + kSpan < n; ++i)
        if (at(i))
            return true;
    return false;
}

// Reads the lines, held in narrow form: each is widened as it becomes the
// current line, and the record sections are moved on as they are, so their
// lines are never wide.
struct LineReader
{
    NarrowList& lines;
    size_t next = 0;
    wxString current;
    bool valid = false;
    bool truncated = false;
    // Room kept in each line read for characters more.
    std::size_t room = 0;

    explicit LineReader(NarrowList& l) : lines(l) {}

    void Advance()
    {
        if (next < lines.size()) {
            // Swapped in: a text assigned is copied (it has no move).
            wxString read = platform::FromNarrow(lines.Narrow(next++), room);
            current.swap(read);
            valid = true;
        } else {
            current.clear();
            valid = false;
        }
    }

    // One line of a fixed-length section; the end of the file gives "".
    wxString Field()
    {
        Advance();
        if (!valid)
            truncated = true;
        return current;
    }

    // The lines of a list section: up to the end of the file or the first
    // line holding "CODE:", which becomes the current line.
    void List(StringList& out)
    {
        // Reserve first: growing a list of texts copies every text.
        const size_t end = ListEnd();
        out.reserve(out.size() + (end - next));
        for (; next < end; ++next)
            out.push_back(lines[next]);
        Advance();
    }

    void List(NarrowList& out)
    {
        const size_t end = ListEnd();
        NarrowList taken = lines.TakeLines(next, end);
        platform::AppendLines(out, taken);
        next = end;
        Advance();
    }

    // Where the list from the next line ends: the first line from there that
    // holds a marker, else the end.
    size_t ListEnd() const
    {
        size_t end = next;
        while (end < lines.size() && !HoldsMarker(lines.Narrow(end)))
            ++end;
        return end;
    }

    wxString MultiLine()
    {
        wxString text;
        for (Advance(); valid && !current.Contains(kMarker); Advance()) {
            text += current;
            text += '\n';
        }
        return text;
    }

    void TitledText(wxString& title, wxString& text)
    {
        StringList part;
        List(part);
        title.clear();
        text.clear();
        for (size_t i = 0; i < part.size(); ++i) {
            if (i == 0) {
                title = part[0];
            } else {
                text += part[i];
                text += '\n';
            }
        }
    }
};

}  // namespace

// ---- Text bytes

void AppendText(std::string& out, const wxString& text)
{
    if (!text.empty())
        AppendWide(out, text.ToStdWstring());
}

wxString DecodeText(std::string_view bytes)
{
    return platform::DecodeText(bytes);
}

StringList SplitLines(const wxString& text)
{
    StringList lines;
    const wchar_t* const begin = text.wc_str();
    const wchar_t* const end = begin + text.length();
    lines.reserve(size_t(std::count(begin, end, L'\n')) + 1);
    const wchar_t* start = begin;
    for (const wchar_t* p = begin; p != end; ++p) {
        if (*p != L'\n')
            continue;
        const wchar_t* stop = p;
        if (stop != start && stop[-1] == L'\r')
            --stop;
        lines.emplace_back(start, size_t(stop - start));
        start = p + 1;
    }
    if (start != end)
        lines.emplace_back(start, size_t(end - start));
    return lines;
}

size_t FirstLineEnd(std::string_view bytes)
{
    const size_t lf = bytes.find('\n');
    if (lf != std::string_view::npos)
        return lf + 1;
    const size_t cr = bytes.find('\r');
    return cr == std::string_view::npos ? bytes.size() : cr + 1;
}

StringList DecodeLines(std::string_view bytes, bool* cutCharacter)
{
    StringList lines;
    const platform::LineDecoding how = platform::DecodeTextLines(bytes, lines);
    if (cutCharacter)
        *cutCharacter = how.cutCharacter;
    return lines;
}

// ---- Helpers

std::array<wxString, 6> SplitItemLine(const wxString& line)
{
    std::array<wxString, 6> fields;
    SplitItemLine(line, fields);
    return fields;
}

void SplitItemLine(const wxString& line, std::array<wxString, 6>& fields)
{
    const std::wstring& text = line.ToStdWstring();
    size_t field = 0;
    size_t start = 0;
    while (field < 6) {
        size_t tab = text.find(L'\t', start);
        if (tab == std::wstring::npos) {
            fields[field++].assign(line, start, text.size() - start);
            break;
        }
        fields[field++].assign(line, start, tab - start);
        start = tab + 1;
    }
    for (; field < 6; ++field)
        fields[field].clear();
}

void SplitPairLine(const wxString& line, wxString& first, wxString& rest)
{
    size_t tab = line.find('\t');
    if (tab == wxString::npos) {
        first.clear();
        rest = line;
        return;
    }
    first = line.Left(tab);
    size_t from = tab;
    while (from < line.length() && line[from] == '\t')
        ++from;
    rest = line.Mid(from);
}

long ParseDecimal(const wxString& text)
{
    size_t i = 0, n = text.length();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude with a cap just past the range, then clamp.
    const unsigned long long cap = (unsigned long long)LONG_MAX + 1;
    unsigned long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value > cap / 10 ? cap : std::min(cap, value * 10 + unsigned(text[i] - '0'));
    }
    if (negative)
        return value >= cap ? LONG_MIN : -long(value);
    return value >= cap ? LONG_MAX : long(value);
}

// ---- Writing

std::string WriteCatalog(const CatalogData& data)
{
    return WriteCatalog(data, CatalogLists{data.items, data.propertyRecords, data.settingsRecords,
                                           data.scanCounter, false});
}

namespace {

void WriteCatalogTo(FileOut& fo, const CatalogData& data, const CatalogLists& lists)
{
    std::string& out = fo.text;
    for (const wxString& item : lists.items) {
        if (lists.itemLineEnds && !item.empty() && item.Last() == '\n') {
            if (item.length() > 1)
                AppendLine(out, item, item.length() - 1);
        } else if (!item.empty()) {
            AppendLine(out, item);
        }
        fo.Spill();
    }
    AppendWizardPairs(out, data);
    AppendCompany(out, data);
    if (!data.customFolders.empty())
        AppendList(fo, "CODE:52", data.customFolders);
    if (!lists.propertyRecords.empty())
        AppendList(fo, "CODE:7200", lists.propertyRecords);
    if (!lists.settingsRecords.empty())
        AppendList(fo, "CODE:7300", lists.settingsRecords);
    if (!data.pageList.empty())
        AppendList(fo, "CODE:9P77", data.pageList);
    AppendShipping(out, data);
    AppendColors(out, data);
    if (!data.cartTemplate.empty()) {
        AppendLine(out, "CODE:55ST");
        AppendMultiLine(out, data.cartTemplate);
    }
    if (!data.htmlHeader.empty() || !data.htmlFooter.empty()) {
        AppendLine(out, "CODE:9555");
        AppendMultiLine(out, data.htmlHeader);
        AppendLine(out, "CODE:9556");
        AppendMultiLine(out, data.htmlFooter);
    }
    if (lists.scanCounter >= 0) {
        AppendLine(out, "CODE:95");
        AppendLine(out, wxString::Format("%d", int(lists.scanCounter)));
    }
    AppendTitledText(out, "CODE:125LTABOUT", data.aboutUsTitle, data.aboutUsText);
    AppendTitledText(out, "CODE:125LTRETURNS", data.returnPolicyTitle, data.returnPolicyText);
}

}  // namespace

std::string WriteCatalog(const CatalogData& data, const CatalogLists& lists)
{
    FileOut out;
    out.text = StartFile(data, lists);
    WriteCatalogTo(out, data, lists);
    return std::move(out.text);
}

std::size_t HashCatalog(const CatalogData& sections, const CatalogLists& lists)
{
    // First with the record lists that lie whole where a read left them
    // taken as they lie; should a check of them fail, again run by run.
    for (bool whole = true;; whole = false) {
        std::deque<WholeList> wholeLists;
        FileOut out;
        // After what its workers read, so that it goes (waiting for them)
        // first.
        ContentHasher hasher;
        out.hasher = &hasher;
        out.wholeLists = whole ? &wholeLists : nullptr;
        NoteWholeList(out, lists.propertyRecords);
        NoteWholeList(out, lists.settingsRecords);
        out.text.reserve(2 * FileOut::kSpillBytes);
        out.text.append(kFileStart, kFileStartSize);
        WriteCatalogTo(out, sections, lists);
        hasher.Add(out.text);
        const std::size_t value = hasher.Value();
        if (hasher.ChecksHeld())
            return value;
    }
}

// ---- The published copy

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the character `n` characters before byte `at` starts (0 when fewer
// characters come before it).
size_t CharactersBefore(std::string_view line, size_t at, size_t n)
{
    for (; n > 0 && at > 0; --n) {
        do
            --at;
        while (at > 0 && IsContinuation(line[at]));
    }
    return at;
}

// True when fewer than `n` characters come before byte `at`.
bool FewerCharactersBefore(std::string_view line, size_t at, size_t n)
{
    size_t count = 0;
    for (size_t i = 0; i < at && count < n; ++i)
        count += IsContinuation(line[i]) ? 0 : 1;
    return count < n;
}

// The path at [from, to) of the line becomes "Data\" and its file name (its
// text after the last "\" or "/", the separators of platform::FileNamePart).
LineRewrite DataName(std::string_view line, size_t from, size_t to)
{
    size_t name = to;
    while (name > from && line[name - 1] != '\\' && line[name - 1] != '/')
        --name;
    return {from, "Data\\", name};
}

// A drive path (":\" at byte `drive`) in a record line becomes a "Data"
// path: the text before the drive letter, "Data", then the text from the
// line's last backslash on.
LineRewrite DrivePath(std::string_view line, size_t drive)
{
    return {CharactersBefore(line, drive, 1), "Data", line.rfind('\\')};
}

// A record line holding a path of this system (which has no drive part): the
// first field that starts with "/" becomes "Data\" and its file name.
bool RootPathField(std::string_view line, LineRewrite& r)
{
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        const size_t end = tab == std::string_view::npos ? line.size() : tab;
        if (end > start && line[start] == '/') {
            r = DataName(line, start, end);
            return true;
        }
        if (tab == std::string_view::npos)
            return false;
        start = tab + 1;
    }
}

// The path field of an item line, [from, to): after its second TAB up to
// the third or the end; false for a line with fewer than two TABs.
bool ItemPathField(std::string_view line, size_t& from, size_t& to)
{
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos)
        return false;
    from = tab2 + 1;
    to = std::min(line.find('\t', from), line.size());
    return true;
}

LineRewrite ItemLineRewrite(std::string_view line)
{
    size_t from = 0, to = 0;
    return ItemPathField(line, from, to) ? DataName(line, from, to) : Unchanged(line);
}

LineRewrite PropertyRecordRewrite(std::string_view line)
{
    if (line.find("Exterior") == std::string_view::npos)
        return Unchanged(line);
    if (const size_t drive = line.find(":\\"); drive != std::string_view::npos)
        return DrivePath(line, drive);
    LineRewrite r;
    return RootPathField(line, r) ? r : Unchanged(line);
}

// Where an item path of this system ends one of the line's fields: [at, end).
// Each "/" of a field may start the path that ends it: one set look-up each.
bool FindRootPath(std::string_view line, const RootPathSet& rootPaths, size_t& at, size_t& end)
{
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        end = tab == std::string_view::npos ? line.size() : tab;
        for (at = line.find('/', start); at < end; at = line.find('/', at + 1))
            if (rootPaths.count(line.substr(at, end - at)))
                return true;
        if (tab == std::string_view::npos)
            return false;
        start = tab + 1;
    }
}

// rootPathEnd, when given, is set to where the item path ends that the line
// was rewritten at, or npos when no item path was.
bool SettingsRecordRewrite(std::string_view line, const RootPathSet& rootPaths, LineRewrite& r,
                           size_t* rootPathEnd = nullptr)
{
    if (rootPathEnd)
        *rootPathEnd = std::string_view::npos;
    if (line.starts_with("GENFXGEN") || line.starts_with("GENAXGEN")) {
        r = Unchanged(line);
        return true;
    }
    if (const size_t drive = line.find(":\\"); drive != std::string_view::npos) {
        r = DrivePath(line, drive);
        return true;
    }
    // Paths of this system have no drive part: an item's records name it by
    // its key (category, sub-category and path run together), so an item
    // path ends a field; a settings group holds a path as a field.
    size_t at = 0, end = 0;
    if (!rootPaths.empty() && FindRootPath(line, rootPaths, at, end)) {
        r = DataName(line, at, end);
        if (rootPathEnd)
            *rootPathEnd = end;
        return true;
    }
    return RootPathField(line, r);
}

// Writes the "CODE:7300" lines of the copy, one after another. The nineteen
// records of an item share their first field, which its path ends: that
// field's published form is worked out once and copied for the lines after
// it. Such a line takes the general way only to be rewritten at a drive path
// (":\\", which comes first) or to go the converter's way.
class SettingsRecordWriter
{
public:
    explicit SettingsRecordWriter(const RootPathSet& rootPaths) : m_rootPaths(rootPaths) {}

    void Append(std::string& out, std::string_view line)
    {
        const size_t ownerEnd = line.find('\t');
        if (!m_owner.empty() && ownerEnd == m_owner.size() && line.compare(0, ownerEnd, m_owner) == 0) {
            // The first field, ended by a TAB, is whole characters: the line
            // is valid UTF-8 when the field (checked before) and the rest are.
            const std::string_view rest = line.substr(ownerEnd);
            if (rest.find(":\\") == std::string_view::npos && platform::IsValidUtf8(rest)) {
                out += m_published;
                AppendStoredBytes(out, rest);
                out += "\r\n";
                return;
            }
        }
        LineRewrite r;
        size_t pathEnd = 0;
        if (!SettingsRecordRewrite(line, m_rootPaths, r, &pathEnd))
            return;
        AppendRewrittenLine(out, line, r);
        // Whether a line starts with "GENFXGEN" or "GENAXGEN" (no TAB in
        // either) and where its first item path lies, when that path ends
        // the first field, depend on that field alone.
        if (ownerEnd != std::string_view::npos && pathEnd == ownerEnd && platform::IsValidUtf8(line)) {
            m_owner.assign(line.substr(0, ownerEnd));
            m_published.clear();
            AppendStoredBytes(m_published, line.substr(0, r.cut));
            m_published += r.inserted;
            AppendStoredBytes(m_published, line.substr(r.resume, ownerEnd - r.resume));
        }
    }

private:
    const RootPathSet& m_rootPaths;
    // The first field of the last line rewritten at an item path that ends
    // that field (empty for none), and its published form as stored.
    std::string m_owner;
    std::string m_published;
};

LineRewrite PageLineRewrite(std::string_view line)
{
    const size_t last = line.rfind('\\');
    if (last == std::string_view::npos) {
        // A path of this system after the page number ("00001:/x/a.jpg") or
        // as an item record's path field; the fields after it stay as
        // they are.
        const size_t slash = line.find('/');
        if (slash == std::string_view::npos || FewerCharactersBefore(line, slash, 3) ||
            (line[slash - 1] != ':' && line[slash - 1] != ' ' && line[slash - 1] != '\t'))
            return Unchanged(line);
        return DataName(line, slash, std::min(line.find('\t', slash), line.size()));
    }
    if (FewerCharactersBefore(line, last, 3))
        return Unchanged(line);
    // The text before the first backslash less its last two characters.
    return {CharactersBefore(line, line.find('\\'), 2), "Data\\", last + 1};
}

// A wide line through a rule on its narrow form.
template<class Rule>
wxString PublishedForm(const wxString& line, Rule rule)
{
    const std::string narrow = platform::ToNarrow(line);
    return platform::FromNarrow(Applied(narrow, rule(narrow)));
}

}  // namespace

wxString PublishedItemLine(const wxString& itemLine) { return PublishedForm(itemLine, ItemLineRewrite); }

wxString PublishedPropertyRecord(const wxString& line) { return PublishedForm(line, PropertyRecordRewrite); }

wxString PublishedPageLine(const wxString& line) { return PublishedForm(line, PageLineRewrite); }

bool PublishedSettingsRecord(const wxString& line, wxString& out, const RootPathSet& rootPaths)
{
    const std::string narrow = platform::ToNarrow(line);
    LineRewrite r;
    if (!SettingsRecordRewrite(narrow, rootPaths, r))
        return false;
    out = platform::FromNarrow(Applied(narrow, r));
    return true;
}

StringList RootItemPaths(const StringList& items)
{
    StringList paths;
    std::unordered_set<std::wstring> seen;
    for (const wxString& item : items) {
        const wxString path = SplitItemLine(item)[2];
        if (path.StartsWith("/") && seen.insert(path.ToStdWstring()).second)
            paths.push_back(path);
    }
    // The longest first, so a path that begins another one does not cut it.
    std::stable_sort(paths.begin(), paths.end(),
                     [](const wxString& a, const wxString& b) { return a.length() > b.length(); });
    return paths;
}

RootPathSet::RootPathSet(const StringList& paths)
{
    for (const wxString& path : paths)
        insert(platform::ToNarrow(path));
}

void RootPathSet::insert(std::string_view path) { m_texts.emplace(path); }

std::string WritePublishedCatalog(const CatalogData& data, const PublishOptions& options)
{
    return WritePublishedCatalog(data, CatalogLists{data.items, data.propertyRecords, data.settingsRecords,
                                                    data.scanCounter, false},
                                 options);
}

std::string WritePublishedCatalog(const CatalogData& data, const CatalogLists& lists, const PublishOptions& options)
{
    std::string out = StartFile(data, lists);
    // Every line is rewritten in its narrow form: the wide lists through one
    // reused buffer, the record lists as they are held.
    std::string narrow;
    auto toNarrow = [&narrow](std::wstring_view line) -> std::string_view {
        narrow.clear();
        platform::AppendNarrow(narrow, line);
        return narrow;
    };
    // The item lines as the file holds them: without their line end, and
    // none that is empty. Their paths of this system are what the records
    // name items by.
    RootPathSet rootPaths;
    for (const wxString& item : lists.items) {
        std::wstring_view wide(item.ToStdWstring());
        if (lists.itemLineEnds && !wide.empty() && wide.back() == L'\n')
            wide.remove_suffix(1);
        if (wide.empty())
            continue;
        const std::string_view line = toNarrow(wide);
        size_t from = 0, to = 0;
        if (ItemPathField(line, from, to) && to > from && line[from] == '/')
            rootPaths.insert(line.substr(from, to - from));
        AppendRewrittenLine(out, line, ItemLineRewrite(line));
    }
    AppendWizardPairs(out, data);
    if (!lists.propertyRecords.empty()) {
        AppendLine(out, "CODE:7200");
        for (const std::string_view line : lists.propertyRecords.NarrowLines())
            AppendRewrittenLine(out, line, PropertyRecordRewrite(line));
    }
    if (!lists.settingsRecords.empty()) {
        AppendLine(out, "CODE:7300");
        SettingsRecordWriter records(rootPaths);
        for (const std::string_view line : lists.settingsRecords.NarrowLines())
            records.Append(out, line);
    }
    if (!data.pageList.empty()) {
        AppendLine(out, "CODE:9P77");
        for (const wxString& page : data.pageList) {
            const std::string_view line = toNarrow(page.ToStdWstring());
            AppendRewrittenLine(out, line, PageLineRewrite(line));
        }
    }
    AppendColors(out, data);
    if (!options.titleScreen.empty()) {
        AppendLine(out, "CODE:8500");
        if (options.titleScreen == "Using default")
            AppendLine(out, "\\Data\\Company.jpg");
        else
            AppendLine(out, "\\Data" + FromLastBackslash(options.titleScreen));
    }
    AppendLine(out, "CODE:5555");
    AppendLine(out, "1");
    AppendCompany(out, data);
    AppendLine(out, options.projectUrl);
    if (!options.videoFile.empty()) {
        AppendLine(out, "CODE:2700");
        AppendLine(out, "Data" + FromLastBackslash(options.videoFile));
    }
    AppendShipping(out, data);
    AppendLine(out, "CODE:9CCH");
    for (int flag : options.paymentMethods)
        AppendLine(out, flag ? "1" : "0");
    AppendLine(out, options.indexMessageOnCd ? "1" : "0");
    AppendLine(out, options.viewerFullScreen ? "1" : "0");
    AppendLine(out, options.vatTax);
    AppendTitledText(out, "CODE:125LTABOUT", data.aboutUsTitle, data.aboutUsText);
    AppendTitledText(out, "CODE:125LTRETURNS", data.returnPolicyTitle, data.returnPolicyText);
    return out;
}

// ---- Reading

void AppendNewLines(StringList& to, StringList& from)
{
    // An open-addressed table of indexes into `to`, twice as large as it can
    // get: one allocation in all, and a probe touches one slot and compares a
    // text only when the hashes match.
    to.reserve(to.size() + from.size());
    std::size_t slots = 16;
    while (slots < 2 * (to.size() + from.size()))
        slots *= 2;
    struct Slot {
        std::size_t hash = 0;
        std::size_t line = SIZE_MAX;
    };
    std::vector<Slot> table(slots);
    const std::size_t mask = slots - 1;
    auto hashOf = [](const wxString& s) {
        const std::wstring& w = s.ToStdWstring();
        return std::hash<std::wstring_view>()(std::wstring_view(w.data(), w.size()));
    };
    // The slot holding an equal line, or the empty slot where it would go.
    auto find = [&](const wxString& line, std::size_t hash) -> Slot& {
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = table[i];
            if (slot.line == SIZE_MAX || (slot.hash == hash && to[slot.line] == line))
                return slot;
        }
    };
    for (std::size_t i = 0; i < to.size(); ++i) {
        const std::size_t hash = hashOf(to[i]);
        Slot& slot = find(to[i], hash);
        if (slot.line == SIZE_MAX)
            slot = {hash, i};
    }
    for (wxString& line : from) {
        if (line == ":")
            continue;
        const std::size_t hash = hashOf(line);
        Slot& slot = find(line, hash);
        if (slot.line != SIZE_MAX)
            continue;
        slot = {hash, to.size()};
        to.emplace_back();
        to.back().swap(line);
    }
}

bool IsPublishedCopy(std::string_view bytes)
{
    constexpr std::string_view kPayment = "CODE:9CCH";
    for (size_t at = bytes.find(kPayment); at != std::string_view::npos; at = bytes.find(kPayment, at + 1)) {
        const size_t end = at + kPayment.size();
        const bool lineStart = at > 0 && bytes[at - 1] == '\n';
        const bool lineEnd = end == bytes.size() || bytes[end] == '\r' || bytes[end] == '\n';
        if (lineStart && lineEnd)
            return true;
    }
    return false;
}

ReadResult ReadCatalog(std::string_view bytes, bool publishedCopy)
{
    return ReadCatalog(bytes, publishedCopy ? ReadVariant::PublishedCopy : ReadVariant::CatalogFile);
}

ReadResult ReadCatalog(std::string_view bytes, ReadVariant variant)
{
    if (bytes.size() > kMaxCatalogBytes) {
        ReadResult result;
        result.status = ReadStatus::TooLarge;
        return result;
    }
    return ReadCatalog(std::string(bytes), variant);
}

namespace {
// Where the line ending a catalog's items ends (npos when none does).
// recordMarker: that line is a record list's marker, which ends a published
// copy's items but not a catalog file's (only asked when undecided).
size_t FindItemsEnd(std::string_view bytes, size_t from, ReadVariant variant, bool decided, bool& recordMarker)
{
    recordMarker = false;
    return platform::FindLineEnd(bytes, from, [&](std::string_view line) {
        if (IsItemSectionEnd(line, variant))
            return true;
        recordMarker = !decided && IsItemSectionEnd(line, ReadVariant::PublishedCopy);
        return recordMarker;
    });
}

// The item lines, from the reader's next line up to the one that ends them
// (found on the narrow lines first, so the list is made at its size); the
// number of that line.
size_t ReadItemLines(NarrowList& lines, LineReader& in, ReadVariant variant, StringList& items, bool& anyItem)
{
    size_t itemsEnd = 0;
    while (itemsEnd < lines.size() && !IsItemSectionEnd(lines.Narrow(itemsEnd), variant))
        ++itemsEnd;
    items.reserve(itemsEnd);
    // An open makes each item line its record line with a line end.
    in.room = 1;
    for (in.Advance(); in.valid && in.next <= itemsEnd; in.Advance()) {
        if (in.current.empty())
            continue;
        if (!anyItem) {
            const auto f = SplitItemLine(in.current);
            anyItem = !f[0].empty() && !f[1].empty() && !f[2].empty();
        }
        items.emplace_back();
        items.back().swap(in.current);
    }
    in.room = 0;
    return itemsEnd;
}

// The read of a catalog's bytes; with no variant given, a catalog file or a
// published copy as IsPublishedCopy tells.
ReadResult ReadCatalogBytes(std::string&& bytes, std::optional<ReadVariant> given, const ItemLinesRead& itemsRead,
                            const ItemsReadAhead& ahead = {})
{
    const bool import = given == ReadVariant::Import;
    ReadResult result;
    if (bytes.empty()) {
        result.status = ReadStatus::Empty;
        return result;
    }
    if (bytes.size() > kMaxCatalogBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // The first line is skipped whatever it holds (normally the raw start).
    const size_t from = FirstLineEnd(bytes);
    if (std::string_view(bytes).substr(from).find('\0') != std::string_view::npos) {
        result.status = ReadStatus::Binary;
        return result;
    }
    // The payment section is looked for in all of the file. A catalog file's
    // items and a published copy's end at the same line unless a record
    // list's marker comes first: with the lines told early, the look is
    // made once they are told, if it can wait till then.
    ReadVariant variant = given.value_or(ReadVariant::CatalogFile);
    bool decided = given.has_value();
    const auto decide = [&] {
        if (!decided)
            variant = IsPublishedCopy(bytes) ? ReadVariant::PublishedCopy : ReadVariant::CatalogFile;
        decided = true;
    };
    if (!itemsRead)
        decide();
    CatalogData& d = result.data;
    bool anyItem = false;
    // Told early, the item lines are read from the bytes up to the line that
    // ends them before the rest is decoded: the whole file is then decoded
    // as always and read on from that line. A raw line is that line exactly
    // when its decoded form is (the markers are ASCII), except for a last
    // line cut inside a character, where no early part is made. Items read
    // ahead from the same first bytes are taken as they are.
    size_t itemBytes = std::string_view::npos;
    size_t skipTo = 0;
    ItemSectionAhead* early = itemsRead && ahead && !decided ? ahead() : nullptr;
    if (early && early->head.size() <= bytes.size() &&
        std::memcmp(bytes.data(), early->head.data(), early->head.size()) == 0) {
        itemBytes = early->head.size();
        skipTo = early->skipTo;
        anyItem = early->anyItem;
        d.items.swap(early->items);
        itemsRead(d.items, anyItem);
    } else if (itemsRead) {
        bool recordMarker = false;
        itemBytes = FindItemsEnd(bytes, from, variant, decided, recordMarker);
        if (recordMarker) {
            decide();
            if (variant != ReadVariant::PublishedCopy)
                itemBytes = FindItemsEnd(bytes, from, variant, decided, recordMarker);
        }
        if (itemBytes != std::string_view::npos) {
            NarrowList head;
            platform::DecodeTextLinesNarrow(bytes.substr(0, itemBytes), from, head);
            LineReader headIn(head);
            skipTo = ReadItemLines(head, headIn, variant, d.items, anyItem);
            itemsRead(d.items, anyItem);
        }
    }
    decide();
    NarrowList lines;
    const bool cutCharacter = platform::DecodeTextLinesNarrow(std::move(bytes), from, lines).cutCharacter;
    LineReader in(lines);
    if (itemBytes != std::string_view::npos) {
        // Where the items' own read left its reader: on the line ending them.
        in.next = skipTo;
        in.Advance();
    } else {
        ReadItemLines(lines, in, variant, d.items, anyItem);
        if (itemsRead)
            itemsRead(d.items, anyItem);
    }

    bool anySection = false;
    auto at = [&](const char* marker) {
        bool hit = in.valid && in.current == marker;
        anySection |= hit;
        return hit;
    };

    if (at("CODE:12398")) {
        StringList part;
        in.List(part);
        for (const wxString& line : part) {
            wxString first, second;
            SplitPairLine(line, first, second);
            d.wizardFirst.push_back(first);
            d.wizardSecond.push_back(second);
        }
    }
    if (at("CODE:12399")) {
        for (wxString& line : d.company)
            line = in.Field();
        d.hasCompany = true;
        in.Advance();
    }
    if (at("CODE:52")) {
        StringList part;
        in.List(part);
        AppendNewLines(d.customFolders, part);
    }
    if (at("CODE:7200"))
        in.List(d.propertyRecords);
    if (at("CODE:7300"))
        in.List(d.settingsRecords);
    if (at("CODE:9P77"))
        in.List(d.pageList);
    if (at("CODE:959H")) {
        for (int& flag : d.shippingPercent)
            flag = ParseDecimal(in.Field()) != 0 ? 1 : 0;
        for (wxString& amount : d.shippingAmounts)
            amount = in.Field();
        d.hasShipping = true;
        in.Advance();
    }
    if (at("CODE:9200")) {
        for (long& c : d.pageColors)
            c = ParseDecimal(in.Field());
        in.Advance();
        if (in.valid && in.current.Contains(kMarker)) {
            d.borders = 1;
        } else {
            if (!in.valid)
                in.truncated = true;
            d.borders = ParseDecimal(in.current);
            in.Advance();
        }
        d.hasPageColors = true;
    }
    if (!import && at("CODE:9201")) {
        for (long& c : d.sectionColors)
            c = ParseDecimal(in.Field());
        d.hasSectionColors = true;
        in.Advance();
    }
    if (!import && at("CODE:55ST"))
        d.cartTemplate = in.MultiLine();
    if (at("CODE:9555"))
        d.htmlHeader = in.MultiLine();
    if (at("CODE:9556"))
        d.htmlFooter = in.MultiLine();
    if (at("CODE:95")) {
        d.scanCounter = ParseDecimal(in.Field());
        if (d.scanCounter > INT_MAX)
            d.scanCounter = INT_MAX;
        if (d.scanCounter < INT_MIN)
            d.scanCounter = INT_MIN;
        d.hasScanCounter = true;
        in.Advance();
    }
    if (!import && at("CODE:125LTABOUT"))
        in.TitledText(d.aboutUsTitle, d.aboutUsText);
    if (!import && at("CODE:125LTRETURNS"))
        in.TitledText(d.returnPolicyTitle, d.returnPolicyText);
    if (!(import && d.hasScanCounter) && at("CODE:5555"))
        in.Advance();

    if (!anyItem && !anySection) {
        result.status = ReadStatus::NotCatalog;
        result.data = CatalogData();
        return result;
    }
    // A file cut off before its colour sections (which every catalog has),
    // or inside a fixed-length section, is incomplete.
    // The import stops before the section colours: for it the page colours,
    // which every catalog file and published copy holds, must have been read.
    result.incomplete = in.truncated || cutCharacter ||
                        (import ? !d.hasPageColors : !in.valid && !d.hasSectionColors);
    return result;
}
}  // namespace

ReadResult ReadCatalog(std::string&& bytes, ReadVariant variant, const ItemLinesRead& itemsRead)
{
    return ReadCatalogBytes(std::move(bytes), variant, itemsRead);
}

ReadResult ReadCatalogOrCopy(std::string&& bytes, const ItemLinesRead& itemsRead, const ItemsReadAhead& ahead)
{
    return ReadCatalogBytes(std::move(bytes), std::nullopt, itemsRead, ahead);
}

bool ReadItemSectionAhead(const wxString& nativePath, ItemSectionAhead& ahead, const std::function<bool(bool)>& carryOn)
{
    // Not held up by a pipe with no writer: only a plain file is read.
    const int fd = ::open(nativePath.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Read a piece at a time until a whole line ends the items; only lines
    // whose line end is read are looked at.
    constexpr size_t kPiece = 256 * 1024;
    std::string bytes;
    size_t from = std::string_view::npos;
    size_t looked = 0;
    size_t itemBytes = std::string_view::npos;
    while (itemBytes == std::string_view::npos) {
        const size_t had = bytes.size();
        if (had >= kMaxCatalogBytes || !carryOn(false))
            return false;
        bytes.resize(had + kPiece);
        ssize_t n;
        do
            n = ::read(fd, bytes.data() + had, kPiece);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return false;
        bytes.resize(had + size_t(n));
        const size_t lastEnd = bytes.rfind('\n');
        if (lastEnd == std::string::npos || lastEnd < had)
            continue;
        const std::string_view whole(bytes.data(), lastEnd + 1);
        if (from == std::string_view::npos)
            from = looked = FirstLineEnd(whole);
        bool recordMarker = false;
        itemBytes = FindItemsEnd(whole, looked, ReadVariant::CatalogFile, false, recordMarker);
        if (recordMarker)
            return false;
        looked = whole.size();
    }
    if (!carryOn(true))
        return false;
    bytes.resize(itemBytes);
    NarrowList lines;
    platform::DecodeTextLinesNarrow(bytes, from, lines);
    LineReader in(lines);
    ahead.items.clear();
    ahead.anyItem = false;
    ahead.skipTo = ReadItemLines(lines, in, ReadVariant::CatalogFile, ahead.items, ahead.anyItem);
    ahead.head = std::move(bytes);
    return true;
}

namespace {

// A section the file holds replaces the open one, its flag included; one the
// file lacks leaves the open one as it was.
template<class... Field>
void TakeHeldSection(CatalogData& open, const CatalogData& file, bool CatalogData::*held,
                     Field CatalogData::*... fields)
{
    if (!(file.*held))
        return;
    open.*held = true;
    ((open.*fields = file.*fields), ...);
}

}  // namespace

void ApplyLoadedSections(CatalogData& open, CatalogData&& file)
{
    platform::AppendLines(open.wizardFirst, file.wizardFirst);
    platform::AppendLines(open.wizardSecond, file.wizardSecond);
    TakeHeldSection(open, file, &CatalogData::hasCompany, &CatalogData::company);
    AppendNewLines(open.customFolders, file.customFolders);
    platform::AppendLines(open.propertyRecords, file.propertyRecords);
    platform::AppendLines(open.settingsRecords, file.settingsRecords);
    platform::AppendLines(open.pageList, file.pageList);
    TakeHeldSection(open, file, &CatalogData::hasShipping, &CatalogData::shippingPercent,
                    &CatalogData::shippingAmounts);
    TakeHeldSection(open, file, &CatalogData::hasPageColors, &CatalogData::pageColors,
                    &CatalogData::borders);
    TakeHeldSection(open, file, &CatalogData::hasSectionColors, &CatalogData::sectionColors);
    open.cartTemplate = file.cartTemplate;
    open.htmlHeader = file.htmlHeader;
    open.htmlFooter = file.htmlFooter;
    TakeHeldSection(open, file, &CatalogData::hasScanCounter, &CatalogData::scanCounter);
    open.aboutUsTitle = file.aboutUsTitle;
    open.aboutUsText = file.aboutUsText;
    open.returnPolicyTitle = file.returnPolicyTitle;
    open.returnPolicyText = file.returnPolicyText;
}

wxString DescribeReadStatus(ReadStatus status, const wxString& path)
{
    auto kept = [&path](const char* what) {
        return "The file " + path + what + " The open item list was kept.";
    };
    switch (status) {
    case ReadStatus::Ok:
        break;
    case ReadStatus::Empty:
        return kept(" is empty; it holds no item list.");
    case ReadStatus::Binary:
        return kept(" is not an MOX item list (it holds binary data).");
    case ReadStatus::TooLarge:
        return kept(" is too large to be an MOX item list.");
    case ReadStatus::NotCatalog:
        return kept(" is not an MOX item list.");
    }
    return wxString();
}

// ---- Custom categories file

std::string WriteCustomCategories(const StringList& folders)
{
    std::string out("\x01\x00\x00\x00\r\n", 6);
    AppendLine(out, ":");
    for (const wxString& line : folders)
        AppendLine(out, line);
    return out;
}

ReadStatus ReadCustomCategories(std::string_view bytes, StringList& lines, bool* cutCharacter)
{
    lines.clear();
    if (cutCharacter)
        *cutCharacter = false;
    if (bytes.size() > kMaxCatalogBytes)
        return ReadStatus::TooLarge;
    if (bytes.empty())
        return ReadStatus::Ok;
    // The file's first line is its mark, the number 1 in four raw bytes.
    const size_t markEnd = bytes.find_first_of("\r\n");
    if (bytes.substr(0, markEnd) != std::string_view("\x01\x00\x00\x00", 4))
        return ReadStatus::NotCatalog;
    std::string_view rest = bytes.substr(std::min(bytes.size(), markEnd));
    if (rest.find('\0') != std::string_view::npos)
        return ReadStatus::Binary;
    // Any of CR, LF and CR LF ends an entry, mixed as an editor left them.
    std::string ends;
    ends.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '\r') {
            ends += '\n';
            if (i + 1 < rest.size() && rest[i + 1] == '\n')
                ++i;
        } else {
            ends += rest[i];
        }
    }
    lines = DecodeLines(ends, cutCharacter);
    // ":" and blank lines go; the others move up by swapping (wxString
    // copies on move).
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] != ":" && !lines[i].empty()) {
            if (kept != i)
                lines[kept].swap(lines[i]);
            ++kept;
        }
    lines.resize(kept);
    return ReadStatus::Ok;
}

wxString DescribeCustomCategoriesStatus(ReadStatus status, const wxString& path)
{
    const wxString kept = " The custom categories were kept as they were.";
    switch (status) {
    case ReadStatus::Binary:
        return "The file " + path + " holds binary data: it is not a custom categories file." + kept;
    case ReadStatus::TooLarge:
        return "The file " + path + " is too large to be a custom categories file." + kept;
    case ReadStatus::NotCatalog:
        return "The file " + path + " is not a custom categories file." + kept;
    default:
        break;
    }
    return wxString();
}

}  // namespace catalog
