/*
 * Turns pre-owned stock records into the texts, drop-down items and sheet rows that the pre-owned
 * pages show. The small helpers build on one another: dates and names pass through the text
 * helpers, and their results are gathered into one map per unit for the list rows. Both sheets
 * share one layout routine, which places the rows and adds up the price, while the two sheet
 * functions supply the headings, the cells and the amount to sum. No state is kept between calls,
 * but the warranty texts depend on the current day and the drop-downs on the global controller's
 * lists.
 */
#include "preOwnedUnits.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"

namespace preOwned {

using kovanta::records::SecondStock;

QStringList searchFields(bool withNames)
{
    QStringList fields{QStringLiteral("invNumberDisplay"), QStringLiteral("modelName"),
                       QStringLiteral("sku"), QStringLiteral("purchaseContact"),
                       QStringLiteral("saleContact")};
    if (withNames)
        fields << QStringLiteral("purchaseName") << QStringLiteral("saleName");
    return fields;
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QString serverText(const kovanta::records::DateTime &day)
{
    return text(day.toString());
}

// Now is the first argument, so a date still to come counts as positive. A unit whose warranty
// date can't be read gives 0, the same as one that ends today.
int warrantyDays(const SecondStock &unit)
{
    const std::optional<QDateTime> till = readServerDate(serverText(unit.warrantyDate));
    return till ? daysBetween(AppClock::now(), *till) : 0;
}

// With three days left this gives "3 Days". On the last day the count is 0 and the row already
// reads "Expired", where the sheet still shows "0".
QString warrantyRowText(const SecondStock &unit)
{
    const int days = warrantyDays(unit);
    return days < 1 ? QStringLiteral("Expired") : QString::number(days) + QStringLiteral(" Days");
}

// Only a negative count becomes "-": one day past the end gives -1 and so "-". The bare number has
// no unit because the column heading names the days.
QString warrantySheetText(const SecondStock &unit)
{
    const int days = warrantyDays(unit);
    return days < 0 ? QStringLiteral("-") : QString::number(days);
}

QVariantList productTypeChoices(bool withAll)
{
    QVariantList choices;
    if (withAll)
        choices.append(dropDownItem(QString(), QStringLiteral("All")));
    // Without a global controller the list holds just the "All" item, or nothing when that wasn't
    // asked for.
    if (const GlobalController *global = appGlobal()) {
        for (const auto &type : global->preOwnedProductTypes())
            choices.append(dropDownItem(text(type.id), text(type.typeName)));
    }
    return choices;
}

// Built the same way as the product types, but from the brand records. The empty id of "All" is
// what the controller later takes as no brand filter.
QVariantList brandChoices(bool withAll)
{
    QVariantList choices;
    if (withAll)
        choices.append(dropDownItem(QString(), QStringLiteral("All")));
    if (const GlobalController *global = appGlobal()) {
        for (const auto &brand : global->brands())
            choices.append(dropDownItem(text(brand.id), text(brand.valueName)));
    }
    return choices;
}

// The number is first written as decimal text and then grouped the Indian way. If the formatter
// gives no result, the text is empty.
QString money(double amount)
{
    return indianPriceFormat(decimalText(amount)).value_or(QString());
}

QString dayText(const kovanta::records::DateTime &day)
{
    return myNowDateForUser(serverText(day)).value_or(QString());
}

// The sale customer is optional, so it is tested before its fields are read. The purchase customer
// is part of each record and needs no such test.
QString saleName(const SecondStock &unit)
{
    return unit.saleMember ? text(unit.saleMember->memberName) : QString();
}

QString saleContact(const SecondStock &unit)
{
    return unit.saleMember ? text(unit.saleMember->memberContact) : QString();
}

// The keys are the names by which the rows are read, so renaming one here breaks its readers.
// "purchaseDate" and "saleDate" hold the record's own text, while "saleDay" is the same sale date
// in the user's form. Name and contact of a missing sale customer come out as empty texts, so the
// keys are present for every unit.
QVariantMap unitTexts(const SecondStock &unit)
{
    const QString brand = text(unit.brand.valueName);
    const QString model = text(unit.modelName);
    return {{QStringLiteral("id"), text(unit.id)},
            {QStringLiteral("sku"), text(unit.sku)},
            {QStringLiteral("sticker"), text(unit.invNumberDisplay)},
            {QStringLiteral("status"), text(unit.currentStatus)},
            {QStringLiteral("brand"), brand},
            {QStringLiteral("model"), model},
            {QStringLiteral("brandModel"), brand + QStringLiteral(" | ") + model},
            {QStringLiteral("purchaseDate"), serverText(unit.purchaseDate)},
            {QStringLiteral("saleDate"), serverText(unit.saleDate)},
            {QStringLiteral("saleDay"), dayText(unit.saleDate)},
            {QStringLiteral("warranty"), warrantyRowText(unit)},
            {QStringLiteral("cost"), money(unit.costPrice)},
            {QStringLiteral("selling"), money(unit.sellingPrice)},
            {QStringLiteral("purchaseName"), text(unit.purchaseMember.memberName)},
            {QStringLiteral("purchaseContact"), text(unit.purchaseMember.memberContact)},
            {QStringLiteral("saleName"), saleName(unit)},
            {QStringLiteral("saleContact"), saleContact(unit)}};
}

// The row number is unused; the parameter is there so that the function can be handed to the
// record list's setRowTexts.
QVariantMap unitRowTexts(const SecondStock &unit, std::size_t)
{
    return unitTexts(unit);
}

namespace {
SheetRow textRow(const QStringList &cells)
{
    SheetRow row;
    for (const QString &cell : cells)
        row.emplace_back(cell);
    return row;
}

// Title, header, the unit rows, an empty row and the total under the price column.
SheetRows sheetOf(const QString &title, const QStringList &header,
                  const std::vector<SecondStock> &units,
                  const std::function<QStringList(const SecondStock &)> &rowOf,
                  const std::function<double(const SecondStock &)> &priceOf)
{
    SheetRows rows;
    rows.push_back(textRow({title}));
    rows.push_back(textRow(header));
    double total = 0;
    // One pass writes the rows and sums the price. The cells from rowOf must stand in the order of
    // the header, since nothing here matches them by name.
    for (const SecondStock &unit : units) {
        rows.push_back(textRow(rowOf(unit)));
        total += priceOf(unit);
    }
    // The empty row and the total row are as wide as the header. With no units the sheet still has
    // its title, header, empty row and a total of zero.
    const auto width = header.size();
    rows.push_back(textRow(QStringList(width, QString())));
    QStringList totalRow(width, QString());
    totalRow[0] = QStringLiteral("TOTAL");
    // Index 3 is the fourth column, so a header passed in must have at least four columns with its
    // price in the fourth. Units at 15000 and 2500 give 17500 here, written as money, while the
    // unit rows above carry plain decimal text.
    totalRow[3] = money(total);
    rows.push_back(textRow(totalRow));
    return rows;
}
} // namespace

SheetRows currentStockSheet(const QString &title, const std::vector<SecondStock> &units)
{
    return sheetOf(
        title,
        {QStringLiteral("Sticker #"), QStringLiteral("SKU"), QStringLiteral("Product"),
         QStringLiteral("Price"), QStringLiteral("Warranty Days"), QStringLiteral("Warranty Till"),
         QStringLiteral("Purchase Date"), QStringLiteral("Purchase From"),
         QStringLiteral("Contact"), QStringLiteral("Remarks")},
        units,
        [](const SecondStock &unit) {
            // Ten cells for the ten headings above; a new column has to be added to both lists at
            // the same place. The price stays fourth, where the total is written, and must be the
            // amount that the last lambda returns.
            return QStringList{text(unit.invNumberDisplay),
                               text(unit.sku),
                               text(unit.brand.valueName) + QStringLiteral(" | ") +
                                   text(unit.modelName),
                               decimalText(unit.costPrice),
                               warrantySheetText(unit),
                               dayText(unit.warrantyDate),
                               dayText(unit.purchaseDate),
                               text(unit.purchaseMember.memberName),
                               text(unit.purchaseMember.memberContact),
                               text(unit.purchaseRemarks)};
        },
        [](const SecondStock &unit) { return unit.costPrice; });
}

SheetRows usedSaleSheet(const QString &title, const std::vector<SecondStock> &units)
{
    return sheetOf(
        title,
        {QStringLiteral("Sticker #"), QStringLiteral("SKU"), QStringLiteral("Product"),
         QStringLiteral("Sale Price"), QStringLiteral("Sale Date"), QStringLiteral("Sale Customer"),
         QStringLiteral("Sale Contact"), QStringLiteral("Sale Remarks"),
         QStringLiteral("Purchase Date"), QStringLiteral("Warranty Days"),
         QStringLiteral("Warranty Till"), QStringLiteral("Purchase From"),
         QStringLiteral("Contact"), QStringLiteral("Purchase Remarks")},
        units,
        [](const SecondStock &unit) {
            // Same rule as for the stock sheet, with fourteen cells. The selling price is fourth
            // here and is also what gets summed. A unit without a sale customer leaves the two
            // customer cells empty but still fills its row.
            return QStringList{text(unit.invNumberDisplay),
                               text(unit.sku),
                               text(unit.brand.valueName) + QStringLiteral(" | ") +
                                   text(unit.modelName),
                               decimalText(unit.sellingPrice),
                               dayText(unit.saleDate),
                               saleName(unit),
                               saleContact(unit),
                               text(unit.saleRemarks),
                               dayText(unit.purchaseDate),
                               warrantySheetText(unit),
                               dayText(unit.warrantyDate),
                               text(unit.purchaseMember.memberName),
                               text(unit.purchaseMember.memberContact),
                               text(unit.purchaseRemarks)};
        },
        [](const SecondStock &unit) { return unit.sellingPrice; });
}

} // namespace preOwned
