#pragma once

#include "fieldCheck.h"

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <vector>

// What a field is for the one form renderer: every kind draws with its own delegate.
enum class FieldKind {
    text,
    number,
    password,
    multiLine,
    dropDown,   // options: plain texts
    searchPick, // options: SearchableDropDown entries or plain texts; a searchable picker
    typeAhead,  // suggestions from "common/typeData" while typing
    date,
    dateRange,
    toggle, // a switch
    tickBox,
    imageUpload,
    phone,
    pin,
};

// The name QML chooses the delegate by ("text", "searchPick", "switch", ...).
QString fieldKindName(FieldKind kind);

// Columns (of 12) a cell takes per width class: mini, mobile, tablet, desktop, large and
// extra large (the classes of AppResponsiveWidget).
struct CellSpans
{
    std::array<int, 6> columns{12, 12, 6, 6, 4, 4};

    static CellSpans full() { return {{12, 12, 12, 12, 12, 12}}; }
    static CellSpans of(int mobile, int tablet, int desktop)
    {
        return {{mobile, mobile, tablet, desktop, desktop, desktop}};
    }
};

// A field as a form declares it, with chained settings:
//
//     field("staffName", "Staff Name").required().maxLength(40)
//     field("accessLevel", "Access Level", FieldKind::searchPick).required().options(entries)
struct FieldSpec
{
    QString key;
    QString label;
    FieldKind kind = FieldKind::text;
    QString hint;
    QVariant value;
    std::vector<FieldCheck> checks;
    QVariantList optionList;
    bool isReadOnly = false;
    bool isEnabled = true;
    bool isShown = true; // a hidden field is neither drawn, checked nor saved
    CellSpans spans;
    QVariantMap extra; // kind-specific settings (type-ahead model and minimum, max lines...)

    FieldSpec &required() { return check(FieldCheck::required()); }
    FieldSpec &number() { return check(FieldCheck::number()); }
    FieldSpec &maxLength(int n) { return check(FieldCheck::maxLength(n)); }
    FieldSpec &minLength(int n, const QString &message)
    {
        return check(FieldCheck::minLength(n, message));
    }
    FieldSpec &email() { return check(FieldCheck::email()); }
    FieldSpec &amount() { return check(FieldCheck::amount()); }
    FieldSpec &check(FieldCheck c)
    {
        checks.push_back(std::move(c));
        return *this;
    }
    FieldSpec &withHint(const QString &text)
    {
        hint = text;
        return *this;
    }
    FieldSpec &withValue(const QVariant &v)
    {
        value = v;
        return *this;
    }
    FieldSpec &options(const QVariantList &items)
    {
        optionList = items;
        return *this;
    }
    FieldSpec &readOnly(bool on = true)
    {
        isReadOnly = on;
        return *this;
    }
    FieldSpec &disabled(bool on = true)
    {
        isEnabled = !on;
        return *this;
    }
    FieldSpec &hidden(bool on = true)
    {
        isShown = !on;
        return *this;
    }
    FieldSpec &span(CellSpans s)
    {
        spans = s;
        return *this;
    }
    FieldSpec &set(const QString &name, const QVariant &v)
    {
        extra.insert(name, v);
        return *this;
    }
    // Type-ahead: suggestions of `model` for this key from `minimumChars` typed characters.
    FieldSpec &typeAheadFrom(const QString &model, int minimumChars = 1)
    {
        return set(QStringLiteral("model"), model)
            .set(QStringLiteral("minimumChars"), minimumChars);
    }
};

inline FieldSpec field(const QString &key, const QString &label, FieldKind kind = FieldKind::text)
{
    FieldSpec fieldSpec;
    fieldSpec.key = key;
    fieldSpec.label = label;
    fieldSpec.kind = kind;
    return fieldSpec;
}

// A titled card of fields (MyCard).
struct GroupSpec
{
    QString title;
    std::vector<FieldSpec> fields;
    QUrl icon;
    CellSpans spans = CellSpans::full();
};

inline GroupSpec group(const QString &title, std::vector<FieldSpec> fields)
{
    return GroupSpec{title, std::move(fields), {}, CellSpans::full()};
}
