#pragma once

#include <QString>

// Plain decimal text of a real: the shortest text that reads back as the same double, in
// fixed notation, ".0" on whole numbers, never an exponent: 1180.0 -> "1180.0",
// 0.1 -> "0.1", 1.5e7 -> "15000000.0", -0.0 -> "0.0".
QString decimalText(double x);
