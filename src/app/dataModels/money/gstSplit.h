#pragma once

#include <cstdint>

namespace kovanta::money {

// The decimals a cart line keeps its amounts to, and a line added to a saved bill.
inline constexpr int cartLineDecimals = 3;
inline constexpr int savedLineDecimals = 2;

struct GstSplit
{
    double basic = 0;
    double gst = 0;
    double total = 0; // what the line costs with GST
};

// A price that includes GST at the whole percent p: GST = price × p ÷ (100 + p) (multiplied
// first), basic = price − GST, total = price; each rounded once to `decimals` from the
// unrounded split.
GstSplit splitGstIncluded(double price, std::int64_t percent, int decimals = cartLineDecimals);
// A price without GST: basic = price, GST = price × p ÷ 100, total = price + GST; each to
// the cart's 3 decimals.
GstSplit splitGstExcluded(double price, std::int64_t percent);

} // namespace kovanta::money
