/*
 * Builds a nine-column sheet in one pass: a unit adds its own row and feeds three running sums,
 * which the closing row prints. Unit amounts go through decimalText alone, while the sums also
 * pass through the price format in money.
 */
#include "profitLossSheet.h"

#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/stdText.h"

namespace {
// An amount that indianPriceFormat gives no value for becomes an empty cell instead of stopping
// the sheet.
QString money(double amount)
{
    return indianPriceFormat(decimalText(amount)).value_or(QString());
}
} // namespace

SheetRows profitLossSheet(const QString &title,
                          const std::vector<kovanta::records::StockProduct> &units)
{
    SheetRows sheet;
    sheet.push_back({title});
    sheet.push_back({QStringLiteral("SR #"), QStringLiteral("Sale Date"),
                     QStringLiteral("Purchase"), QStringLiteral("Sale"),
                     QStringLiteral("Difference"), QStringLiteral("Description"),
                     QStringLiteral("Type"), QStringLiteral("Color"), QStringLiteral("SKU")});
    double purchase = 0;
    double sale = 0;
    double difference = 0;
    int number = 0;
    for (const auto &unit : units) {
        // A loss is negative: a true value of 1000 sold at 900 gives -100, which also lowers the
        // total difference.
        const double gap = unit.sellingPrice - unit.trueValue;
        purchase += unit.trueValue;
        sale += unit.sellingPrice;
        difference += gap;
        const auto &type = unit.product.productType;
        sheet.push_back({QString::number(++number) + QLatin1Char('.'),
                         myNowDateForUser(textOf(unit.saleDate.toString())).value_or(QString()),
                         decimalText(unit.trueValue), decimalText(unit.sellingPrice),
                         decimalText(gap),
                         textOf(unit.product.brand.valueName) + QStringLiteral(" | ") +
                             textOf(unit.product.modelName),
                         textOf(type.typeName) + QStringLiteral(" | ") +
                             QString::number(type.gstPercent) + QLatin1Char('%'),
                         textOf(unit.pcolor.valueName), textOf(unit.sku)});
    }
    // Nine empty cells, one per header column. A new column has to be added here, in the header,
    // in the unit row and in TOTAL.
    sheet.push_back(SheetRow(9, QString()));
    sheet.push_back({QStringLiteral("TOTAL"), QString(), money(purchase), money(sale),
                     money(difference), QString(), QString(), QString(), QString()});
    return sheet;
}
