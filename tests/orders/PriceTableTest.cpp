// The price table without its dialog: the openers' lists, the columns the
// lists give, edits, the rows text OK hands back and the cart lines.
#include "orders/PriceTable.h"

#include <gtest/gtest.h>

using orders::PriceTableModel;

namespace {
const wxString kDefs = "GENAXGEN\tRE\tAX\tAX:Ref Number>>d|Size>>s|Price>>p|";
const wxString kItem = "RingsGoldring.jpg";
// "-:" marks the start of the rows. Three blanks stand for an empty cell, here the missing price
// of A-101. They are not the same as a single blank, which ends its row when the text is loaded.
const wxString kRows = "-:|A-100|Small|4.50~|A-101|Large|   ~";

// The price table's lists for Ref Number (d), Size (s), Price (p).
const StringList kHeadings = {"Ref Number", "Ref Number", "Size", "Price"};
// The two lists are offset. The first heading is there twice, so column c has its type at c but
// its heading at c + 1: Size is column 1, with "s" at 1 and its heading at 2. The empty string
// closes the types.
const StringList kTypes = {"d", "s", "p", ""};

// Setup mode has no quantity column. Without an argument the table starts with no rows, as for an
// item that has no table yet.
PriceTableModel SetupTable(const wxString& rows = wxString())
{
    return PriceTableModel(kHeadings, kTypes, false, rows);
}
PriceTableModel Shopping(const wxString& rows = kRows)
{
    return PriceTableModel(kHeadings, kTypes, true, rows);
}
} // namespace

TEST(PriceTableLists, ComeFromTheCatalogsColumns)
{
    struct Case
    {
        const char* what;
        RecordList records;
        StringList tableHeadings, tableTypes, defHeadings, defTypes;
    };
    // The two functions pad the same columns differently. The table lists double the first heading
    // and close the types with an empty string; the definition lists double both the first heading
    // and the first type and close the headings with a single blank. An item's line also carries
    // the owner name in its value, but must not be taken for the definitions.
    const Case cases[] = {
        {"three columns", {kDefs}, kHeadings, kTypes,
         {"Ref Number", "Ref Number", "Size", "Price", " "}, {"d", "d", "s", "p"}},
        {"one column", {"GENAXGEN\tRE\tAX\tAX:Ref Number>>d|"}, {"Ref Number", "Ref Number"}, {"d", ""},
         {"Ref Number", "Ref Number", " "}, {"d", "d"}},
        {"no definitions", {}, {}, {}, {}, {}},
        {"only an item's table", {kItem + "\tRE\tAX\tGENAXGEN" + kRows}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordList records = c.records;
        const orders::PriceTableLists table = orders::PriceTableListsOf(records);
        EXPECT_EQ(table.headings, c.tableHeadings);
        EXPECT_EQ(table.types, c.tableTypes);
        const orders::PriceTableLists defs = orders::DefinitionListsOf(records);
        EXPECT_EQ(defs.headings, c.defHeadings);
        EXPECT_EQ(defs.types, c.defTypes);
    }
}

TEST(PriceTableLists, TheItemsRowsText)
{
    struct Case
    {
        const char* what;
        wxString value;
        wxString rows;
    };
    // With the marker, the owner name and "-:" are cut off and the first bar stays. Without it the
    // first bar goes too, so the text begins with the first cell itself.
    const Case cases[] = {
        {"with the rows marker", "GENAXGEN" + kRows, "|A-100|Small|4.50~|A-101|Large|   ~"},
        {"without it", "GENAXGEN|A-100|Small|4.50~", "A-100|Small|4.50~"},
        {"a table without rows", "GENAXGEN-:", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordList records = {kDefs, kItem + "\tRE\tAX\t" + c.value};
        EXPECT_EQ(orders::ItemRowsText(records, kItem), c.rows);
    }
    RecordList records = {kDefs};
    // An item without a table line gives empty text, and so does an empty item name.
    EXPECT_EQ(orders::ItemRowsText(records, kItem), "");
    EXPECT_EQ(orders::ItemRowsText(records, ""), "");
}

TEST(PriceTableModel, ColumnsFromTheLists)
{
    struct Case
    {
        const char* what;
        StringList headings, types;
        bool shopping;
        int columns, grid, price, number, text, quantity, ext;
    };
    // The numbers are the column count, the grid width and then the index of the price, number,
    // text, quantity and ext. price columns, with -1 for none. Shopping puts a quantity column
    // behind the catalog's columns, and an ext. price column only if a price column was found:
    // three columns make a grid of 5 with a price, of 4 without. With no columns nothing is added.
    const Case cases[] = {
        {"setup", kHeadings, kTypes, false, 3, 3, 2, 0, 1, -1, -1},
        {"shopping", kHeadings, kTypes, true, 3, 5, 2, 0, 1, 3, 4},
        // A first Price or Text column is neither the price nor the name.
        {"price first", {"P", "P", "N", "T"}, {"p", "d", "s", ""}, true, 3, 4, -1, 1, 2, 3, -1},
        {"text first", {"T", "T", "P"}, {"s", "p", ""}, true, 2, 4, 1, -1, -1, 2, 3},
        // The first Number column is the number column, later ones are not;
        // a later Price replaces an earlier one.
        {"two numbers, two prices", {"A", "A", "B", "C", "D"}, {"d", "d", "p", "p", ""}, false, 4, 4, 3, 0, -1,
         -1, -1},
        {"no price when shopping", {"A", "A", "B"}, {"d", "s", ""}, true, 2, 3, -1, 0, 1, 2, -1},
        {"no lists", {}, {}, true, 0, 0, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PriceTableModel m(c.headings, c.types, c.shopping, wxString());
        EXPECT_EQ(m.ColumnCount(), c.columns);
        EXPECT_EQ(m.GridColumnCount(), c.grid);
        EXPECT_EQ(m.PriceColumn(), c.price);
        EXPECT_EQ(m.NumberColumn(), c.number);
        EXPECT_EQ(m.TextColumn(), c.text);
        EXPECT_EQ(m.QuantityColumn(), c.quantity);
        EXPECT_EQ(m.ExtPriceColumn(), c.ext);
    }
    const PriceTableModel m = SetupTable();
    EXPECT_EQ(m.Heading(0), "Ref Number");
    EXPECT_EQ(m.Heading(2), "Price");
    // An index past the last column gives empty text.
    EXPECT_EQ(m.Heading(3), "");
}

TEST(PriceTableModel, LoadsTheRowsAndCopiesTheShoppingCells)
{
    const PriceTableModel m = Shopping();
    ASSERT_EQ(m.RowCount(), 2);
    EXPECT_EQ(m.LoadedRows(), 2);
    EXPECT_EQ(m.CellText(0, 0), "A-100");
    EXPECT_EQ(m.CellText(0, 2), "4.50");
    EXPECT_EQ(m.CellText(1, 2), "   ");
    // Copied when loaded, not only when a cell is painted.
    EXPECT_EQ(m.UnitPrice(0), "4.50");
    EXPECT_EQ(m.ItemNumber(1), "A-101");
    EXPECT_EQ(m.ItemName(1), "Large");
    // The quantity cell is empty until something is typed, and a row past the end reads as empty
    // text.
    EXPECT_EQ(m.CellText(0, 3), "");
    EXPECT_EQ(m.CellText(2, 0), "");

    // A blank cell ends its row; cells past the columns are dropped.
    const PriceTableModel odd(kHeadings, kTypes, false, "-:|A| |C~|A|B|C|D|E~");
    // Row 0 stops at the single blank, so its C never reaches column 2. Row 1 fills the three
    // columns with A, B and C and loses D and E.
    EXPECT_EQ(odd.CellText(0, 0), "A");
    EXPECT_EQ(odd.CellText(0, 1), "");
    EXPECT_EQ(odd.CellText(0, 2), "");
    EXPECT_EQ(odd.CellText(1, 2), "C");
    EXPECT_EQ(odd.RowCount(), 2);
}

TEST(PriceTableModel, WideTablesKeepEveryCell)
{
    // Twelve columns and twenty rows: more cells than a fixed store of 200.
    StringList headings = {"C0"}, types;
    for (int c = 0; c < 12; ++c) {
        headings.push_back(wxString::Format("C%d", c));
        types.push_back("s");
    }
    // Both lists now have thirteen entries for twelve columns, one for the doubled heading and one
    // for the closing empty type.
    types.push_back("");
    wxString rows = "-:";
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 12; ++c)
            rows << wxString::Format("|r%dc%d", r, c);
        rows << "~";
    }
    PriceTableModel m(headings, types, false, rows);
    ASSERT_EQ(m.RowCount(), 20);
    EXPECT_EQ(m.CellText(19, 11), "r19c11");
    m.SetCellText(19, 11, "last");
    EXPECT_EQ(m.CellText(19, 11), "last");
    // Result gives text only after a change, so without the edit above it would be empty here.
    EXPECT_TRUE(m.Result().EndsWith("|r19c10|last~"));
}

TEST(PriceTableModel, SetupEdits)
{
    struct Case
    {
        const char* what;
        int column;
        wxString typed;
        wxString kept;
    };
    // A price takes digits, blanks, commas, periods and the signs @#$&%. One other character
    // empties the whole cell; the earlier price does not come back. The other columns are not
    // filtered.
    const Case cases[] = {
        {"a price", 2, "$4.50", "$4.50"},
        {"every price character", 2, "1234567890, @#$.&%", "1234567890, @#$.&%"},
        {"a letter empties the price", 2, "4,5x", ""},
        {"a minus empties the price", 2, "-5", ""},
        {"a text column takes anything", 1, "4,5x", "4,5x"},
        {"the number column too", 0, "A-1|x", "A-1|x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PriceTableModel m = SetupTable("-:|A-100|Small|4.50~");
        m.SetCellText(0, c.column, c.typed);
        EXPECT_EQ(m.CellText(0, c.column), c.kept);
        // An entry that was turned down and emptied the cell still counts as an edit.
        EXPECT_TRUE(m.IsModified());
        EXPECT_TRUE(m.IsEdited());
    }
}

TEST(PriceTableModel, ShoppingQuantities)
{
    struct Case
    {
        const char* what;
        int row;
        StringList typed;
        wxString quantity, ext;
    };
    // Row 0 costs 4.50, so a quantity of 2 gives 9.00, and "$1.5" is reckoned as 1.5 and gives
    // 6.75. Unlike a price in setup, a quantity that is turned down leaves the old one standing:
    // "2x" after "2" keeps both 2 and 9.00.
    const Case cases[] = {
        {"two at 4.50", 0, {"2"}, "2", "9.00"},
        {"a letter keeps the quantity before", 0, {"2", "2x"}, "2", "9.00"},
        {"zero leaves the ext. price as it was", 0, {"3", "0"}, "0", "13.50"},
        {"no price: no ext. price", 1, {"4"}, "4", ""},
        {"a price character counts", 0, {"$1.5"}, "$1.5", "6.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PriceTableModel m = Shopping();
        for (const wxString& t : c.typed)
            m.SetCellText(c.row, m.QuantityColumn(), t);
        EXPECT_EQ(m.Quantity(c.row), c.quantity);
        // Quantity and ext. price can be read by name or as grid cells 3 and 4, and both ways must
        // agree.
        EXPECT_EQ(m.CellText(c.row, 3), c.quantity);
        EXPECT_EQ(m.ExtPrice(c.row), c.ext);
        EXPECT_EQ(m.CellText(c.row, 4), c.ext);
    }
}

TEST(PriceTableModel, Colours)
{
    const PriceTableModel shop = Shopping();
    // Even and odd rows alternate between two colours. Row 2 lies past the two loaded rows and
    // still gets the colour of an even row. The quantity and ext. price columns have colours of
    // their own.
    EXPECT_EQ(shop.CellBackground(0, 0), GridRGB(255, 255, 242));
    EXPECT_EQ(shop.CellBackground(1, 2), GridRGB(244, 220, 176));
    EXPECT_EQ(shop.CellBackground(2, 1), GridRGB(255, 255, 242));
    EXPECT_EQ(shop.CellBackground(1, 3), GridRGB(217, 217, 255));
    EXPECT_EQ(shop.CellBackground(0, 4), GridRGB(215, 255, 215));
    const PriceTableModel setup = SetupTable();
    // In setup column 3 is no quantity column, so the cell takes the colour of its odd row.
    EXPECT_EQ(setup.CellBackground(1, 3), GridRGB(244, 220, 176));
}

TEST(PriceTableModel, AddLineStopsAtTwenty)
{
    PriceTableModel m = SetupTable(kRows);
    // Counting starts at 2 because kRows already loads two rows; eighteen more fill the table. The
    // call after that returns false and adds nothing.
    for (int i = 2; i < 20; ++i)
        EXPECT_TRUE(m.AddLine()) << i;
    EXPECT_EQ(m.RowCount(), 20);
    EXPECT_FALSE(m.AddLine());
    EXPECT_EQ(m.RowCount(), 20);
}

TEST(PriceTableModel, EditedCountsSinceTheLastLine)
{
    PriceTableModel m = SetupTable();
    EXPECT_FALSE(m.IsEdited());
    m.AddLine();
    m.SetCellText(0, 0, "A");
    EXPECT_TRUE(m.IsEdited());
    // A new line clears IsEdited, which thus tells whether a cell was set since the last line was
    // added. IsModified stays set.
    m.AddLine();
    EXPECT_FALSE(m.IsEdited());
    EXPECT_TRUE(m.IsModified());
}

TEST(PriceTableModel, TheRowsTextOkHandsBack)
{
    using Step = std::function<void(PriceTableModel&)>;
    struct Case
    {
        const char* what;
        wxString rows;
        Step steps;
        wxString result;
    };
    // Empty text from Result means that nothing changed; otherwise it holds all rows, not just the
    // changed ones. Setting a cell to the text it already has is no change, but an added line is,
    // even a blank one. Empty cells are written as three blanks, because a single blank would end
    // the row at the next load. The text begins with "-:" even if the stored rows did not.
    const Case cases[] = {
        {"nothing changed", kRows, [](PriceTableModel&) {}, ""},
        {"a confirmed edit that changed nothing", kRows, [](PriceTableModel& m) { m.SetCellText(0, 1, "Small"); },
         ""},
        {"a new table filled", "",
         [](PriceTableModel& m) {
             m.AddLine();
             m.AddLine();
             m.SetCellText(0, 0, "A-100");
             m.SetCellText(0, 1, "Small");
             m.SetCellText(0, 2, "4.50");
             m.SetCellText(1, 0, "A-101");
             // The price of this row is never set and comes out as three blanks, which makes the
             // result equal to kRows.
             m.SetCellText(1, 1, "Large");
         },
         kRows},
        {"a new table that only got lines", "",
         [](PriceTableModel& m) { m.AddLine(); },
         "-:|   |   |   ~"},
        // Lines added to a stored table keep the stored rows in front.
        {"two lines added", kRows,
         [](PriceTableModel& m) {
             m.AddLine();
             m.AddLine();
         },
         kRows + "|   |   |   ~|   |   |   ~"},
        {"a line, then a confirmed edit that changed nothing", kRows,
         [](PriceTableModel& m) {
             m.AddLine();
             m.SetCellText(0, 0, "A-100");
         },
         kRows + "|   |   |   ~"},
        {"a cell changed", kRows, [](PriceTableModel& m) { m.SetCellText(1, 2, "5"); },
         "-:|A-100|Small|4.50~|A-101|Large|5~"},
        {"a cell emptied", kRows, [](PriceTableModel& m) { m.SetCellText(0, 1, ""); },
         "-:|A-100|   |4.50~|A-101|Large|   ~"},
        {"stored without the marker", "|A-100|Small|4.50~", [](PriceTableModel& m) { m.SetCellText(0, 2, "4"); },
         "-:|A-100|Small|4~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PriceTableModel m = SetupTable(c.rows);
        c.steps(m);
        EXPECT_EQ(m.Result(), c.result);
    }
}

TEST(PriceTableModel, CartLinesOfTheRowsWithAQuantity)
{
    struct Case
    {
        const char* what;
        wxString rows;
        std::vector<std::pair<int, wxString>> quantities;
        StringList lines;
    };
    // A line holds name, number, quantity and unit price, each closed by a tab. A row needs both a
    // price and a quantity other than 0 to give one. In the last case the single blank ends the
    // row before the 3 is read, so there is no price and no line.
    const Case cases[] = {
        {"two of A-100", kRows, {{0, "2"}}, {"Small\tA-100\t2\t4.50\t"}},
        {"both rows, the second without price", kRows, {{0, "1"}, {1, "3"}}, {"Small\tA-100\t1\t4.50\t"}},
        {"quantity 0", kRows, {{0, "0"}}, {}},
        {"nothing typed", kRows, {}, {}},
        {"empty name and number cells", "-:|   |   |9~", {{0, "1"}}, {"   \t   \t1\t9\t"}},
        {"a row of only a number", "-:|N-1~", {{0, "5"}}, {}},
        {"name cell absent", "-:|N-1| |3~", {{0, "2"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PriceTableModel m = Shopping(c.rows);
        for (const auto& [row, q] : c.quantities)
            m.SetCellText(row, m.QuantityColumn(), q);
        EXPECT_EQ(m.CartLines(), c.lines);
    }
    // Number and name cells that are absent give a single blank.
    PriceTableModel m(kHeadings, {"s", "s", "p", ""}, true, "-:|x|   |2~");
    // With the types s, s and p there is no number column, and the name comes from column 1
    // because a first Text column is passed over. So the name is the stored three blanks and the
    // number the single blank.
    m.SetCellText(0, m.QuantityColumn(), "1");
    EXPECT_EQ(m.CartLines(), StringList{"   \t \t1\t2\t"});
}

TEST(PriceTableModel, IsNumberText)
{
    // Empty text counts as number text. A blank passes but a tab does not, and there is no minus
    // sign.
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"12", true}, {"$1,250.50", true}, {"@#&% ", true}, {"1x", false}, {"-1", false},
        {"1\t", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(PriceTableModel::IsNumberText(text), ok) << text;
}

TEST(PriceTableModel, LimitsKeepTheFirstRowsAndCells)
{
    // Three columns: with a room of 7 cells row 2 keeps one cell, row 3 none.
    const wxString rows = "|A1|Red|1.00~|A2|Blue|2.00~|A3|Green|3.00~|A4|Grey|4.00~";
    struct Case
    {
        const char* what;
        // The first value limits the rows, the second the cells of the whole table; 0 means no
        // limit.
        orders::PriceTableLimits limits;
        int rowCount;
        // The cart lines with a quantity of 1 on every kept row.
        StringList lines;
    };
    // Running out of cells does not shorten the table: with seven cells RowCount is still 4, and
    // the last row is there but empty. Nine cells hold exactly three full rows, so in the last
    // case both limits cut at the same place.
    for (const Case& c : {
             Case{"no limits", {}, 4,
                  {"Red\tA1\t1\t1.00\t", "Blue\tA2\t1\t2.00\t", "Green\tA3\t1\t3.00\t", "Grey\tA4\t1\t4.00\t"}},
             Case{"two rows", {2, 0}, 2, {"Red\tA1\t1\t1.00\t", "Blue\tA2\t1\t2.00\t"}},
             // A row whose price cell was not kept has no price, so orders nothing.
             Case{"seven cells", {0, 7}, 4, {"Red\tA1\t1\t1.00\t", "Blue\tA2\t1\t2.00\t"}},
             Case{"both", {3, 9}, 3, {"Red\tA1\t1\t1.00\t", "Blue\tA2\t1\t2.00\t", "Green\tA3\t1\t3.00\t"}},
         }) {
        PriceTableModel table(kHeadings, kTypes, true, rows, c.limits);
        ASSERT_EQ(table.RowCount(), c.rowCount) << c.what;
        for (int r = 0; r < table.RowCount(); ++r)
            table.SetCellText(r, table.QuantityColumn(), "1");
        // Every row was given a quantity, including those that lost their price, so a line missing
        // here is due to the price alone.
        EXPECT_EQ(table.CartLines(), c.lines) << c.what;
    }
    // The cell at the edge of the room is the last one kept.
    PriceTableModel edge(kHeadings, kTypes, true, rows, {0, 7});
    // Rows 0 and 1 take six cells, which makes A3 the seventh.
    EXPECT_EQ(edge.CellText(2, 0), "A3");
    EXPECT_EQ(edge.CellText(2, 1), "");
    EXPECT_EQ(edge.CellText(3, 0), "");
}
