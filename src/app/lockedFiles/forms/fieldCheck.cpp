/*
 * Judges a field's value against its declared checks and gives the text to show. checkField runs
 * them in order, passes() decides each one and messageOf() words the first failure. Most kinds let
 * an empty value through, so a field that must be filled needs the required check as well.
 */
#include "fieldCheck.h"

#include "app/lockedFiles/utils/strictNumber.h"

#include <QRegularExpression>
#include <QVariantList>
#include <QVariantMap>

namespace {
bool isAbsent(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool isCollection(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QVariantList || type == QMetaType::QVariantMap ||
           type == QMetaType::QStringList;
}

// Items of a list or map, characters of anything else.
qsizetype lengthOf(const QVariant &value)
{
    if (isAbsent(value))
        return 0;
    if (value.typeId() == QMetaType::QVariantMap)
        return value.toMap().size();
    if (isCollection(value))
        return value.toList().size();
    // QString::size counts UTF-16 units, so an emoji outside the basic plane counts as two.
    return value.toString().size();
}

// An empty list is not an empty text; its size is judged by required and the length checks.
bool isEmptyText(const QVariant &value)
{
    return isAbsent(value) || (!isCollection(value) && value.toString().isEmpty());
}

bool isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
        R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    return pattern.match(text).hasMatch();
}

bool passes(const QVariant &value, const FieldCheck &check)
{
    switch (check.kind) {
    case FieldCheck::Kind::required:
        if (isAbsent(value))
            return false;
        if (isCollection(value))
            return lengthOf(value) > 0;
        // Spaces alone do not satisfy required, while false and 0 do, being neither text nor
        // absent.
        if (value.typeId() == QMetaType::QString)
            return !value.toString().trimmed().isEmpty();
        return true;
    case FieldCheck::Kind::number:
        return isEmptyText(value) || parseStrictNumber(value.toString()).has_value();
    case FieldCheck::Kind::maxLength:
        return isAbsent(value) || lengthOf(value) <= check.length;
    case FieldCheck::Kind::minLength:
        // An absent value has length 0, so minLength(1) fails on it where the number and email
        // checks would pass.
        return lengthOf(value) >= check.length;
    case FieldCheck::Kind::email:
        // Trimmed for the match only; the field's value keeps its outer spaces.
        return isEmptyText(value) || isValidEmail(value.toString().trimmed());
    case FieldCheck::Kind::amount:
        return isEmptyText(value) || parseTypedAmount(value.toString()).has_value();
    }
    return true;
}

QString messageOf(const FieldCheck &check)
{
    switch (check.kind) {
    case FieldCheck::Kind::required:
        return requiredMessage;
    case FieldCheck::Kind::number:
    case FieldCheck::Kind::maxLength:
    case FieldCheck::Kind::amount:
        return invalidNumberMessage;
    case FieldCheck::Kind::minLength:
        return check.message;
    case FieldCheck::Kind::email:
        return invalidEmailMessage;
    }
    return {};
}
} // namespace

QString checkField(const QVariant &value, const std::vector<FieldCheck> &checks)
{
    for (const FieldCheck &check : checks) {
        if (!passes(value, check))
            return messageOf(check);
    }
    return {};
}
