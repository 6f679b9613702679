#pragma once

#include "fieldCheck.h"

#include <QDate>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// What a field is for the one form renderer: every kind draws with its own delegate.
enum class FieldKind {
    text,
    number,
    password,
    multiLine,
    dropDown,   // options: (value, text) SearchableDropDown entries or plain texts
    searchPick, // the same options in a searchable picker
    chips,      // the same options, one chip each; the value the picked ids in pick order
    typeAhead,  // suggestions from "common/typeData" once typing pauses
    date,
    dateRange,
    toggle, // a switch
    tickBox,
    imageUpload,
    // Several pictures of a MultiUploadTarget (extra "uploadTarget", "folder"): an add
    // button and their grid. It holds no value: the target's names go under a key of their own.
    imageList,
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

// How a number-like field reads a record's number and what it sends. `none`: a record's
// whole number shows as an integer ("5"), a real as its decimal text ("0.0").
enum class NumberForm { none, whole, real };
// What a number-like field sends: its text as typed, or the number it reads as.
enum class NumberSend { asText, asNumber };

// Where-conditions of a type-ahead look-up over the lower-cased, regex-escaped typed text.
using TypeAheadWhere = std::function<nlohmann::ordered_json(const QString &escapedText)>;

// A type-ahead field's look-up: "common/typeData" with this "textId" and "useModel".
struct TypeAheadSpec
{
    QString textId;
    QString model;
    int minimumChars = 1; // fewer typed characters ask nothing
    int pauseMs = 300;    // asked once typing pauses this long
    // Default: {textId: {"$regex": text, "$options": "i"}}.
    TypeAheadWhere where;
    // The field's checks read its value rather than its text: a text typed but never
    // picked (nor filled by code) fails "required".
    bool checksValue = false;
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
    // Picks: a value that is none of the options counts as no pick ("This is Required").
    bool onlyOffered = false;
    CellSpans spans;
    QVariantMap extra; // kind-specific settings (max lines, upload target, digits only...)
    NumberForm numberForm = NumberForm::none;
    NumberSend numberSend = NumberSend::asText;
    std::shared_ptr<const TypeAheadSpec> typeAheadSpec; // set for FieldKind::typeAhead
    QDate minDate; // date fields: the first and last day offered (invalid: no bound)
    QDate maxDate;
    bool yearStep = true; // date fields: the calendar steps a year too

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
    FieldSpec &offeredOnly(bool on = true)
    {
        onlyOffered = on;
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
    // A whole-number or real field; `send` says whether bodies get the number or the text.
    FieldSpec &wholeNumber(NumberSend send = NumberSend::asText)
    {
        numberForm = NumberForm::whole;
        numberSend = send;
        return *this;
    }
    FieldSpec &realNumber(NumberSend send = NumberSend::asText)
    {
        numberForm = NumberForm::real;
        numberSend = send;
        return *this;
    }
    // Type-ahead look-up (see TypeAheadSpec); an empty textId means this field's key.
    FieldSpec &typeAhead(TypeAheadSpec lookup)
    {
        if (lookup.textId.isEmpty())
            lookup.textId = key;
        typeAheadSpec = std::make_shared<const TypeAheadSpec>(std::move(lookup));
        return *this;
    }
    // Shorthand: suggestions of `model` for this key from `minimumChars` typed characters.
    FieldSpec &typeAheadFrom(const QString &model, int minimumChars = 1)
    {
        return typeAhead({key, model, minimumChars, 300, {}});
    }
    // Date fields: the days offered, either end open when invalid.
    FieldSpec &dateBounds(QDate first, QDate last)
    {
        minDate = first;
        maxDate = last;
        return *this;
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
