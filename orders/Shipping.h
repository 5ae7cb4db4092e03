#pragma once
// Shipping by the size of the order: six bands of the order sub-total, each
// with an amount that is a flat fee or a percentage of the sub-total. The
// creator's order form and the viewer's compute the charge here.
//
// Bands by sub-total s (these bounds decide, not the dialog's labels):
//   none s < 0.01; 1 up to 10.01; 2 up to 50.01; 3 up to 100.01;
//   4 up to 200.01; 5 up to 500.01; 6 from 500.01.
#include <wx/string.h>

#include <array>

namespace orders {

// Percent flag (1: the amount is a percentage, 0: a flat fee) and amount
// text of each band, band 1 first.
using ShippingFlags = std::array<int, 6>;
using ShippingAmounts = std::array<wxString, 6>;

// The band entry (0 to 5) of a sub-total; -1 below 0.01 (an empty order).
int ShippingBand(double subTotal);

// The amount text of the sub-total's band as typed; "0.00" below 0.01.
wxString GetShippingBandAmount(const ShippingAmounts& amounts, double subTotal);

// The shipping charge of a sub-total: a percentage band gives amount / 100 of
// the sub-total, a flat band its amount, whatever their size (a 0.50 fee is
// 0.50, a 150 % rate one and a half times the sub-total). 0 below 0.01.
double ComputeShipping(const ShippingFlags& percent, const ShippingAmounts& amounts, double subTotal);

}  // namespace orders
