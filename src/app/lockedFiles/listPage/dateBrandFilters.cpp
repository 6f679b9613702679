/*
 * Keeps a filter drawer in step with the page's own range and picked id, in both directions. A
 * user's edit raises valueChanged, which watch hands to rangeEdited, to the page's filterHelper or
 * to a further field's handler. The helper's call to choose retitles the tabs, stores the id and
 * has show write the bound values back into the fields. Those writes raise valueChanged too, so
 * m_showing mutes the handlers meanwhile. The page, the form and the bound strings are held by
 * reference and must outlive the object.
 */
#include "dateBrandFilters.h"

#include "app/dataModels/singleValue.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/stdText.h"
#include "listPageController.h"
#include "listTab.h"

#include <QDate>

namespace {
using kovanta::records::SingleValue;

const QString rangeKey = QStringLiteral("date_range_1");
const QString brandKey = QStringLiteral("filter1Brand");

// "All" (an empty id) first, then the brands.
QVariantList brandChoices(const std::vector<SingleValue> &brands)
{
    QVariantList choices{dropDownItem(QString(), QStringLiteral("All"))};
    for (const auto &brand : brands)
        choices.append(dropDownItem(textOf(brand.id), textOf(brand.valueName)));
    return choices;
}

// The brand with this id, or none (an empty or unknown id).
const SingleValue *brandWithId(const std::vector<SingleValue> &brands, const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    const SingleValue *found = nullptr;
    for (const auto &brand : brands) {
        if (textOf(brand.id) == id)
            found = &brand; // the last of equal ids, as the pages always took
    }
    return found;
}
} // namespace

FieldSpec dateRangeFilterField(const QString &start, const QString &end)
{
    return field(rangeKey, QStringLiteral("Date Range"), FieldKind::dateRange)
        .dateBounds(QDate(1970, 1, 1), QDate(2030, 1, 1))
        .withValue(QStringList{start, end})
        .span(CellSpans::full());
}

std::optional<QStringList> chosenRange(const FormField &range)
{
    // The count of ends alone decides; the two texts are passed on without being read as dates.
    QStringList ends = range.value().toStringList();
    if (ends.size() != 2)
        return std::nullopt;
    return ends;
}

DateBrandFilters::DateBrandFilters(ListPageController &page, FormModel &form, Bound bound,
                                   Pick pick, FilterHelper filterHelper)
    : m_page(page)
    , m_form(form)
    , m_bound(bound)
    , m_pick(std::move(pick))
    , m_filterHelper(std::move(filterHelper))
{
    m_form.add(dateRangeFilterField(m_bound.start, m_bound.end));
    // The field goes in as a copy, because its key is still needed by the watch below and by show.
    // Both fields must be in the form before they are watched, since watch looks them up by key
    // and uses the result directly.
    m_form.add(m_pick.field);
    watch(rangeKey, [this](const FormField &range) { rangeEdited(range); });
    watch(m_pick.field.key, [this](const FormField &picked) { m_filterHelper(picked.pickedId()); });
}

void DateBrandFilters::addField(FieldSpec further, std::function<QVariant()> shownValue,
                                std::function<void(const FormField &)> edited)
{
    // The key is copied out first, because further is moved into the form on the next line.
    const QString key = further.key;
    m_form.add(std::move(further));
    m_further.push_back({key, std::move(shownValue)});
    watch(key, std::move(edited));
}

void DateBrandFilters::watch(const QString &key, std::function<void(const FormField &)> edited)
{
    FormField *f = m_form.field(key);
    // With the page as context, the connection ends when the page or the field is destroyed. The
    // handler also uses this object, which must therefore live as long as either can still deliver
    // a signal.
    QObject::connect(f, &FormField::valueChanged, &m_page, [this, f, edited = std::move(edited)] {
        if (!m_showing)
            edited(*f);
    });
}

void DateBrandFilters::rangeEdited(const FormField &range)
{
    const std::optional<QStringList> ends = chosenRange(range);
    if (!ends)
        return; // a cleared or half-chosen range changes nothing
    // Both ends are stored before the helper runs, so that a load it starts already sees the new
    // range.
    m_bound.start = ends->first();
    m_bound.end = ends->last();
    m_filterHelper(QString()); // a new range shows all picks again
}

void DateBrandFilters::choose(const QString &id)
{
    // With the tab name "Sales", an id named "Tea" gives "Sales @ Tea" and is kept; an id without
    // a name gives "Sales @ All" and clears pickedId.
    const std::optional<QString> name = m_pick.nameOf(id);
    const QString shown = name.value_or(QStringLiteral("All"));
    for (qsizetype i = 0; i < m_pick.tabNames.size(); ++i)
        m_page.tab(int(i))->setTitle(m_pick.tabNames[i] + QStringLiteral(" @ ") + shown);
    m_bound.pickedId = name ? id : QString();
    show();
}

void DateBrandFilters::show()
{
    const QVariantList choices = m_pick.choices();
    m_showing = true;
    m_form.field(rangeKey)->setValue(QStringList{m_bound.start, m_bound.end});
    FormField *pick = m_form.field(m_pick.field.key);
    // The options go in before the value, so that the picked id is set against the current
    // choices; an equal list is not set again.
    if (pick->options() != choices)
        pick->setOptions(choices);
    pick->setValue(m_bound.pickedId);
    for (const Further &further : m_further)
        m_form.field(further.key)->setValue(further.shownValue());
    // Every path from setting the flag must reach this line: a return in between would leave the
    // drawer deaf to later edits.
    m_showing = false;
}

DateBrandFilters::Pick brandPick(std::function<const std::vector<SingleValue> *()> brands,
                                 QStringList tabNames)
{
    // Static because brandsNow returns a reference, which has to stay valid after the call when
    // there are no brands yet.
    static const std::vector<SingleValue> noBrands;
    // The source is asked again on each call, so brands that arrive or change after the drawer was
    // built show up at the next show or choose.
    const auto brandsNow = [brands = std::move(brands)]() -> const std::vector<SingleValue> & {
        const std::vector<SingleValue> *now = brands();
        return now ? *now : noBrands;
    };
    return {
        .field =
            field(brandKey, QStringLiteral("Brand"), FieldKind::dropDown).span(CellSpans::full()),
        .choices = [brandsNow] { return brandChoices(brandsNow()); },
        .nameOf = [brandsNow](const QString &id) -> std::optional<QString> {
            const SingleValue *brand = brandWithId(brandsNow(), id);
            return brand ? std::optional(textOf(brand->valueName)) : std::nullopt;
        },
        .tabNames = std::move(tabNames)};
}

bool rangeRolledToToday(QString &fetchedOn, QString &startDate, QString &endDate)
{
    const QString today = myTodayDate();
    // A range picked earlier on the same day is kept; on any other day both ends and fetchedOn
    // become today together, so a second call that day returns false.
    if (fetchedOn == today)
        return false;
    fetchedOn = startDate = endDate = today;
    return true;
}
