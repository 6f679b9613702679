/*
 * Turns model groups and their units into display texts for list rows and into the rows of a
 * spreadsheet. A list row goes through groupTexts or unitTexts, which read one record and keep no
 * state, while sheet walks all the groups in one pass and sums count and value as it goes.
 * Purchase dates are worded differently on the two paths: split into age, day and month for a list
 * row, whole for the sheet.
 */
#include "stockRows.h"

#include "app/dataModels/currentStock.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/listPage/listRowTexts.h"

namespace {

QString textOf(const std::string &text)
{
    return QString::fromStdString(text);
}

QString amountText(double value)
{
    return ListRowTexts::amountText(QVariant(value));
}

// The mark brings its own leading space, which is why the page that adds one after the colour
// shows two before the bar. The switch has no default, so a compiler can warn when a new Page is
// left unhandled.
QString unitSubtitle(const QString &colour, bool demo, stockRows::Page page)
{
    const QString mark = demo ? QStringLiteral(" | DEMO") : QString();
    switch (page) {
    case stockRows::Page::currentStock:
        return colour + QStringLiteral(" ") + mark;
    case stockRows::Page::auditDetails:
        break;
    }
    return colour + mark;
}
} // namespace

namespace stockRows {

QVariantMap groupTexts(const CurrentStock &group)
{
    const QString model = textOf(group.modelName);
    return {{QStringLiteral("title"), model},
            {QStringLiteral("subtitle"),
             textOf(group.brand) + QStringLiteral(" | ") + textOf(group.productType)}};
}

// A date helper that returns nothing leaves its text empty and the row is still made. The month is
// tested before the year is joined to it, so a missing month gives an empty text and not " -
// 2024".
QVariantMap unitTexts(const NowStock &unit, const QDateTime &now, Page page)
{
    const QString bought = QString::fromStdString(unit.purchaseDate.toString());
    const std::optional<QDateTime> purchased = readServerDate(bought);
    const QString month = myNowOnlyMonthForUser(bought).value_or(QString());
    const QString year = myNowOnlyYearForUser(bought).value_or(QString());
    return {
        {QStringLiteral("id"), textOf(unit.id)},
        {QStringLiteral("pcolorId"), textOf(unit.pcolorId)},
        {QStringLiteral("sku"), textOf(unit.sku)},
        {QStringLiteral("isDemo"), unit.isDemo},
        {QStringLiteral("age"),
         purchased ? QString::number(daysBetween(*purchased, now)) + QStringLiteral(" Days")
                   : QString()},
        {QStringLiteral("day"), myNowOnlyDateForUser(bought).value_or(QString())},
        {QStringLiteral("month"),
         month.isEmpty() ? QString() : month + QStringLiteral(" - ") + year},
        {QStringLiteral("subtitle"), unitSubtitle(textOf(unit.pcolor), unit.isDemo, page)},
        {QStringLiteral("value"), amountText(unit.trueValue)},
    };
}

// Two groups of 2 and 1 units give 9 rows: title, header, 1 + 2, 1 + 1, blank and TOTAL. Every row
// after the title fills the same seven columns, blanks included, which keeps each value under its
// heading; a new column has to be added to all of them.
SheetRows sheet(const QString &title, const std::vector<CurrentStock> &groups)
{
    const QString blank;
    SheetRows rows;
    rows.push_back({title});
    rows.push_back({QStringLiteral("Description"), QStringLiteral("Product Type"),
                    QStringLiteral("Quantity"), QStringLiteral("SKU"), QStringLiteral("Color"),
                    QStringLiteral("Purchase Date"), QStringLiteral("Price")});
    double count = 0;
    double total = 0;
    for (const CurrentStock &group : groups) {
        const std::vector<NowStock> &units = group.nowStock;
        rows.push_back({textOf(group.brand) + QStringLiteral(" | ") + textOf(group.modelName),
                        textOf(group.productType), double(units.size()), blank, blank, blank,
                        blank});
        for (const NowStock &unit : units) {
            rows.push_back({blank, blank, blank,
                            textOf(unit.sku) + QStringLiteral(" ") +
                                (unit.isDemo ? QStringLiteral(" - [D]") : QString()),
                            textOf(unit.pcolor),
                            myNowDateForUser(QString::fromStdString(unit.purchaseDate.toString()))
                                .value_or(QString()),
                            unit.trueValue});
            total += unit.trueValue;
        }
        count += double(units.size());
    }
    rows.push_back({blank, blank, blank, blank, blank, blank, blank});
    rows.push_back({QStringLiteral("TOTAL"), blank, count, blank, blank, blank, amountText(total)});
    return rows;
}

} // namespace stockRows
