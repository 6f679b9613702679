#include "moneyRules.h"

#include "apiError.h"
#include "moneyRounding.h"
#include "recordValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kovanta::devserver {

namespace {

bool isDigit(char c)
{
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
    return text.size() > 1 && digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::int64_t paise(double amount)
{
    return std::llround(roundTo(amount, 2) * 100);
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
        const bool negative = text.front() == '-';
        const std::string_view digits = negative ? text.substr(1) : text;
        if (!isDecimalText(digits))
            throw validationError(field + " is Invalid");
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
    if (paise(amounts.saleDiscount) > paise(amounts.saleBasicPrice + amounts.saleGstAmount))
        throw validationError("saleDiscount Above Price");
    return amounts;
}

void checkBillDiscount(double subTotal, double charges, double discount)
{
    if (paise(discount) > paise(subTotal) + paise(charges))
        throw validationError("invDiscount Above Total");
}

} // namespace kovanta::devserver
