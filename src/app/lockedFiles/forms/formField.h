#pragma once

#include "fieldDeclaration.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class QTimer;

// One field of a form as the renderer binds it: the declared settings, the value the user
// edits and the message of its last validation.
//
// Value and text: a type-ahead field keeps what is typed (`text`) apart from its `value`.
// Typing changes only the text; a picked suggestion or a value set by code sets both and
// emits valueChanged once; reset() restores both without it. Other kinds show their value.
//
// Picks (drop-down, searchable pick): the value is the chosen option (an entry) or its id;
// it shows the text of the offered option with that id, nothing when none is offered.
// Chips: the value is the picked ids in pick order; ids not offered stay in it.
class FormField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by FormModel")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    // What the empty input shows: the hint, "Select <label>" for picks, else the label.
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY labelChanged)
    // False when the placeholder is a hint that does not name the field ("-", "eg. 9"): the
    // label then stands above the input even while it is empty.
    Q_PROPERTY(bool placeholderNamesField READ placeholderNamesField NOTIFY labelChanged)
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    // What the input shows: a type-ahead's typed text, otherwise the display text.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // The value as the closed field shows it (a picked option's text, a date as a day).
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayChanged)
    // A picked entry's second line (what it is, beside its main text), "" for none.
    Q_PROPERTY(QString displaySubText READ displaySubText NOTIFY displayChanged)
    // True while the field shows something (its label then stands above the input).
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY displayChanged)
    // Switches and tick boxes: on.
    Q_PROPERTY(bool checked READ isChecked NOTIFY displayChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY optionsChanged)
    // The options as {id, text, subText} maps, in order.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY optionsChanged)
    // Drop-downs: the row of the chosen option among `choices`, -1 for none.
    Q_PROPERTY(int pickedIndex READ pickedIndex NOTIFY displayChanged)
    // Chips: the picked ids in pick order.
    Q_PROPERTY(QStringList pickedIds READ pickedIds NOTIFY displayChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // A hidden field is not drawn, passes its checks and is left out of the values.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool required READ isRequired CONSTANT)
    // Drawn as a spinner beside the input while its owner works for it.
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(QVariantMap extra READ extra CONSTANT)
    // Date fields: the month the calendar shows (month 0 to 11, as MonthGrid counts).
    Q_PROPERTY(int calendarYear READ calendarYear NOTIFY calendarChanged)
    Q_PROPERTY(int calendarMonth READ calendarMonth NOTIFY calendarChanged)
    Q_PROPERTY(bool yearStep READ yearStep CONSTANT)
    // The shown month as the calendar heads it ("November 2026").
    Q_PROPERTY(QString calendarTitle READ calendarTitle NOTIFY calendarChanged)
    // The days the calendar draws: the whole weeks that hold the shown month, in rows of seven
    // from the locale's first day of the week. Each is a map of year, month (0 to 11), day,
    // inMonth, today, mark (as chosenMark gives it) and allowed.
    Q_PROPERTY(QVariantList calendarDays READ calendarDays NOTIFY calendarDaysChanged)

public:
    FormField(FieldSpec fieldSpec, QObject *parent);
    ~FormField() override;

    QString key() const { return m_spec.key; }
    QString label() const { return m_spec.label; }
    void setLabel(const QString &label);
    QString hint() const { return m_spec.hint; }
    QString placeholder() const;
    bool placeholderNamesField() const;
    FieldKind kind() const { return m_spec.kind; }
    QString kindName() const { return fieldKindName(m_spec.kind); }
    const FieldSpec &fieldSpec() const { return m_spec; }
    QVariant value() const { return m_value; }
    // A change by code: a type-ahead's text follows. One valueChanged when it differs.
    void setValue(const QVariant &value);
    QString text() const;
    QString displayText() const;
    QString displaySubText() const;
    bool hasValue() const;
    bool isChecked() const { return m_value.toBool(); }
    QString error() const { return m_error; }
    QVariantList options() const { return m_spec.optionList; }
    void setOptions(const QVariantList &options);
    QVariantList choices() const;
    int pickedIndex() const;
    QStringList pickedIds() const;
    // A pick's chosen id ("" for none), whether it is offered or not.
    QString pickedId() const;
    QStringList suggestions() const { return m_suggestions; }
    bool readOnly() const { return m_spec.isReadOnly; }
    bool enabled() const { return m_spec.isEnabled; }
    void setEnabled(bool enabled);
    bool shown() const { return m_spec.isShown; }
    void setShown(bool shown);
    bool isRequired() const;
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    QVariantMap extra() const { return m_spec.extra; }
    const CellSpans &spans() const { return m_spec.spans; }
    int calendarYear() const { return m_calendar.year(); }
    int calendarMonth() const { return m_calendar.month() - 1; }
    bool yearStep() const { return m_spec.yearStep; }
    QString calendarTitle() const;
    QVariantList calendarDays() const;

    // Runs the checks (a type-ahead's on its text unless declared on its value, a pick's on
    // its id); the first failing message shows under the field. True when valid. Once it has
    // shown a message, the field checks itself again at every change of its value (typed,
    // picked or set by code), so the message goes as soon as the value passes.
    Q_INVOKABLE bool validate();
    // A message of the form's own in place of the checks' (a look-up's verdict); the field's
    // next check replaces it.
    void showMessage(const QString &message);
    // The number the field holds when its value passes every one of its checks; none when it
    // fails one, is blank or is hidden. Totals read this, so an invalid value counts as empty,
    // as at save. The field's message is left as it is.
    std::optional<double> checkedNumber() const;
    // The picker's entries whose search text holds this text (all for an empty text).
    Q_INVOKABLE QVariantList filteredOptions(const QString &searchText) const;
    // True when the entry is the picked one.
    Q_INVOKABLE bool isPicked(const QVariant &entry) const;
    // Picks one option (an entry or a plain text); a drop-down's by its row in `choices`.
    Q_INVOKABLE void choose(const QVariant &option);
    Q_INVOKABLE void chooseIndex(int row);
    // Chips: adds the id at the end of the picks, or takes it out.
    Q_INVOKABLE void toggleChip(const QString &id);
    // Type-ahead typing: only the text changes; suggestions are asked once typing pauses,
    // from the declared minimum length, and only the newest answer fills them.
    Q_INVOKABLE void typed(const QString &text);
    // A picked suggestion sets text and value (one valueChanged).
    Q_INVOKABLE void pickSuggestion(const QString &suggestion);
    // Enter in the box: picks the suggestion at that row of the list; with none highlighted
    // (-1), the one suggestion that is the typed text itself (a scanner types a code and
    // Enter). Suggestions still to come for the typed text are asked now and the pick waits
    // for them, so Enter sends no look-up that the pause would not have sent. When the typed
    // text got no suggestion at all, `enteredUnoffered` tells what holds the field.
    Q_INVOKABLE void pickByEnter(int highlightedRow);
    // Closes the suggestion list (Escape): the shown ones go and an answer on its way is
    // dropped; the text stays.
    Q_INVOKABLE void dismissSuggestions();
    // Back to the declared start value and text, no message, no suggestions; no valueChanged.
    Q_INVOKABLE void reset();
    // Asks the drawn cell to take the keyboard focus.
    Q_INVOKABLE void requestFocus() { emit focusRequested(); }
    // Date fields keep "yyyy-MM-dd" texts (a range: a list of two) and show "ddd, dd-MM-yyyy".
    // Days outside the field's bounds are refused.
    Q_INVOKABLE void pickDate(QDate day);
    Q_INVOKABLE void pickRangeStart(QDate day);
    Q_INVOKABLE void pickRangeEnd(QDate day);
    // The same by calendar numbers (month 0 to 11), as the calendar's days give them.
    Q_INVOKABLE void pickDay(int year, int month, int day);
    Q_INVOKABLE void pickRangeDay(int year, int month, int day, bool isEnd);
    Q_INVOKABLE bool dayAllowed(int year, int month, int day) const;
    // Today by the app clock.
    Q_INVOKABLE bool isToday(int year, int month, int day) const;
    // Where the day stands to the chosen date or range: 0 outside it, 1 inside a range, 2 an
    // end of it (or the chosen day of a date field).
    Q_INVOKABLE int chosenMark(int year, int month, int day) const;
    // Puts the calendar on the field's month (today's when empty), inside the bounds, and
    // reads today again.
    Q_INVOKABLE void openCalendar();
    // Moves the calendar by months (12 for a year), staying inside the bounds.
    Q_INVOKABLE void stepCalendar(int months);
    // The upload button: the opener uploads and sets the stored file name as the value.
    Q_INVOKABLE void requestUpload() { emit uploadRequested(); }

    // The value for a request body: numbers as integers or reals as typed, switches as
    // true/false, a picked entry as its id, date ranges as a list; blank texts as null.
    nlohmann::ordered_json jsonValue() const;
    // The value as the form holds it (see FormModel::heldValuesJson).
    nlohmann::ordered_json heldJson() const;
    // Sets the field from a record's value (see FormModel::fillFrom).
    void fillFrom(const nlohmann::ordered_json &recordValue);

signals:
    void valueChanged();
    void textChanged();
    void displayChanged();
    void labelChanged();
    void errorChanged();
    void optionsChanged();
    void suggestionsChanged();
    void enabledChanged();
    void shownChanged();
    void busyChanged();
    void calendarChanged();
    void calendarDaysChanged();
    void focusRequested();
    void uploadRequested();
    // Enter on a typed text (long enough to be looked up, never picked) that no suggestion
    // offers: a scanned code of a unit no longer listed.
    void enteredUnoffered(const QString &text);

private:
    void setError(const QString &error);
    void setSuggestions(QStringList suggestions);
    void askSuggestions();
    void dropLookUps();
    bool pickExactSuggestion();
    void finishEnter();
    QDate clampedMonth(QDate month) const;
    QVariant checkedValue() const;

    FieldSpec m_spec;
    QVariant m_value;
    QString m_text; // a type-ahead's typed text
    QString m_error;
    QStringList m_suggestions;
    int m_lookupGeneration = 0;
    bool m_awaitingSuggestions = false; // asked for the typed text, no answer yet
    bool m_pickOnAnswer = false;        // Enter came before the typed text's suggestions
    bool m_busy = false;
    bool m_rechecks = false;   // a message has shown since the last reset
    QTimer *m_pause = nullptr; // type-ahead: fires once typing pauses
    QDate m_calendar;          // first day of the month the calendar shows
};
