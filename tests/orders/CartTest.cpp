// The test cart's lines and the rows of the cart list.
#include "orders/Cart.h"

#include <gtest/gtest.h>

using orders::CartListRow;

namespace orders {
// Google Test finds this by argument-dependent lookup, so it has to be in the namespace of
// CartListRow. Without it a failed comparison would not print the fields as readable text.
void PrintTo(const CartListRow& r, std::ostream* os)
{
    *os << "{" << r.quantity << "|" << r.itemName << "|" << r.itemNumber << "|" << r.unitCost << "|"
        << r.lineTotal << "|" << r.instructions << "}";
}
} // namespace orders

namespace {
const CartListRow kBlank = {" ", " ", " ", " ", " ", " "};
// The item name holds two blanks where kBlank has one. The rows are compared exactly, so the
// difference counts.
const CartListRow kRule = {" ", "  ", "________", " ", "________", " "};
CartListRow Total(const char* sum) { return {" ", " ", "Total:", " ", sum, " "}; }
} // namespace

TEST(Cart, LinesAreFiveTabbedTexts)
{
    EXPECT_EQ(orders::MakeCartLine("Ring", "R-1", "3", "$12.50", "wrap"), "Ring\tR-1\t3\t$12.50\twrap");
    // Empty fields keep their tabs, as in "Ring", nothing, "3", "$12.50", nothing. That is what
    // lets a field be found by its position whatever comes before it.
    const wxString line = orders::MakeCartLine("Ring", "", "3", "$12.50", "");
    EXPECT_EQ(orders::CartLineField(line, orders::kCartName), "Ring");
    EXPECT_EQ(orders::CartLineField(line, orders::kCartNumber), "");
    EXPECT_EQ(orders::CartLineField(line, orders::kCartPrice), "$12.50");
    EXPECT_EQ(orders::CartLineField(line, orders::kCartInstructions), "");
}

TEST(Cart, RemoveReplaceAndClear)
{
    orders::ShoppingCart cart;
    cart.Add("a");
    cart.Add("b");
    cart.Add("c");
    cart.Remove(1);
    EXPECT_EQ(cart.Lines(), (StringList{"a", "c"}));
    // Two lines are left, so index 2 is one past the end and index 5 far beyond it. Both calls
    // must leave the cart unchanged.
    cart.Remove(2);
    cart.Replace(5, "x");
    EXPECT_EQ(cart.Lines(), (StringList{"a", "c"}));
    cart.Replace(1, "d");
    EXPECT_EQ(cart.Lines(), (StringList{"a", "d"}));
    cart.Clear();
    EXPECT_TRUE(cart.Lines().empty());
}

TEST(Cart, ItemName)
{
    // The first non-empty text wins, in the order label, heading, file name.
    EXPECT_EQ(orders::CartItemName("Label", "Heading", "ring.jpg"), "Label");
    EXPECT_EQ(orders::CartItemName("", "Heading", "ring.jpg"), "Heading");
    EXPECT_EQ(orders::CartItemName("", "", "ring.jpg"), "ring.jpg");
}

TEST(Cart, ListQuantities)
{
    // The leading number is read and its fraction dropped: "2.5" gives 2 and "12 pcs" gives 12.
    // What comes out below 1 or cannot be read counts as 1, and huge values stop at 1000000000.
    const std::pair<const char*, int> cases[] = {
        {"3", 3}, {"2.5", 2}, {"0", 1}, {"", 1}, {"abc", 1}, {"0.9", 1}, {"12 pcs", 12}, {"99999999999", 1000000000},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(orders::CartListQuantity(text), count) << text;
}

TEST(Cart, ListRowsAndTotals)
{
    struct Case
    {
        const char* what;
        StringList lines;
        std::vector<CartListRow> rows;
    };
    // The unit cost is shown as written but multiplied without its dollar sign: 3 times 12.50 is
    // 37.50. In the third case the quantities 2.5, 0 and empty become 2, 1 and 1, so the total is
    // 20.00 + 1.25 + 4.00 = 25.25. Missing fields read as empty, which gives quantity 1 and a cost
    // of zero.
    const Case cases[] = {
        {"empty cart: no rows", {}, {}},
        {"3 at $12.50",
         {"Ring\tR-1\t3\t$12.50\twrap"},
         {{"3", "Ring", "R-1", "$12.50", "37.50", "wrap"}, kBlank, kRule, Total("37.50")}},
        {"quantities cut to whole numbers",
         {"A\t1\t2.5\t10\t", "B\t2\t0\t1.25\t", "C\t3\t\t4\t"},
         {{"2", "A", "1", "10", "20.00", ""}, {"1", "B", "2", "1.25", "1.25", ""}, {"1", "C", "3", "4", "4.00", ""},
          kBlank, kRule, Total("25.25")}},
        {"a line short of fields", {"Only"}, {{"1", "Only", "", "", "0.00", ""}, kBlank, kRule, Total("0.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orders::CartListRows(c.lines), c.rows);
    }
}

TEST(CartListRows, TotalRowsUnitCostIsAParameter)
{
    // The second argument replaces the blank unit cost in the blank, rule and total rows. The
    // item's own row keeps "$1.50", and 2 times 1.50 gives the total of 3.00.
    const std::vector<orders::CartListRow> rows = orders::CartListRows({"Ring\tR-1\t2\t$1.50\t"}, wxString());
    // Stops the test on a wrong count, because the lines below index four rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].unitCost, "$1.50");
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(rows[i].unitCost, "") << i;
    EXPECT_EQ(rows[3].lineTotal, "3.00");
}
