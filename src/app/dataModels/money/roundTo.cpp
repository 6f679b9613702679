#include "roundTo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kovanta::money {

double roundTo(double x, int decimals)
{
    if (!std::isfinite(x) || decimals < 0 || decimals > 300)
        return x;
    // glibc prints a double's exact decimal expansion. A double f × 2^e (f in [0.5, 1), 53
    // bits) has at most 53 − e fraction digits (1074 at most) and 309 whole ones: printed
    // with that many, nothing is rounded. The digit after the kept ones decides, an exact
    // half (a 5 followed by zeros) going up in magnitude too.
    int exponent = 0;
    std::frexp(x, &exponent);
    const int fractionDigits = std::clamp(53 - exponent, decimals + 1, 1100);
    char exact[1500];
    const int length = std::snprintf(exact, sizeof exact, "%.*f", fractionDigits, std::fabs(x));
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

std::int64_t paise(double amount)
{
    return std::llround(roundTo(amount, 2) * 100);
}

} // namespace kovanta::money
