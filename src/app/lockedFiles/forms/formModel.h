#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "fieldDeclaration.h"
#include "formCells.h"
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>
#include <vector>

class FormField;

// A form as data: cells (fields and titled groups of fields) in order. The one renderer
// (FormView.qml) draws any form from `cells`; validation runs here with the fields' messages;
// values come back as an ordered list in field order.
//
//     auto *form = new FormModel;
//     form->add(field("staffName", "Staff Name").required());
//     form->add(group("Contact", {field("staffContact", "Contact", FieldKind::phone).required()}));
class FormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller that opens a form")
    Q_PROPERTY(FormCells *cells READ cells CONSTANT)
    Q_PROPERTY(int formKey READ formKey NOTIFY formKeyChanged)

public:
    explicit FormModel(QObject *parent = nullptr);
    ~FormModel() override;

    FormModel &add(FieldSpec fieldSpec);
    FormModel &add(GroupSpec fieldSpec);

    FormCells *cells() const { return m_cells; }
    int formKey() const { return m_formKey; }
    void setFormKey(int key);

    // Every field in form order, groups flattened.
    const std::vector<FormField *> &fields() const { return m_fields; }
    Q_INVOKABLE FormField *field(const QString &key) const;

    // Validates every field (each shows its own message); true when all pass.
    Q_INVOKABLE bool validate();
    // The number of the field of that key when it passes its checks (FormField::checkedNumber);
    // none for an invalid, blank, hidden or absent field.
    std::optional<double> checkedNumber(const QString &key) const;
    // (key, value) of the shown fields in field order.
    std::vector<std::pair<QString, QVariant>> values() const;
    // The values of the shown fields as a request map, in field order (FormField::jsonValue);
    // blank optional values are left out when dropBlank is set.
    nlohmann::ordered_json valuesJson(bool dropBlank = true) const;
    // The values of the shown fields as the form holds them, for request bodies, in field
    // order: texts as typed ("" when blank, never null, never turned into numbers, unless
    // the field is declared to send a number), picks as their ids ("" for none), tick boxes
    // and switches as true/false, chips and date ranges as lists. Upload fields are left
    // out: their stored names go under keys of their own.
    nlohmann::ordered_json heldValuesJson() const;
    // Sets each field whose key the record has to the record's value, as a change by code:
    // texts as they read; whole numbers as their integer ("5"), reals as their decimal text
    // ("0.0"), or as the field declares; a nested record in a pick as its "_id"; dates as
    // their day. Secret keys (passwords, codes) are never filled.
    void fillFrom(const nlohmann::ordered_json &record);
    // The texts of these fields without leading and trailing blanks (a padded SKU must be
    // checked and sent as the code it is).
    void trimTexts(const QStringList &keys);
    // Every field back to its declared start, silently (FormField::reset).
    Q_INVOKABLE void reset();
    // What the fields hold now is the form's start (its page has just opened, filled).
    void markUnchanged();
    // A field's value or typed text differs from what it held at markUnchanged: input that
    // no save has taken.
    bool hasChanges() const;

signals:
    void formKeyChanged();

private:
    FormField *makeField(FieldSpec fieldSpec);

    FormCells *m_cells;
    std::vector<FormField *> m_fields;
    int m_formKey = 0;
    // Each field's value and text at markUnchanged, in field order.
    std::vector<std::pair<QVariant, QString>> m_unchanged;
};
