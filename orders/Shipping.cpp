/*
 * Finds the band of a sub-total and takes the charge from that band's amount and percent flag;
 * ShippingBand makes the choice for both other functions.
 */
#include "orders/Shipping.h"

#include "catalog/PriceText.h"

namespace orders {

int ShippingBand(double subTotal)
{
    static const double kUpperBounds[] = {0.01, 10.01, 50.01, 100.01, 200.01, 500.01};
    // A sub-total that is not a number charges nothing, like an empty order.
    if (!(subTotal >= kUpperBounds[0]))
        return -1;
    // A bound belongs to the band above it, so 10.00 returns 0 and 10.01 returns 1.
    for (int band = 1; band < 6; ++band)
        if (subTotal < kUpperBounds[band])
            return band - 1;
    return 5;
}

wxString GetShippingBandAmount(const ShippingAmounts& amounts, double subTotal)
{
    const int band = ShippingBand(subTotal);
    return band < 0 ? wxString("0.00") : amounts[static_cast<std::size_t>(band)];
}

double ComputeShipping(const ShippingFlags& percent, const ShippingAmounts& amounts, double subTotal)
{
    const int band = ShippingBand(subTotal);
    if (band < 0)
        return 0;
    const double amount = ParsePrice(amounts[static_cast<std::size_t>(band)]);
    // With the flag set, an amount of 5 on a sub-total of 80.00 gives 4.00.
    return percent[static_cast<std::size_t>(band)] == 1 ? amount / 100 * subTotal : amount;
}

}  // namespace orders
