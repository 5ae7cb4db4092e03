// Run alone: the grid's in-place editor closes when its window loses the
// keyboard focus, which another test's window on the same display would take.
// The price table typed into by hand: keys as the X server delivers them.
#include "orders/ui/PriceTable.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

using guitest::Answer;
using guitest::Press;

namespace {
// Types the text into the focused cell and confirms it with Enter.
void TypeAndEnter(CVirtualGridCtrl& grid, const wxString& text)
{
    for (wxUniChar ch : text) {
        realinput::PressKey(&grid, gdk_unicode_to_keyval(static_cast<guint32>(ch.GetValue())));
        guitest::Yield(10);
    }
    realinput::PressKey(&grid, GDK_KEY_Return);
    guitest::Yield(10);
}

void Focus(CVirtualGridCtrl& grid, int column, int row)
{
    grid.SetFocus();
    grid.SetCellFocused(CCellPos(column, row), true, true);
    guitest::Yield(20);
}

// Shows the dialog the test answers, so that keys reach it.
void ShowForKeys(CPriceTable& d)
{
    d.Show();
    platform::WaitUntilOnScreen(&d);
    d.Raise();
    guitest::Yield(50);
}
} // namespace

TEST(PriceTableKeys, SetupRowsTypedAndSaved)
{
    RecordList records;
    CPriceTable table(records);
    table.m_headings = {"Ref Number", "Ref Number", "Size", "Price"};
    table.m_types = {"d", "s", "p", ""};
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        ShowForKeys(d);
        Press(d, CPriceTable::IDC_ADD_LINE);
        Press(d, CPriceTable::IDC_ADD_LINE);
        CVirtualGridCtrl& grid = *d.m_grid;
        const struct { int column, row; const char* text; } cells[] = {
            {0, 0, "a-100"}, {1, 0, "small"}, {2, 0, "4.50"}, {0, 1, "a-101"}, {1, 1, "large"}, {2, 1, "4,5x"},
        };
        for (const auto& c : cells) {
            Focus(grid, c.column, c.row);
            TypeAndEnter(grid, c.text);
            EXPECT_FALSE(grid.GetEditing()) << c.text;
        }
        const int result = Press(d, wxID_OK);
        d.Hide();
        return result;
    }));
    EXPECT_EQ(table.m_result, "-:|a-100|small|4.50~|a-101|large|   ~");
    EXPECT_TRUE(table.m_edited);
}

TEST(PriceTableKeys, QuantityTypedWhenShopping)
{
    RecordList records;
    CPriceTable table(records);
    table.m_shopping = true;
    table.m_headings = {"Ref Number", "Ref Number", "Size", "Price"};
    table.m_types = {"d", "s", "p", ""};
    table.m_rowsText = "|A-100|Small|4.50~|A-101|Large|   ~";
    wxTEST_DIALOG(table.ShowModal(), Answer<CPriceTable>([](CPriceTable& d) {
        ShowForKeys(d);
        CVirtualGridCtrl& grid = *d.m_grid;
        // The item's own cells take no characters.
        Focus(grid, 1, 0);
        TypeAndEnter(grid, "x");
        EXPECT_EQ(grid.GetCellText(CCellPos(1, 0)), "Small");
        Focus(grid, 3, 0);
        TypeAndEnter(grid, "2");
        EXPECT_EQ(grid.GetCellText(CCellPos(4, 0)), "9.00");
        const int result = Press(d, CPriceTable::IDC_ADD_LINE);
        d.Hide();
        return result;
    }));
    EXPECT_EQ(table.CartLines(), StringList{"Small\tA-100\t2\t4.50\t"});
}
