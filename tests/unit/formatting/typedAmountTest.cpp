/*
 * Feeds typed text to parseTypedAmount and compares the optional number that comes back, where an
 * empty optional means the text was refused.
 */
#include "app/lockedFiles/utils/strictNumber.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct AmountCase
{
    const char *name;
    const char *typed; // UTF-8
    // Empty when the text must be refused, which differs from an amount of 0.0.
    std::optional<double> amount;
};

// Past the largest double: read as infinity, which no amount is.
const std::string manyNines(400, '9');

class TypedAmountTable : public ::testing::TestWithParam<AmountCase>
{};

TEST_P(TypedAmountTable, DigitsWithAtMostOneDecimalPoint)
{
    // Two empty optionals compare equal, and an empty one never equals a number, so "0" read as a
    // refusal would fail.
    EXPECT_EQ(parseTypedAmount(QString::fromUtf8(GetParam().typed)), GetParam().amount);
}

// Several refused rows are valid numbers to a general parser, such as 1e3, 0x10, -1 and +5, so
// passing the text straight to one is not enough. A point needs a digit on at least one side:
// "15." and ".5" pass, "." does not. The last row keeps a pointer into manyNines, which lives as
// long as the program.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedAmountTable,
    ::testing::Values(
        AmountCase{"Whole", "15999", 15999.0}, AmountCase{"Fraction", "1180.50", 1180.5},
        AmountCase{"TrimmedBlanks", "  1180.5 ", 1180.5}, AmountCase{"Zero", "0", 0.0},
        AmountCase{"TrailingPoint", "15.", 15.0}, AmountCase{"LeadingPoint", ".5", 0.5},
        AmountCase{"Exponent", "1e3", std::nullopt},
        AmountCase{"CapitalExponent", "1E5", std::nullopt},
        AmountCase{"Hexadecimal", "0x10", std::nullopt},
        AmountCase{"Infinity", "Infinity", std::nullopt},
        AmountCase{"ShortInfinity", "inf", std::nullopt}, AmountCase{"NaN", "NaN", std::nullopt},
        AmountCase{"GroupSeparator", "15,999", std::nullopt},
        AmountCase{"Negative", "-1", std::nullopt}, AmountCase{"NegativeZero", "-0", std::nullopt},
        AmountCase{"PlusSign", "+5", std::nullopt}, AmountCase{"PointAlone", ".", std::nullopt},
        AmountCase{"TwoPoints", "1.2.3", std::nullopt},
        AmountCase{"InnerBlank", "1 000", std::nullopt}, AmountCase{"Empty", "", std::nullopt},
        AmountCase{"Blanks", "   ", std::nullopt},
        AmountCase{"DevanagariDigits", "\u0967\u0968\u0969", std::nullopt},
        AmountCase{"OverTheLargestDouble", manyNines.c_str(), std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
