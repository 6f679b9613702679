#pragma once

#include <QString>
#include <cstdint>

// The texts of a cart row. Amounts are plain decimal texts (decimalText: shortest form,
// always a decimal point, no currency sign, no grouping), the percent a whole number.

// "847.458 + 152.542[18%] - 0.0 = 1000.0": basic + GST[percent] - discount = selling price.
QString saleAmountsLine(double basic, double gst, std::int64_t percent, double discount,
                        double sellingPrice);
// "1000.0 + 180.0[18%] = 1180.0": basic + GST[percent] = cost price.
QString purchaseAmountsLine(double basic, double gst, std::int64_t percent, double costPrice);
// The SKU as a row shows it: "***356789***" when the line hides it.
QString shownSku(const QString &sku, bool hidden);
