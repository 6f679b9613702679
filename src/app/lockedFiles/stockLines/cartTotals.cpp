/*
 * Turns bill sums into the texts of the side bar and the bill, with the round-off shared by sale,
 * purchase and pending payment totals.
 */
#include "cartTotals.h"

#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/roundTo.h"

SaleTotals saleTotalsOf(const kovanta::money::SaleBillSums &sums)
{
    return {sums, roundOffText(sums.netAmount, sums.subTotal)};
}

QString roundOffText(double netAmount, double total)
{
    // Rounding removes binary residue: 1180 - 1179.7 becomes 0.3, shown as "+0.3". A negative
    // difference brings its own minus sign.
    const double difference = roundTo(netAmount - total, 2);
    return (difference > 0 ? QStringLiteral("+") : QString()) + decimalText(difference);
}

QString sideBarTitleFor(double netAmount)
{
    return QStringLiteral("Total : ") +
           indianPriceFormat(decimalText(netAmount)).value_or(QString());
}

QString sideBarSaveBtnFor(std::int64_t lines)
{
    return QStringLiteral("Save %1 %2")
        .arg(lines)
        .arg(lines < 2 ? QStringLiteral("Item") : QStringLiteral("Items"));
}
