#pragma once

#include "fieldDeclaration.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json.hpp>

// One field of a form as the renderer binds it: the declared settings, the value the user
// edits and the message of its last validation.
class FormField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by FormModel")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    // The value as the closed field shows it (a picked entry's main text).
    Q_PROPERTY(QString displayText READ displayText NOTIFY valueChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // A hidden field is not drawn, passes its checks and is left out of the values.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool required READ isRequired CONSTANT)
    Q_PROPERTY(QVariantMap extra READ extra CONSTANT)

public:
    FormField(FieldSpec fieldSpec, QObject *parent);

    QString key() const { return m_spec.key; }
    QString label() const { return m_spec.label; }
    QString hint() const { return m_spec.hint; }
    FieldKind kind() const { return m_spec.kind; }
    QString kindName() const { return fieldKindName(m_spec.kind); }
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);
    QString displayText() const;
    QString error() const { return m_error; }
    QVariantList options() const { return m_spec.optionList; }
    void setOptions(const QVariantList &options);
    QStringList suggestions() const { return m_suggestions; }
    bool readOnly() const { return m_spec.isReadOnly; }
    bool enabled() const { return m_spec.isEnabled; }
    void setEnabled(bool enabled);
    bool shown() const { return m_spec.isShown; }
    void setShown(bool shown);
    bool isRequired() const;
    QVariantMap extra() const { return m_spec.extra; }
    const CellSpans &spans() const { return m_spec.spans; }

    // Runs the checks; the first failing message shows under the field. True when valid.
    Q_INVOKABLE bool validate();
    // The picker's entries whose search text holds this text (all for an empty text).
    Q_INVOKABLE QVariantList filteredOptions(const QString &searchText) const;
    // True when the entry is the picked one.
    Q_INVOKABLE bool isPicked(const QVariant &entry) const;
    // Type-ahead typing: the value follows the text (unless the field takes picks only) and
    // suggestions are asked for from the field's minimum length on; only the newest
    // look-up's answer is used.
    Q_INVOKABLE void typed(const QString &text);
    // Date fields keep "yyyy-MM-dd" texts (a range: a list of two) and show "ddd, dd-MM-yyyy".
    Q_INVOKABLE void pickDate(QDate day);
    Q_INVOKABLE void pickRangeStart(QDate day);
    Q_INVOKABLE void pickRangeEnd(QDate day);
    // The upload button: the opener uploads and sets the stored file name as the value.
    Q_INVOKABLE void requestUpload() { emit uploadRequested(); }

    // The value for a request body: numbers as integers or reals as typed, switches as
    // true/false, a picked entry as its id, date ranges as a list; blank texts as null.
    nlohmann::ordered_json jsonValue() const;

signals:
    void valueChanged();
    void errorChanged();
    void optionsChanged();
    void suggestionsChanged();
    void enabledChanged();
    void shownChanged();
    void uploadRequested();

private:
    void setError(const QString &error);

    FieldSpec m_spec;
    QVariant m_value;
    QString m_error;
    QStringList m_suggestions;
    int m_lookupGeneration = 0;
};
