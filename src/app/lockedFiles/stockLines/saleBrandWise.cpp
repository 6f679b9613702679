/*
 * Formats a summary row of the sale value report as its quantity and rupee total.
 */
#include "saleBrandWise.h"

#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"

QString saleBrandWiseLine(const SaleBrandWise &row)
{
    return QString::number(row.quantity) + QStringLiteral(" PC | ") +
           indianPriceFormat(decimalText(row.total)).value_or(QString());
}
