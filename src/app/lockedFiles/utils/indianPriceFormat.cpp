/*
 * Parses the amount strictly, then formats it with one ICU formatter built at the first call and
 * shared by later ones. Text that does not parse, a formatter that could not be built and a
 * formatting error all end in nullopt.
 */
#include "indianPriceFormat.h"

#include "icuText.h"
#include "strictNumber.h"

#include <memory>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

namespace {
const icu::number::LocalizedNumberFormatter *rupeeFormatter()
{
    static const std::unique_ptr<icu::number::LocalizedNumberFormatter> formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::CurrencyUnit inr(u"INR", status);
        // A failure is kept too: the static is set once, so later calls then give nothing as well.
        if (U_FAILURE(status))
            return std::unique_ptr<icu::number::LocalizedNumberFormatter>();
        // ICU rounds half-even by default; money here rounds halves up.
        return std::make_unique<icu::number::LocalizedNumberFormatter>(
            icu::number::NumberFormatter::withLocale(icu::Locale("en_IN"))
                .unit(inr)
                .precision(icu::number::Precision::fixedFraction(2))
                .roundingMode(UNUM_ROUND_HALFUP));
    }();
    return formatter.get();
}
} // namespace

std::optional<QString> indianPriceFormat(const QString &amount)
{
    const std::optional<double> value = parseStrictNumber(amount);
    const auto *formatter = rupeeFormatter();
    if (!value || !formatter)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // -0.0 equals 0, so it is passed as 0.0 and shows no minus sign.
    const icu::UnicodeString text =
        formatter->formatDouble(*value == 0 ? 0.0 : *value, status).toString(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return toQString(text);
}
