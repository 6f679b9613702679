/*
 * Sets up a catalogue page with product types on tab 0, narrowed to one GST percent, and colours
 * on tab 1. The percent lives in m_gstFilter and is mirrored in the filter form's drop-down and
 * the tab title. Every change of it goes through filterHelper, whether it comes from ready or from
 * the user's pick, and pageFilter puts it into the query.
 */
#include "productTypeColorController.h"

#include "app/dataModels/productType.h"
#include "app/dataModels/singleValue.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/modules/catalogueShared/controllers/catalogueFields.h"

#include <nlohmann/json.hpp>

namespace {
using namespace catalogueFields;

const QString gstFilterKey = QStringLiteral("filter1Gst");

std::vector<FieldSpec> typeFields()
{
    return {nameField(QStringLiteral("typeName"), QStringLiteral("Product Type"),
                      QStringLiteral("Mobile/Tablet")),
            nameField(QStringLiteral("hsn"), QStringLiteral("HSN Code"), QStringLiteral("-")),
            field(QStringLiteral("gstPercent"), QStringLiteral("GST %"), FieldKind::dropDown)
                .required()
                .options(gstChoices()),
            field(QStringLiteral("useInPreOwned"), QStringLiteral("Show In Pre-Owned"),
                  FieldKind::tickBox)
                .withValue(false)};
}

std::vector<FieldSpec> colourFields()
{
    return {nameField(QStringLiteral("valueName"), QStringLiteral("Color Name"),
                      QStringLiteral("White/Black/Gold")),
            remarksField()};
}
} // namespace

ProductTypeColorController::ProductTypeColorController(QObject *parent)
    : CatalogueController(parent)
{
    using kovanta::records::ProductType;
    using kovanta::records::SingleValue;
    addCatalogueTab<ProductType>(
        {.list = {.title = QStringLiteral("Product Type"),
                  .model = "ProductType",
                  .sort = "typeName",
                  .message = "Product Type Info",
                  .pageSize = 1000,
                  .searchFields = {QStringLiteral("typeName"), QStringLiteral("hsn")}},
         .condition = nullptr,
         .fixedData = nlohmann::ordered_json::object(),
         .imageSlot = QStringLiteral("firstImage"),
         .row = catalogueRows::Kind::productType,
         .fields = typeFields});
    // Colours share the SingleValue model with other values, so the same "valueType" pair stands
    // in both the list condition and the fixed data; the two have to change together.
    addCatalogueTab<SingleValue>(
        {.list = {.title = QStringLiteral("Colors"),
                  .model = "SingleValue",
                  .sort = "valueName",
                  .message = "Color Info",
                  .pageSize = 1000,
                  .searchFields = {QStringLiteral("valueName"), QStringLiteral("remarks")}},
         .condition = {{"valueType", "color"}},
         .fixedData = {{"valueType", "color"}},
         .imageSlot = QStringLiteral("secondImage"),
         .row = catalogueRows::Kind::namedValue,
         .fields = colourFields});

    auto *filters = new FormModel;
    filters->add(field(gstFilterKey, QStringLiteral("GST %"), FieldKind::dropDown)
                     .options(gstChoices())
                     .span(CellSpans::full()));
    setFilterForm(filters);
    FormField *pick = filters->field(gstFilterKey);
    // Ignores an empty pick and the percent already in force. The second test also ends the loop
    // when filterHelper itself sets the field.
    connect(pick, &FormField::valueChanged, this, [this, pick] {
        const QString picked = pick->pickedId();
        if (!picked.isEmpty() && picked != m_gstFilter)
            filterHelper(picked);
    });
}

void ProductTypeColorController::ready()
{
    // The first load takes the same path as a pick, so title, drop-down and query all start at 18.
    filterHelper(QStringLiteral("18"));
}

void ProductTypeColorController::filterHelper(const QString &percent)
{
    tab(0)->setTitle(QStringLiteral("Product Type @ ") + percent);
    // Stored before the field is set and before the fetch. At the start, "18" is stored, the empty
    // drop-down is set to it, the handler finds both equal and stops, and one reload follows.
    if (percent != m_gstFilter) {
        m_gstFilter = percent;
        emit gstFilterChanged();
    }
    // After a user's pick the field already holds the percent and is left alone. The form and this
    // field come from the constructor and are used without a null check.
    if (FormField *pick = filterForm()->field(gstFilterKey); pick->pickedId() != percent)
        pick->setValue(percent);
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

nlohmann::ordered_json ProductTypeColorController::pageFilter() const
{
    // The percent is passed on as text, "18" and not the number 18.
    return listQuery::equals(QStringLiteral("gstPercent"), m_gstFilter.toStdString());
}
