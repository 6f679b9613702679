/*
 * Turns raw record values into display texts for list rows, mapping a helper's "no result" to an
 * empty text so that QML receives a string either way.
 */
#include "listRowTexts.h"

#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"

QVariantMap ListRowTexts::dateBlock(const QString &serverDate)
{
    return {{QStringLiteral("day"), myNowOnlyDateForUser(serverDate).value_or(QString())},
            {QStringLiteral("month"), myNowOnlyMonthForUser(serverDate).value_or(QString())},
            {QStringLiteral("year"), myNowOnlyYearForUser(serverDate).value_or(QString())}};
}

QString ListRowTexts::amountText(const QVariant &amount)
{
    bool isNumber = false;
    const double value = amount.toDouble(&isNumber);
    // The type is tested first: an amount that came as text keeps its own digits and does not pass
    // through a double.
    const QString text = amount.typeId() == QMetaType::QString ? amount.toString()
                         : isNumber                            ? decimalText(value)
                                                               : QString();
    return indianPriceFormat(text).value_or(QString());
}
