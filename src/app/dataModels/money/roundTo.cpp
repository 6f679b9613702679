#include "roundTo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kovanta::money {

double roundTo(double x, int decimals)
{
    if (!std::isfinite(x) || decimals < 0 || decimals > 300)
        return x;
    // to_chars prints a double's exact decimal expansion, whatever the process's locale (a
    // decimal comma there must not change a bill). A double f × 2^e (f in [0.5, 1), 53
    // bits) has at most 53 − e fraction digits (1074 at most) and 309 whole ones: printed
    // with that many, nothing is rounded. The digit after the kept ones decides, an exact
    // half (a 5 followed by zeros) going up in magnitude too.
    int exponent = 0;
    std::frexp(x, &exponent);
    const int fractionDigits = std::clamp(53 - exponent, decimals + 1, 1100);
    char exact[1500];
    const auto printed = std::to_chars(exact, exact + sizeof exact, std::fabs(x),
                                       std::chars_format::fixed, fractionDigits);
    if (printed.ec != std::errc())
        return x;
    const std::string digits(exact, printed.ptr);
    const auto point = digits.find('.');
    if (point == std::string::npos)
        return x;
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
    double rounded = 0;
    if (std::from_chars(kept.data(), kept.data() + kept.size(), rounded).ec != std::errc())
        return x;
    return std::signbit(x) ? -rounded : rounded;
}

std::int64_t paise(double amount)
{
    return std::llround(roundTo(amount, 2) * 100);
}

} // namespace kovanta::money
