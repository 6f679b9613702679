#include "dateBrandFilters.h"

#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/stdText.h"

#include <QDate>

namespace {
const QString rangeKey = QStringLiteral("date_range_1");
const QString brandKey = QStringLiteral("filter1Brand");

} // namespace

FieldSpec dateRangeFilterField(const QString &start, const QString &end)
{
    return field(rangeKey, QStringLiteral("Date Range"), FieldKind::dateRange)
        .dateBounds(QDate(1970, 1, 1), QDate(2030, 1, 1))
        .withValue(QStringList{start, end})
        .span(CellSpans::full());
}

FieldSpec brandFilterField()
{
    return field(brandKey, QStringLiteral("Brand"), FieldKind::dropDown).span(CellSpans::full());
}

QVariantList brandFilterChoices(const std::vector<kovanta::records::SingleValue> &brands)
{
    QVariantList choices{dropDownItem(QString(), QStringLiteral("All"))};
    for (const auto &brand : brands)
        choices.append(dropDownItem(textOf(brand.id), textOf(brand.valueName)));
    return choices;
}

const kovanta::records::SingleValue *
brandWithId(const std::vector<kovanta::records::SingleValue> &brands, const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    const kovanta::records::SingleValue *found = nullptr;
    for (const auto &brand : brands) {
        if (textOf(brand.id) == id)
            found = &brand; // the last of equal ids, as the pages always took
    }
    return found;
}

std::optional<QStringList> chosenRange(const FormField &range)
{
    QStringList ends = range.value().toStringList();
    if (ends.size() != 2)
        return std::nullopt;
    return ends;
}

void showDateAndBrand(FormModel &filters, const QString &start, const QString &end,
                      const QVariantList &brandChoices, const QString &brandId)
{
    filters.field(rangeKey)->setValue(QStringList{start, end});
    FormField *brand = filters.field(brandKey);
    if (brand->options() != brandChoices)
        brand->setOptions(brandChoices);
    brand->setValue(brandId);
}
