#pragma once

#include "app/dataModels/money/saleBillSums.h"

#include <QString>
#include <cstdint>
#include <vector>

// The totals of a sale or other-sale cart, as the side bar shows them and the bill sends
// them: each sum adds the lines' 3-decimal amounts and is then rounded to 2 decimals; the net
// amount is the sub-total rounded to a whole number; the round-off is their difference.
struct SaleTotals : kovanta::money::SaleBillSums
{
    QString roundOff; // "+0.3", "-0.4", "0.0"
};

// The bill sums of the lines (saleBillSums), with the round-off as text.
SaleTotals saleTotalsOf(const kovanta::money::SaleBillSums &sums);

// Lines with saleBasicPrice, saleGstAmount, saleDiscount and sellingPrice (SaleCart,
// OtherSaleCart).
template <class Line> SaleTotals saleTotalsOf(const std::vector<Line> &lines)
{
    return saleTotalsOf(kovanta::money::saleBillSums(lines));
}

// The round-off as sent: (net − total) to 2 decimals, "+" in front when above zero.
QString roundOffText(double netAmount, double total);
// The side bar's title once the totals are in: "Total : ₹1,180.00".
QString sideBarTitleFor(double netAmount);
// The side bar's save label: "Save 1 Item", "Save 3 Items" ("Item" below 2 lines).
QString sideBarSaveBtnFor(std::int64_t lines);
