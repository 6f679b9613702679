/*
 * Joins figures the caller has already worked out into one-line texts for a row. Nothing is added
 * up or checked here, so amounts that disagree are shown as they are.
 */
#include "stockLineTexts.h"

#include "app/lockedFiles/utils/decimalText.h"

namespace {
// Both amount lines start with this: 1000.0, 180.0 and 18 give "1000.0 + 180.0[18%]".
QString splitText(double basic, double gst, std::int64_t percent)
{
    return decimalText(basic) + QStringLiteral(" + ") + decimalText(gst) + QLatin1Char('[') +
           QString::number(percent) + QStringLiteral("%]");
}
} // namespace

QString saleAmountsLine(double basic, double gst, std::int64_t percent, double discount,
                        double sellingPrice)
{
    return splitText(basic, gst, percent) + QStringLiteral(" - ") + decimalText(discount) +
           QStringLiteral(" = ") + decimalText(sellingPrice);
}

QString purchaseAmountsLine(double basic, double gst, std::int64_t percent, double costPrice)
{
    return splitText(basic, gst, percent) + QStringLiteral(" = ") + decimalText(costPrice);
}

QString shownSku(const QString &sku, bool hidden)
{
    return hidden ? QStringLiteral("***") + sku + QStringLiteral("***") : sku;
}
