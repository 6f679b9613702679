/*
 * Runs checkField over a table of values and rules and compares the message it returns with the
 * expected one, an empty message meaning that the value passes. The rules are tried in the order
 * given, and the first that fails supplies the message. In these cases an absent value is refused
 * by required and minLength, while number and maxLength let it pass, so an optional field can
 * carry those two alone.
 */
#include "app/lockedFiles/forms/fieldCheck.h"

#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

namespace {

struct CheckCase
{
    const char *name;
    // A variant, so that a case can hold a text, a list or, as QVariant(), no value at all.
    QVariant value;
    // Order matters: an empty text under {required, number} gives "This is Required", while number
    // alone would let it pass.
    std::vector<FieldCheck> checks;
    QString message; // empty: passes
};

class FieldCheckTest : public ::testing::TestWithParam<CheckCase>
{};

TEST_P(FieldCheckTest, FirstFailingMessageWins)
{
    EXPECT_EQ(checkField(GetParam().value, GetParam().checks), GetParam().message);
}

// Blanks alone count as missing, and so does an empty list; a list with one element passes.
const auto required = FieldCheck::required();
// Allows blanks around the number and an exponent, so " 12.5 " and "1e3" pass. "nan" and "inf" are
// refused, although common text-to-double conversions accept them.
const auto number = FieldCheck::number();
const auto email = FieldCheck::email();
// Stricter than number: "1e3" passes there but fails here, as do "-1", "0x10" and the grouped
// "15,999". Zero, fractions and surrounding blanks are accepted.
const auto amount = FieldCheck::amount();
// The limit itself is allowed: "abcde" passes and "abcdef" fails. For a list the elements are
// counted, so six of them fail too.
const auto max5 = FieldCheck::maxLength(5);
// Brings its own message and treats an absent value as too short, so it refuses a missing value
// even without required.
const auto min6 = FieldCheck::minLength(6, QStringLiteral("Minimum 6 Characters Required"));

// A {} in last place is the empty message, so that case expects the value to pass.
INSTANTIATE_TEST_SUITE_P(
    Checks, FieldCheckTest,
    ::testing::Values(
        CheckCase{"RequiredText", QStringLiteral("Asha"), {required}, {}},
        CheckCase{"RequiredBlanks", QStringLiteral("   "), {required}, "This is Required"},
        CheckCase{"RequiredAbsent", QVariant(), {required}, "This is Required"},
        CheckCase{"RequiredEmptyList", QVariantList{}, {required}, "This is Required"},
        CheckCase{"RequiredList", QVariantList{1}, {required}, {}},
        CheckCase{"NumberEmptyPasses", QStringLiteral(""), {number}, {}},
        CheckCase{"NumberAbsentPasses", QVariant(), {number}, {}},
        CheckCase{"NumberReal", QStringLiteral(" 12.5 "), {number}, {}},
        CheckCase{"NumberExponent", QStringLiteral("1e3"), {number}, {}},
        CheckCase{"NumberWord", QStringLiteral("12abc"), {number}, "Invalid Number"},
        CheckCase{"NumberNan", QStringLiteral("nan"), {number}, "Invalid Number"},
        CheckCase{"NumberInf", QStringLiteral("inf"), {number}, "Invalid Number"},
        CheckCase{"MaxLengthAt", QStringLiteral("abcde"), {max5}, {}},
        CheckCase{"MaxLengthOver", QStringLiteral("abcdef"), {max5}, "Invalid Number"},
        CheckCase{"MaxLengthAbsent", QVariant(), {max5}, {}},
        CheckCase{"MaxLengthList", QVariantList{1, 2, 3, 4, 5, 6}, {max5}, "Invalid Number"},
        CheckCase{"MinLengthUnder", QStringLiteral("abc"), {min6}, "Minimum 6 Characters Required"},
        CheckCase{"MinLengthAbsent", QVariant(), {min6}, "Minimum 6 Characters Required"},
        CheckCase{"MinLengthAt", QStringLiteral("abcdef"), {min6}, {}},
        CheckCase{"EmailValid", QStringLiteral("ravi.k@shop.in"), {email}, {}},
        CheckCase{"EmailEmpty", QStringLiteral(""), {email}, {}},
        CheckCase{"EmailInvalid",
                  QStringLiteral("ravi@"),
                  {email},
                  "This field requires a valid email address."},
        CheckCase{"AmountNegative", QStringLiteral("-1"), {amount}, "Invalid Number"},
        CheckCase{"AmountZero", QStringLiteral("0"), {amount}, {}},
        CheckCase{"AmountFraction", QStringLiteral(" 1180.50 "), {amount}, {}},
        CheckCase{"AmountEmptyPasses", QStringLiteral(""), {amount}, {}},
        CheckCase{"AmountExponent", QStringLiteral("1e3"), {amount}, "Invalid Number"},
        CheckCase{"AmountHexadecimal", QStringLiteral("0x10"), {amount}, "Invalid Number"},
        CheckCase{"AmountInfinity", QStringLiteral("Infinity"), {amount}, "Invalid Number"},
        CheckCase{"AmountGrouped", QStringLiteral("15,999"), {amount}, "Invalid Number"},
        CheckCase{
            "RequiredBeforeNumber", QStringLiteral(""), {required, number}, "This is Required"},
        CheckCase{"NumberBeforeMax", QStringLiteral("abcdefg"), {number, max5}, "Invalid Number"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
