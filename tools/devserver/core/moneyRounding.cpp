#include "moneyRounding.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kovanta::devserver {

double roundTo(double x, int decimals)
{
    if (!std::isfinite(x) || decimals < 0 || decimals > 300)
        return x;
    // glibc prints a double's exact decimal expansion; a double has at most 1074 fraction
    // digits and 309 whole ones. The digit after the kept ones decides, an exact half
    // (a 5 followed by zeros) going up in magnitude too.
    char exact[1500];
    const int length = std::snprintf(exact, sizeof exact, "%.1100f", std::fabs(x));
    if (length <= 0 || length >= int(sizeof exact))
        return x;
    std::string digits(exact, std::size_t(length));
    const auto point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, std::size_t(decimals));
    if (digits[point + 1 + std::size_t(decimals)] >= '5') {
        auto at = kept.size();
        while (at > 0 && kept[at - 1] == '9')
            kept[--at] = '0';
        if (at == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[at - 1];
    }
    kept.insert(kept.size() - std::size_t(decimals), ".");
    const double rounded = std::strtod(kept.c_str(), nullptr);
    return std::signbit(x) ? -rounded : rounded;
}

std::string decimalText(double x)
{
    if (x == 0)
        return "0.0";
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
