#include "purchaseRows.h"

#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/stdText.h"

namespace {

QString rupees(double amount)
{
    return indianPriceFormat(decimalText(amount)).value_or(QString());
}

} // namespace

QVariantMap purchaseBillRow(const kovanta::records::PurchaseInvoice &bill)
{
    QVariantMap row{{QStringLiteral("billId"), textOf(bill.id)},
                    {QStringLiteral("name"), textOf(bill.memberId.memberName)},
                    {QStringLiteral("contact"), textOf(bill.memberId.memberContact)},
                    {QStringLiteral("invoice"), textOf(bill.invNumber)},
                    {QStringLiteral("quantity"), QString::number(bill.finalQty) + " PC"},
                    {QStringLiteral("netAmount"), rupees(bill.finalNetAmount)}};
    row.insert(QStringLiteral("serverDate"), textOf(bill.invDate.toString()));
    return row;
}

QVariantMap tempUnitRow(const kovanta::records::StockProduct &unit)
{
    const QString status = textOf(unit.currentStatus);
    QVariantMap row{{QStringLiteral("unitId"), textOf(unit.id)},
                    {QStringLiteral("title"), textOf(unit.product.modelName)},
                    {QStringLiteral("brandColour"), textOf(unit.product.brand.valueName) + " | " +
                                                        textOf(unit.pcolor.valueName) + " | "},
                    {QStringLiteral("currentStatus"), status},
                    {QStringLiteral("sku"), textOf(unit.sku)},
                    {QStringLiteral("trueValue"), rupees(unit.trueValue)}};
    row.insert(QStringLiteral("serverDate"), textOf(unit.purchaseDate.toString()));
    return row;
}
