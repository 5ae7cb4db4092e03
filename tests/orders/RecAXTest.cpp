/*
 * Checks how price tables are read from and written to record lines made of an owner, "RE", the
 * key "AX" and a value. Reading finds the line by owner and key, leaves its text in m_recordLine
 * and m_value, and splits that into columns, rows and cells. Writing goes the other way:
 * SetItemName chooses the owner, m_recordLine supplies the text, and Write replaces, appends or
 * removes the line. Both members keep their content between calls, so the order of calls matters.
 * An owner named "GENAXGEN" holds the column definitions, which also serve items without a table
 * of their own.
 */
#include "orders/RecAX.h"

#include "catalog/SettingsRecords.h"

#include <gtest/gtest.h>

namespace {
// After "AX:" each column is written as heading, ">>", type and a closing "|".
const wxString kDefs = "GENAXGEN\tRE\tAX\tAX:Ref Number>>d|Size>>s|Price>>p|";
const wxString kItem = "RingsGoldC:\\pics\\a.jpg";
// An item's value starts with "GENAXGEN" and the rows marker "-:". Each cell is led by "|" and
// each row closed by "~". The last price is empty and is kept as three spaces.
const wxString kTable = "GENAXGEN-:|A-100|Small|4.50~|A-101|Large|   ~";

wxString AxLine(const wxString& owner, const wxString& value)
{
    return owner + "\tRE\tAX\t" + value;
}

using Rows = std::vector<StringList>;
} // namespace

TEST(RecAX, ColumnDefinitionsReadBack)
{
    RecordList records = {kDefs};
    RecAX ax(records);
    ASSERT_TRUE(ax.FindItemRecord("GENAXGEN"));
    ax.SetItemName("GENAXGEN");
    EXPECT_EQ(ax.Read(), kDefs);   // begins with the marker: taken whole
    EXPECT_EQ(ax.m_value, "Ref Number>>d|Size>>s|Price>>p|");
    EXPECT_FALSE(ax.HasRows());

    struct Col { int n; const char* heading; const char* type; };
    // The text ends with "|", so index 3 meets an empty last piece, which reads as one space,
    // while index 4 lies past the end and reads as empty. ReadColumns stops there with three
    // columns.
    const Col cols[] = {
        {0, "Ref Number", "d"}, {1, "Size", "s"}, {2, "Price", "p"}, {3, " ", ""}, {4, "", ""},
    };
    for (const Col& c : cols)
    {
        EXPECT_EQ(ax.GetColumnHeading(c.n), c.heading) << c.n;
        EXPECT_EQ(ax.GetColumnType(c.n), c.type) << c.n;
    }
    const std::vector<RecAX::Column> expected = {{"Ref Number", "d"}, {"Size", "s"}, {"Price", "p"}};
    EXPECT_EQ(ax.ReadColumns(), expected);
}

TEST(RecAX, ColumnListEndsWhereReadersStop)
{
    struct Case { const char* what; const char* value; std::vector<RecAX::Column> columns; };
    // Reading stops at the first piece that is no usable column, even when good ones follow: in
    // the first case B>>p is lost. The split is made at the first ">>", so "A>>>d" gives heading
    // "A" and type ">d".
    const Case cases[] = {
        {"heading '-' ends the list", "A>>d|->>s|B>>p|", {{"A", "d"}}},
        {"type '-' ends the list", "A>>d|B>>-|C>>p|", {{"A", "d"}}},
        {"heading containing '|' splits", "A|B>>d|", {}},
        {"heading containing '>>' splits the type", "A>>B>>d|", {{"A", "B>>d"}}},
        {"rows after the definitions end the list", "A>>d|B-:|x~", {{"A", "d"}}},
        {"type '~' counts as none", "A>>~|", {}},
        {"heading with trailing '>' loses it", "A>>>d|", {{"A", ">d"}}},
        {"empty value", "", {}},
    };
    for (const Case& c : cases)
    {
        RecordList records;
        RecAX ax(records);
        // ReadColumns works from m_value alone, so the record list can stay empty.
        ax.m_value = c.value;
        EXPECT_EQ(ax.ReadColumns(), c.columns) << c.what;
    }
}

TEST(RecAX, GetFieldPieces)
{
    RecordList records;
    RecAX ax(records);
    struct Case { const char* text; int n; const char* piece; };
    // Pieces count from 0. An empty piece reads as one space at index 1 ("a||c") but as empty text
    // at index 0 ("|a"). A piece with "-:" after other text gives nothing, while one that begins
    // with "-:" is returned, and a line feed at the end is dropped.
    const Case cases[] = {
        {"Ref Number>>d|Size>>s|Price>>p|", 0, "Ref Number>>d"},
        {"Ref Number>>d|Size>>s|Price>>p|", 2, "Price>>p"},
        {"Ref Number>>d|Size>>s|Price>>p|", 3, " "},
        {"Ref Number>>d|Size>>s|Price>>p|", 4, ""},
        {"", 0, ""},
        {"abc", 0, "abc"},
        {"ab", 5, ""},
        {"a|x-:|b", 1, ""},
        {"a|-:x|b", 1, "-:x"},
        {"a|b\n", 1, "b"},
        {"a||c", 1, " "},
        {"|a", 0, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ax.GetField(c.text, c.n), c.piece) << c.text << " " << c.n;
        // The piece is also left in m_field, so each call overwrites the one before.
        EXPECT_EQ(ax.m_field, c.piece);
    }
}

TEST(RecAX, ItemTableReadsBackWithAndWithoutRowsMarker)
{
    const Rows expected = {{"A-100", "Small", "4.50"}, {"A-101", "Large", "   "}};
    struct Case { const char* what; wxString value; wxString recordLine; };
    const Case cases[] = {
        {"with rows marker", kTable, "-:|A-100|Small|4.50~|A-101|Large|   ~"},
        {"without rows marker", "GENAXGEN|A-100|Small|4.50~|A-101|Large|   ~",
         "|A-100|Small|4.50~|A-101|Large|   ~"},
    };
    for (const Case& c : cases)
    {
        RecordList records = {kDefs, AxLine(kItem, c.value)};
        RecAX ax(records);
        ASSERT_TRUE(ax.FindItemRecord(kItem)) << c.what;
        // FindItemRecord leaves the whole line in m_recordLine; GetItemTable then cuts it down to
        // what follows "GENAXGEN", which is the text HasRows and ReadRows are given here.
        EXPECT_EQ(ax.m_recordLine, records[1]);
        EXPECT_EQ(ax.GetItemTable(kItem), c.recordLine) << c.what;
        EXPECT_TRUE(ax.HasRows()) << c.what;
        EXPECT_EQ(RecAX::ReadRows(ax.m_recordLine), expected) << c.what;
    }
    RecordList records = {kDefs, AxLine(kItem, kTable)};
    RecAX ax(records);
    // Called for its effect on m_value, which holds the rows without the "-:" marker.
    ax.GetItemTable(kItem);
    EXPECT_EQ(ax.m_value, "|A-100|Small|4.50~|A-101|Large|   ~");
}

TEST(RecAX, RowReaderRules)
{
    struct Case { const char* what; wxString recordLine; Rows rows; };
    // A cell of one space ends its row: "-:|A| |C~" gives only A, and C is lost. An empty cell of
    // three spaces does not, as the table above shows, which is why the writers fill empty cells
    // that way. A row counts only once its "~" is there.
    const Case cases[] = {
        {"one column", "-:|Gold~", {{"Gold"}}},
        {"a blank cell ends its row", "-:|A| |C~", {{"A"}}},
        {"no rows", "-:", {}},
        {"rows without end mark are not read", "-:|A|B", {}},
        {"text after the last row end is ignored", "-:|A~|B", {{"A"}}},
        {"row beginning with ~ is taken whole", "-:|A~~x", {{"A"}, {"~x"}}},
        {"line feed after a cell", "-:|A|B\n~", {{"A", "B"}}},
        {"an empty row stops the reader", "-:|A~|~|B~", {{"A"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecAX::ReadRows(c.recordLine), c.rows) << c.what;

    struct Cell { const char* row; int n; const char* cell; };
    // GetCell skips a leading rows marker and gives empty text for an index past the last cell. A
    // "~" inside a cell makes it read as empty ("B~x"), but a cell that is just "~" is returned.
    const Cell cells[] = {
        {"A|B|C", 0, "A"}, {"A|B|C", 2, "C"}, {"A|B|C", 3, ""}, {"A", 0, "A"},
        {"-:|A|B", 0, "A"}, {"-:|A|B", 1, "B"}, {"", 0, ""}, {"A|", 1, ""}, {"A|B~x", 1, ""},
        {"A|~", 1, "~"}, {"A", 5, ""}, {"A||C", 1, ""},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(RecAX::GetCell(c.row, c.n), c.cell) << c.row << " " << c.n;

    // TakeRow cuts the first row off its argument. Without a "~" it returns nothing and leaves the
    // text as it was, so a caller looping over rows has to stop on an empty result. Leading "|"
    // signs are dropped.
    wxString rows = "no end";
    EXPECT_EQ(RecAX::TakeRow(rows), "");
    EXPECT_EQ(rows, "no end");
    rows = "||A|B~rest";
    EXPECT_EQ(RecAX::TakeRow(rows), "A|B");
    EXPECT_EQ(rows, "rest");
}

TEST(RecAX, ItemWithoutTableFallsBackToDefinitions)
{
    RecordList records = {kDefs};
    RecAX ax(records);
    EXPECT_FALSE(ax.FindItemRecord(kItem));
    EXPECT_EQ(ax.m_recordLine, "");
    EXPECT_EQ(ax.GetItemTable(kItem), kDefs);
    // The definitions come back in place of a table, so HasRows is what tells the two apart.
    EXPECT_FALSE(ax.HasRows());

    RecordList none;
    RecAX empty(none);
    empty.m_value = "kept";
    EXPECT_EQ(empty.GetItemTable(kItem), "");
    // With no definitions either, m_value keeps its earlier text. Only the empty return value
    // shows that nothing was read.
    EXPECT_EQ(empty.m_value, "kept");
    EXPECT_EQ(empty.GetColumnHeading(0), "k");
}

TEST(RecAX, KeyFieldMustBeAX)
{
    // Item keys and values holding the letters AX are not price tables.
    const wxString fax = "FAX MachinesInkC:\\p\\f.jpg";
    const wxString tax = "StuffC:\\p\\t.jpg";
    RecordList records = {
        fax + "\tRE\tItemHeading\tFAX 2000",
        tax + "\tRE\tItemDesc\tPrice without TAX",
        kDefs,
        fax + "\tRE\tTabTitle\tOptions",
    };
    const RecordList before = records;
    RecAX ax(records);
    EXPECT_FALSE(ax.FindItemRecord(fax));
    EXPECT_FALSE(ax.FindItemRecord(tax));
    EXPECT_FALSE(ax.FindItemRecord("FAX"));
    // Read falls back to the definitions, not the FAX item's heading line.
    EXPECT_EQ(ax.GetItemTable(fax), kDefs);
    EXPECT_EQ(ax.ReadColumns().size(), 3u);

    // Writing the FAX item's table appends its own line and leaves the others.
    ax.SetItemName(fax);
    // The column count given here sets the width of each row; the result already carries the
    // "GENAXGEN-:" prefix.
    ax.m_recordLine = RecAX::MakeItemTableValue({{"F-1", "Red", "9.99"}}, 3);
    ax.Write();
    ASSERT_EQ(records.size(), before.size() + 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), records.begin()));
    EXPECT_EQ(records.back(), AxLine(fax, "GENAXGEN-:|F-1|Red|9.99~"));
    ASSERT_TRUE(ax.FindItemRecord(fax));
    EXPECT_EQ(RecAX::ReadRows(ax.GetItemTable(fax)), (Rows{{"F-1", "Red", "9.99"}}));
}

TEST(RecAX, OwnerFieldMustBeTheName)
{
    // Every item table begins with "GENAXGEN", and one item's key can hold
    // another's: only the owner field counts.
    const wxString longer = kItem + ".bak";
    struct Case { const char* what; StringList lines; wxString name; wxString found; };
    const Case cases[] = {
        {"definitions after an item table", {AxLine(kItem, kTable), kDefs}, "GENAXGEN", kDefs},
        {"no definitions, only an item table", {AxLine(kItem, kTable)}, "GENAXGEN", ""},
        {"longer key first", {AxLine(longer, "GENAXGEN-:|L~"), AxLine(kItem, kTable)}, kItem,
         AxLine(kItem, kTable)},
        {"only a longer key", {AxLine(longer, "GENAXGEN-:|L~")}, kItem, ""},
        {"the key inside another owner", {AxLine("X" + kItem, kTable)}, kItem, ""},
    };
    for (const Case& c : cases)
    {
        RecordList records(c.lines);
        RecAX ax(records);
        // An empty expected line stands for "not found", and m_recordLine must then be empty as
        // well.
        EXPECT_EQ(ax.FindItemRecord(c.name), !c.found.empty()) << c.what;
        EXPECT_EQ(ax.m_recordLine, c.found) << c.what;
    }

    // The definitions read after an item table that comes first.
    RecordList records = {AxLine(kItem, kTable), kDefs};
    RecAX ax(records);
    ax.SetItemName("GENAXGEN");
    ax.Read();
    EXPECT_EQ(ax.ReadColumns().size(), 3u);

    // Writing the shorter key's table leaves the longer key's line alone.
    RecordList two = {AxLine(longer, "GENAXGEN-:|L~")};
    RecAX writer(two);
    writer.SetItemName(kItem);
    writer.m_recordLine = RecAX::MakeItemTableValue({{"S"}}, 1);
    writer.Write();
    // The new line is added after the longer key's line, whose L row stays unchanged.
    EXPECT_EQ(two, (StringList{AxLine(longer, "GENAXGEN-:|L~"), AxLine(kItem, "GENAXGEN-:|S~")}));
}

TEST(RecAX, WriteReplacesRemovesAndCopiesToMovedItem)
{
    RecordList records = {kDefs, AxLine(kItem, kTable)};
    RecAX ax(records);

    // Copy to a moved item.
    ax.GetItemTable(kItem);
    ASSERT_TRUE(ax.HasRows());
    ax.SetItemName("RingsSilverC:\\pics\\a.jpg");
    EXPECT_EQ(ax.Write(), "-:|A-100|Small|4.50~|A-101|Large|   ~");
    ASSERT_EQ(records.size(), 3u);
    // A second reader on the same list shows that the rows come from the records and not from what
    // ax still holds.
    RecAX moved(records);
    EXPECT_EQ(RecAX::ReadRows(moved.GetItemTable("RingsSilverC:\\pics\\a.jpg")),
              (Rows{{"A-100", "Small", "4.50"}, {"A-101", "Large", "   "}}));

    // Replace in place.
    ax.SetItemName(kItem);
    ax.m_recordLine = RecAX::MakeItemTableValue({{"B-1", "", "1"}}, 3);
    ax.Write();
    // The line keeps its index, and the empty middle cell is written as three spaces.
    EXPECT_EQ(records[1], AxLine(kItem, "GENAXGEN-:|B-1|   |1~"));

    // An empty value removes the record.
    ax.m_recordLine.clear();
    ax.Write();
    EXPECT_EQ(records.size(), 2u);
    EXPECT_FALSE(ax.FindItemRecord(kItem));

    // Definitions.
    RecAX defs(records);
    defs.SetItemName("GENAXGEN");
    defs.m_recordLine = RecAX::MakeColumnDefinitions({{"Ref Number", "d"}, {"Price", "p"}});
    defs.Write();
    EXPECT_EQ(records[0], "GENAXGEN\tRE\tAX\tAX:Ref Number>>d|Price>>p|");

    // A value with a line break stays one record line.
    defs.m_recordLine = "AX:Ref\r\nNumber>>d|";
    EXPECT_EQ(defs.Write(), "AX:Ref Number>>d|");
    EXPECT_EQ(records[0], "GENAXGEN\tRE\tAX\tAX:Ref Number>>d|");
}

TEST(RecAX, WritersProduceThePriceTableString)
{
    EXPECT_EQ(RecAX::MakeColumnDefinitions({{"Ref Number", "d"}, {"Size", "s"}, {"Price", "p"}}),
              "AX:Ref Number>>d|Size>>s|Price>>p|");
    EXPECT_EQ(RecAX::MakeColumnDefinitions({}), "AX:");
    // The empty price in the second row comes out as three spaces, so a table read back holds "
    // " where "" was given.
    EXPECT_EQ(RecAX::MakeItemTableValue({{"A-100", "Small", "4.50"}, {"A-101", "Large", ""}}, 3),
              kTable);
    EXPECT_EQ(RecAX::MakeRows({{"Gold"}}, 1), "-:|Gold~");
    // A row with fewer cells than columns is padded to the full width. With no rows at all only
    // the marker remains.
    EXPECT_EQ(RecAX::MakeRows({{"A"}}, 3), "-:|A|   |   ~");
    EXPECT_EQ(RecAX::MakeRows({}, 3), "-:");
}
