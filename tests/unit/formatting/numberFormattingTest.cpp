/*
 * Checks three conversions against tables of rows: rounding a double, writing a double as plain
 * text, and turning typed text into a rupee amount. A row holds a name, an input and the expected
 * result, and one parameterized body per table makes a single call and compares. The lambda
 * closing each table turns the row's name into part of the test's name, so names must be unique
 * within their table and made of letters, digits and underscores.
 */
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/roundTo.h"

#include <gtest/gtest.h>

namespace {

struct RoundCase
{
    const char *name;
    double value;
    int decimals;
    double expected;
};

class RoundToTable : public ::testing::TestWithParam<RoundCase>
{};

TEST_P(RoundToTable, NearestToTheStoredValueTiesAwayFromZero)
{
    // Compares doubles exactly, with no tolerance: the result must be the very double that the
    // literal in the row denotes.
    EXPECT_EQ(roundTo(GetParam().value, GetParam().decimals), GetParam().expected);
}

// The stored binary value decides, not the decimal spelling. 0.125 is stored exactly, so it is a
// true tie and gives 0.13, while 2.675 is stored slightly below the half and gives 2.67. A version
// that multiplies by 100 first can turn the second into a false tie.
INSTANTIATE_TEST_SUITE_P(Table, RoundToTable,
                         ::testing::Values(RoundCase{"ExactTieUp", 0.0625, 3, 0.063},
                                           RoundCase{"ExactTieCents", 0.125, 2, 0.13},
                                           RoundCase{"StoredBelowHalf", 2.675, 2, 2.67},
                                           RoundCase{"StoredBelowHalfThousandths", 1.0005, 3, 1.0},
                                           RoundCase{"StoredBelowHalfSmall", 1.115, 2, 1.11},
                                           RoundCase{"WholeTie", 1098.5, 0, 1099.0},
                                           RoundCase{"NegativeTieAwayFromZero", -0.125, 2, -0.13},
                                           RoundCase{"AlreadyRound", 1180.0, 2, 1180.0},
                                           RoundCase{"ThreeDecimalsOfAGstShare", 1000.0 * 18 / 118,
                                                     3, 152.542}),
                         [](const auto &info) { return std::string(info.param.name); });

struct TextCase
{
    const char *name;
    double value;
    const char *expected;
};

class DecimalTextTable : public ::testing::TestWithParam<TextCase>
{};

TEST_P(DecimalTextTable, ShortestFixedWithPointZeroOnWholes)
{
    EXPECT_EQ(decimalText(GetParam().value), QString::fromUtf8(GetParam().expected));
}

// 0.1 + 0.2 needs 17 significant digits to read back as the same double, so a shorter text would
// lose it. Negative zero drops its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalTextTable,
    ::testing::Values(TextCase{"Whole", 1180.0, "1180.0"}, TextCase{"Tenth", 0.1, "0.1"},
                      TextCase{"NoExponentForLarge", 1.5e7, "15000000.0"},
                      TextCase{"NoExponentForHuge", 1e21, "1000000000000000000000.0"},
                      TextCase{"NoExponentForTiny", 1e-7, "0.0000001"},
                      TextCase{"ShortestRoundTrip", 0.1 + 0.2, "0.30000000000000004"},
                      TextCase{"NegativeFraction", -12.5, "-12.5"},
                      TextCase{"NegativeWhole", -3.0, "-3.0"}, TextCase{"Zero", 0.0, "0.0"},
                      TextCase{"NegativeZero", -0.0, "0.0"}),
    [](const auto &info) { return std::string(info.param.name); });

struct PriceCase
{
    const char *name;
    const char *amount;
    const char *expected; // nullptr: not a number
};

class IndianPriceFormatTable : public ::testing::TestWithParam<PriceCase>
{};

TEST_P(IndianPriceFormatTable, RupeesWithIndianGroupingAndHalfUp)
{
    const std::optional<QString> text = indianPriceFormat(QString::fromUtf8(GetParam().amount));
    if (!GetParam().expected) {
        // The message is evaluated only when the check fails, which is when text holds a value, so
        // reading through it is allowed.
        EXPECT_FALSE(text.has_value()) << text->toStdString();
        return;
    }
    // Stops here on an empty result, since the next line reads the value.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QString::fromUtf8(GetParam().expected));
}

// The last three digits form one group and the digits before them go in pairs: 1234567.5 gives
// 12,34,567.50. Rounding comes before grouping, so 99999.999 becomes 100000.00 and then
// 1,00,000.00. Rounding half to even would give 0.12 for 0.125.
INSTANTIATE_TEST_SUITE_P(
    Table, IndianPriceFormatTable,
    ::testing::Values(
        PriceCase{"Hundred", "100", "₹100.00"}, PriceCase{"Zero", "0", "₹0.00"},
        PriceCase{"NegativeZero", "-0", "₹0.00"}, PriceCase{"Lakhs", "123456.5", "₹1,23,456.50"},
        PriceCase{"TenLakhs", "1234567.5", "₹12,34,567.50"},
        PriceCase{"RoundsUpIntoTheNextGroup", "99999.999", "₹1,00,000.00"},
        PriceCase{"HalfUpNotHalfEven", "0.125", "₹0.13"},
        PriceCase{"NegativeBeforeTheSign", "-1234.5", "-₹1,234.50"},
        PriceCase{"Exponent", "1e3", "₹1,000.00"}, PriceCase{"SurroundingBlanks", " 42 ", "₹42.00"},
        PriceCase{"Letters", "abc", nullptr}, PriceCase{"Empty", "", nullptr},
        PriceCase{"TrailingLetters", "12abc", nullptr}, PriceCase{"Grouped", "1,000", nullptr},
        PriceCase{"NotANumber", "nan", nullptr}, PriceCase{"Infinite", "inf", nullptr},
        PriceCase{"Overflow", "1e400", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
