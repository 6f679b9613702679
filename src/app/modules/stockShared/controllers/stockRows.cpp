#include "stockRows.h"

#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/listPage/listRowTexts.h"

#include <QVariantList>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

QString textOf(const Json &record, const char *key)
{
    const auto found = record.is_object() ? record.find(key) : record.end();
    return found != record.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

double numberOf(const Json &record, const char *key)
{
    const auto found = record.is_object() ? record.find(key) : record.end();
    return found != record.end() && found->is_number() ? found->get<double>() : 0.0;
}

bool isDemo(const Json &unit)
{
    const auto found = unit.is_object() ? unit.find("isDemo") : unit.end();
    return found != unit.end() && found->is_boolean() && found->get<bool>();
}

const Json &unitsOf(const Json &group)
{
    static const Json none = Json::array();
    const auto found = group.is_object() ? group.find("nowStock") : group.end();
    return found != group.end() && found->is_array() ? *found : none;
}

QString amountText(double value)
{
    return ListRowTexts::amountText(QVariant(value));
}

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

QVariantMap unitTexts(const Json &unit, const QDateTime &now, stockRows::Page page)
{
    const QString bought = textOf(unit, "purchaseDate");
    const std::optional<QDateTime> purchased = readServerDate(bought);
    const bool demo = isDemo(unit);
    const QString month = myNowOnlyMonthForUser(bought).value_or(QString());
    const QString year = myNowOnlyYearForUser(bought).value_or(QString());
    return {
        {QStringLiteral("id"), textOf(unit, "_id")},
        {QStringLiteral("pcolorId"), textOf(unit, "pcolorId")},
        {QStringLiteral("sku"), textOf(unit, "sku")},
        {QStringLiteral("isDemo"), demo},
        {QStringLiteral("age"),
         purchased ? QString::number(daysBetween(*purchased, now)) + QStringLiteral(" Days")
                   : QString()},
        {QStringLiteral("day"), myNowOnlyDateForUser(bought).value_or(QString())},
        {QStringLiteral("month"),
         month.isEmpty() ? QString() : month + QStringLiteral(" - ") + year},
        {QStringLiteral("subtitle"), unitSubtitle(textOf(unit, "pcolor"), demo, page)},
        {QStringLiteral("value"), amountText(numberOf(unit, "trueValue"))},
    };
}
} // namespace

namespace stockRows {

QVariantMap groupTexts(const nlohmann::ordered_json &group, const QDateTime &now, Page page)
{
    QVariantList units;
    for (const Json &unit : unitsOf(group))
        units.append(unitTexts(unit, now, page));
    const QString model = textOf(group, "modelName");
    return {{QStringLiteral("avatar"), model.left(1).toUpper()},
            {QStringLiteral("title"), model},
            {QStringLiteral("subtitle"),
             textOf(group, "brand") + QStringLiteral(" | ") + textOf(group, "productType")},
            {QStringLiteral("units"), units}};
}

SheetRows sheet(const QString &title, const std::vector<nlohmann::ordered_json> &groups)
{
    const QString blank;
    SheetRows rows;
    rows.push_back({title});
    rows.push_back({QStringLiteral("Description"), QStringLiteral("Product Type"),
                    QStringLiteral("Quantity"), QStringLiteral("SKU"), QStringLiteral("Color"),
                    QStringLiteral("Purchase Date"), QStringLiteral("Price")});
    double count = 0;
    double total = 0;
    for (const Json &group : groups) {
        const Json &units = unitsOf(group);
        rows.push_back({textOf(group, "brand") + QStringLiteral(" | ") + textOf(group, "modelName"),
                        textOf(group, "productType"), double(units.size()), blank, blank, blank,
                        blank});
        for (const Json &unit : units) {
            const double value = numberOf(unit, "trueValue");
            rows.push_back({blank, blank, blank,
                            textOf(unit, "sku") + QStringLiteral(" ") +
                                (isDemo(unit) ? QStringLiteral(" - [D]") : QString()),
                            textOf(unit, "pcolor"),
                            myNowDateForUser(textOf(unit, "purchaseDate")).value_or(QString()),
                            value});
            total += value;
        }
        count += double(units.size());
    }
    rows.push_back({blank, blank, blank, blank, blank, blank, blank});
    rows.push_back({QStringLiteral("TOTAL"), blank, count, blank, blank, blank, amountText(total)});
    return rows;
}

} // namespace stockRows
