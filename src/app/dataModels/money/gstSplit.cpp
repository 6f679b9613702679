/*
 * Splits a price into basic, GST and total, whether the price includes GST or not.
 */
#include "gstSplit.h"

#include "roundTo.h"

namespace kovanta::money {

GstSplit splitGstIncluded(double price, std::int64_t percent, int decimals)
{
    const double p = double(percent);
    // At 18 percent, 1180 gives 21240 / 118 = 180, leaving 1000 basic.
    const double gst = price * p / (p + 100);
    return {roundTo(price - gst, decimals), roundTo(gst, decimals), roundTo(price, decimals)};
}

GstSplit splitGstExcluded(double price, std::int64_t percent)
{
    const double gst = price * double(percent) / 100;
    return {roundTo(price, cartLineDecimals), roundTo(gst, cartLineDecimals),
            roundTo(price + gst, cartLineDecimals)};
}

} // namespace kovanta::money
