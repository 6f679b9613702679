#pragma once

#include <string>

namespace kovanta::devserver {

// The n-decimal value nearest the exact binary value of x, an exact half going away from
// zero, as the app rounds its bills: roundTo(2.675, 2) is 2.67, roundTo(0.125, 2) 0.13,
// roundTo(1098.5, 0) 1099. printf alone would round the exact halves to even.
double roundTo(double x, int decimals);

// The shortest plain decimal text that reads back as x, whole numbers with ".0"
// (1180.0, 0.4, -0.4); negative zero is "0.0".
std::string decimalText(double x);

// A bill's round-off as the app writes it: round2(net - total) as decimal text, with "+"
// before a positive one ("+0.5", "-0.4", "0.0").
std::string roundOffText(double net, double total);

} // namespace kovanta::devserver
