/*
 * Turns a saved sale bill into the texts of its list row, then into a map for QML.
 * saleBillRowTexts fills the shared head first, then the bill's own fields and one entry per stock
 * unit, with the use deciding what the row offers. saleBillRowMap only copies these fields under
 * their QML keys and computes nothing.
 */
#include "saleBillRows.h"

#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/stdText.h"
#include "stockLineTexts.h"

#include <QVariantList>

namespace {
// Empty parts are kept, so a unit without a colour name reads "Samsung | ".
QString joined(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(QStringLiteral(" | "));
}
} // namespace

SaleBillRowTexts saleBillRowTexts(const kovanta::records::SaleInvoice &bill, SaleBillRowUse use)
{
    const bool pending = use == SaleBillRowUse::pending;
    SaleBillRowTexts row;
    fillBillRowHead(row, bill);
    row.serverDate = textOf(bill.invDate.toString());
    // A pending bill's totals leave the discount out: "25422.04 + 4575.96 = 29998.0". The sale
    // list shows it as a third term even when it is 0.
    row.totals = pending
                     ? QStringLiteral("%1 + %2 = %3")
                           .arg(decimalText(bill.finalBasicPrice), decimalText(bill.finalGstAmount),
                                decimalText(bill.finalSubTotal))
                     : QStringLiteral("%1 + %2 - %3 = %4")
                           .arg(decimalText(bill.finalBasicPrice), decimalText(bill.finalGstAmount),
                                decimalText(bill.invDiscount), decimalText(bill.finalSubTotal));
    row.showsPaymentInfo = pending || bill.isPaymentReceived;
    row.editable = !pending;
    // Chosen once for the bill from its number of units: with two or more each line offers "Delete
    // Item", with a single one "Cancel Invoice". A pending bill's empty text means no delete
    // button.
    const QString tooltip = pending                 ? QString()
                            : bill.stock.size() > 1 ? QStringLiteral("Delete Item")
                                                    : QStringLiteral("Cancel Invoice");
    for (const auto &line : bill.stock) {
        const QString brand = textOf(line.product.brand.valueName);
        const QString colour = textOf(line.pcolor.valueName);
        const QString model = textOf(line.product.modelName);
        // The values follow the field order of SaleBillLineTexts. All are strings, so a swapped
        // pair would still compile and show under the wrong label.
        row.lines.push_back(
            {textOf(line.id), model, textOf(line.product.profileImage), textOf(line.sku),
             joined({brand, colour}),
             saleAmountsLine(line.saleBasicPrice, line.saleGstAmount, line.gstPercent,
                             line.saleDiscount, line.sellingPrice),
             tooltip, joined({brand, model, colour, QString::number(line.gstPercent) + "%"})});
    }
    return row;
}

QVariantMap saleBillRowMap(const SaleBillRowTexts &row)
{
    QVariantList lines;
    for (const SaleBillLineTexts &line : row.lines) {
        lines.append(QVariantMap{{QStringLiteral("stockId"), line.stockId},
                                 {QStringLiteral("title"), line.title},
                                 {QStringLiteral("imageName"), line.imageName},
                                 {QStringLiteral("sku"), line.sku},
                                 {QStringLiteral("brandColour"), line.brandColour},
                                 {QStringLiteral("amounts"), line.amounts},
                                 {QStringLiteral("deleteTooltip"), line.deleteTooltip},
                                 {QStringLiteral("info"), line.info}});
    }
    // Starts from the head's map, so a key inserted below would replace a head key of the same
    // name.
    QVariantMap map = billRowHeadMap(row);
    map.insert(QStringLiteral("serverDate"), row.serverDate);
    map.insert(QStringLiteral("totals"), row.totals);
    map.insert(QStringLiteral("showsPaymentInfo"), row.showsPaymentInfo);
    map.insert(QStringLiteral("editable"), row.editable);
    map.insert(QStringLiteral("lines"), lines);
    return map;
}
