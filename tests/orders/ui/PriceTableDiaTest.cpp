// The "Price Table" dialog in both modes, its cells edited through the grid
// as a confirmed edit reaches the dialog, and its buttons pressed.
#include "catalog/ui/Alert1Dia1.h"
#include "design/ui/PageHeaderDia.h"
#include "items/PGeneralCata.h"
#include "orders/ui/PriceTable.h"
#include "tests/support/GuiTest.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {
// Works the price table dialog in its setup and shopping modes. Fill sets the inputs before
// ShowModal, the dialog turns the row text into grid cells, and Type and Press change them while
// it is open. Setup answers with m_result, the rows as text behind "-:", or an empty string when
// nothing changed; shopping answers through CartLines. Table titles take another path: they go
// straight into the shared RecordList, so they outlast a cancelled table.
const wxString kItem = "RingsGoldring.jpg";
// A row opens with |, separates its cells with | and ends with ~; an empty cell is stored as three
// spaces, like the second price here.
const wxString kRows = "|A-100|Small|4.50~|A-101|Large|   ~";

// Must run before ShowModal. The first heading is repeated, so four headings give three columns:
// column 0 takes heading 1 and column 2 takes heading 3, Price. The types start one place earlier,
// with p at index 2.
void Fill(CPriceTable& t, bool shopping, const wxString& rows)
{
    t.m_itemKey = kItem;
    t.m_shopping = shopping;
    t.m_headings = {"Ref Number", "Ref Number", "Size", "Price"};
    t.m_types = {"d", "s", "p", ""};
    t.m_rowsText = rows;
}

// A cell edit confirmed in the grid (Enter in its editor).
void Type(CPriceTable& t, int column, int row, const wxString& text)
{
    // CCellPos takes the column before the row, both counted from 0. The cell gets the focus
    // first, then the text arrives as its finished edit.
    t.m_grid->SetCellFocused(CCellPos(column, row), true, true);
    t.m_grid->SetEditText(CCellPos(column, row), text);
}

// A missing section gives "(none)", so a wrong column shows as a failed comparison and not as a
// crash. The 1 picks the column captions; the title is held in m_titleSection.
wxString Caption(CPriceTable& t, int column)
{
    CGridHeaderSection* s = t.m_grid->GetHeaderSection(column, 1);
    return s ? s->GetCaption() : wxString("(none)");
}

wxString Label(wxDialog& d, int id) { return d.FindWindow(id)->GetLabel(); }
} // namespace

TEST(PriceTableDia, SetupFillsANewTable)
{
    RecordList records;
    CPriceTable table(records);
    Fill(table, false, "");
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        EXPECT_EQ(d.GetTitle(), "Price Table");
        EXPECT_EQ(d.m_grid->GetColumns().GetCount(), 3);
        EXPECT_EQ(d.m_titleSection->GetCaption(), "Price Table Setup");
        EXPECT_EQ(Caption(d, 0), "Ref Number");
        EXPECT_EQ(Caption(d, 2), "Price");
        EXPECT_EQ(Label(d, CPriceTable::IDC_HINT),
                  "Click on a cell to edit and press the Enter key to confirm changes.");
        EXPECT_EQ(Label(d, CPriceTable::IDC_ADD_LINE), "Add Line Item");
        EXPECT_TRUE(d.FindWindow(CPriceTable::IDC_TABLE_TITLE)->IsEnabled());
        EXPECT_EQ(Label(d, wxID_OK), "Save and Exit");
        EXPECT_EQ(d.m_grid->GetRowCount(), 0);
        Press(d, CPriceTable::IDC_ADD_LINE);
        Press(d, CPriceTable::IDC_ADD_LINE);
        EXPECT_EQ(d.m_grid->GetRowCount(), 2);
        Type(d, 0, 0, "A-100");
        Type(d, 1, 0, "Small");
        Type(d, 2, 0, "4.50");
        Type(d, 0, 1, "A-101");
        Type(d, 1, 1, "Large");
        // A price with a letter empties its cell.
        Type(d, 2, 1, "4,5x");
        EXPECT_EQ(d.m_grid->GetCellText(CCellPos(2, 1)), "");
        EXPECT_EQ(d.m_grid->GetCellText(CCellPos(2, 0)), "4.50");
        return Press(d, wxID_OK);
    }));
    // The refused price was emptied, so it is written as three spaces, which makes the text after
    // the prefix equal to kRows.
    EXPECT_EQ(table.m_result, "-:|A-100|Small|4.50~|A-101|Large|   ~");
    // m_edited tells that an edit was confirmed, m_modified that the table really changed; the
    // next test has one without the other.
    EXPECT_TRUE(table.m_edited);
    EXPECT_TRUE(table.m_modified);
    EXPECT_EQ(table.m_rowCount, 2);
}

TEST(PriceTableDia, OkWithoutChangeGivesNothingAndCancelKeepsNothing)
{
    RecordList records;
    {
        CPriceTable table(records);
        Fill(table, false, kRows);
        wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
            EXPECT_EQ(d.m_grid->GetRowCount(), 2);
            EXPECT_EQ(d.m_grid->GetCellText(CCellPos(1, 1)), "Large");
            EXPECT_EQ(d.m_grid->GetCellText(CCellPos(2, 1)), "   ");
            // Confirmed, but the same text.
            Type(d, 1, 0, "Small");
            return Press(d, wxID_OK);
        }));
        // An empty result stands for no change; a changed table starts with "-:".
        EXPECT_EQ(table.m_result, "");
        EXPECT_TRUE(table.m_edited);
        EXPECT_FALSE(table.m_modified);
    }
    CPriceTable table(records);
    Fill(table, false, kRows);
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        Type(d, 1, 0, "Tiny");
        return wxID_CANCEL;
    }));
    EXPECT_EQ(table.m_result, "");
}

TEST(PriceTableDia, AddLineAfterAnEditWritesEveryRow)
{
    RecordList records;
    CPriceTable table(records);
    Fill(table, false, kRows);
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        Press(d, CPriceTable::IDC_ADD_LINE);
        Type(d, 0, 2, "A-102");
        EXPECT_TRUE(d.m_edited);
        // Adding a line takes the pending edit into the rows and clears m_edited, so OK must not
        // rely on that flag to see a change.
        Press(d, CPriceTable::IDC_ADD_LINE);
        EXPECT_FALSE(d.m_edited);
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(table.m_result, "-:" + kRows + "|A-102|   |   ~|   |   |   ~");
    EXPECT_FALSE(table.m_edited);
    EXPECT_TRUE(table.m_modified);
}

TEST(PriceTableDia, TheTwentyFirstLineIsRefused)
{
    RecordList records;
    CPriceTable table(records);
    Fill(table, false, kRows);
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        // Two rows exist, so i from 2 to 19 adds 18 and fills the table to its limit of 20.
        for (int i = 2; i < 20; ++i)
            Press(d, CPriceTable::IDC_ADD_LINE);
        EXPECT_EQ(d.m_grid->GetRowCount(), 20);
        wxTEST_DIALOG(Press(d, CPriceTable::IDC_ADD_LINE), wxExpectModal<CAlertDialog>(CPriceTable::kTableFull));
        EXPECT_EQ(d.m_grid->GetRowCount(), 20);
        return wxID_CANCEL;
    }));
}

TEST(PriceTableDia, TableTitleIsStoredAtOnce)
{
    // Four fields divided by tabs: the item key, RE, the name TabTitle and its text. The key
    // equals m_itemKey, which ties the title to this table.
    RecordList records = {kItem + "\tRE\tTabTitle\tOld title"};
    CPriceTable table(records);
    Fill(table, false, kRows);
    // The answers are listed in the order the dialogs open. Press on IDC_TABLE_TITLE opens the
    // header dialog, whose answer runs before Press returns, so the new caption can be checked on
    // the next line.
    WithDialogs([&] { table.ShowModal(); },
                Answer<CPriceTable>([](CPriceTable& d) {
                    EXPECT_EQ(d.m_titleSection->GetCaption(), "Old title");
                    Press(d, CPriceTable::IDC_TABLE_TITLE);
                    EXPECT_EQ(d.m_titleSection->GetCaption(), "Earrings");
                    return wxID_CANCEL;
                }),
                Answer<CPageHeaderDia>([](CPageHeaderDia& d) {
                    EXPECT_EQ(d.GetTitle(), "Edit Table Header");
                    EXPECT_EQ(wxDynamicCast(d.FindWindow(CPageHeaderDia::IDC_HEADER_TEXT), wxTextCtrl)->GetValue(),
                              "Old title");
                    wxDynamicCast(d.FindWindow(CPageHeaderDia::IDC_HEADER_TEXT), wxTextCtrl)->ChangeValue("Earrings");
                    return Press(d, wxID_OK);
                }));
    // Kept although the table was cancelled.
    PGeneralCata page(records);
    // Read back through a new PGeneralCata over the same records, which proves the title is in the
    // list and not just in the dialog.
    EXPECT_EQ(page.GetRecordValue(kItem, "TabTitle"), "Earrings");

    // An emptied title removes the record, and the default caption comes back.
    CPriceTable again(records);
    Fill(again, false, kRows);
    WithDialogs([&] { again.ShowModal(); },
                Answer<CPriceTable>([](CPriceTable& d) {
                    Press(d, CPriceTable::IDC_TABLE_TITLE);
                    EXPECT_EQ(d.m_titleSection->GetCaption(), "Price Table Setup");
                    return wxID_CANCEL;
                }),
                Answer<CPageHeaderDia>([](CPageHeaderDia& d) {
                    wxDynamicCast(d.FindWindow(CPageHeaderDia::IDC_HEADER_TEXT), wxTextCtrl)->ChangeValue("");
                    return Press(d, wxID_OK);
                }));
    // The record is gone as a whole; a record with an empty title would still count here.
    EXPECT_EQ(records.size(), 0u);
}

TEST(PriceTableDia, ShoppingOrdersByQuantity)
{
    RecordList records;
    CPriceTable table(records);
    Fill(table, true, kRows);
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        EXPECT_EQ(d.GetTitle(), "Shopping Cart Item Selection");
        EXPECT_EQ(d.m_grid->GetColumns().GetCount(), 5);
        EXPECT_EQ(d.m_titleSection->GetCaption(), "Available Items");
        EXPECT_EQ(Caption(d, 3), "Quantity");
        EXPECT_EQ(Caption(d, 4), "Ext. Price");
        EXPECT_EQ(Label(d, CPriceTable::IDC_ADD_LINE), "Add to Cart");
        EXPECT_EQ(Label(d, CPriceTable::IDC_TABLE_TITLE), " ");
        EXPECT_FALSE(d.FindWindow(CPriceTable::IDC_TABLE_TITLE)->IsEnabled());
        EXPECT_EQ(Label(d, CPriceTable::IDC_HINT), "Enter the Quantity then click on the 'Add to Cart' button to "
                                                   "add the item(s) to the shopping cart.");
        // The item's cells are read-only, the quantity is not.
        EXPECT_TRUE(d.m_grid->IsCellReadOnly(CCellPos(0, 0)));
        EXPECT_TRUE(d.m_grid->IsCellReadOnly(CCellPos(2, 1)));
        EXPECT_FALSE(d.m_grid->IsCellReadOnly(CCellPos(3, 0)));
        EXPECT_TRUE(d.m_grid->IsCellReadOnly(CCellPos(4, 0)));
        EXPECT_TRUE(d.m_grid->GetColumn(3)->GetWantReturns());
        Type(d, 3, 0, "2");
        // 2 times 4.50, filled in as soon as the quantity is confirmed.
        EXPECT_EQ(d.m_grid->GetCellText(CCellPos(4, 0)), "9.00");
        Type(d, 3, 1, "x");
        EXPECT_EQ(d.m_grid->GetCellText(CCellPos(3, 1)), "");
        // Add to Cart ends the dialog as Save and Exit does.
        return Press(d, CPriceTable::IDC_ADD_LINE);
    }));
    // Row 1 has no quantity and gives no line. In row 0 the size comes before the reference
    // number, then follow quantity, unit price and an empty last field.
    EXPECT_EQ(table.CartLines(), StringList{"Small\tA-100\t2\t4.50\t"});
}

TEST(PriceTableDia, StripedRowsAndTheShoppingColumnsColours)
{
    RecordList records;
    CPriceTable table(records);
    Fill(table, true, kRows);
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        // The focus is parked on a cell that none of the cases reads, so that a focused cell's
        // look cannot mix into the colours tested below.
        d.m_grid->SetCellFocused(CCellPos(3, 1), true, true);
        struct Case { int column, row; wxColour colour; };
        const Case cases[] = {{1, 0, wxColour(255, 255, 242)}, {1, 1, wxColour(244, 220, 176)},
                              {3, 0, wxColour(217, 217, 255)}, {4, 1, wxColour(215, 255, 215)}};
        for (const Case& c : cases) {
            wxBitmap bitmap(8, 8);
            wxMemoryDC dc(bitmap);
            // This is the grid's own record, taken by reference: it is filled as for a colour
            // request and passed to the handler directly, with no painting needed.
            NMVGRIDCELL& r = d.m_grid->GetRecord();
            r.hdr.code = VGN_GETCELLINFO;
            r.mask = VGCI_COLORS;
            r.col = c.column;
            r.row = c.row;
            r.dc = &dc;
            d.OnGridNotify(r);
            EXPECT_EQ(dc.GetTextBackground(), c.colour) << c.column << "," << c.row;
            EXPECT_EQ(dc.GetTextForeground(), *wxBLACK);
            // The device context ends with this pass of the loop, so the grid's record must not
            // keep its address.
            r.dc = nullptr;
        }
        return wxID_CANCEL;
    }));
}

TEST(PriceTableDia, KeepsItsClientSize)
{
    RecordList records;
    wxSize opening;
    {
        CPriceTable table(records);
        Fill(table, false, kRows);
        wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([&](CPriceTable& d) {
            opening = d.GetClientSize();
            return wxID_CANCEL;
        }));
    }
    // Either side above 50 brings the size back; neither leaves the opening size.
    struct Case { int width, height; wxSize expected; };
    // Width and height are judged apart: with height 40 the stored width is used but the opening
    // height stays. 50 is not above 50, so the last case keeps the opening size.
    const Case cases[] = {{opening.x + 200, opening.y + 100, wxSize(opening.x + 200, opening.y + 100)},
                          {opening.x + 200, 40, wxSize(opening.x + 200, opening.y)},
                          {40, 50, opening}};
    for (const Case& c : cases) {
        CPriceTable table(records);
        Fill(table, false, kRows);
        table.m_priceTableWidth = c.width;
        table.m_priceTableHeight = c.height;
        wxSize shown;
        wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([&](CPriceTable& d) {
            shown = d.GetClientSize();
            return Press(d, wxID_OK);
        }));
        EXPECT_EQ(shown, c.expected) << c.width << "x" << c.height;
        // OK hands the size back.
        EXPECT_EQ(wxSize(table.m_priceTableWidth, table.m_priceTableHeight), shown);
    }
}
