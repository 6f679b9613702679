#pragma once

#include <QString>
#include <optional>

// An amount typed or sent as text, in the Indian-rupee money form of ICU's en_IN locale:
// "1234567.5" -> "₹12,34,567.50", "0.125" -> "₹0.13" (halves away from zero),
// "-1234.5" -> "-₹1,234.50". A text that is not a number gives nothing.
std::optional<QString> indianPriceFormat(const QString &amount);
