/*
 * Turns bill and unit records into the maps of ready-made texts that the purchase page's rows
 * display. purchaseBillRow gives the closed bill, purchaseBillBody its opened content, and
 * tempUnitRow a temporary unit. The stock status decides what can be deleted: purchaseBillBody
 * asks allUnitsInStock once, then passes the answer to purchaseLineDeleteTooltip for every line.
 * The functions keep no state, so a map has to be built again after its record changes.
 */
#include "purchaseRows.h"

#include "app/lockedFiles/stockLines/stockLineTexts.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/stdText.h"

#include <QVariantList>
#include <algorithm>

namespace {

// The number becomes decimal text first, and that text is then grouped as a price. If the
// formatter gives no result, the amount is shown as an empty text.
QString rupees(double amount)
{
    return indianPriceFormat(decimalText(amount)).value_or(QString());
}

bool inStock(const std::string &currentStatus)
{
    return currentStatus == "inStock";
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

bool allUnitsInStock(const kovanta::records::PurchaseInvoice &bill)
{
    // One unit with another status makes this false. std::all_of gives true for an empty range,
    // hence the answer for a bill without units.
    return std::all_of(bill.stock.begin(), bill.stock.end(),
                       [](const auto &line) { return inStock(line.currentStatus); });
}

QString purchaseLineDeleteTooltip(std::size_t lineCount, bool allInStock,
                                  const std::string &currentStatus)
{
    // Tested before the count, so a unit that has left the stock gets no button even when it is
    // the bill's only line.
    if (!inStock(currentStatus))
        return {};
    // One line, in stock: "Cancel Invoice". Two lines, this one in stock: "Delete Item", whatever
    // the status of the other.
    return lineCount < 2 && allInStock ? QStringLiteral("Cancel Invoice")
                                       : QStringLiteral("Delete Item");
}

QVariantMap purchaseBillBody(const kovanta::records::PurchaseInvoice &bill)
{
    const bool allInStock = allUnitsInStock(bill);
    QVariantList lines;
    for (const auto &line : bill.stock) {
        lines.append(QVariantMap{
            {QStringLiteral("stockId"), textOf(line.id)},
            {QStringLiteral("title"), textOf(line.product.modelName)},
            {QStringLiteral("imageName"), textOf(line.product.profileImage)},
            {QStringLiteral("sku"), textOf(line.sku)},
            {QStringLiteral("brandColour"),
             textOf(line.product.brand.valueName) + " | " + textOf(line.pcolor.valueName) + " | "},
            {QStringLiteral("currentStatus"), textOf(line.currentStatus)},
            {QStringLiteral("amounts"),
             purchaseAmountsLine(line.basicPrice, line.gstAmount, line.gstPercent, line.costPrice)},
            {QStringLiteral("deleteTooltip"),
             purchaseLineDeleteTooltip(bill.stock.size(), allInStock, line.currentStatus)}});
    }
    // The totals are plain decimals from decimalText, without the rupee format that the closed row
    // uses for its net amount.
    return {{QStringLiteral("billId"), textOf(bill.id)},
            {QStringLiteral("totals"),
             QStringLiteral("%1 + %2 = %3")
                 .arg(decimalText(bill.finalBasicPrice), decimalText(bill.finalGstAmount),
                      decimalText(bill.finalSubTotal))},
            {QStringLiteral("allInStock"), allInStock},
            {QStringLiteral("lines"), lines}};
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
