#pragma once

#include <QStringView>
#include <optional>

// A typed number read strictly: surrounding blanks trimmed, then an optional sign, digits
// with an optional fraction, an optional exponent, and a finite value. "nan", "inf",
// "1,000", "12abc" and "" give nothing.
std::optional<double> parseStrictNumber(QStringView text);

// An amount typed into a money field (price, discount, charge, payment, ledger amount):
// surrounding blanks trimmed, then ASCII digits with at most one decimal point ("15",
// "15.", ".5", "1180.50"). A slip such as "1e5" must never bill 1,00,000, so there is no
// exponent, sign, group separator, "Infinity" or "NaN"; an amount is never negative.
std::optional<double> parseTypedAmount(QStringView text);
