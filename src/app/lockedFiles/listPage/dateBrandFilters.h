#pragma once

#include "app/lockedFiles/forms/fieldDeclaration.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class FormField;
class FormModel;
class ListPageController;
namespace kovanta::records::singleValue {
struct SingleValue;
}

// The "date_range_1" field that the sale pages' filter drawers share.
FieldSpec dateRangeFilterField(const QString &start, const QString &end);
// The two ends of a range field; none while it is cleared or half-chosen.
std::optional<QStringList> chosenRange(const FormField &range);
// A range chosen on an earlier day gives way to the new day: true when it did, the range and
// its day then being today.
bool rangeRolledToToday(QString &fetchedOn, QString &startDate, QString &endDate);

// The filter drawer of a report page: the date range and one pick list (a brand, a firm),
// kept in step with the range and pick the page queries with. A chosen range is written back
// and refilters with all picks again; a pick refilters by its id. Both refilter through the
// page's filterHelper, which calls choose() and then loads in its own way.
class DateBrandFilters
{
public:
    // What a page's pick list differs in.
    struct Pick
    {
        FieldSpec field;
        // "All" (an empty id) first, then the picks as they stand now.
        std::function<QVariantList()> choices;
        // The name of the pick with this id; none for an empty or unknown id.
        std::function<std::optional<QString>(const QString &id)> nameOf;
        // The tabs, from the first on, titled "<name> @ <the pick's name, or All>".
        QStringList tabNames;
    };
    // The page's own range and picked id ("" for all), which the drawer shows and sets.
    struct Bound
    {
        QString &start;
        QString &end;
        QString &pickedId;
    };
    using FilterHelper = std::function<void(const QString &pickedId)>;

    // Adds the range (at the bound ends) and the pick field to `form`.
    DateBrandFilters(ListPageController &page, FormModel &form, Bound bound, Pick pick,
                     FilterHelper filterHelper);
    DateBrandFilters(const DateBrandFilters &) = delete;
    DateBrandFilters &operator=(const DateBrandFilters &) = delete;

    // A further field of the drawer, shown with `shownValue`; its edits come to `edited`.
    void addField(FieldSpec further, std::function<QVariant()> shownValue,
                  std::function<void(const FormField &)> edited);

    // Titles the tabs after the pick with this id and keeps the id when it names one (else
    // all), then shows the drawer.
    void choose(const QString &id);
    // Shows the range, the pick with the choices as they stand now and the further fields;
    // the drawer's own edits while it does so change nothing.
    void show();

private:
    struct Further
    {
        QString key;
        std::function<QVariant()> shownValue;
    };

    void watch(const QString &key, std::function<void(const FormField &)> edited);
    void rangeEdited(const FormField &range);

    ListPageController &m_page;
    FormModel &m_form;
    Bound m_bound;
    Pick m_pick;
    FilterHelper m_filterHelper;
    std::vector<Further> m_further;
    bool m_showing = false;
};

// The brand pick of the sale pages: "filter1Brand" over `brands` (none: no catalogue yet).
DateBrandFilters::Pick
brandPick(std::function<const std::vector<kovanta::records::singleValue::SingleValue> *()> brands,
          QStringList tabNames);
