#pragma once

#include <QStringView>
#include <optional>

// A typed number read strictly: surrounding blanks trimmed, then an optional sign, digits
// with an optional fraction, an optional exponent, and a finite value. "nan", "inf",
// "1,000", "12abc" and "" give nothing.
std::optional<double> parseStrictNumber(QStringView text);
