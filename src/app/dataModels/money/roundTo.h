#pragma once

#include <cstdint>

namespace kovanta::money {

// The n-decimal value nearest the exact binary value of x, an exact half going away from
// zero, as bills are rounded: roundTo(2.675, 2) is 2.67, roundTo(0.125, 2) 0.13,
// roundTo(1098.5, 0) 1099. printf alone would round the exact halves to even.
double roundTo(double x, int decimals);

// The amount in whole paise, rounded to 2 decimals first: money is compared so.
std::int64_t paise(double amount);

} // namespace kovanta::money
