/*
 * Reads money out of JSON bodies and checks a bill's figures against each other, throwing a
 * validation error at the first mismatch. Amounts pass through amountOf and become doubles, while
 * comparisons are made in whole paise so that binary fractions do not decide them. Lines are
 * checked before the sums built from them, and the net amount comes last because it is compared
 * with a sub-total that has already been tied to the lines or to the stored bill. Nothing is
 * stored or corrected here.
 */
#include "moneyRules.h"

#include "apiError.h"
#include "moneyRounding.h"
#include "recordValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kovanta::devserver {

namespace {

bool isDigit(char c)
{
    // Compared directly because std::isdigit must not be given a negative char, which a non-ASCII
    // byte can be.
    return c >= '0' && c <= '9';
}

// Digits with at most one decimal point, at least one digit: what a money field takes.
// strtod alone reads "0x10" as 16, and it and from_chars take "1e3" and "inf".
bool isDecimalText(std::string_view text)
{
    const auto point = text.find('.');
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), isDigit);
    };
    if (point == std::string_view::npos)
        return !text.empty() && digits(text);
    // The size test refuses a lone "."; ".5" and "5." pass. A second point, as in "1.2.3", lands
    // in the right-hand part and fails the digit test.
    return text.size() > 1 && digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

std::string_view trimmed(std::string_view text)
{
    // The result is a view into the caller's text, so it must not outlive that text.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A line's total against its parts: each of the four 2-decimal amounts may be half a paisa
// off the cart's 3-decimal one it was rounded from.
void checkLineTotal(const char *key, double total, double parts)
{
    // Four halves make 2 paise: with parts of 118.00, a total of 118.02 passes and 118.03 is
    // refused.
    if (std::llabs(paise(total) - paise(parts)) > 2)
        throw validationError(std::string(key) + " Does Not Match The Line");
}

// The sum as sent against the lines' amounts in paise.
void checkLinesSum(const Json &body, const char *key, const std::vector<double> &amounts)
{
    std::int64_t lines = 0;
    for (const double amount : amounts)
        lines += paise(amount);
    // Half a paisa for each line and half for the sum, rounded down because the difference is a
    // whole number of paise: 1 or 2 lines allow 1, 3 lines allow 2.
    const auto slack = (std::int64_t(amounts.size()) + 1) / 2;
    if (std::llabs(paise(amountAt(body, key)) - lines) > slack)
        throw validationError(std::string(key) + " Does Not Match The Lines");
}

void checkNetAmount(double netAmount, double total)
{
    // There is no slack here: a total of 118.40 needs a net amount of 118.00, and 118.40 itself is
    // refused.
    if (paise(netAmount) != paise(roundTo(total, 0)))
        throw validationError("finalNetAmount Does Not Match The Bill");
}

} // namespace

double amountOf(const Json &value, const std::string &field)
{
    if (value.is_null())
        throw validationError(field + " is Required");
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string_view text = trimmed(value.get_ref<const std::string &>());
        if (text.empty())
            throw validationError(field + " is Required");
        // The sign is taken off first because isDecimalText accepts no sign. "-5" is then read as
        // a number and refused as negative, while "--5" is refused as invalid.
        const bool negative = text.front() == '-';
        const std::string_view digits = negative ? text.substr(1) : text;
        if (!isDecimalText(digits))
            throw validationError(field + " is Invalid");
        // from_chars ignores the locale, so the decimal point is "." on every machine.
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (negative)
            number = -number;
    } else {
        throw validationError(field + " is Invalid");
    }
    if (!std::isfinite(number))
        throw validationError(field + " is Invalid");
    if (number < 0)
        throw validationError(field + " Cannot Be Negative");
    return number + 0.0; // no "-0.0"
}

double amountAt(const Json &body, const char *key)
{
    return amountOf(valueAt(body, key), key);
}

double amountOrZeroAt(const Json &body, const char *key)
{
    const Json &value = valueAt(body, key);
    // Only null and blank text count as 0; a value such as "abc" still goes to amountOf and is
    // refused.
    if (value.is_null() ||
        (value.is_string() && trimmed(value.get_ref<const std::string &>()).empty()))
        return 0;
    return amountOf(value, key);
}

SaleLineAmounts saleLineAmounts(const Json &line)
{
    SaleLineAmounts amounts;
    amounts.saleBasicPrice = amountAt(line, "saleBasicPrice");
    amounts.saleGstAmount = amountAt(line, "saleGstAmount");
    amounts.saleDiscount = amountAt(line, "saleDiscount");
    amounts.sellingPrice = amountAt(line, "sellingPrice");
    // As doubles, 0.1 + 0.7 falls just under 0.8, so a free unit priced that way would be refused;
    // in paise both sides are 80.
    if (paise(amounts.saleDiscount) > paise(amounts.saleBasicPrice + amounts.saleGstAmount))
        throw validationError("saleDiscount Above Price");
    checkLineTotal("sellingPrice", amounts.sellingPrice,
                   amounts.saleBasicPrice + amounts.saleGstAmount - amounts.saleDiscount);
    return amounts;
}

void checkBillDiscount(double subTotal, double charges, double discount)
{
    if (paise(discount) > paise(subTotal) + paise(charges))
        throw validationError("invDiscount Above Total");
}

void checkSaleBillFigures(const Json &body, const Json &lines)
{
    std::vector<double> basic, gst, discount, selling;
    // saleLineAmounts throws on a bad line, so a line's own error is reported before any error in
    // the bill's sums.
    for (const Json &line : lines) {
        const SaleLineAmounts amounts = saleLineAmounts(line);
        basic.push_back(amounts.saleBasicPrice);
        gst.push_back(amounts.saleGstAmount);
        discount.push_back(amounts.saleDiscount);
        selling.push_back(amounts.sellingPrice);
    }
    const double basicPrice = amountAt(body, "finalBasicPrice");
    const double gstAmount = amountAt(body, "finalGstAmount");
    // The discount is the lines': it may reach their prices (free units), never pass them.
    checkBillDiscount(basicPrice + gstAmount, 0, amountAt(body, "invDiscount"));
    checkLinesSum(body, "finalBasicPrice", basic);
    checkLinesSum(body, "finalGstAmount", gst);
    checkLinesSum(body, "invDiscount", discount);
    checkLinesSum(body, "finalSubTotal", selling);
    // The selling prices already have the discount taken off, so it is not subtracted again: basic
    // 100, GST 18 and discount 10 give a sub-total and a net amount of 108.
    checkNetAmount(amountAt(body, "finalNetAmount"), amountAt(body, "finalSubTotal"));
}

void checkPurchaseBillFigures(const Json &body, const std::vector<Json> &lines, double discount,
                              double charges)
{
    std::vector<double> basic, gst, cost;
    for (const Json &line : lines) {
        basic.push_back(amountAt(line, "basicPrice"));
        gst.push_back(amountAt(line, "gstAmount"));
        cost.push_back(amountAt(line, "costPrice"));
        checkLineTotal("costPrice", cost.back(), basic.back() + gst.back());
    }
    // Cost prices are before the bill's discount, so the net amount takes it off later: a
    // sub-total of 118 with charges of 50 and a discount of 20 gives 148.
    checkLinesSum(body, "finalBasicPrice", basic);
    checkLinesSum(body, "finalGstAmount", gst);
    checkLinesSum(body, "finalSubTotal", cost);
    // Left to right, as the bill adds it.
    checkNetAmount(amountAt(body, "finalNetAmount"),
                   amountAt(body, "finalSubTotal") + charges - discount);
}

void checkSettledFigures(const Json &bill, const Json &info)
{
    // A key that is present but null is refused as required; only an absent key falls back to the
    // bill's figure.
    const auto sent = [&](const char *key) {
        return info.contains(key) ? amountAt(info, key) : numberAt(bill, key);
    };
    const double subTotal = sent("finalSubTotal");
    const std::int64_t billSubTotal = paise(numberAt(bill, "finalSubTotal"));
    // For a bill with a sub-total of 1180 and a discount of 100, a sent discount of 150 adds 5000
    // paise, so the new sub-total must be 1130.00, give or take 0.01, and the net amount 1130.
    // With nothing sent the rise is 0.
    const std::int64_t additional =
        paise(sent("invDiscount")) - paise(numberAt(bill, "invDiscount"));
    if (additional < 0)
        throw validationError("invDiscount Below The Bill's");
    if (additional > billSubTotal)
        throw validationError("invDiscount Above Total");
    if (std::llabs(paise(subTotal) - (billSubTotal - additional)) > 1)
        throw validationError("finalSubTotal Does Not Match The Bill");
    checkNetAmount(sent("finalNetAmount"), subTotal);
}

} // namespace kovanta::devserver
