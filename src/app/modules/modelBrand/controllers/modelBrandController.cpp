/*
 * Sets up two catalogue lists, product models and brands, and narrows the models to one product
 * type at a time. ready() and the drop-down in the filter form both lead to filterHelper(), which
 * keeps the tab title, the stored type and the drop-down in step and then reloads the models. The
 * types come from the app-wide lists, so a type takes effect only if it is found there.
 * pageFilter() turns the stored type into a query condition.
 */
#include "modelBrandController.h"

#include "app/dataModels/productModel.h"
#include "app/dataModels/singleValue.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/modules/catalogueShared/controllers/catalogueFields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
using namespace catalogueFields;

// Used both to add the drop-down and to find it again in filterHelper(), so the two cannot drift
// apart.
const QString typeFilterKey = QStringLiteral("filter1Type");

// Given to the tab as a function, so each call builds the fields anew with the choices of that
// moment. The colours begin as an empty list and the stock alert quantity at 5.
std::vector<FieldSpec> modelFields()
{
    return {
        field(QStringLiteral("productType"), QStringLiteral("Product Type"), FieldKind::dropDown)
            .required()
            .options(productTypeChoices()),
        field(QStringLiteral("brand"), QStringLiteral("Brand"), FieldKind::dropDown)
            .required()
            .options(brandChoices()),
        field(QStringLiteral("pcolors"), QStringLiteral("Available Colors"), FieldKind::chips)
            .options(colourChoices())
            .withValue(QStringList())
            .span(CellSpans::full()),
        nameField(QStringLiteral("modelName"), QStringLiteral("Model Name"),
                  QStringLiteral("iPhone 12/S21")),
        field(QStringLiteral("modelNumber"), QStringLiteral("Model Number"))
            .withHint(QStringLiteral("SM-101")),
        priceField(QStringLiteral("dealerPrice"), QStringLiteral("Dealer Price")),
        priceField(QStringLiteral("sellingPrice"), QStringLiteral("Selling Price")),
        field(QStringLiteral("minQty"), QStringLiteral("Stock Alert Qty"), FieldKind::number)
            .required()
            .number()
            .wholeNumber(NumberSend::asText)
            .set(QStringLiteral("digitsOnly"), true)
            .withValue(QStringLiteral("5"))};
}

std::vector<FieldSpec> brandFields()
{
    return {nameField(QStringLiteral("valueName"), QStringLiteral("Brand Name"),
                      QStringLiteral("Samsung/Apple")),
            remarksField()};
}
} // namespace

ModelBrandController::ModelBrandController(QObject *parent)
    : CatalogueController(parent)
{
    using kovanta::records::ProductModel;
    using kovanta::records::SingleValue;
    // Added first, which makes it tab 0, the index filterHelper() retitles and reloads. It has no
    // fixed condition of its own; the product type comes in through pageFilter().
    addCatalogueTab<ProductModel>(
        {.list = {.title = QStringLiteral("Models"),
                  .model = "ProductModel",
                  .sort = "modelName",
                  .message = "Model Info",
                  .pageSize = 1000,
                  .searchFields = {QStringLiteral("modelName"), QStringLiteral("modelNumber")}},
         .condition = nullptr,
         .fixedData = nlohmann::ordered_json::object(),
         .imageSlot = QStringLiteral("firstImage"),
         .row = catalogueRows::Kind::model,
         .fields = modelFields,
         .needsColour = true});
    // The condition and the fixed data hold the same valueType pair and belong together: a record
    // saved with another valueType would not match this list.
    addCatalogueTab<SingleValue>(
        {.list = {.title = QStringLiteral("Brands"),
                  .model = "SingleValue",
                  .sort = "valueName",
                  .message = "Brand Info",
                  .pageSize = 1000,
                  .searchFields = {QStringLiteral("valueName"), QStringLiteral("remarks")}},
         .condition = {{"valueType", "brand"}},
         .fixedData = {{"valueType", "brand"}},
         .imageSlot = QStringLiteral("secondImage"),
         .row = catalogueRows::Kind::namedValue,
         .fields = brandFields});

    auto *filters = new FormModel;
    filters->add(field(typeFilterKey, QStringLiteral("Product Type"), FieldKind::dropDown)
                     .options(productTypeChoices())
                     .span(CellSpans::full()));
    setFilterForm(filters);
    FormField *pick = filters->field(typeFilterKey);
    // An emptied choice is ignored, so the last type stays in force. The comparison stops an echo:
    // filterHelper() stores the type before it sets the drop-down, so the signal this causes finds
    // equal ids and starts no second reload.
    connect(pick, &FormField::valueChanged, this, [this, pick] {
        const QString picked = pick->pickedId();
        if (!picked.isEmpty() && picked != m_productTypeFilter)
            filterHelper(picked);
    });
    // The drawer offers the types the app-wide lists hold now, the one shown kept.
    if (GlobalController *global = appGlobal()) {
        // The field is the context object, so the connection ends when the field is destroyed.
        connect(global, &GlobalController::recordsChanged, pick, [pick] {
            // Remembered before the options are replaced and set again afterwards, so that the
            // replacement cannot lose the selection.
            const QString picked = pick->pickedId();
            pick->setOptions(productTypeChoices());
            pick->setValue(picked);
        });
    }
}

// The first type in the app-wide list becomes the initial filter, and filterHelper() does the
// first load.
void ModelBrandController::ready()
{
    const GlobalController *global = appGlobal();
    // Without product types nothing is asked: tab 1 keeps its placeholder until one is chosen.
    if (global && !global->productTypes().empty())
        filterHelper(QString::fromStdString(global->productTypes().front().id));
}

void ModelBrandController::filterHelper(const QString &typeId)
{
    const GlobalController *global = appGlobal();
    if (!global)
        return;
    const auto &types = global->productTypes();
    const auto type = std::find_if(types.begin(), types.end(), [&](const auto &entry) {
        return QString::fromStdString(entry.id) == typeId;
    });
    // An unknown id leaves the title, the filter and the rows as they were.
    if (type == types.end())
        return;
    // A type named "Phone" gives the title "Models @ Phone".
    tab(0)->setTitle(QStringLiteral("Models @ ") + QString::fromStdString(type->typeName));
    if (typeId != m_productTypeFilter) {
        m_productTypeFilter = typeId;
        emit productTypeFilterChanged();
    }
    // Needed when the call comes from ready(); after a choice in the drop-down the field already
    // holds this type and is left alone.
    if (FormField *pick = filterForm()->field(typeFilterKey); pick->pickedId() != typeId)
        pick->setValue(typeId);
    // Comes last, once the new type is stored for pageFilter(). It also runs when the type is
    // unchanged, so repeating a call refreshes the list.
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

nlohmann::ordered_json ModelBrandController::pageFilter() const
{
    return listQuery::equals(QStringLiteral("productType"), m_productTypeFilter.toStdString());
}
