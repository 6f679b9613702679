/*
 * Makes a sale line from a price and discount, rounds it for the bill, recovers the cart line from
 * a kept one, and rounds a bill's sums. The recovery reruns the forward calculation and accepts
 * its result when the kept amounts come out again.
 */
#include "saleBillSums.h"

#include "gstSplit.h"
#include "roundTo.h"

namespace kovanta::money {

SaleLineAmounts saleCartLine(double price, std::int64_t percent, double discount)
{
    const GstSplit split = splitGstIncluded(price, percent);
    // Rounded before it is subtracted, so the selling price agrees with the discount stored beside
    // it. 1180 less 80 at 18 percent gives 1000, 180, 80 and 1100.
    const double roundedDiscount = roundTo(discount, cartLineDecimals);
    return {split.basic, split.gst, roundedDiscount,
            roundTo(price - roundedDiscount, cartLineDecimals)};
}

SaleLineAmounts saleBillLine(const SaleLineAmounts &cartLine)
{
    return {roundTo(cartLine.saleBasicPrice, 2), roundTo(cartLine.saleGstAmount, 2),
            roundTo(cartLine.saleDiscount, 2), roundTo(cartLine.sellingPrice, 2)};
}

SaleLineAmounts saleCartLineOf(const SaleLineAmounts &billLine, std::int64_t percent)
{
    // Rounding clears the binary noise of the addition.
    const double price = roundTo(billLine.sellingPrice + billLine.saleDiscount, 2);
    const SaleLineAmounts cartLine = saleCartLine(price, percent, billLine.saleDiscount);
    // A unit added to a saved bill has its price split to 2 decimals straight away.
    const GstSplit savedSplit = splitGstIncluded(price, percent, savedLineDecimals);
    const SaleLineAmounts addedLine{savedSplit.basic, savedSplit.gst, billLine.saleDiscount,
                                    billLine.sellingPrice};
    const auto keptAs = [&billLine](const SaleLineAmounts &line) {
        return paise(line.saleBasicPrice) == paise(billLine.saleBasicPrice) &&
               paise(line.saleGstAmount) == paise(billLine.saleGstAmount) &&
               paise(line.saleDiscount) == paise(billLine.saleDiscount) &&
               paise(line.sellingPrice) == paise(billLine.sellingPrice);
    };
    // Either match returns the 3-decimal cartLine, never addedLine.
    return keptAs(saleBillLine(cartLine)) || keptAs(addedLine) ? cartLine : billLine;
}

SaleBillSums saleBillSumsOf(std::int64_t quantity, const SaleLineAmounts &sums)
{
    SaleBillSums bill;
    bill.quantity = quantity;
    bill.basicPrice = roundTo(sums.saleBasicPrice, 2);
    bill.gstAmount = roundTo(sums.saleGstAmount, 2);
    bill.discount = roundTo(sums.saleDiscount, 2);
    bill.subTotal = roundTo(sums.sellingPrice, 2);
    // Rounds the rounded sub-total: a sum of 99.496 becomes 99.5, then 100, not 99.
    bill.netAmount = roundTo(bill.subTotal, 0);
    return bill;
}

} // namespace kovanta::money
