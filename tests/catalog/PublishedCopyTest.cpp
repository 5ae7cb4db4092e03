// The published copy "cdif.mox" written over the record bytes must give the
// same file, byte for byte, as the rules applied line by line to wide texts:
// a varied catalog held to the copy written when the rules were wide, and
// random catalogs held to the wide rules kept here as the reference.
#include "catalog/CatalogFile.h"
#include "platform/PathUtil.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace catalog;

namespace {

// The length is given because the bytes hold zeros: taken as a plain C string, the text would end
// after its first two bytes.
const std::string kStart("\xE1\x10\x00\x00\r\n", 6);

// ---- The line rules on wide texts, as the copy was first written

namespace wide {

// The result starts with a backslash whenever a separator was found: "/a/b.jpg" gives "\b.jpg". A
// backslash anywhere wins over a later slash, and a text with neither comes back whole.
wxString FromLastBackslash(const wxString& text)
{
    int pos = text.Find('\\', true);
    if (pos != wxNOT_FOUND)
        return text.Mid(pos);
    int slash = text.Find('/', true);
    return slash == wxNOT_FOUND ? text : "\\" + text.Mid(size_t(slash) + 1);
}

// Rewrites the first field that begins with "/" and leaves later ones alone:
// "GENREC\tRE\tDefaultBG\t/home/u/bg/back.jpg" ends in "\tData\back.jpg". When no field qualifies,
// out is left untouched and the caller decides what becomes of the line.
bool RewriteRootPathField(const wxString& line, wxString& out)
{
    size_t start = 0;
    // A start equal to the length is the empty field after a closing TAB; the test of end > start
    // keeps that field from being indexed.
    while (start <= line.length()) {
        size_t tab = line.find('\t', start);
        size_t end = tab == wxString::npos ? line.length() : tab;
        if (end > start && line[start] == '/') {
            out = line.Left(start) + "Data\\" + platform::FileNamePart(line.Mid(start, end - start)) + line.Mid(end);
            return true;
        }
        if (tab == wxString::npos)
            break;
        start = tab + 1;
    }
    return false;
}

// Cuts from the drive letter before the first ":\" to the last backslash of the whole line, not of
// the path alone. "see C:\a\b.jpg and D:\c\d.gif" thus becomes "see Data\d.gif".
wxString RewriteDrivePath(const wxString& line)
{
    int pos = line.Find(":\\");
    if (pos == wxNOT_FOUND)
        return line;
    // With ":\" at the very start there is no drive letter to drop, and nothing is kept before
    // "Data".
    size_t keep = pos >= 1 ? size_t(pos - 1) : 0;
    return line.Left(keep) + "Data" + FromLastBackslash(line);
}

// The third field is taken as the path whatever it looks like, so "plain.jpg" gains "Data\" too. A
// line with fewer than two TABs has no such field and stays as it is; without a third TAB the path
// runs to the line's end.
wxString ItemLine(const wxString& itemLine)
{
    size_t tab1 = itemLine.find('\t');
    if (tab1 == wxString::npos)
        return itemLine;
    size_t tab2 = itemLine.find('\t', tab1 + 1);
    if (tab2 == wxString::npos)
        return itemLine;
    size_t tab3 = itemLine.find('\t', tab2 + 1);
    wxString path = tab3 == wxString::npos ? itemLine.Mid(tab2 + 1) : itemLine.Mid(tab2 + 1, tab3 - tab2 - 1);
    wxString tail = tab3 == wxString::npos ? wxString() : itemLine.Mid(tab3);
    return itemLine.Left(tab2 + 1) + "Data\\" + platform::FileNamePart(path) + tail;
}

// The word "Exterior" counts anywhere in the line, not just in its own field. A drive path is
// handled before a field starting with "/", so a line holding both follows the drive rule.
wxString PropertyRecord(const wxString& line)
{
    if (!line.Contains("Exterior"))
        return line;
    if (line.Contains(":\\"))
        return RewriteDrivePath(line);
    wxString out;
    return RewriteRootPathField(line, out) ? out : line;
}

using RootPaths = std::set<std::wstring>;

// Only paths starting with "/" are gathered; records naming a Windows path are caught by their
// ":\" instead.
RootPaths RootPathsOf(const StringList& items)
{
    RootPaths paths;
    for (const wxString& item : items) {
        const wxString path = SplitItemLine(item)[2];
        if (path.StartsWith("/"))
            paths.insert(path.ToStdWstring());
    }
    return paths;
}

// Tries the text from each slash to the end of its field against the items' paths. An owner such
// as "Cat 0Sub 0/home/u/pics/a.jpg" matches at its first slash although the field does not begin
// with one, while "/home/u/pics/a.jpg trailing" does not match, since the path must close the
// field. On success at and end bound the match; after a failure they mean nothing.
bool FindRootPath(const std::wstring& w, const RootPaths& rootPaths, size_t& at, size_t& end)
{
    size_t start = 0;
    while (start <= w.size()) {
        const size_t tab = w.find(L'\t', start);
        end = tab == std::wstring::npos ? w.size() : tab;
        // A search that finds no slash gives npos, which is larger than any end, so the same test
        // stops the loop.
        for (at = w.find(L'/', start); at < end; at = w.find(L'/', at + 1))
            if (rootPaths.count(w.substr(at, end - at)))
                return true;
        if (tab == std::wstring::npos)
            break;
        start = tab + 1;
    }
    return false;
}

// The first rule that fits decides, so the order matters. A false result means the record is left
// out of the copy: "GENSTYLE\tRE\tStyle\tStyle 1" names no path and is dropped, while
// "GENAXGEN\tRE\tAX\tC:\kept\as.is" is written unchanged because its prefix is asked before its
// drive path.
bool SettingsRecord(const wxString& line, wxString& out, const RootPaths& rootPaths)
{
    if (line.StartsWith("GENFXGEN") || line.StartsWith("GENAXGEN")) {
        out = line;
        return true;
    }
    if (line.Contains(":\\")) {
        out = RewriteDrivePath(line);
        return true;
    }
    size_t at = 0, end = 0;
    // The item paths are tried before the plain field rule, which would miss a path glued behind
    // category and subcategory. The positions come from the std::wstring and are used on the
    // wxString, so both must count characters alike.
    if (!rootPaths.empty() && FindRootPath(line.ToStdWstring(), rootPaths, at, end)) {
        out = line.Left(at) + "Data\\" + platform::FileNamePart(line.Mid(at, end - at)) + line.Mid(end);
        return true;
    }
    return RewriteRootPathField(line, out);
}

// Drops everything from two characters before the first backslash through the last one:
// "00002:C:\p\q\a.jpg" becomes "00002:Data\a.jpg". The two characters need not be a drive, so
// "abc\d" becomes "aData\d", while "a\b" stays because its last backslash stands before index 3.
wxString PageLine(const wxString& line)
{
    int last = line.Find('\\', true);
    if (last == wxNOT_FOUND) {
        // Without a backslash, only the first slash is looked at, and it must follow a colon,
        // space or TAB at index 3 or later. "00001:/home/u/pics/a.jpg" becomes "00001:Data\a.jpg";
        // "ab/c" stays.
        size_t slash = line.find('/');
        if (slash == wxString::npos || slash < 3 ||
            (line[slash - 1] != ':' && line[slash - 1] != ' ' && line[slash - 1] != '\t'))
            return line;
        const size_t end = line.find('\t', slash);
        const wxString path = end == wxString::npos ? line.Mid(slash) : line.Mid(slash, end - slash);
        return line.Left(slash) + "Data\\" + platform::FileNamePart(path) +
               (end == wxString::npos ? wxString() : line.Mid(end));
    }
    if (last < 3)
        return line;
    int first = line.Find('\\');
    wxString before = line.Left(size_t(first));
    // The first backslash may have fewer than two characters before it even when the last stands
    // further on, so no more is removed than there is.
    before.RemoveLast(std::min<size_t>(2, before.length()));
    return before + "Data\\" + line.Mid(size_t(last) + 1);
}

void Line(std::string& out, const wxString& text)
{
    AppendText(out, text);
    out += "\r\n";
}

// The copy's start up to and including the "CODE:9200" marker, for a
// catalog without wizard pairs: the item lines and the three list sections.
std::string ListSections(const CatalogLists& lists, const StringList& pageList)
{
    std::string out = kStart;
    StringList items;
    for (const wxString& item : lists.items) {
        wxString line = item;
        // One line end is taken off before the test for emptiness, so an entry of just "\n" is
        // dropped as well.
        if (lists.itemLineEnds && !line.empty() && line.Last() == '\n')
            line.RemoveLast();
        if (!line.empty())
            items.push_back(line);
    }
    for (const wxString& item : items)
        Line(out, ItemLine(item));
    if (!lists.propertyRecords.empty()) {
        Line(out, "CODE:7200");
        for (const wxString& line : lists.propertyRecords)
            Line(out, PropertyRecord(line));
    }
    if (!lists.settingsRecords.empty()) {
        // The marker depends on the list, not on the outcome: it is written even if each record is
        // then left out.
        Line(out, "CODE:7300");
        // The paths come from the trimmed items; a line end left on a three-field item would
        // become part of its path and keep its records from matching.
        const RootPaths roots = RootPathsOf(items);
        for (const wxString& line : lists.settingsRecords) {
            wxString published;
            if (SettingsRecord(line, published, roots))
                Line(out, published);
        }
    }
    if (!pageList.empty()) {
        Line(out, "CODE:9P77");
        for (const wxString& line : pageList)
            Line(out, PageLine(line));
    }
    // Written even when the lists before it are empty, so the expected bytes always close with a
    // fixed marker.
    Line(out, "CODE:9200");
    return out;
}

}  // namespace wide

// The converter reports each value UTF-8 has no form for as a wx assertion
// on stderr; the bytes it gives are what the tests hold.
struct QuietConverter
{
    // The assert handler is global to the process. Holding it in an object puts the former one
    // back also when a failed ASSERT leaves the test early.
    QuietConverter() : was(wxSetAssertHandler(nullptr)) {}
    ~QuietConverter() { wxSetAssertHandler(was); }
    wxAssertHandler_t was;
};

// ---- Catalogs to publish

wxString Chars(std::initializer_list<unsigned> values)
{
    wxString text;
    for (unsigned v : values)
        text += wxUniChar(v);
    return text;
}

// A catalog of the kinds of lines a copy meets: odd characters, lines read
// as Windows-1252, stored Windows paths, items in many folders, texts that
// look like paths but are not, multi-line values, runs of one owner broken
// by others.
CatalogData VariedCatalog()
{
    // Lines that are not UTF-8 come in through the reader, as from a file
    // made by the Windows programs.
    std::string file = kStart;
    // The literal "fa\xE7" is closed before "ade" because a, d and e are hex digits and would be
    // read as part of the escape.
    for (const char* line : {"Caf\xE9s\tParis\tC:\\Bilder\\Caf\xE9\\tasse.jpg\tcr\xE8me\t\xABnoir\xBB\tTasse",
                             "Caf\xE9s\tParis\t/home/u/caf\xC3\xA9/tasse2.jpg\t\t\t",
                             "CODE:12399", "Maison \xC0 Vendre", "", "", "", "", "", "", "", "", "", "", "", "", "",
                             "", "", "", "", "CODE:7200", "Maison\tRE\tExterior\tC:\\Photos\\fa\xE7" "ade.jpg",
                             "CODE:7300", "Caf\xE9sParisC:\\Bilder\\Caf\xE9\\tasse.jpg\tRE\tItemDesc\tun caf\xE9",
                             "Caf\xE9sParis/home/u/caf\xC3\xA9/tasse2.jpg\tRE\tItemDesc\tcaf\xC3\xA9 cr\xC3\xA8me",
                             "CODE:9P77", "00001:C:\\Bilder\\Caf\xE9\\tasse.jpg"}) {
        file += line;
        file += "\r\n";
    }
    CatalogData d = ReadCatalog(file).data;

    // Items in many folders, of this system and stored Windows paths.
    const wxString odd = Chars({0xE9, 0x65E5, 0x1F600});
    // Values UTF-8 has no form for: their lines go the converter's way.
    const wxString unencodable = Chars({0xD800, 0x110000});
    // Near misses stand beside the plain cases: "a.jpg.bak" begins with another item's whole path,
    // and "back\slash.jpg" has a backslash inside a path that starts with "/".
    const std::vector<wxString> paths = {
        "/home/u/pics/a.jpg",
        "/home/u/pics/a.jpg.bak",
        "/home/u/pics/2024/b c.png",
        "/home/u/" + odd + "/c.jpg",
        "/home/u/pics/back\\slash.jpg",
        "C:\\Pictures\\Rings\\r1.jpg",
        "D:\\a\\b\\c\\d.gif",
        "\\\\server\\share\\e.jpg",
        "Data\\f.jpg",
        "relative/g.jpg",
        "plain.jpg",
        "/h",
        "/",
    };
    // The description holds "C:\not\a\path", which must come through unchanged, as an item line is
    // rewritten in its third field only.
    for (size_t i = 0; i < paths.size(); ++i)
        d.items.push_back(wxString::Format("Cat %zu\tSub %zu\t", i % 4, i % 3) + paths[i] +
                          "\tkey/word\tdesc C:\\not\\a\\path " + odd + "\tLabel\\" + wxString::Format("%zu", i));
    d.items.push_back("NoTabs");
    d.items.push_back("One\tTab");
    d.items.push_back("Two\tTabs\t/home/u/pics/only-path.jpg");
    d.items.push_back(wxString::FromUTF8("\xE6\x97\xA5\xE6\x9C\xAC\tSub\t/home/u/\xE5\x86\x99.jpg\t\t\t"));
    d.items.push_back("Odd\tSub\t/home/u/" + unencodable + "/z.jpg\tk\t" + unencodable + "\tL");

    const std::vector<wxString> values = {
        "plain text",
        "see /home/u/pics/a.jpg trailing",
        "/home/u/pics/a.jpg",
        "http://example.org/home/u/pics/a.jpg",
        "C:\\p\\x.jpg",
        ":\\at the start",
        "x:\\y",
        "two\nlines\r\nand CR LF",
        "a lone \r in it",
        odd,
        "fa" + Chars({0xE7}) + "ade C:\\\\double\\\\",
        "",
    };
    // Runs after the last item is added, so items with few fields or unencodable paths own records
    // too. An owner is the first three fields joined without a separator.
    for (size_t i = 0; i < d.items.size(); ++i) {
        const std::array<wxString, 6> f = SplitItemLine(d.items[i]);
        const wxString owner = f[0] + f[1] + f[2];
        // The start shifts by one per item, so a key meets different values: Key0 has the first
        // value for item 0 and the second for item 1.
        for (size_t k = 0; k < values.size(); ++k)
            d.settingsRecords.push_back(owner + "\tRE\tKey" + wxString::Format("%zu", k) + "\t" +
                                        values[(i + k) % values.size()]);
        d.settingsRecords.push_back(owner);
        d.settingsRecords.push_back(owner + "\t");
        // The added "x" makes an owner that is no item's path, parting two records of the real
        // owner.
        d.settingsRecords.push_back(owner + "x\tRE\tb1\tbroken run");
        d.settingsRecords.push_back(owner + "\tRE\tb2\tafter the break");
    }
    // "GENRECC:\x" shows that the letter before the colon is taken for a drive even inside a word:
    // the result is "GENRECData\x". In the line with two paths, only the first is rewritten.
    for (const wxString& line : std::vector<wxString>{
             "GENFXGEN\tRE\tFX\t1|12|Bold|0\t/home/u/pics/a.jpg", "GENAXGEN\tRE\tAX\tC:\\kept\\as.is",
             "GENREC\tRE\tDefaultBG\t/home/u/bg/back.jpg", "GENREC\tRE\tTitle\t/home/u/pics/a.jpg\textra",
             "GENSTYLE\tRE\tStyle\tStyle 1", "GENCOINFO\tRE\tName\t" + odd, "GENREC\tRE\tBG\t/x/" + unencodable,
             "GENFXGEN\tRE\tFX\t" + unencodable, "OddSub/home/u/pics/a.jpg\tRE\tb1\t" + unencodable, "", "\t\t\t", "/",
             "/home/u/pics/a.jpg",
             "x\t/home/u/pics/a.jpg.bak\t/home/u/pics/a.jpg", "tab at end\t", "GENRECC:\\x"})
        d.settingsRecords.push_back(line);

    // "Exterior:\" is both the word sought and a drive path: the colon is at index 8, seven
    // characters are kept, and "ExterioData\" results. The "Interior" line keeps its Windows path.
    for (const wxString& line : std::vector<wxString>{
             "House\tRE\tExterior\tC:\\Photos\\front.jpg", "House\tRE\tExterior\t/home/u/pics/back.jpg\tmore",
             "House\tRE\tExterior\tno path", "House\tRE\tInterior\tC:\\a\\b.jpg", "Exterior:\\",
             "House\tRE\tExterior\t" + odd + "/x/y.jpg", "House\tRE\tExterior\tC:\\" + unencodable + "\\y.jpg", ""})
        d.propertyRecords.push_back(line);

    // In the line with TABs the path ends at the next TAB, so "k/w" and "d/e" after it keep their
    // slashes.
    for (const wxString& line : std::vector<wxString>{
             "S4:Style 3", "H00001:Our " + odd, "00001:/home/u/pics/a.jpg", "00000:   /home/u/pics/b.jpg",
             "00001:   R\tG\t/home/u/a.jpg\tk/w\td/e\tL", "00002:C:\\p\\q\\a.jpg", "a\\b", "abc\\d", "ab/c",
             "00003:" + odd + "\\z.jpg", "00004:/" + odd, "00005:/" + unencodable + "/a.jpg", ""})
        d.pageList.push_back(line);

    d.wizardFirst = {"Rings", "Caf" + Chars({0xE9})};
    d.wizardSecond = {"Gold"};
    d.hasShipping = true;
    d.shippingAmounts = {"5", "10.00", "", "", "", "7"};
    d.aboutUsTitle = "About " + odd;
    d.aboutUsText = "Line one\nLine two\r\n";
    d.returnPolicyTitle = "Returns";
    d.returnPolicyText = "Thirty days.";
    return d;
}

PublishOptions VariedOptions()
{
    PublishOptions o;
    o.titleScreen = "C:\\Pictures\\front page.jpg";
    o.projectUrl = "www.example.com";
    o.videoFile = "/home/u/video/intro.avi";
    o.paymentMethods = {1, 0, 1, 0, 0, 0, 1, 0, 0, 1};
    o.vatTax = "7.5";
    return o;
}

// Random catalogs over the same kinds of text: items in many folders and
// records whose owners are mostly items, in runs as an item's records stand.
struct RandomCatalog
{
    explicit RandomCatalog(unsigned seed) : random(seed) {}

    // Gives 0 to n - 1, so n must be at least 1; 0 would wrap round to the largest size_t. The
    // standard leaves the distribution's method open, so one seed may give other catalogs under
    // another standard library.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

    wxString Piece()
    {
        static const std::vector<wxString> pieces = {
            "a", "B c", "/", "//", "\\", "\\\\", ":", ":\\", "C:\\", "x:\\y\\", "Data\\", "Exterior", "GENFXGEN",
            "GENAXGEN", ".jpg", "http://h/", "\n", "\r", "\r\n", "\t", "00001:", "   ", Chars({0xE9}),
            Chars({0xFF}), Chars({0x65E5}), Chars({0x1F600}), Chars({0xD800}), Chars({0x110000}), Chars({0x80}),
        };
        return pieces[Pick(pieces.size())];
    }

    // The count is drawn once, from 0 to most, so the text may be empty.
    wxString Text(size_t most)
    {
        wxString text;
        for (size_t n = Pick(most + 1); n > 0; --n)
            text += Piece();
        return text;
    }

    // Two draws in five give a path under "/home/u", one a Windows path, and the rest looser text.
    // Few folders and names are used so that paths can recur among items.
    wxString Path()
    {
        switch (Pick(5)) {
        case 0:
        case 1:
            return wxString::Format("/home/u/f%zu/", Pick(9)) + Text(2) + wxString::Format("i%zu.jpg", Pick(40));
        case 2:
            return wxString::Format("C:\\Pictures\\f%zu\\", Pick(9)) + Text(1) + wxString::Format("i%zu.jpg", Pick(40));
        case 3:
            return "/" + Text(3);
        default:
            return Text(3);
        }
    }

    CatalogData Make()
    {
        CatalogData d;
        std::vector<wxString> owners;
        for (size_t n = 1 + Pick(60); n > 0; --n) {
            const wxString cat = wxString::Format("Cat %zu", Pick(12)), sub = wxString::Format("Sub %zu", Pick(5));
            const wxString path = Path();
            wxString line = cat + "\t" + sub + "\t" + path;
            for (size_t f = Pick(5); f > 0; --f)
                line += "\t" + Text(3);
            // The line is replaced but its owner is still noted below, so some records belong to
            // an owner that no item line has.
            if (Pick(10) == 0)
                line = Text(4);
            d.items.push_back(line);
            owners.push_back(cat + sub + path);
        }
        // The inner loop counts n down, which is why this loop has no step. With 3 records left
        // and a run of 5, three are made and both loops end.
        for (size_t n = Pick(200); n > 0;) {
            // At least one item was made above, so owners is never empty here, as Pick requires.
            const wxString owner = Pick(5) == 0 ? Text(3) : owners[Pick(owners.size())];
            for (size_t run = 1 + Pick(6); run > 0 && n > 0; --run, --n) {
                wxString line = owner;
                // One record in eight, on average, gets no fields after its owner here.
                if (Pick(8) != 0)
                    line += "\tRE\t" + Text(1) + "\t" + (Pick(3) == 0 ? Path() : Text(4));
                if (Pick(6) == 0)
                    line += "\t" + Text(3);
                d.settingsRecords.push_back(line);
            }
        }
        for (size_t n = Pick(20); n > 0; --n)
            d.propertyRecords.push_back(Text(3) + "\tRE\t" + (Pick(2) ? "Exterior" : "Other") + "\t" + Text(2) +
                                        Path());
        for (size_t n = Pick(20); n > 0; --n)
            d.pageList.push_back(wxString::Format("%05zu:", Pick(9)) + (Pick(2) ? "   " : "") + Path() +
                                 (Pick(3) == 0 ? "\t" + Text(2) : wxString()));
        return d;
    }

    std::mt19937 random;
};

}  // namespace

// Compares the whole file with the stored one, so a change to any published value in VariedCatalog
// or VariedOptions needs a new fixture.
TEST(PublishedCopy, VariedCatalogKeepsTheBytesItWasPublishedWith)
{
    const QuietConverter quiet;
    const std::string bytes = WritePublishedCatalog(VariedCatalog(), VariedOptions());
    EXPECT_EQ(bytes, testenv::ReadFile(wxString(MOX_SOURCE_DIR) + "/tests/fixtures/catalog/published-varied.mox"));
}

TEST(PublishedCopy, VariedCatalogIsTheWideLineRulesWritten)
{
    const QuietConverter quiet;
    CatalogData d = VariedCatalog();
    // The reference has no rules for wizard pairs, so they are taken out before the copy is
    // written.
    d.wizardFirst.clear();
    d.wizardSecond.clear();
    const std::string bytes = WritePublishedCatalog(d, VariedOptions());
    const std::string expected =
        wide::ListSections({d.items, d.propertyRecords, d.settingsRecords, d.scanCounter, false}, d.pageList);
    // Only as many bytes as the reference has are compared; what follows the "CODE:9200" line is
    // left to the fixture test. A copy that is too short still fails, as its substr is shorter.
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
}

TEST(PublishedCopy, RandomCatalogsAreTheWideLineRulesWritten)
{
    const QuietConverter quiet;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        RandomCatalog random(seed);
        const CatalogData d = random.Make();
        // Item lines as the open catalog holds them, some with their line end.
        StringList items;
        for (const wxString& item : d.items) {
            // About a quarter of the items get a line end, and another quarter are followed by an
            // entry of "\n" or "", which the writer must drop when line ends are on.
            const size_t form = random.Pick(4);
            items.push_back(form == 0 ? item + "\n" : item);
            if (form == 1)
                items.push_back(random.Pick(2) ? "\n" : "");
        }
        // Each catalog is written twice. With line ends off the unaltered items are used, so a
        // "\n" that random text put at the end of an item has to stay.
        for (const bool lineEnds : {false, true}) {
            const CatalogLists lists{lineEnds ? items : d.items, d.propertyRecords, d.settingsRecords, -1, lineEnds};
            const std::string bytes = WritePublishedCatalog(d, lists, PublishOptions());
            const std::string expected = wide::ListSections(lists, d.pageList);
            ASSERT_EQ(bytes.substr(0, expected.size()), expected) << "line ends " << lineEnds;
        }
    }
}
