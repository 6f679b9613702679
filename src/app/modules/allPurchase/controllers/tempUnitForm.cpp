// The form of a temporary unit (tab 2): its model, colour and SKU corrected, or the unit
// deleted. The form fills itself: 500 ms after it opens the product type takes the unit's
// type, whose models load; the model then takes the unit's model and the colour its colour.
// Only the form's own first type and model changes preset the next field.

#include "allPurchaseController.h"

#include "app/dataModels/stockProduct.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/stdText.h"
#include "modelPickerEntry.h"
#include "tempUnitBodies.h"

#include <QTimer>
#include <nlohmann/json.hpp>

namespace {
using kovanta::records::StockProduct;

const QString productTypeKey = QStringLiteral("productType");
const QString modelKey = QStringLiteral("model");
const QString pcolorKey = QStringLiteral("pcolor");
const QString skuKey = QStringLiteral("sku");
} // namespace

void AllPurchaseController::myFormTempUnit(const QString &unitId)
{
    const StockProduct *unit = recordsOf<StockProduct>(1)->findById(unitId);
    if (!unit)
        return; // the unit has left the list
    // Units that left the stock keep their SKU and cannot be deleted here.
    const bool inStock = unit->currentStatus == "inStock";
    std::optional<SearchableDropDown> typePreset;
    if (m_global) {
        for (const auto &type : m_global->productTypes()) {
            if (type.id == unit->product.productType.id) {
                typePreset = GlobalController::productTypeEntry(type);
                break;
            }
        }
    }
    // A type the catalogue lacks gives no presets at all: the user picks all three.
    const std::optional<SearchableDropDown> modelPreset =
        typePreset ? std::optional(modelPickerEntry(unit->product)) : std::nullopt;
    const QString colourPreset = typePreset ? textOf(unit->pcolor.id) : QString();

    FormModel *form = makeTempUnitForm(textOf(unit->sku), inStock);
    const int opening = m_tempFormOpening + 1;
    QPointer<FormModel> guarded(form);
    connect(form->field(productTypeKey), &FormField::valueChanged, this, [this, guarded, opening] {
        if (guarded)
            tempTypePicked(guarded, opening);
    });
    connect(form->field(modelKey), &FormField::valueChanged, this, [this, guarded, opening] {
        if (guarded)
            tempModelPicked(guarded, opening);
    });

    RecordFormOptions options;
    options.right = FormRight::edit;
    options.fillFromRecord = false; // the cascade sets the picks; the SKU is set already
    options.showDelete = inStock;
    // A padded SKU is checked and sent as trimmed.
    options.trimmedFields = {skuKey};
    if (!openRecordForm(1, QStringLiteral("EDIT"), unitId, form, std::move(options)))
        return;
    m_tempForm = guarded;
    m_tempFormOpening = opening;
    // A model load of an earlier form fills nothing now.
    ++m_modelGeneration;
    setModelsLoading(nullptr, false);
    m_presetModelEntry = modelPreset;
    m_presetColorId = colourPreset;
    m_typeChangeCount = 0;
    m_modelChangeCount = 0;
    if (!typePreset)
        return;
    QTimer::singleShot(fieldResetDelay, form, [this, guarded, opening, entry = *typePreset] {
        if (guarded && opening == m_tempFormOpening)
            guarded->field(productTypeKey)->setValue(QVariant::fromValue(entry));
    });
}

FormModel *AllPurchaseController::makeTempUnitForm(const QString &sku, bool skuEditable)
{
    auto *form = new FormModel;
    const CellSpans half = CellSpans::of(12, 6, 6);
    form->add(field(productTypeKey, QStringLiteral("Product Type"), FieldKind::searchPick)
                  .withHint(QStringLiteral("Select Product Type"))
                  .options(m_global ? m_global->productTypeDropDownList() : QVariantList())
                  .required()
                  .span(half));
    form->add(field(modelKey, QStringLiteral("Brand & Model"), FieldKind::searchPick)
                  .withHint(QStringLiteral("Select Brand & Model"))
                  .options(m_modelEntries)
                  .required()
                  .span(half));
    form->add(field(pcolorKey, QStringLiteral("Color"), FieldKind::dropDown)
                  .options(m_colorItems)
                  .required()
                  .span(half));
    form->add(field(skuKey, QStringLiteral("SKU"))
                  .withHint(QStringLiteral("IMEI/Unique Code"))
                  .withValue(sku)
                  .required()
                  .minLength(6, QStringLiteral("Invalid SKU"))
                  .set(QStringLiteral("capitalise"), true)
                  .readOnly(!skuEditable)
                  .span(half));
    return form;
}

void AllPurchaseController::tempTypePicked(FormModel *form, int opening)
{
    if (opening != m_tempFormOpening)
        return; // a form closed since: its changes touch nothing shared
    ++m_typeChangeCount;
    const QString preset =
        m_presetModelEntry && m_typeChangeCount <= 1 ? m_presetModelEntry->id : QString();
    typePicked(form, preset);
}

void AllPurchaseController::tempModelPicked(FormModel *form, int opening)
{
    if (opening != m_tempFormOpening)
        return;
    ++m_modelChangeCount;
    modelPicked(form, m_modelChangeCount <= 1 ? m_presetColorId : QString());
}

void AllPurchaseController::saveFormData2()
{
    if (m_tempForm && currentForm() == m_tempForm)
        saveTempUnit();
    else
        CartHostController::saveFormData2();
}

QCoro::Task<> AllPurchaseController::saveTempUnit()
{
    FormModel *form = m_tempForm;
    // A second press while the save runs sends nothing (nor shows anything).
    if (!form || (m_global && m_global->isProcessing()))
        co_return;
    // Trimmed before the checks (RecordFormOptions::trimmedFields).
    const QString sku = form->field(skuKey)->value().toString();
    const auto *model = modelShownIn(m_chosenModel, *form);
    if (!model)
        co_return;
    const QString modelId = textOf(model->id);
    const nlohmann::ordered_json body = tempUnitSaveBody(
        tab(1)->lastQuery(), modelId, form->field(pcolorKey)->pickedId(), sku, formEditReference());
    co_await submitForm(selectedTab(), QStringLiteral("common/updateOne"), QStringLiteral("PUT"),
                        body);
}
