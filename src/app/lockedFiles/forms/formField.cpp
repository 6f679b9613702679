#include "formField.h"

#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/regexEscape.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/lockedFiles/utils/strictNumber.h"
#include "searchablePicker.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

namespace {
bool isEntry(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<SearchableDropDown>();
}

bool isBlankText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("null");
}

nlohmann::ordered_json numberJson(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));
    const QString trimmed = text.trimmed();
    if (whole.match(trimmed).hasMatch()) {
        bool ok = false;
        const qlonglong integer = trimmed.toLongLong(&ok);
        if (ok)
            return std::int64_t(integer);
    }
    if (const std::optional<double> real = parseStrictNumber(trimmed))
        return *real;
    return nullptr;
}

QCoro::Task<> lookUp(QPointer<FormField> field, int generation, QString key, QString model,
                     nlohmann::ordered_json filter,
                     std::function<void(FormField *, int, QStringList)> apply)
{
    const TypeAheadResult result = co_await searchTypeaHead(key, model, std::move(filter));
    if (field)
        apply(field.data(), generation, result.ok ? result.suggestions : QStringList());
}
} // namespace

FormField::FormField(FieldSpec fieldSpec, QObject *parent)
    : QObject(parent)
    , m_spec(std::move(fieldSpec))
    , m_value(m_spec.value)
{}

void FormField::setValue(const QVariant &value)
{
    if (value == m_value && value.metaType() == m_value.metaType())
        return;
    m_value = value;
    emit valueChanged();
}

namespace {
const QString isoDay = QStringLiteral("yyyy-MM-dd");

QString shownDay(const QString &iso)
{
    const QDate day = QDate::fromString(iso.left(10), isoDay);
    return day.isValid() ? QLocale::c().toString(day, QStringLiteral("ddd, dd-MM-yyyy")) : iso;
}
} // namespace

void FormField::pickDate(QDate day)
{
    if (day.isValid())
        setValue(day.toString(isoDay));
}

void FormField::pickRangeStart(QDate day)
{
    if (day.isValid())
        setValue(QStringList{day.toString(isoDay)});
}

void FormField::pickRangeEnd(QDate day)
{
    QStringList ends = m_value.toStringList();
    if (!day.isValid() || ends.isEmpty())
        return;
    ends = QStringList{ends.first(), day.toString(isoDay)};
    if (ends.last() < ends.first())
        ends.swapItemsAt(0, 1);
    setValue(ends);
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
    if (isEntry(m_value))
        return m_value.value<SearchableDropDown>().mainValue;
    if (!m_value.isValid() || m_value.isNull())
        return {};
    return m_value.toString();
}

void FormField::setOptions(const QVariantList &options)
{
    m_spec.optionList = options;
    emit optionsChanged();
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
    if (!shown)
        setError({});
    emit shownChanged();
}

bool FormField::isRequired() const
{
    return std::any_of(m_spec.checks.begin(), m_spec.checks.end(), [](const FieldCheck &check) {
        return check.kind == FieldCheck::Kind::required;
    });
}

bool FormField::validate()
{
    setError(m_spec.isShown ? checkField(m_value, m_spec.checks) : QString());
    return m_error.isEmpty();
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
        return searchCompare(asEntry(entry), asEntry(m_value));
    }
    return searchCompareBasic(entry.toString(), m_value.toString());
}

void FormField::typed(const QString &text)
{
    if (!m_spec.extra.value(QStringLiteral("pickOnly")).toBool())
        setValue(text);
    const int generation = ++m_lookupGeneration;
    const int minimum = m_spec.extra.value(QStringLiteral("minimumChars"), 1).toInt();
    if (text.size() < minimum) {
        m_suggestions.clear();
        emit suggestionsChanged();
        return;
    }
    const QString model = m_spec.extra.value(QStringLiteral("model")).toString();
    const nlohmann::ordered_json filter{
        {m_spec.key.toStdString(),
         {{"$regex", escapeRegexText(text.toLower()).toStdString()}, {"$options", "i"}}}};
    lookUp(this, generation, m_spec.key, model, filter,
           [](FormField *field, int answered, QStringList suggestions) {
               if (answered != field->m_lookupGeneration)
                   return; // a newer look-up of this field is on its way
               field->m_suggestions = std::move(suggestions);
               emit field->suggestionsChanged();
           });
}

nlohmann::ordered_json FormField::jsonValue() const
{
    if (!m_value.isValid() || m_value.isNull())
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
                                               : numberJson(m_value.toString());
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
    return isBlankText(text) ? nlohmann::ordered_json()
                             : nlohmann::ordered_json(text.toStdString());
}

void FormField::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}
