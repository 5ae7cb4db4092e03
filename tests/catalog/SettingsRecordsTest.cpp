/*
 * Exercises lists of tab-separated text lines, laid out as owner, the marker RE, key and value.
 * The general accessors take the first line holding the owner and key texts anywhere, so many
 * cases fix which line an overlapping text hits and what a write then replaces, appends or
 * removes. The property functions compare whole owner and key fields instead, and keep empty
 * values. Two randomized tests check results against a direct scan and against names added one by
 * one. Tests share only constants and helpers, each building its own lists, so they can run in any
 * order.
 */
#include "catalog/SettingsRecords.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

namespace {
// Joins the texts unchecked: a TAB inside value yields extra fields, and a line break stays in the
// line. Expected lines with breaks must therefore be given in their stored form, with spaces.
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

// The plain first-match scan, written as directly as the rule reads: the
// oracle that the accessors must agree with.
std::ptrdiff_t OracleIndex(const StringList& list, const wxString& owner, const wxString& key)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        // Both texts are sought in the whole line, not in their fields, and may overlap: owner
        // "FAX" and key "AX" are both found in "FAX Machines". An empty text is found at position
        // 0, so it fits any line.
        if (list[i].Find(owner) != wxNOT_FOUND && list[i].Find(key) != wxNOT_FOUND)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// Cuts at the last TAB, so a value that itself holds TABs comes back as its final part only. A
// miss and a stored empty value both give an empty string.
wxString OracleValue(const StringList& list, const wxString& owner, const wxString& key)
{
    std::ptrdiff_t i = OracleIndex(list, owner, key);
    if (i < 0)
        return wxString();
    return list[static_cast<size_t>(i)].AfterLast('\t');
}

// The two owners differ before ".jpg", so neither contains the other, while the shorter text
// "C:\\pics\\a" is part of both. The lookup cases depend on this.
const wxString kRing = "RingsGoldC:\\pics\\a.jpg";
const wxString kRing2 = "RingsGoldC:\\pics\\a2.jpg";
} // namespace

TEST(SettingsRecords, GetAndFindFirstMatch)
{
    // The order matters: the ItemDesc line mentions ItemPrice in its text and stands before the
    // real ItemPrice line, so a search for kRing and ItemPrice stops at index 1 and never reaches
    // "12.50".
    const RecordList list = {
        Line(kRing, "ItemHeading", "Gold ring"),
        Line(kRing, "ItemDesc", "A ring with ItemPrice in its text"),
        Line(kRing, "ItemPrice", "12.50"),
        Line(kRing2, "ItemPrice", "99"),
        Line("GENSTYLE", "Style", "Style 3"),
        Line("GENFXGEN", "FX", "HC|6|norm|0000FF\tSC|5|norm|0000FF\tBG|2|norm|FFFFFE\n"),
        Line(kRing, "ItemPrice", "second copy"),
    };
    struct Case { const char* what; wxString owner, key, value, line; };
    const Case cases[] = {
        {"plain hit", kRing, "ItemHeading", "Gold ring", list[0]},
        {"key inside an earlier value wins", kRing, "ItemPrice",
         "A ring with ItemPrice in its text", list[1]},
        {"lookup by the path alone", "C:\\pics\\a2.jpg", "ItemPrice", "99", list[3]},
        {"owner that is part of another owner finds the first",
         "C:\\pics\\a", "ItemPrice", "A ring with ItemPrice in its text", list[1]},
        {"group owner", "GENSTYLE", "Style", "Style 3", list[4]},
        {"value holding TABs gives its last part", "GENFXGEN", "FX",
         "BG|2|norm|FFFFFE\n", list[5]},
        {"no match", kRing, "weblink", "", ""},
        {"case-sensitive", "ringsgold", "ItemHeading", "", ""},
        {"empty texts match every line", "", "", "Gold ring", list[0]},
        {"empty owner, key only", "", "Style", "Style 3", list[4]},
    };
    for (const Case& c : cases)
    {
        // The value and the whole line are checked apart because they can differ in content: for
        // FX the value is only the part after the last TAB, while the line still holds the HC and
        // SC parts.
        EXPECT_EQ(GetRecordValue(list, c.owner, c.key), c.value) << c.what;
        EXPECT_EQ(FindRecordLine(list, c.owner, c.key), c.line) << c.what;
        // Ties the hand-written expectations to the oracle, so that the reference used by the
        // random test is itself checked on known cases.
        EXPECT_EQ(GetRecordValue(list, c.owner, c.key), OracleValue(list.Lines().Strings(), c.owner, c.key)) << c.what;
    }
    EXPECT_EQ(GetRecordValue({}, "a", "b"), "");
    EXPECT_EQ(FindRecordLine({}, "a", "b"), "");
}

TEST(SettingsRecords, SetAppendsReplacesInPlaceAndRemoves)
{
    RecordList list = {Line("A", "k1", "1"), Line("B", "k1", "2"), Line("C", "k1", "3")};

    // Replace in place keeps the position and returns the new line.
    EXPECT_EQ(SetRecordValue(list, "B", "k1", "two"), Line("B", "k1", "two"));
    EXPECT_EQ(list, (StringList{Line("A", "k1", "1"), Line("B", "k1", "two"), Line("C", "k1", "3")}));

    // No match appends at the tail.
    EXPECT_EQ(SetRecordValue(list, "D", "k1", "4"), Line("D", "k1", "4"));
    // The size shows that exactly one line was added; the back() check alone would not notice an
    // extra line in the middle.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back(), Line("D", "k1", "4"));

    // An empty value removes the first match and returns its old value.
    EXPECT_EQ(SetRecordValue(list, "A", "k1", ""), "1");
    EXPECT_EQ(list, (StringList{Line("B", "k1", "two"), Line("C", "k1", "3"), Line("D", "k1", "4")}));

    // An empty value with no match appends a line ending in TAB...
    EXPECT_EQ(SetRecordValue(list, "E", "k9", ""), "E\tRE\tk9\t");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back(), "E\tRE\tk9\t");
    // An empty result does not tell a stored empty value from a missing record. Here the list size
    // and the last line prove that the record exists.
    EXPECT_EQ(GetRecordValue(list, "E", "k9"), "");
    // ...and setting it empty again removes it.
    EXPECT_EQ(SetRecordValue(list, "E", "k9", ""), "");
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(FindRecordLine(list, "E", "k9"), "");
}

TEST(SettingsRecords, DuplicatesOnlyFirstIsSeen)
{
    // The unrelated Y line between the two copies makes their positions visible: a write must
    // touch index 0 and leave index 2 alone.
    RecordList list = {Line("X", "Style", "Style 1"), Line("Y", "Other", "o"),
                       Line("X", "Style", "Style 2")};
    EXPECT_EQ(GetRecordValue(list, "X", "Style"), "Style 1");
    EXPECT_EQ(SetRecordValue(list, "X", "Style", "Style 4"), Line("X", "Style", "Style 4"));
    EXPECT_EQ(list[0], Line("X", "Style", "Style 4"));
    EXPECT_EQ(list[2], Line("X", "Style", "Style 2"));
    // Removing the first makes the second visible.
    EXPECT_EQ(SetRecordValue(list, "X", "Style", ""), "Style 4");
    EXPECT_EQ(GetRecordValue(list, "X", "Style"), "Style 2");
}

TEST(SettingsRecords, SubstringHitChangesTheEarlierLine)
{
    // The key "Desc" is inside the value of an earlier line of the same owner.
    RecordList list = {Line("Item1", "ItemHeading", "Desc here"), Line("Item1", "Desc", "d")};
    EXPECT_EQ(GetRecordValue(list, "Item1", "Desc"), "Desc here");
    SetRecordValue(list, "Item1", "Desc", "new");
    // The whole line is rebuilt from the arguments, so the ItemHeading record is gone and the list
    // now has two Desc lines. Callers with keys that can occur in other texts need the field match
    // instead.
    EXPECT_EQ(list[0], Line("Item1", "Desc", "new"));
    EXPECT_EQ(list[1], Line("Item1", "Desc", "d"));
}

TEST(SettingsRecords, RemoveItemRecordsEverywhere)
{
    // Unlike SetRecordValue, the removal takes all lines that hold the text, wherever it stands,
    // and returns how many went. Survivors keep their order.
    struct Case { const char* what; StringList before; wxString text; StringList after; size_t removed; };
    const Case cases[] = {
        {"only line", {Line(kRing, "b1", "x")}, kRing, {}, 1},
        {"head middle tail",
         {Line(kRing, "b1", "x"), Line("K1", "b1", "y"), Line(kRing, "b2", "x"),
          Line("K2", "b1", "z"), Line(kRing, "b3", "x")},
         kRing, {Line("K1", "b1", "y"), Line("K2", "b1", "z")}, 3},
        {"adjacent matches", {Line(kRing, "b1", "x"), Line(kRing, "b2", "x"), Line("K", "b", "v")},
         kRing, {Line("K", "b", "v")}, 2},
        {"text anywhere, also in a value", {Line("K", "b", kRing), Line("L", "b", "v")}, kRing,
         {Line("L", "b", "v")}, 1},
        {"no match", {Line("K", "b", "v")}, kRing, {Line("K", "b", "v")}, 0},
        {"empty list", {}, kRing, {}, 0},
    };
    for (const Case& c : cases)
    {
        RecordList list(c.before);
        EXPECT_EQ(RemoveItemRecords(list, c.text), c.removed) << c.what;
        EXPECT_EQ(list, c.after) << c.what;
    }
}

TEST(SettingsRecords, LineBreaksInTextsNeverSplitARecord)
{
    // A CR LF pair becomes one space and a lone CR or LF one space each, so "a\r\r\nb" gets two:
    // one for the first CR, one for the pair. Only the FX value keeps its closing LF.
    struct Case { const char* what; wxString key, value, storedValue; };
    const Case cases[] = {
        {"CR LF from a multi-line box", "ItemDesc", "line one\r\nline two", "line one line two"},
        {"lone LF", "ItemDesc", "a\nb", "a b"},
        {"lone CR", "ItemDesc", "a\rb", "a b"},
        {"CR CR LF", "Comments", "a\r\r\nb", "a  b"},
        {"final LF of another record", "ItemDesc", "text\n", "text "},
        {"field formats keep their own final LF", "FX", "HC|6|norm|0000FF\tBG|2|norm|FFFFFE\n",
         "HC|6|norm|0000FF\tBG|2|norm|FFFFFE\n"},
        {"field formats lose breaks before the end", "FX", "HC|6|no\nrm|0\tBG|2|n|F\r\n",
         "HC|6|no rm|0\tBG|2|n|F \n"},
        {"no break stays as it is", "ItemDesc", "plain\ttabbed", "plain\ttabbed"},
    };
    for (const Case& c : cases)
    {
        RecordList list;
        SetRecordValue(list, "Own", c.key, c.value);
        ASSERT_EQ(list.size(), 1u) << c.what;
        EXPECT_EQ(list[0], "Own\tRE\t" + c.key + "\t" + c.storedValue) << c.what;
        // Replacing goes through the same rule.
        SetRecordValue(list, "Own", c.key, c.value + "x\ny");
        ASSERT_EQ(list.size(), 1u) << c.what;
        // This holds for the FX cases too: the appended "x\ny" moves the former final LF into the
        // middle of the value, where it becomes a space, and the new text does not end in LF.
        EXPECT_EQ(list[0].Freq('\n'), 0) << c.what;
    }

    // Line breaks in the owner: the record is still found by the same text.
    RecordList list;
    SetRecordValue(list, "Rings\nGold", "ItemDesc", "d");
    // The owner is cleaned in the same way when stored and when searched. Without that,
    // "Rings\nGold" would never match the stored "Rings Gold", and each write would append another
    // line. LF and CR LF both give one space, so either spelling finds it.
    EXPECT_EQ(list[0], "Rings Gold\tRE\tItemDesc\td");
    EXPECT_EQ(GetRecordValue(list, "Rings\nGold", "ItemDesc"), "d");
    EXPECT_EQ(SetRecordValue(list, "Rings\r\nGold", "ItemDesc", ""), "d");
    EXPECT_TRUE(list.empty());
}

TEST(SettingsRecords, KeyFieldMatchIgnoresKeyTextElsewhere)
{
    const RecordList list = {
        Line("FAX MachinesInkC:\\p\\f.jpg", "ItemDesc", "fax"),
        Line("StuffC:\\p\\t.jpg", "ItemDesc", "TAX included"),
        Line("StuffC:\\p\\t.jpg", "AX", "GENAXGEN-:|A|B~"),
    };
    using records::KeyMatch;
    EXPECT_EQ(records::FindRecordIndex(list, "FAX", "AX"), 0u);
    // Field mode restricts the key only: "t.jpg" is still found as a part of the owner in the
    // lookup below, although it is not the whole owner field.
    EXPECT_EQ(records::FindRecordIndex(list, "FAX", "AX", KeyMatch::Field), records::npos);
    EXPECT_EQ(records::FindRecordIndex(list, "t.jpg", "AX"), 1u);
    EXPECT_EQ(records::FindRecordIndex(list, "t.jpg", "AX", KeyMatch::Field), 2u);
    // An empty owner fits any line, so these two cases depend on the key field alone. A line
    // without TABs has no such field, while "o\tRE\tAX" has one even with no value behind it.
    EXPECT_EQ(records::FindRecordIndex({"no tabs AX"}, "", "AX", KeyMatch::Field), records::npos);
    EXPECT_EQ(records::FindRecordIndex({"o\tRE\tAX"}, "", "AX", KeyMatch::Field), 0u);

    RecordList edit = list;
    SetRecordValue(edit, "FAX", "AX", "GENAXGEN-:|1~", KeyMatch::Field);
    ASSERT_EQ(edit.size(), 4u);
    EXPECT_EQ(edit[0], list[0]);
    EXPECT_EQ(edit[3], Line("FAX", "AX", "GENAXGEN-:|1~"));
}

TEST(SettingsRecords, TabFieldAndLastField)
{
    EXPECT_EQ(records::TabField("a\tb\tc", 0), "a");
    EXPECT_EQ(records::TabField("a\tb\tc", 2), "c");
    // Fields count from 0. An index past the end gives the same empty text as an empty field
    // between two TABs, so the result cannot show whether the field exists.
    EXPECT_EQ(records::TabField("a\tb\tc", 3), "");
    EXPECT_EQ(records::TabField("a\t\tc", 1), "");
    EXPECT_EQ(records::LastField("a\tb\tc"), "c");
    EXPECT_EQ(records::LastField("a\tb\t"), "");
    EXPECT_EQ(records::LastField("abc"), "abc");
}

// Random lists in the catalog's shapes: the accessors agree with the plain scan.
TEST(SettingsRecords, AgreesWithPlainScanOnRandomLists)
{
    // The fixed seed makes the number sequence the same on each run, so a failing round can be
    // repeated.
    std::mt19937 rng(12345);
    // Beyond ASCII too: accents, a lone surrogate and a value past Unicode.
    const wxString lone(wchar_t(0xD800)), beyond(wchar_t(0x110000));
    // The owners overlap on purpose: "Gold" is part of "RingsGoldC:\\a.jpg", and "RE" is found in
    // each line through the marker. Such queries hit early lines that belong to other owners.
    const StringList owners = {"RingsGoldC:\\a.jpg", "RingsGoldC:\\a.jpg2", "Gold", "GENFXGEN",
                               "GENAXGEN", "GENREC", "C:\\a.jpg", "Rings", "RE",
                               wxString(L"Ring\u00e9s"), wxString(L"\u00e9s"), "Gold" + lone, beyond + "RE"};
    const StringList keys = {"b1", "bx10", "ItemDesc", "Desc", "FX", "AX", "RE", "Style", "b",
                             wxString(L"\u20ac"), lone};
    // Some values repeat owners or keys to cause hits in the value field, and the empty one
    // triggers removal. None has a line break, so Line() gives exactly the stored form.
    const StringList values = {"", "x", "b1 text", "Gold", "GENAXGEN-:|a~", "ItemDesc",
                               wxString(L"\u20ac 5"), lone + beyond};
    auto pick = [&](const StringList& from) { return from[rng() % from.size()]; };
    for (int round = 0; round < 200; ++round)
    {
        RecordList list;
        // Gives 0 to 29 lines, so empty lists are covered as well.
        const int n = static_cast<int>(rng() % 30);
        for (int i = 0; i < n; ++i)
            list.push_back(Line(pick(owners), pick(keys), pick(values)));
        for (int q = 0; q < 20; ++q)
        {
            const wxString owner = pick(owners), key = pick(keys), value = pick(values);
            ASSERT_EQ(GetRecordValue(list, owner, key), OracleValue(list.Lines().Strings(), owner, key));
            // The index and the expected copy must be taken before the list is changed, since the
            // write below edits it in place.
            const std::ptrdiff_t at = OracleIndex(list.Lines().Strings(), owner, key);
            StringList expected = list.Lines().Strings();
            // The miss is tested before the empty value because an empty value without a match is
            // appended, not ignored. Removal applies only when a line was found.
            if (at < 0)
                expected.push_back(Line(owner, key, value));
            else if (value.empty())
                expected.erase(expected.begin() + at);
            else
                expected[static_cast<size_t>(at)] = Line(owner, key, value);
            SetRecordValue(list, owner, key, value);
            // The edited list goes on to the next query, so up to twenty changes build on each
            // other and later lookups also run on lists shaped by earlier writes.
            ASSERT_EQ(list, expected);
        }
    }
}

TEST(SettingsRecords, FindRecordPrefixGivesTheTextInFrontOfTheFirstHit)
{
    const RecordList list = {
        Line("GENSTYLE", "Style", "Style 1"),
        Line("RingsGoldC:\\pics\\a.jpg", "ItemHeading", "Gold ring"),
        Line("WatchesSteelC:\\pics\\a.jpg", "ItemHeading", "Watch"),
        Line("Misc", "weblink", "C:\\pics\\b.jpg"),
    };
    struct Case { const char* what; wxString text, prefix; std::size_t line; };
    const Case cases[] = {
        {"item path: category and sub-category", "C:\\pics\\a.jpg", "RingsGold", 1},
        {"first line wins", "a.jpg", "RingsGoldC:\\pics\\", 1},
        {"text in a value", "C:\\pics\\b.jpg", "Misc\tRE\tweblink\t", 3},
        {"text at the start", "GENSTYLE", "", 0},
        {"case counts", "c:\\pics\\a.jpg", "", 3},
        {"no line holds it", "C:\\none.jpg", "", 3},
    };
    for (const Case& c : cases)
    {
        wxString line = "untouched";
        EXPECT_EQ(FindRecordPrefix(list, c.text, &line), c.prefix) << c.what;
        // The line looked at last: the hit, else the list's last line.
        EXPECT_EQ(line, list[c.line]) << c.what;
        EXPECT_EQ(FindRecordPrefix(list, c.text), c.prefix) << c.what;
    }
    // With no lines to look at, the out argument keeps its old content, so a caller must set it
    // beforehand if the list can be empty.
    wxString line = "untouched";
    EXPECT_EQ(FindRecordPrefix({}, "x", &line), "");
    EXPECT_EQ(line, "untouched");
}

TEST(PropertyRecords, AddPropertyNameByWholeName)
{
    StringList names;
    EXPECT_TRUE(AddPropertyName(names, "Oak Street"));
    // A name inside another is a property of its own.
    EXPECT_TRUE(AddPropertyName(names, "Oak"));
    EXPECT_FALSE(AddPropertyName(names, "Oak Street"));
    EXPECT_FALSE(AddPropertyName(names, "Oak"));
    EXPECT_TRUE(AddPropertyName(names, "Elm"));
    EXPECT_EQ(names, (StringList{"Oak Street", "Oak", "Elm"}));
    // The empty name is a name like any other: it is added once and refused as a duplicate the
    // second time.
    StringList empty;
    EXPECT_TRUE(AddPropertyName(empty, ""));
    EXPECT_FALSE(AddPropertyName(empty, ""));
}

TEST(PropertyRecords, PropertyNameOfALine)
{
    // The name counts only when the marker RE follows it: "Elm\tRE\t" gives Elm even without a
    // key, but "Elm\t987\t" gives an empty text.
    const struct
    {
        const char* line;
        const char* name;
    } cases[] = {
        {"Oak Street\tRE\tm_address\t1 Oak Street", "Oak Street"},
        {"Elm\tRE\t", "Elm"},
        // The category editor's line names no property.
        {"Elm\t987\t", ""},
        {"\tRE\tm_age\t3", ""},
        {"no tabs at all", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PropertyNameOf(c.line), c.name) << c.line;
}

// Many names at once end as the names added one by one: names inside other
// names, shorter than a gram, empty and repeated, on random text.
TEST(PropertyRecords, AddPropertyNamesAgreesWithOneByOne)
{
    std::mt19937 random(7);
    // So few letters make repeated and nested names likely, and R and E let the marker text arise
    // inside names.
    const wchar_t alphabet[] = {L'a', L'b', L'R', L'E', L'\u00e9'};
    for (int round = 0; round < 300; ++round) {
        StringList names, added;
        for (int i = 0; i < 8; ++i) {
            // Lengths run from 0 to 8, and half of the names get "RE" added. The first three texts
            // become existing names, the other five are added.
            std::wstring text(random() % 9, L' ');
            for (wchar_t& c : text)
                c = alphabet[random() % std::size(alphabet)];
            (i < 3 ? names : added).push_back(wxString(text) + (random() % 2 ? "RE" : ""));
        }
        if (round % 3 == 0)
            names.clear();
        // Guarantees at least one repeat within the added names, whatever the random texts are.
        added.push_back(added.front());
        // The copy must be made before the bulk call changes names, so that both ways start from
        // the same list.
        StringList one = names;
        for (const wxString& name : added)
            AddPropertyName(one, name);
        AddPropertyNames(names, added);
        ASSERT_EQ(names, one) << "round " << round;
    }
}

TEST(PropertyRecords, SetKeepsEmptyValuesAndReplacesInPlace)
{
    RecordList list = {Line("Pine", "m_city", "Ames")};
    EXPECT_EQ(SetPropertyRecordValue(list, "Elm", "m_age", "12"), Line("Elm", "m_age", "12"));
    EXPECT_EQ(SetPropertyRecordValue(list, "Elm", "m_age", "12"), Line("Elm", "m_age", "12"));
    EXPECT_EQ(list.size(), 2u);
    // With Birch behind it, Elm is no longer last, so the next write can show that it replaces in
    // place instead of removing and appending.
    list.push_back(Line("Birch", "m_age", "3"));
    EXPECT_EQ(SetPropertyRecordValue(list, "Elm", "m_age", "13"), Line("Elm", "m_age", "13"));
    EXPECT_EQ(list, (StringList{Line("Pine", "m_city", "Ames"), Line("Elm", "m_age", "13"),
                                Line("Birch", "m_age", "3")}));

    // Empty values are stored, not removed.
    EXPECT_EQ(SetPropertyRecordValue(list, "Elm", "m_age", ""), Line("Elm", "m_age", ""));
    EXPECT_EQ(list[1], "Elm\tRE\tm_age\t");
    EXPECT_EQ(SetPropertyRecordValue(list, "Ash", "m_notes", ""), "Ash\tRE\tm_notes\t");
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(GetPropertyRecordValue(list, "Ash", "m_notes"), "");
    // A missing property reads just like the stored empty one above; only the list size tells them
    // apart.
    EXPECT_EQ(GetPropertyRecordValue(list, "Nobody", "m_notes"), "");
}

TEST(PropertyRecords, NamesAndKeysMatchTheirFieldsExactly)
{
    RecordList list;
    SetPropertyRecordValue(list, "Oak Street", "m_address", "1 Oak Street");
    // "Oak" is part of "Oak Street", so a substring search would overwrite the first line here.
    SetPropertyRecordValue(list, "Oak", "m_address", "2 Oak Lane");
    // Oak has a line of its own; Oak Street's stays.
    EXPECT_EQ(list, (StringList{Line("Oak Street", "m_address", "1 Oak Street"), Line("Oak", "m_address", "2 Oak Lane")}));
    EXPECT_EQ(GetPropertyRecordValue(list, "Oak", "m_address"), "2 Oak Lane");
    EXPECT_EQ(GetPropertyRecordValue(list, "Oak Street", "m_address"), "1 Oak Street");

    const struct
    {
        const char* owner;
        const char* key;
        const char* value;
    } lookups[] = {
        {"Oak", "m_address", ""},          // only Oak Street has lines
        {"Street", "m_address", ""},
        {"Oak Street", "address", ""},     // part of a key
        {"Oak Street", "m_address", "1 Oak Street"},
        {"1 Oak Street", "m_address", ""}, // a value is no name
        {"RE", "m_address", ""},
    };
    const RecordList first = {Line("Oak Street", "m_address", "1 Oak Street")};
    for (const auto& l : lookups)
        EXPECT_EQ(GetPropertyRecordValue(first, l.owner, l.key), l.value) << l.owner << " " << l.key;

    // A key inside another key is its own key.
    RecordList keys;
    // The longer key goes in first: a substring search for m_other would stop at m_otherroom and
    // replace "den" with "x".
    SetPropertyRecordValue(keys, "Elm", "m_otherroom", "den");
    SetPropertyRecordValue(keys, "Elm", "m_other", "x");
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(GetPropertyRecordValue(keys, "Elm", "m_otherroom"), "den");

    // Line breaks never split a property line.
    RecordList lines;
    SetPropertyRecordValue(lines, "Elm", "m_additional", "pool\r\nsauna");
    EXPECT_EQ(lines, StringList{Line("Elm", "m_additional", "pool sauna")});
    // Writing the same uncleaned text again must find the existing line, so the count stays at
    // one.
    SetPropertyRecordValue(lines, "Elm", "m_additional", "pool\r\nsauna");
    EXPECT_EQ(lines.size(), 1u);
}
