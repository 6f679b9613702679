#pragma once

#include <QString>
#include <cstdint>

// One summary row of the sale value report: a brand (or model) with its sold units.
struct SaleBrandWise
{
    QString name;              // brand name ("Brand-Wise") or model name ("Model-Wise")
    std::int64_t quantity = 0; // sold units of it
    double total = 0;          // the sum of their "sellingPrice"
};

// "3 PC | ₹12,34,567.50": the quantity, then the total in the rupee format.
QString saleBrandWiseLine(const SaleBrandWise &row);
