/*
 * Checks that a sub-total picks one of six bands, and that the band picks the charge. The band
 * index selects an entry in two parallel arrays, one of percent flags and one of typed amounts.
 * ComputeShipping reads the amount either as a percentage of the sub-total or as a flat fee, and
 * charges nothing when there is no band.
 */
#include "orders/Shipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orders;

namespace {
// Bands 1 and 4 share the amount "5", so only the band number tells them apart.
const ShippingAmounts kAmounts = {"1", "5", "3", "4", "5", "6"};
}

TEST(Shipping, BoundsDecideTheBand)
{
    // A band starts at its lower bound and runs up to the next one, leaving no gaps: 10.005 is
    // still band 0, because band 1 starts at 10.01. Below 0.01, and for NaN, the band is -1 and
    // the amount "0.00".
    const struct { double subTotal; int band; const char* amount; } cases[] = {
        {0, -1, "0.00"},     {0.009, -1, "0.00"},  {0.01, 0, "1"},     {10.00, 0, "1"},
        {10.005, 0, "1"},    {10.01, 1, "5"},      {50.00, 1, "5"},    {50.01, 2, "3"},
        {50.50, 2, "3"},     {100.01, 3, "4"},     {200.00, 3, "4"},   {200.01, 4, "5"},
        {500.00, 4, "5"},    {500.009, 4, "5"},    {500.01, 5, "6"},   {1e9, 5, "6"},
        {-3, -1, "0.00"},    {std::numeric_limits<double>::quiet_NaN(), -1, "0.00"},
        {std::numeric_limits<double>::infinity(), 5, "6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShippingBand(c.subTotal), c.band) << c.subTotal;
        EXPECT_EQ(GetShippingBandAmount(kAmounts, c.subTotal), c.amount) << c.subTotal;
    }
}

TEST(Shipping, ChargeFollowsTheBandsPercentFlag)
{
    const struct { const char* what; int percent; const char* amount; double subTotal; double charge; } cases[] = {
        {"percent of the sub-total", 1, "5", 40.00, 2.00},
        {"flat fee whatever the sub-total", 0, "7.50", 40.00, 7.50},
        {"flat fee below 1 stays a fee", 0, "0.50", 40.00, 0.50},
        {"percent of 100 or more stays a percent", 1, "150", 20.00, 30.00},
        {"percent below 1", 1, "0.5", 40.00, 0.20},
        {"typed currency", 0, "$5.00", 40.00, 5.00},
        {"amount without digits", 0, "free", 40.00, 0},
        {"empty amount", 1, "", 40.00, 0},
    };
    for (const auto& c : cases) {
        // All flags start at 0, a flat fee, so only the entry under test can make a percentage.
        ShippingFlags flags{};
        ShippingAmounts amounts = kAmounts;
        flags[1] = c.percent;   // 40.00 and 20.00 fall in band 2
        amounts[1] = c.amount;
        EXPECT_NEAR(ComputeShipping(flags, amounts, c.subTotal), c.charge, 1e-9) << c.what;
    }
}

TEST(Shipping, EachSubTotalUsesItsOwnBandsFlag)
{
    ShippingFlags flags{};
    flags[1] = 1;
    const ShippingAmounts amounts = {"3", "10", "", "", "", ""};
    EXPECT_DOUBLE_EQ(ComputeShipping(flags, amounts, 8.00), 3.00);    // band 1: flat fee
    EXPECT_DOUBLE_EQ(ComputeShipping(flags, amounts, 20.00), 2.00);   // band 2: 10 %
    EXPECT_EQ(ComputeShipping(flags, amounts, 0), 0);
    EXPECT_EQ(ComputeShipping(flags, amounts, 0.009), 0);
    EXPECT_EQ(ComputeShipping(flags, amounts, 75), 0);                // empty band
}
