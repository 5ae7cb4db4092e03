// The CSV import without a window: format characters, the header line and
// the mapping text, the saved map, field cleaning, item paths, and whole
// files (written into the test's folder) imported into items and records.
#include "catalog/SettingsRecords.h"
#include "publish/CsvImport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace csvimport;

namespace {

// Decodes explicitly as UTF-8, so escaped bytes such as \xc3\xbc become one letter whatever narrow
// conversion wxString would use by default.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// A file in the test's own folder.
wxString WriteCsv(const std::string& bytes, const wxString& name = "data.csv")
{
    const wxString path = testenv::NewFolder("csv") + "/" + name;
    testenv::WriteFile(path, bytes);
    return path;
}

// Everything an import of a file gives.
struct Imported
{
    std::vector<CsvItem> items;
    RecordList records;
    wxString mapKey;
    // Copied from the importer's own counters once its last line is done; the zeros hold until
    // then.
    int missing = 0, unassigned = 0, total = 0;
};

// Turns a dialect text into its character. "0x00" gives 0, which the tests pass to switch quoting,
// splitting or the escape character off.
char FormatChar(const char* text)
{
    char c = 0;
    // EXPECT, because gtest's ASSERT macros need a function that returns void. After a failed
    // parse the test runs on with whatever c holds.
    EXPECT_TRUE(ParseFormatCharacter(text, c)) << text;
    return c;
}

// Imports a file as the wizard does: the header is line `headerLine`, each
// header row takes the field of `mapping` (by row), the pictures lie in
// `folder`.
Imported Import(const wxString& path, const char* separator, const char* quote, const StringList& mapping,
                const wxString& folder = "/pics", int headerLine = 1, const char* escape = "0x00",
                const std::array<wxString, 18>& prefixes = {})
{
    // The header is read in a first pass over the file and the data lines in a second, through a
    // reader of its own. The steps depend on each other: the format has to be set before the
    // header is split, and the mapping needs the columns which that split finds.
    Imported out;
    CsvImport import;
    import.SetFormat(FormatChar(separator), FormatChar(quote), FormatChar(escape));
    std::string line;
    wxString reason;
    EXPECT_TRUE(ReadLineNumber(path, headerLine, line, reason)) << reason;
    // Split with the importer's own dialect, so the header and the data lines agree on separator
    // and quote.
    const HeaderLine header = SplitHeader(line, import.m_csvDialect);
    import.SetMapping(mapping, header.columns, folder, prefixes);
    LineReader reader;
    EXPECT_TRUE(reader.Open(path, reason)) << reason;
    // The second pass starts at the top of the file again. Skipping headerLine lines drops the
    // header and anything above it, so the first line imported is the one after the header.
    reader.Skip(headerLine);
    import.ImportLines(reader, [&](CsvItem item) {
        // The records are stored from the item before it is moved into the list; in the other
        // order StoreItemRecords would read a moved-from item.
        StoreItemRecords(out.records, item);
        out.items.push_back(std::move(item));
    });
    // Key and counters are taken after ImportLines has returned, when they cover the whole file.
    out.mapKey = import.BuildCsvMapKey();
    out.missing = import.m_csvMissingCount;
    out.unassigned = import.m_csvUnassignedCount;
    out.total = import.m_recordsProcessed;
    return out;
}

// Looks a value up under the item's own key, which joins category, subcategory and path. Two lines
// that name the same item therefore share their records, and both read what the later line left.
wxString Record(const Imported& in, const CsvItem& item, const char* key)
{
    return GetRecordValue(in.records, item.ItemKey(), key, records::KeyMatch::Field);
}

// One field name per header row, in row order; it fits the four-column "C,S,F,P" files below.
const StringList kCatSubFilePrice = {"Category", "Subcategory", "File Name", "Price"};

}  // namespace

// A text is either one character from blank to tilde or a lower-case "0x" with hex digits up to
// FF. Reading stops at the first character that is no hex digit: "0x7czz" gives 0x7c, while "0xg1"
// has no digit to start with and is refused. A raw TAB is refused too and has to be written as
// "0x09".
TEST(CsvCharacters, OnePrintableCharacterOrSmallHexUpToFF)
{
    struct Case { const char* text; bool valid; int code; };
    const Case cases[] = {
        {",", true, ','},       {" ", true, ' '},       {"~", true, '~'},        {"\"", true, '"'},
        {"0x22", true, 0x22},   {"0x09", true, 9},      {"0x3b", true, ';'},     {"0x3B", true, ';'},
        {"0x00", true, 0},      {"0xff", true, 0xFF},   {"0x7czz", true, '|'},   {"0x0", true, 0},
        {"", false, 0},         {"ab", false, 0},       {"0x", false, 0},        {"0X22", false, 0},
        {"0x100", false, 0},    {"0xg1", false, 0},     {"\t", false, 0},        {"abc", false, 0},
        {"0x 22", false, 0},    {"0x-1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects 'q', so a parse that returns true without writing its result is noticed.
        char out = 'q';
        EXPECT_EQ(ParseFormatCharacter(c.text, out), c.valid);
        if (c.valid) {
            // Where char is signed, 0xFF would compare as -1 and not as 255, hence the cast.
            EXPECT_EQ(static_cast<unsigned char>(out), c.code);
        }
    }
    char out = 0;
    EXPECT_FALSE(ParseFormatCharacter(U("\xc3\xa9"), out)) << "a letter beyond tilde";
}

// An empty header cell gives no field but still uses up its column: "a,,b," yields a and b with
// columns 0 and 2. A blank as separator differs, since a run of blanks counts as one: "a   b c"
// has columns 0, 1 and 2. With the separator "0x00" the whole line is one field.
TEST(CsvHeader, FieldsKeepTheirDataColumnsAndEmptyOnesGiveNoRow)
{
    struct Case { const char* line; const char* sep; StringList fields; std::vector<int> columns; };
    const Case cases[] = {
        {"Cat,Sub,File,Price,Type,Head", ",", {"Cat", "Sub", "File", "Price", "Type", "Head"}, {0, 1, 2, 3, 4, 5}},
        {"a,,b,", ",", {"a", "b"}, {0, 2}},
        {",a", ",", {"a"}, {1}},
        {"Name;Price;\"A;B\"", "0x3b", {"Name", "Price", "A;B"}, {0, 1, 2}},
        {"x\ty\t\tz", "0x09", {"x", "y", "z"}, {0, 1, 3}},
        {"a   b c", " ", {"a", "b", "c"}, {0, 1, 2}},
        {"a,b,c", "0x00", {"a,b,c"}, {0}},
        {"", ",", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The quote is fixed and the escape off, so the separator is the sole part of the dialect
        // that varies between the cases.
        const HeaderLine h = SplitHeader(c.line, DataDialect(FormatChar(c.sep), '"', 0));
        EXPECT_EQ(h.fields, c.fields);
        EXPECT_EQ(h.columns, c.columns);
    }
    // CR LF stands between the fields and not after the last one.
    EXPECT_EQ((HeaderLine{{"a", "b"}, {0, 1}}).Text(), "a\r\nb");
}

TEST(CsvHeader, TheMappingTextGivesBackEveryFieldWhole)
{
    const StringList fields = {"Cat", "Sub", "File Name", "x"};
    wxString text = MappingHeaderText(HeaderLine{fields, {0, 1, 2, 3}}.Text());
    // Counted before popping, because each pop takes its field off the front of the text.
    ASSERT_EQ(CountHeaderFields(text), 4);
    StringList popped;
    for (int i = 0; i < 4; ++i)
        popped.push_back(PopHeaderField(text));
    EXPECT_EQ(popped, fields);
    // The closing entry that MappingHeaderText adds is what remains after the last field, and it
    // is not counted as a field here.
    EXPECT_EQ(text, "Nothing");

    // Joined with LF alone, every field would lose its last letter.
    wxString lfOnly = "Cat\nSub \nNothing";
    // Popping cuts at the LF and drops the character before it, which is the CR in a text joined
    // with CR LF. Here that character is the "t" of "Cat".
    EXPECT_EQ(PopHeaderField(lfOnly), "Ca");
    wxString none;
    EXPECT_EQ(PopHeaderField(none), "");
    // An empty header still counts as one field.
    EXPECT_EQ(CountHeaderFields(MappingHeaderText("")), 1);
}

// The saved map is a row of field numbers, each closed by a bar, and group k is counted from 0. In
// "2|0|-1|" group 1 is "0", which names "Category". An empty group or one past the end gives a
// blank, as do -1 and a number beyond the list when turned into a name; an empty map gives an
// empty entry. A last group without its bar, as in "x|5", is still read.
TEST(CsvMap, SavedGroupsGiveTheFieldNamesAndTheKeyIsRebuilt)
{
    struct Case { const char* map; int k; const char* entry; const char* name; };
    const Case cases[] = {
        {"", 0, "", " "},               {"2|0|-1|", 0, "2", "File Name"},
        {"2|0|-1|", 1, "0", "Category"}, {"2|0|-1|", 2, "-1", " "},
        {"2|0|-1|", 3, " ", " "},        {"2|0|-1|", 40, " ", " "},
        {"21|\n", 0, "21", "Bullet Point 10"}, {"22|", 0, "22", " "},
        {"x|5", 1, "5", "Header"},       {"||3|", 0, " ", " "},
        {"||3|", 2, "3", "Label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%s group %d", c.map, c.k));
        EXPECT_EQ(GetMapEntry(c.map, c.k), c.entry);
        EXPECT_EQ(GetSavedFieldName(c.map, c.k), c.name);
    }
    // A name outside the field list is written as -1 and keeps its place, so the later groups stay
    // lined up with their header rows.
    EXPECT_EQ(BuildCsvMapKey({"File Name", "Category", "nothing at all", " "}), "2|0|-1|-1|");
    EXPECT_EQ(BuildCsvMapKey({}), "");
    ASSERT_EQ(FieldNames().size(), size_t(kFieldCount));
    // Saving a field name and reading it back must give the same name, for each field in the list.
    for (int i = 0; i < kFieldCount; ++i)
        EXPECT_EQ(GetSavedFieldName(BuildCsvMapKey({FieldNames()[size_t(i)]}), 0), FieldNames()[size_t(i)]);
    // The first row with the field wins; -1 means that no row has it.
    EXPECT_EQ(FindMappedColumn({"Price", "Category", "Category"}, "Category"), 1);
    EXPECT_EQ(FindMappedColumn({"Price"}, "Category"), -1);
}

// Outer quotes go, runs of quotes inside shrink to one, and a single inner quote stays, as in the
// inch mark of 12" rule. TAB, CR and LF become blanks, because a record is one line with TABs
// between its parts and a raw one would break it up.
TEST(CsvFields, CleaningQuotesAndLineBreaks)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"plain", "plain"},
        {"\"\"word\"\" more words", "\"word\" more words"},
        {"\"quoted\"", "quoted"},
        {"a\"\"\"b", "a\"b"},
        {"Ring \"Royal\" Gold", "Ring \"Royal\" Gold"},
        {"12\" rule", "12\" rule"},
        {"\"", ""},
        {"", ""},
        {"a\tb", "a b"},
        {"a\rb\nc", "a b c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanCsvField(c.in), c.out) << c.in;
}

// A name gets ".jpg" unless a known extension is found, and case counts: "photo.JPG" becomes
// "photo.JPG.jpg". The folder's text takes part in the rule, so nothing is added under
// "/shop.com". Backslashes become slashes, and drive letters, "." and ".." are dropped instead of
// followed: "../../etc/passwd" ends up as "/p/etc/passwd.jpg".
TEST(CsvPaths, ExtensionRuleCountsCaseAndPathsStayInTheFolder)
{
    struct Case { const char* folder; const char* name; const char* path; };
    const Case cases[] = {
        {"/p", "gold1", "/p/gold1.jpg"},
        {"/p", "manual.pdf", "/p/manual.pdf"},
        {"/p", "archive.zip", "/p/archive.zip"},
        {"/p", "photo.JPG", "/p/photo.JPG.jpg"},
        {"/p", "photo.gif", "/p/photo.gif.jpg"},
        {"/p", "a.bmp", "/p/a.bmp"},
        {"/p", "", "/p/.jpg"},
        {"/shop.com", "x", "/shop.com/x"},
        {"/p", "sub\\gold1", "/p/sub/gold1.jpg"},
        {"/p", "C:\\pics\\gold1.jpg", "/p/pics/gold1.jpg"},
        {"/p", "../../etc/passwd", "/p/etc/passwd.jpg"},
        {"/p", "..\\..\\x.pdf", "/p/x.pdf"},
        {"/p", "/etc/shadow", "/p/etc/shadow.jpg"},
        {"/p", "./a/./b", "/p/a/b.jpg"},
        {"/p", "..", "/p/.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemPath(c.folder, U(c.name)), c.path) << c.name;
}

TEST(CsvImportFile, TheWizardsSampleGivesItsItemsRecordsAndReport)
{
    // The last line is blank on purpose. It is imported as an item of its own, made of the default
    // names, and accounts for the third item and for the one unassigned category.
    const wxString path = WriteCsv("Cat,Sub,File,Price,Type,Head\r\n"
                                   "Rings,Gold,gold1,\"$1,250.50\",2,\"Ring \"\"Royal\"\" Gold\"\r\n"
                                   "Rings,Silver,manual.pdf,10,7,Plain\r\n"
                                   "\r\n");
    const Imported in = Import(path, ",", "\"",
                               {"Category", "Subcategory", "File Name", "Price", "Display Type", "Header"}, "/P");
    ASSERT_EQ(in.items.size(), 3u);
    EXPECT_EQ(in.items[0].category, "Rings");
    EXPECT_EQ(in.items[0].subcategory, "Gold");
    EXPECT_EQ(in.items[0].path, "/P/gold1.jpg");
    EXPECT_EQ(in.items[1].path, "/P/manual.pdf");
    EXPECT_EQ(in.items[2].category, "Unassigned Category");
    EXPECT_EQ(in.items[2].subcategory, "Unassigned Subcategory");
    EXPECT_EQ(in.items[2].path, "/P/.jpg");
    // The comma inside the quotes does not split the price, and the doubled quotes of the heading
    // come out single.
    EXPECT_EQ(Record(in, in.items[0], "ItemPrice"), "$1,250.50");
    EXPECT_EQ(Record(in, in.items[0], "ItemHeading"), "Ring \"Royal\" Gold");
    EXPECT_EQ(Record(in, in.items[0], "Style"), "Style 2");
    // Display type 7 lies outside 1 to 6 and falls back to the default style.
    EXPECT_EQ(Record(in, in.items[1], "Style"), "Style 4");
    // Each number is the place of the row's field in the field list: "Price" is 8, "Display Type"
    // 11, "Header" 5.
    EXPECT_EQ(in.mapKey, "0|1|2|8|11|5|");
    EXPECT_EQ(in.missing, 0);
    EXPECT_EQ(in.unassigned, 1);
    EXPECT_EQ(in.total, 3);

    // Every record of an item, empty ones included, in the order set.
    StringList keys;
    for (const wxString& line : in.records.Lines())
        if (line.StartsWith("RingsGold/P/gold1.jpg\t"))
            keys.push_back(records::TabField(line, 2));
    // Seventeen records per item, the number that the test with 5000 lines multiplies by. The
    // tenth bullet point is stored as "bx10", not "b10".
    EXPECT_EQ(keys, (StringList{"ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader", "Comments",
                                "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "bx10", "Style"}));
}

TEST(CsvImportFile, DialectsLineEndsAndCharacterSets)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* sep;
        const char* quote;
        const char* category;
        const char* file;
        const char* price;
    };
    // With quoting off, "1,5" in quotes is split at its comma, so the price column holds a quote
    // and a 1, and cleaning leaves 1. The Windows-1252 bytes \xfc and \x80 are not valid UTF-8
    // where they stand and must give the same letters as the UTF-8 case. A CR without LF does not
    // end a line; cleaning turns it into a blank.
    const Case cases[] = {
        {"tab", "C\tS\tF\tP\nRings\tGold\tg1\t5\n", "0x09", "\"", "Rings", "/pics/g1.jpg", "5"},
        {"semicolon", "C;S;F;P\r\nRings;Gold;g1;\"1;5\"\r\n", "0x3b", "\"", "Rings", "/pics/g1.jpg", "1;5"},
        {"bar", "C|S|F|P\nRings|Gold|g1|7\n", "|", "\"", "Rings", "/pics/g1.jpg", "7"},
        {"quoting off", "C,S,F,P\n\"Rings\",Gold,g1,\"1,5\"\n", ",", "0x00", "Rings", "/pics/g1.jpg", "1"},
        {"LF ends", "C,S,F,P\nRings,Gold,g1,5\n", ",", "\"", "Rings", "/pics/g1.jpg", "5"},
        {"no end on the last line", "C,S,F,P\r\nRings,Gold,g1,5", ",", "\"", "Rings", "/pics/g1.jpg", "5"},
        {"UTF-8", "C,S,F,P\nBl\xc3\xbc" "te,Gold,g1,5 \xe2\x82\xac\n", ",", "\"", "Bl\xc3\xbc" "te", "/pics/g1.jpg",
         "5 \xe2\x82\xac"},
        {"Windows-1252", "C,S,F,P\nBl\xfc" "te,Gold,g1,5 \x80\n", ",", "\"", "Bl\xc3\xbc" "te", "/pics/g1.jpg",
         "5 \xe2\x82\xac"},
        {"an empty cell keeps the columns after it", "C,S,F,P\nRings,,g1,5\n", ",", "\"", "Rings", "/pics/g1.jpg",
         "5"},
        {"a field holding a TAB", "C,S,F,P\n\"Ri\tngs\",Gold,g1,5\n", ",", "\"", "Ri ngs", "/pics/g1.jpg", "5"},
        {"a CR inside a line", "C,S,F,P\nRings,Gold,g1,5\r9\r\n", ",", "\"", "Rings", "/pics/g1.jpg", "5 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Imported in = Import(WriteCsv(c.bytes), c.sep, c.quote, kCatSubFilePrice);
        ASSERT_EQ(in.items.size(), 1u);
        EXPECT_EQ(in.items[0].category, U(c.category));
        EXPECT_EQ(in.items[0].path, c.file);
        EXPECT_EQ(Record(in, in.items[0], "ItemPrice"), U(c.price));
        // Three TABs make four parts. One more would mean that text from a cell got through with
        // its TAB.
        for (const wxString& line : in.records.Lines())
            EXPECT_EQ(line.Freq('\t'), 3u) << line;
    }
    // The empty cell stays empty instead of taking the next column's value.
    const Imported gap = Import(WriteCsv("C,S,F,P\nRings,,g1,5\n"), ",", "\"", kCatSubFilePrice);
    EXPECT_EQ(gap.items[0].subcategory, "Unassigned Subcategory");
    EXPECT_EQ(gap.unassigned, 0) << "only a blank category counts";
}

TEST(CsvImportFile, HeaderGapsAndMappingsFollowTheDataColumns)
{
    // The header's empty second column gives no row; the rows after it
    // still read their own columns.
    const wxString path = WriteCsv("C,,F,P,Extra\nRings,Gold,g1,5,zz\n");
    // Four rows stand for five columns: they read columns 0, 2, 3 and 4, so "Gold" in column 1 is
    // read by no row. Without the column list "File Name" would read "Gold".
    const Imported in = Import(path, ",", "\"", {"Category", "File Name", "Price", "Nothing here"});
    ASSERT_EQ(in.items.size(), 1u);
    EXPECT_EQ(in.items[0].path, "/pics/g1.jpg");
    EXPECT_EQ(Record(in, in.items[0], "ItemPrice"), "5");
    // The key has one group per header row, not per data column, so the gap leaves no trace in it.
    // The unknown name gives the -1.
    EXPECT_EQ(in.mapKey, "0|2|8|-1|");

    // A field chosen for two rows takes the first.
    const Imported twice = Import(WriteCsv("A,B,F\nfirst,second,f\n"), ",", "\"", {"Category", "Category", "File Name"});
    EXPECT_EQ(twice.items[0].category, "first");
}

TEST(CsvImportFile, HeaderFurtherDownAndLinesAfterTheEnd)
{
    const wxString path = WriteCsv("title line\nnotes\nC,S,F\nRings,Gold,g1\n");
    std::string line;
    wxString reason;
    ASSERT_TRUE(ReadLineNumber(path, 3, line, reason));
    EXPECT_EQ(line, "C,S,F");
    // A line number past the end is no failure: the call succeeds and empties the line, which
    // still held the header from the call before.
    ASSERT_TRUE(ReadLineNumber(path, 9, line, reason));
    EXPECT_EQ(line, "");
    const Imported in = Import(path, ",", "\"", {"Category", "Subcategory", "File Name"}, "/pics", 3);
    ASSERT_EQ(in.items.size(), 1u);
    EXPECT_EQ(in.items[0].category, "Rings");

    // Failures have to tell the user which file could not be read, hence the check of the reason's
    // text. A folder given as the file fails in the same way.
    EXPECT_FALSE(ReadLineNumber(testenv::Root() + "/no such file.csv", 1, line, reason));
    EXPECT_TRUE(reason.Contains("no such file.csv")) << reason;
    EXPECT_FALSE(ReadLineNumber(testenv::NewFolder("a folder"), 1, line, reason));
    EXPECT_TRUE(reason.Contains("folder")) << reason;
}

TEST(CsvImportFile, RecordsPrefixesAndRepeatedItems)
{
    std::array<wxString, 18> prefixes;
    // The index selects the text that a prefix is put before: 0 the heading, 2 the price and 6 the
    // first bullet point.
    prefixes[2] = "$";
    prefixes[0] = "H: ";
    prefixes[6] = "* ";
    const wxString path = WriteCsv("C,S,F,P,D,H,B\n"
                                   "Rings,Gold,g1,10,desc,Head,bp\n"
                                   "Rings,Gold,g1,,other,,\n");
    const Imported in = Import(path, ",", "\"",
                               {"Category", "Subcategory", "File Name", "Price", "Description", "Header",
                                "Bullet Point 1"},
                               "/pics", 1, "0x00", prefixes);
    ASSERT_EQ(in.items.size(), 2u);
    EXPECT_EQ(in.items[0].description, "desc") << "the item line carries no prefix";
    // The second line of the same item sets its own texts: prefixed empty
    // texts replace, an empty text removes.
    EXPECT_EQ(Record(in, in.items[0], "ItemPrice"), "$");
    EXPECT_EQ(Record(in, in.items[0], "ItemHeading"), "H: ");
    EXPECT_EQ(Record(in, in.items[0], "ItemDesc"), "other");
    EXPECT_EQ(Record(in, in.items[0], "b1"), "* ");
    // One empty text still leaves a record line, which is how a single import reaches all
    // seventeen. The second empty text for the same key takes the line away.
    EXPECT_EQ(FindRecordLine(in.records, in.items[0].ItemKey(), "Comments", records::KeyMatch::Field), "")
        << "set empty twice: appended, then removed";

    const Imported plain = Import(WriteCsv("C,S,F,P\nRings,Gold,g1,10\n"), ",", "\"", kCatSubFilePrice);
    EXPECT_EQ(Record(plain, plain.items[0], "ItemPrice"), "10");
}

// A type counts when it is exactly one digit from 1 to 6, so "22" and "Style 2" do not. Other
// texts take the style stored under GENAXGEN or, without such a record, "Style 4".
TEST(CsvImportFile, DisplayTypesGiveStyles)
{
    struct Case { const char* type; const char* style; };
    const Case cases[] = {{"1", "Style 1"}, {"6", "Style 6"}, {"0", "Style 4"}, {"7", "Style 4"},
                          {"", "Style 4"},  {"Style 2", "Style 4"}, {"22", "Style 4"}};
    RecordList records;
    for (const Case& c : cases)
        EXPECT_EQ(StyleFor(c.type, records), c.style) << c.type;
    SetRecordValue(records, "GENAXGEN", "Style", "Style 5");
    EXPECT_EQ(StyleFor("9", records), "Style 5");
    // A valid type still wins over the stored default.
    EXPECT_EQ(StyleFor("3", records), "Style 3");
}

TEST(CsvImportFile, ReportsCountRelativePathsAndBlankCategories)
{
    const Imported rel = Import(WriteCsv("C,S,F\n,Gold,a\n \"\",Gold,b\nRings,,c\n"), ",", "\"",
                                {"Category", "Subcategory", "File Name"}, "share/pics");
    // The folder is relative, so all three paths count. The first two lines have a blank category,
    // the second after its quotes are cleaned away; the third lacks just its subcategory, which
    // does not count.
    EXPECT_EQ(rel.missing, 3);
    EXPECT_EQ(rel.unassigned, 2);
    EXPECT_EQ(rel.total, 3);

    CsvImport import;
    import.SetMapping({"Category"}, {0}, "/p", {});
    // Without warnings the report is a short text with the number of records. One blank category,
    // counted by BuildItem below, is enough to switch to the long form.
    EXPECT_FALSE(import.HasWarnings());
    EXPECT_EQ(import.ReportText(), "CSV CONVERSION REPORT\n----------------------------\n0 Records Processed.");
    import.BuildItem("");
    ASSERT_TRUE(import.HasWarnings());
    // The report is compared whole, so a changed word, blank or line break in it fails here.
    EXPECT_EQ(import.ReportText(),
              "CSV CONVERSION REPORT\n_________________________________________\n\n"
              "Warning: The following items where found during your CSV conversion:\n\n"
              "  Missing Wrong File References: 0\n\n  Unassigned Category items: 1\n\n"
              "        Total Items Process: 1\n\n_________________________________________\n"
              "NOTE:\n  You may want to try the CSV conversion again.");
}

TEST(CsvImportFile, HostileInputSplitsWithoutHarm)
{
    // A line of two megabytes, a binary file, an unterminated quote and
    // lines with fewer columns than the header.
    std::string huge = "C,S,F,P\nRings,Gold,big," + std::string(2 * 1024 * 1024, 'x') + "\n";
    const Imported big = Import(WriteCsv(huge), ",", "\"", kCatSubFilePrice);
    ASSERT_EQ(big.items.size(), 1u);
    EXPECT_EQ(Record(big, big.items[0], "ItemPrice").length(), 2u * 1024 * 1024);

    std::string binary = "C,S,F,P\n";
    // 37 is odd, so the values run through all 256 bytes before they repeat, and 4096 bytes hold
    // each one 16 times: zero bytes, quotes, separators and line ends included.
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 37 + 11) % 256);
    const Imported bin = Import(WriteCsv(binary), ",", "\"", kCatSubFilePrice);
    // The number of items is left open, as it depends on where the line ends fall; what counts is
    // the form of each path and record.
    EXPECT_GT(bin.items.size(), 0u);
    for (const CsvItem& item : bin.items)
        EXPECT_TRUE(item.path.StartsWith("/pics/")) << item.path;
    for (const wxString& line : bin.records.Lines()) {
        EXPECT_EQ(line.Freq('\t'), 3u);
        EXPECT_FALSE(line.Contains("\n") || line.Contains("\r"));
    }

    const Imported open = Import(WriteCsv("C,S,F,P\nRings,\"Gold,g1,5\nNext,Sub,g2,6\n"), ",", "\"",
                                 kCatSubFilePrice);
    ASSERT_EQ(open.items.size(), 2u) << "a quote left open ends with its line";
    EXPECT_EQ(open.items[0].subcategory, "Gold,g1,5");
    EXPECT_EQ(open.items[1].category, "Next");

    const Imported shortLines = Import(WriteCsv("C,S,F,P\nRings\nRings,Gold\n"), ",", "\"", kCatSubFilePrice);
    // Columns that a line does not have read as empty, so the item gets the default names and a
    // path with no file name.
    ASSERT_EQ(shortLines.items.size(), 2u);
    EXPECT_EQ(shortLines.items[0].subcategory, "Unassigned Subcategory");
    EXPECT_EQ(shortLines.items[1].path, "/pics/.jpg");
}

TEST(CsvImportFile, FiveThousandLinesAreImportedWhole)
{
    std::string bytes = "C,S,F,P,H\r\n";
    // The file name differs on each line, so no item repeats although categories and subcategories
    // do. A repeated item would share its records and spoil the count below.
    for (int i = 0; i < 5000; ++i)
        bytes += "Cat" + std::to_string(i % 40) + ",Sub" + std::to_string(i % 7) + ",f" + std::to_string(i) + "," +
                 std::to_string(i) + ",Heading " + std::to_string(i) + "\r\n";
    const Imported in = Import(WriteCsv(bytes), ",", "\"",
                               {"Category", "Subcategory", "File Name", "Price", "Header"});
    ASSERT_EQ(in.items.size(), 5000u);
    EXPECT_EQ(in.total, 5000);
    // Every item keeps its seventeen records, also in "Sub1", which holds the
    // key text "b1".
    EXPECT_EQ(in.records.size(), 5000u * 17u);
    EXPECT_EQ(in.items[4999].path, "/pics/f4999.jpg");
    EXPECT_EQ(Record(in, in.items[4321], "ItemHeading"), "Heading 4321");
    EXPECT_EQ(Record(in, in.items[4321], "ItemPrice"), "4321");
}
