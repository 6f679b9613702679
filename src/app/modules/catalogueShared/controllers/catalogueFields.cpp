/*
 * Builds the drop-down entries and ready-made field declarations that catalogue forms and filters
 * have in common. The list-based choices read the global controller's records at the moment of the
 * call and return a new list, so a form that holds an earlier result must ask again after those
 * records change. The field helpers return a FieldSpec by value, which the caller can refine
 * further before adding it to a form.
 */
#include "catalogueFields.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/listPage/appGlobal.h"

namespace catalogueFields {

namespace {
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Works for record types that carry `id` and `valueName`; the entries keep the order of the list.
template <class Record> QVariantList namedChoices(const std::vector<Record> &records)
{
    QVariantList choices;
    for (const Record &record : records)
        choices.append(dropDownItem(text(record.id), text(record.valueName)));
    return choices;
}
} // namespace

QVariantList productTypeChoices()
{
    QVariantList choices;
    // Without a global controller the caller gets an empty list, not an error.
    if (const GlobalController *global = appGlobal()) {
        for (const auto &type : global->productTypes())
            choices.append(dropDownItem(text(type.id), text(type.typeName) + QStringLiteral(" [") +
                                                           QString::number(type.gstPercent) +
                                                           QStringLiteral("%]")));
    }
    return choices;
}

QVariantList brandChoices()
{
    const GlobalController *global = appGlobal();
    return global ? namedChoices(global->brands()) : QVariantList();
}

QVariantList colourChoices()
{
    const GlobalController *global = appGlobal();
    return global ? namedChoices(global->colors()) : QVariantList();
}

QVariantList gstChoices()
{
    QVariantList choices;
    for (const char *rate : {"0", "5", "12", "18", "28"})
        choices.append(dropDownItem(QLatin1String(rate), QLatin1String(rate)));
    return choices;
}

FieldSpec nameField(const QString &key, const QString &label, const QString &hint)
{
    return field(key, label).withHint(hint).required();
}

FieldSpec remarksField()
{
    return field(QStringLiteral("remarks"), QStringLiteral("Remarks"));
}

FieldSpec priceField(const QString &key, const QString &label)
{
    return field(key, label, FieldKind::number).required().amount().realNumber(NumberSend::asText);
}

} // namespace catalogueFields
