#pragma once

#include "app/dataModels/money/roundTo.h"

#include <string>

namespace kovanta::devserver {

// Bills are rounded as the app rounds them: one routine for both.
using money::paise;
using money::roundTo;

// The shortest plain decimal text that reads back as x, whole numbers with ".0"
// (1180.0, 0.4, -0.4); negative zero is "0.0".
std::string decimalText(double x);

// A bill's round-off as the app writes it: round2(net - total) as decimal text, with "+"
// before a positive one ("+0.5", "-0.4", "0.0").
std::string roundOffText(double net, double total);

} // namespace kovanta::devserver
