/*
 * Holds the blank rule and builds options and field declarations through field(). The declarations
 * come back as plain FieldSpec values, so a form can chain further settings onto them.
 */
#include "commonFields.h"

#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/utils/stateList.h"
#include "formField.h"

bool isMissingText(const QString &text)
{
    // Exact comparison without trimming: " " and "NULL" are not missing.
    return text.isEmpty() || text == QLatin1String("null");
}

bool isMissingValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // Other types are missing by absence alone, so the number 0 and false count as present.
    return value.typeId() == QMetaType::QString && isMissingText(value.toString());
}

QVariant dropDownItem(const QString &value, const QString &text)
{
    // The option carries the text twice, in lower case and as shown.
    return QVariant::fromValue(SearchableDropDown{value, text.toLower(), text, {}});
}

QVariant backFrontMenuItem(const QVariantMap &item)
{
    return dropDownItem(item.value(QStringLiteral("back")).toString(),
                        item.value(QStringLiteral("front")).toString());
}

FieldSpec moneyField(const QString &key, const QString &label)
{
    return field(key, label).required().amount().set(QStringLiteral("decimal"), true);
}

FieldSpec stateField(const QString &key, bool indianStates)
{
    if (!indianStates)
        return field(key, QStringLiteral("State")).required();
    QVariantList states;
    for (const QString &state : stateList())
        states.append(state);
    return field(key, QStringLiteral("State"), FieldKind::searchPick)
        .withHint(QStringLiteral("Select State"))
        .required()
        .options(states);
}

void clearUnlistedValue(FormField *field)
{
    // With no options yet there is nothing to compare with, so the value is kept.
    if (!field || field->options().isEmpty() || field->pickedId().isEmpty())
        return;
    if (field->pickedIndex() < 0)
        field->setValue(QString());
}
