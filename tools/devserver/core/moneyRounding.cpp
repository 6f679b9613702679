/*
 * Writes doubles as plain decimal text, roundOffText rounding the difference to two places before
 * decimalText picks the digits.
 */
#include "moneyRounding.h"

#include <charconv>

namespace kovanta::devserver {

std::string decimalText(double x)
{
    if (x == 0)
        return "0.0";
    // Fixed notation can take over 300 characters for extreme doubles.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
    std::string shown(text, written.ptr);
    if (shown.find('.') == std::string::npos)
        shown += ".0";
    return shown;
}

std::string roundOffText(double net, double total)
{
    const double difference = roundTo(net - total, 2);
    return difference > 0 ? "+" + decimalText(difference) : decimalText(difference);
}

} // namespace kovanta::devserver
