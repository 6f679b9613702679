/*
 * Holds one form field's declaration and current value, and derives its shown text, checks,
 * calendar and JSON from them. A type-ahead keeps its text in m_text apart from m_value: typing
 * moves the text alone, while a pick, a fill or a reset sets both. Changes of either announce
 * textChanged, which re-runs the checks once one has failed. Look-ups are asynchronous and carry a
 * generation number, so an answer overtaken by typing or a pick is dropped. jsonValue() and
 * heldJson() both produce JSON but differ on blanks: the first gives null, the second empty text.
 */
#include "formField.h"

#include "app/lockedFiles/listPage/jsonVariant.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/regexEscape.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/strictNumber.h"
#include "searchablePicker.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <nlohmann/json.hpp>
#include <utility>

namespace {
bool isEntry(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<SearchableDropDown>();
}

bool isAbsent(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Trims first, so " null " and spaces alone are blank too; jsonValue() turns such texts into null.
bool isBlankText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("null");
}

// Chips are left out because they hold a list of ids rather than one pick.
bool isPickKind(FieldKind kind)
{
    return kind == FieldKind::dropDown || kind == FieldKind::searchPick;
}

// An option as (id, text, sub text): an entry's id and main text, or a plain text twice.
struct Choice
{
    QString id;
    QString text;
    QString subText;
};

Choice choiceOf(const QVariant &option)
{
    if (isEntry(option)) {
        const auto entry = option.value<SearchableDropDown>();
        return {entry.id, entry.mainValue, entry.subText};
    }
    const QString text = option.toString();
    return {text, text, {}};
}

// The value may be a whole entry or a bare id, and both come out as the id here.
QString idOf(const QVariant &value)
{
    if (isEntry(value))
        return value.value<SearchableDropDown>().id;
    return isAbsent(value) ? QString() : value.toString();
}

// Digits with an optional sign only: "12" reads as 12, while "12.0" and a number beyond 64 bits
// give nothing.
std::optional<std::int64_t> wholeOf(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong integer = trimmed.toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(integer) : std::nullopt;
}

bool checksAmount(const FieldSpec &field)
{
    return std::any_of(field.checks.begin(), field.checks.end(), [](const FieldCheck &check) {
        return check.kind == FieldCheck::Kind::amount;
    });
}

// The number a field's text reads as: a money field's by the amount reader, so a value read
// here never differs from what its check passed.
std::optional<double> realOf(const FieldSpec &field, const QString &text)
{
    return checksAmount(field) ? parseTypedAmount(text) : parseStrictNumber(text.trimmed());
}

nlohmann::ordered_json numberJson(const FieldSpec &field, const QString &text)
{
    // Tested ahead of wholeOf(), which would accept "-5" although an amount may not be negative.
    if (checksAmount(field) && !parseTypedAmount(text))
        return nullptr;
    // Whole numbers are tried first so that "5" is sent as 5 and not as 5.0.
    if (const auto integer = wholeOf(text))
        return *integer;
    if (const std::optional<double> real = realOf(field, text))
        return *real;
    return nullptr;
}

// A record's number as a field shows it.
QString numberText(const nlohmann::ordered_json &number, NumberForm form)
{
    // True for signed and unsigned JSON integers, but not for 5.0, which JSON parsing keeps as a
    // real.
    const bool integer = number.is_number_integer();
    if (form == NumberForm::real || (form == NumberForm::none && !integer))
        return decimalText(number.get<double>());
    // dump() writes the exact digits; going through a double would round large integers.
    if (integer)
        return QString::fromStdString(number.dump());
    const double x = number.get<double>();
    // Below this bound a double holds each whole number exactly, so the cast loses nothing: 5.0
    // shows as "5".
    if (x == std::trunc(x) && std::abs(x) < 9.0e15)
        return QString::number(qint64(x));
    return decimalText(x); // a fraction where a whole number was declared: shown as it is
}

// A free coroutine taking its arguments by value, so they live in its frame while it waits. The
// QPointer turns null if the field is destroyed meanwhile.
QCoro::Task<> lookUp(QPointer<FormField> field, int generation, QString key, QString model,
                     nlohmann::ordered_json filter,
                     std::function<void(FormField *, int, QStringList)> apply)
{
    const TypeAheadResult result = co_await searchTypeaHead(key, model, std::move(filter));
    // A failed look-up is applied as an empty list, so the field still stops waiting.
    if (field)
        apply(field.data(), generation, result.ok ? result.suggestions : QStringList());
}

// Year first and zero-padded, so comparing two such texts as strings also compares the days.
// pickRangeEnd() and chosenMark() rely on this.
const QString isoDay = QStringLiteral("yyyy-MM-dd");

QString shownDay(const QString &iso)
{
    // The first ten characters drop a time part. Text that is no day is shown unchanged, and the C
    // locale keeps day names English on every system.
    const QDate day = QDate::fromString(iso.left(10), isoDay);
    return day.isValid() ? QLocale::c().toString(day, QStringLiteral("ddd, dd-MM-yyyy")) : iso;
}

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}
} // namespace

// The value is copied from m_spec because the argument has been moved from, so m_spec has to be
// declared before m_value. The declared value stays in m_spec for reset() to return to.
FormField::FormField(FieldSpec fieldSpec, QObject *parent)
    : QObject(parent)
    , m_spec(std::move(fieldSpec))
    , m_value(m_spec.value)
{
    if (m_spec.kind == FieldKind::typeAhead) {
        m_text = isAbsent(m_value) ? QString() : m_value.toString();
        // Only type-ahead fields get this timer; elsewhere it stays null, which typed() uses to
        // ignore the call.
        m_pause = new QTimer(this);
        m_pause->setSingleShot(true);
        connect(m_pause, &QTimer::timeout, this, &FormField::askSuggestions);
    }
    if (m_spec.kind == FieldKind::date || m_spec.kind == FieldKind::dateRange) {
        // Opened before the connections below exist, so construction causes no
        // calendarDaysChanged.
        openCalendar();
        // The marks follow each pick and each step of the calendar.
        connect(this, &FormField::calendarChanged, this, &FormField::calendarDaysChanged);
        connect(this, &FormField::valueChanged, this, &FormField::calendarDaysChanged);
    }
    // Every change of the value or of a type-ahead's text comes with textChanged.
    connect(this, &FormField::textChanged, this, [this] {
        // Silent until a check has failed once, so a user is not shown errors while first filling
        // the field.
        if (m_rechecks)
            validate();
    });
}

FormField::~FormField() = default;

void FormField::setLabel(const QString &label)
{
    if (label == m_spec.label)
        return;
    m_spec.label = label;
    emit labelChanged();
}

QString FormField::placeholder() const
{
    if (!m_spec.hint.isEmpty())
        return m_spec.hint;
    // A pick labelled "State" without a hint reads "Select State".
    if (isPickKind(m_spec.kind))
        return QStringLiteral("Select ") + m_spec.label;
    return m_spec.label;
}

// True when the placeholder already tells the label, as "Select State" does for "State". An empty
// hint counts because the fallback contains the label.
bool FormField::placeholderNamesField() const
{
    return m_spec.hint.isEmpty() || m_spec.hint.contains(m_spec.label, Qt::CaseInsensitive);
}

void FormField::setValue(const QVariant &value)
{
    // The types are compared as well because QVariant finds the int 1 equal to the double 1.0, and
    // that change would otherwise go unannounced.
    const bool valueMoved = !(value == m_value && value.metaType() == m_value.metaType());
    bool textMoved = false;
    if (m_spec.kind == FieldKind::typeAhead) {
        dropLookUps(); // a fill by code ends the typing
        const QString text = isAbsent(value) ? QString() : value.toString();
        // The text can differ while the value does not: after picking "Rice" and typing "Ric",
        // setting "Rice" again must still restore the text.
        textMoved = text != m_text;
        m_text = text;
    }
    if (!valueMoved && !textMoved)
        return;
    m_value = value;
    emit textChanged();
    emit displayChanged();
    emit valueChanged();
}

QString FormField::text() const
{
    return m_spec.kind == FieldKind::typeAhead ? m_text : displayText();
}

void FormField::pickDate(QDate day)
{
    if (day.isValid() && dayAllowed(day.year(), day.month() - 1, day.day()))
        setValue(day.toString(isoDay));
}

void FormField::pickRangeStart(QDate day)
{
    // Starting a range discards both former ends; a list of one item is a range waiting for its
    // end.
    if (day.isValid() && dayAllowed(day.year(), day.month() - 1, day.day()))
        setValue(QStringList{day.toString(isoDay)});
}

void FormField::pickRangeEnd(QDate day)
{
    QStringList ends = m_value.toStringList();
    if (!day.isValid() || ends.isEmpty() || !dayAllowed(day.year(), day.month() - 1, day.day()))
        return;
    // Only the start is kept, so picking an end again replaces the former one.
    ends = QStringList{ends.first(), day.toString(isoDay)};
    // An end picked before the start is accepted and the two change places, keeping the list in
    // ascending order.
    if (ends.last() < ends.first())
        ends.swapItemsAt(0, 1);
    setValue(ends);
}

void FormField::pickDay(int year, int month, int day)
{
    // Months arrive counted from 0, as in JavaScript dates, while QDate counts from 1: month 11 is
    // December.
    pickDate(QDate(year, month + 1, day));
}

void FormField::pickRangeDay(int year, int month, int day, bool isEnd)
{
    if (isEnd)
        pickRangeEnd(QDate(year, month + 1, day));
    else
        pickRangeStart(QDate(year, month + 1, day));
}

// Takes a month counted from 0. Both bounds are themselves allowed, an invalid bound leaves its
// side open, and an impossible day such as 30 February is refused.
bool FormField::dayAllowed(int year, int month, int day) const
{
    const QDate date(year, month + 1, day);
    if (!date.isValid())
        return false;
    if (m_spec.minDate.isValid() && date < m_spec.minDate)
        return false;
    return !(m_spec.maxDate.isValid() && date > m_spec.maxDate);
}

bool FormField::isToday(int year, int month, int day) const
{
    return QDate(year, month + 1, day) == AppClock::today();
}

// Returns 2 for a chosen day, 1 for a day strictly between the two ends and 0 otherwise. For a
// range from the 3rd to the 7th, days 3 and 7 give 2 and days 4 to 6 give 1. A single date works
// as a list of one.
int FormField::chosenMark(int year, int month, int day) const
{
    const QString iso = QDate(year, month + 1, day).toString(isoDay);
    QStringList ends;
    for (const QString &end : m_value.toStringList())
        ends.append(end.left(10));
    if (iso.isEmpty() || ends.isEmpty())
        return 0;
    if (ends.contains(iso))
        return 2;
    return ends.size() == 2 && ends.first() < iso && iso < ends.last() ? 1 : 0;
}

// Expects and returns the first day of a month, which lets the callers compare months with a plain
// equality.
QDate FormField::clampedMonth(QDate month) const
{
    if (m_spec.minDate.isValid() && month < firstOfMonth(m_spec.minDate))
        return firstOfMonth(m_spec.minDate);
    if (m_spec.maxDate.isValid() && month > firstOfMonth(m_spec.maxDate))
        return firstOfMonth(m_spec.maxDate);
    return month;
}

// Shows the month of the value, or of a range's start, and falls back to today when there is no
// readable day. The result is then kept within the allowed months.
void FormField::openCalendar()
{
    const QStringList ends = m_value.toStringList();
    const QString shownIso = ends.isEmpty() ? QString() : ends.first();
    QDate day = QDate::fromString(shownIso.left(10), isoDay);
    if (!day.isValid())
        day = AppClock::today();
    const QDate month = clampedMonth(firstOfMonth(day));
    if (month == m_calendar) {
        // Today may have moved since the calendar last showed.
        emit calendarDaysChanged();
        return;
    }
    m_calendar = month;
    emit calendarChanged();
}

QString FormField::calendarTitle() const
{
    if (!m_calendar.isValid())
        return {};
    // The standalone form is the one languages with inflected month names use when no day stands
    // beside it.
    return QLocale().standaloneMonthName(m_calendar.month()) + u' ' +
           QString::number(m_calendar.year());
}

QVariantList FormField::calendarDays() const
{
    if (!m_calendar.isValid())
        return {};
    // Days of the previous month needed to fill the first week; adding 7 keeps the difference from
    // going negative. A month starting on Wednesday (3) in weeks starting on Sunday (7) gives (3 -
    // 7 + 7) % 7 = 3.
    const int lead = (m_calendar.dayOfWeek() - QLocale().firstDayOfWeek() + 7) % 7;
    // Adding 6 rounds up to whole weeks: 3 leading days and 31 days give 40 / 7 = 5 weeks, so 35
    // cells.
    const int weeks = (lead + m_calendar.daysInMonth() + 6) / 7;
    const QDate first = m_calendar.addDays(-lead);
    const QDate today = AppClock::today();
    QVariantList days;
    days.reserve(weeks * 7);
    for (int i = 0; i < weeks * 7; ++i) {
        const QDate date = first.addDays(i);
        // Taken from the day itself, since the cells at either edge belong to a neighbouring month
        // or year.
        const int year = date.year();
        const int month = date.month() - 1;
        days.append(QVariantMap{
            {QStringLiteral("year"), year},
            {QStringLiteral("month"), month},
            {QStringLiteral("day"), date.day()},
            {QStringLiteral("inMonth"), date.month() == m_calendar.month()},
            {QStringLiteral("today"), date == today},
            {QStringLiteral("mark"), chosenMark(year, month, date.day())},
            {QStringLiteral("allowed"), dayAllowed(year, month, date.day())},
        });
    }
    return days;
}

void FormField::stepCalendar(int months)
{
    // A step beyond the bounds stops at the outermost allowed month, and nothing is emitted if
    // that month is already shown.
    const QDate month = clampedMonth(m_calendar.addMonths(months));
    if (month == m_calendar)
        return;
    m_calendar = month;
    emit calendarChanged();
}

QString FormField::displayText() const
{
    if (m_spec.kind == FieldKind::date && m_value.typeId() == QMetaType::QString)
        return shownDay(m_value.toString());
    if (m_spec.kind == FieldKind::dateRange) {
        QStringList shown;
        for (const QString &end : m_value.toStringList())
            shown.append(shownDay(end));
        return shown.join(QStringLiteral(" - "));
    }
    if (isPickKind(m_spec.kind)) {
        const int row = pickedIndex();
        // A value that matches no option shows as nothing, although m_value still holds it.
        return row < 0 ? QString() : choiceOf(m_spec.optionList.at(row)).text;
    }
    if (m_spec.kind == FieldKind::chips) {
        QStringList shown;
        const QStringList picked = pickedIds();
        // Walks the options, so the texts appear in option order whatever the pick order, and
        // picked ids without an option are left out.
        for (const QVariant &option : m_spec.optionList) {
            const Choice choice = choiceOf(option);
            if (picked.contains(choice.id))
                shown.append(choice.text);
        }
        return shown.join(QStringLiteral(", "));
    }
    if (isEntry(m_value))
        return m_value.value<SearchableDropDown>().mainValue;
    if (isAbsent(m_value))
        return {};
    return m_value.toString();
}

QString FormField::displaySubText() const
{
    if (isPickKind(m_spec.kind)) {
        const int row = pickedIndex();
        return row < 0 ? QString() : choiceOf(m_spec.optionList.at(row)).subText;
    }
    return isEntry(m_value) ? m_value.value<SearchableDropDown>().subText : QString();
}

bool FormField::hasValue() const
{
    switch (m_spec.kind) {
    case FieldKind::toggle:
    case FieldKind::tickBox:
        // Off is an answer too, so a switch or tick box counts as filled.
        return true;
    case FieldKind::typeAhead:
        // Typed text counts even if no suggestion was picked.
        return !m_text.isEmpty();
    default:
        return !displayText().isEmpty();
    }
}

// The value stays as it is and is matched against the new options when next read, so the shown
// text can change without valueChanged. clearUnlistedValue() drops a value that no longer fits.
void FormField::setOptions(const QVariantList &options)
{
    m_spec.optionList = options;
    emit optionsChanged();
    emit displayChanged();
}

QVariantList FormField::choices() const
{
    QVariantList list;
    for (const QVariant &option : m_spec.optionList) {
        const Choice choice = choiceOf(option);
        list.append(QVariantMap{{QStringLiteral("id"), choice.id},
                                {QStringLiteral("text"), choice.text},
                                {QStringLiteral("subText"), choice.subText}});
    }
    return list;
}

QString FormField::pickedId() const
{
    return idOf(m_value);
}

int FormField::pickedIndex() const
{
    // An empty value picks only an entry offered for it, such as a filter's "All".
    const QString id = pickedId();
    // If several options share an id, the first one is taken as picked.
    for (qsizetype row = 0; row < m_spec.optionList.size(); ++row) {
        if (choiceOf(m_spec.optionList.at(row)).id == id)
            return int(row);
    }
    return -1;
}

QStringList FormField::pickedIds() const
{
    return m_spec.kind == FieldKind::chips ? m_value.toStringList() : QStringList();
}

void FormField::choose(const QVariant &option)
{
    setValue(option);
}

void FormField::chooseIndex(int row)
{
    // Rows outside the list, such as -1 for no selection, are ignored. The option itself becomes
    // the value, so m_value may hold an entry here and a bare id after fillFrom().
    if (row >= 0 && row < m_spec.optionList.size())
        setValue(m_spec.optionList.at(row));
}

void FormField::toggleChip(const QString &id)
{
    QStringList picked = pickedIds();
    // Removing and appending keeps pick order: with A and B picked, toggling A twice leaves B, A.
    if (!picked.removeOne(id))
        picked.append(id);
    setValue(picked);
}

void FormField::setEnabled(bool enabled)
{
    if (enabled == m_spec.isEnabled)
        return;
    m_spec.isEnabled = enabled;
    emit enabledChanged();
}

void FormField::setShown(bool shown)
{
    if (shown == m_spec.isShown)
        return;
    m_spec.isShown = shown;
    // A hidden field is not checked, so an error left from before must not linger.
    if (!shown)
        setError({});
    emit shownChanged();
}

void FormField::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

bool FormField::isRequired() const
{
    return std::any_of(m_spec.checks.begin(), m_spec.checks.end(), [](const FieldCheck &check) {
        return check.kind == FieldCheck::Kind::required;
    });
}

// What the checks see in place of the raw value: a pick is judged by its id, so an entry with an
// empty id fails required even though it shows a text.
QVariant FormField::checkedValue() const
{
    if (m_spec.kind == FieldKind::typeAhead) {
        // With checksValue the last pick or fill is judged instead of the text on screen.
        const bool onValue = m_spec.typeAheadSpec && m_spec.typeAheadSpec->checksValue;
        return onValue ? QVariant(isAbsent(m_value) ? QString() : m_value.toString())
                       : QVariant(m_text);
    }
    // Under onlyOffered an id missing from the options is checked as empty text and so fails
    // required.
    if (isPickKind(m_spec.kind))
        return m_spec.onlyOffered && pickedIndex() < 0 ? QString() : pickedId();
    if (m_spec.kind == FieldKind::chips)
        return pickedIds();
    return m_value;
}

bool FormField::validate()
{
    setError(m_spec.isShown ? checkField(checkedValue(), m_spec.checks) : QString());
    // Once set, the flag stays until reset(), so the error comes and goes with each later change.
    m_rechecks = m_rechecks || !m_error.isEmpty();
    return m_error.isEmpty();
}

// The message lasts until the next change, when validate() replaces it with the result of the
// field's own checks.
void FormField::showMessage(const QString &message)
{
    setError(message);
    m_rechecks = true;
}

// Runs the checks without touching the shown error, so it can be asked while the user is still
// typing. Hidden, failing and non-numeric fields give no number.
std::optional<double> FormField::checkedNumber() const
{
    if (!m_spec.isShown)
        return std::nullopt;
    const QVariant checked = checkedValue();
    if (!checkField(checked, m_spec.checks).isEmpty())
        return std::nullopt;
    return realOf(m_spec, checked.toString());
}

QVariantList FormField::filteredOptions(const QString &searchText) const
{
    QVariantList shown;
    for (const QVariant &option : m_spec.optionList) {
        const bool matches = isEntry(option)
                                 ? searchFilter(option.value<SearchableDropDown>(), searchText)
                                 : searchFilterBasic(option.toString(), searchText);
        if (matches)
            shown.append(option);
    }
    return shown;
}

bool FormField::isPicked(const QVariant &entry) const
{
    if (isEntry(entry) || isEntry(m_value)) {
        const auto asEntry = [](const QVariant &v) {
            return isEntry(v) ? std::optional(v.value<SearchableDropDown>()) : std::nullopt;
        };
        if (isEntry(entry) && isEntry(m_value))
            return searchCompare(asEntry(entry), asEntry(m_value));
        // One side is an entry and the other a bare id, as when a record filled the value and the
        // options are entries. An empty id matches nothing here.
        return !pickedId().isEmpty() && choiceOf(entry).id == pickedId();
    }
    return searchCompareBasic(entry.toString(), m_value.toString());
}

// Ends whatever the type-ahead has under way: the pause, the pending question and an Enter waiting
// for its answer. Suggestions already listed are left to the caller.
void FormField::dropLookUps()
{
    ++m_lookupGeneration; // an answer on its way is not used
    m_awaitingSuggestions = false;
    m_pickOnAnswer = false;
    if (m_pause)
        m_pause->stop();
}

void FormField::setSuggestions(QStringList suggestions)
{
    if (suggestions == m_suggestions)
        return;
    m_suggestions = std::move(suggestions);
    emit suggestionsChanged();
}

void FormField::typed(const QString &text)
{
    if (!m_pause || text == m_text)
        return;
    // The value keeps the last pick and valueChanged is not emitted.
    m_text = text;
    emit textChanged();
    emit displayChanged();
    dropLookUps();
    const TypeAheadSpec *lookUpSpec = m_spec.typeAheadSpec.get();
    if (!lookUpSpec || text.size() < lookUpSpec->minimumChars) {
        setSuggestions({});
        return;
    }
    // The timer was stopped above, so each keystroke starts the full pause again and only the last
    // one leads to a question.
    m_pause->start(lookUpSpec->pauseMs);
}

void FormField::askSuggestions()
{
    const TypeAheadSpec *lookUpSpec = m_spec.typeAheadSpec.get();
    if (!lookUpSpec)
        return;
    // Remembered for this question; any later typing, pick or fill raises the member and makes the
    // two differ.
    const int generation = ++m_lookupGeneration;
    m_awaitingSuggestions = true;
    // Escaping makes the typed characters match literally, so a dot in "a.b" does not stand for
    // any character.
    const QString escaped = escapeRegexText(m_text.toLower());
    nlohmann::ordered_json where =
        lookUpSpec->where
            ? lookUpSpec->where(escaped)
            : nlohmann::ordered_json{{lookUpSpec->textId.toStdString(),
                                      {{"$regex", escaped.toStdString()}, {"$options", "i"}}}};
    // The returned task is dropped on purpose of design: a QCoro task starts at once and runs on
    // without its handle.
    lookUp(this, generation, lookUpSpec->textId, lookUpSpec->model, std::move(where),
           [](FormField *field, int answered, QStringList suggestions) {
               if (answered != field->m_lookupGeneration)
                   return; // a newer look-up or a pick
               field->m_awaitingSuggestions = false;
               // Must come before finishEnter(), which looks for an exact match in the new list.
               field->setSuggestions(std::move(suggestions));
               // The flag is cleared before the pick runs, so one Enter is acted on once.
               if (std::exchange(field->m_pickOnAnswer, false))
                   field->finishEnter();
           });
}

// A highlighted row is picked at once. Otherwise Enter needs suggestions for the text as it now
// stands, so it cuts the pause short, asks immediately and leaves the decision to the answer.
void FormField::pickByEnter(int highlightedRow)
{
    if (highlightedRow >= 0 && highlightedRow < m_suggestions.size()) {
        pickSuggestion(m_suggestions.at(highlightedRow));
        return;
    }
    if (m_pause && m_pause->isActive()) {
        m_pause->stop();
        askSuggestions();
    }
    if (m_awaitingSuggestions) {
        m_pickOnAnswer = true;
        return;
    }
    finishEnter();
}

// Picks the one exact match, or else reports the text as unoffered. With other suggestions still
// listed it does neither.
void FormField::finishEnter()
{
    if (pickExactSuggestion())
        return;
    const TypeAheadSpec *lookUpSpec = m_spec.typeAheadSpec.get();
    const QString typed = m_text.trimmed();
    // Text equal to the value was already picked or filled, so Enter on it is not reported as new.
    const bool picked = !isAbsent(m_value) && m_value.toString() == m_text;
    if (lookUpSpec && m_suggestions.isEmpty() && !picked &&
        typed.size() >= lookUpSpec->minimumChars)
        emit enteredUnoffered(typed);
}

bool FormField::pickExactSuggestion()
{
    const QString typed = m_text.trimmed();
    if (typed.isEmpty())
        return false;
    QString exact;
    int matches = 0;
    for (const QString &suggestion : std::as_const(m_suggestions)) {
        if (suggestion.compare(typed, Qt::CaseInsensitive) == 0) {
            exact = suggestion;
            ++matches;
        }
    }
    // More than one match is ambiguous: typing "rice" with both "Rice" and "RICE" offered picks
    // neither.
    if (matches != 1)
        return false;
    pickSuggestion(exact);
    return true;
}

void FormField::pickSuggestion(const QString &suggestion)
{
    // Comes first so that a late answer cannot reopen the list after the pick.
    dropLookUps();
    setSuggestions({});
    m_text = suggestion;
    // Assigned directly rather than through setValue(), so picking the same suggestion again is
    // still announced.
    m_value = suggestion;
    emit textChanged();
    emit displayChanged();
    emit valueChanged();
}

void FormField::dismissSuggestions()
{
    dropLookUps();
    setSuggestions({});
}

// Goes back to the declared start value, not to what fillFrom() loaded. Options, label and the
// enabled and shown states stay as they are.
void FormField::reset()
{
    dropLookUps();
    setSuggestions({});
    setError({});
    // Cleared before textChanged goes out; otherwise that signal would validate the fresh value
    // and show an error at once.
    m_rechecks = false;
    m_value = m_spec.value;
    if (m_spec.kind == FieldKind::typeAhead)
        m_text = isAbsent(m_value) ? QString() : m_value.toString();
    emit textChanged();
    emit displayChanged();
    if (m_spec.kind == FieldKind::date || m_spec.kind == FieldKind::dateRange)
        openCalendar();
}

// The value with blanks as null. A type-ahead gives its typed text, whether or not it was picked.
nlohmann::ordered_json FormField::jsonValue() const
{
    if (m_spec.kind == FieldKind::typeAhead)
        return isBlankText(m_text) ? nlohmann::ordered_json()
                                   : nlohmann::ordered_json(m_text.toStdString());
    // Placed before the absence test so that no chips give an empty array instead of null.
    if (m_spec.kind == FieldKind::chips)
        return heldJson();
    if (isAbsent(m_value))
        return nullptr;
    if (isEntry(m_value)) {
        const QString id = m_value.value<SearchableDropDown>().id;
        return id.isEmpty() ? nlohmann::ordered_json() : nlohmann::ordered_json(id.toStdString());
    }
    switch (m_spec.kind) {
    case FieldKind::toggle:
    case FieldKind::tickBox:
        return m_value.toBool();
    case FieldKind::number:
        return isBlankText(m_value.toString()) ? nlohmann::ordered_json()
                                               : numberJson(m_spec, m_value.toString());
    case FieldKind::dateRange: {
        nlohmann::ordered_json ends = nlohmann::ordered_json::array();
        for (const QString &end : m_value.toStringList())
            ends.push_back(end.toStdString());
        return ends;
    }
    default:
        break;
    }
    const QString text = m_value.toString();
    // Trimming serves the blank test only; the text is sent with its spaces.
    return isBlankText(text) ? nlohmann::ordered_json()
                             : nlohmann::ordered_json(text.toStdString());
}

// The value as held, without null for blanks: an empty text gives "", an absent switch false and
// an unpicked choice an empty id.
nlohmann::ordered_json FormField::heldJson() const
{
    switch (m_spec.kind) {
    case FieldKind::toggle:
    case FieldKind::tickBox:
        return m_value.toBool();
    case FieldKind::dropDown:
    case FieldKind::searchPick:
        return pickedId().toStdString();
    case FieldKind::chips:
    case FieldKind::dateRange: {
        nlohmann::ordered_json ids = nlohmann::ordered_json::array();
        for (const QString &id : m_value.toStringList())
            ids.push_back(id.toStdString());
        return ids;
    }
    default:
        break;
    }
    const QString typed = m_spec.kind == FieldKind::typeAhead
                              ? m_text
                              : (isAbsent(m_value) ? QString() : m_value.toString());
    // A whole-number field sends "5" as 5 but "5.5" as text, since no rounding is done.
    if (m_spec.numberSend == NumberSend::asNumber) {
        if (m_spec.numberForm == NumberForm::whole) {
            if (const auto whole = wholeOf(typed))
                return *whole;
        } else if (const std::optional<double> real = realOf(m_spec, typed)) {
            return *real;
        }
    }
    return typed.toStdString(); // not a number: the text, for the server to refuse
}

// Loads a record's JSON according to the field's kind, through setValue(), so the usual signals go
// out. The declared start value is not changed.
void FormField::fillFrom(const nlohmann::ordered_json &recordValue)
{
    const auto asText = [this](const nlohmann::ordered_json &v) -> QString {
        if (v.is_string())
            return QString::fromStdString(v.get<std::string>());
        if (v.is_number())
            return numberText(v, m_spec.numberForm);
        // The contains test has to come first: reading a missing key from a const JSON object is
        // undefined behaviour.
        if (v.is_object() && v.contains("_id") && v["_id"].is_string())
            return QString::fromStdString(v["_id"].get<std::string>()); // a nested record
        if (v.is_boolean())
            return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
        return {};
    };
    switch (m_spec.kind) {
    case FieldKind::toggle:
    case FieldKind::tickBox:
        setValue(recordValue.is_boolean() ? QVariant(recordValue.get<bool>())
                                          : jsonToVariant(recordValue));
        return;
    case FieldKind::chips:
    case FieldKind::dateRange: {
        QStringList items;
        // Anything but an array gives an empty list, which clears the former items.
        if (recordValue.is_array()) {
            for (const auto &item : recordValue)
                items.append(asText(item));
        }
        setValue(items);
        return;
    }
    case FieldKind::date: {
        const QString text = asText(recordValue);
        const QDate day = QDate::fromString(text.left(10), isoDay);
        // A readable day loses its time part; other text is kept so that it still shows.
        setValue(day.isValid() ? day.toString(isoDay) : text);
        // Moves the calendar to the month of the loaded day.
        openCalendar();
        return;
    }
    default:
        break;
    }
    if (recordValue.is_array() || (recordValue.is_object() && !recordValue.contains("_id")))
        setValue(jsonToVariant(recordValue)); // nothing a field can show; kept as it came
    else
        setValue(recordValue.is_null() ? QVariant() : QVariant(asText(recordValue)));
}

void FormField::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}
