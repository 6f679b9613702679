/*
 * Drives the current stock page on top of StockGroupsController, which holds the filters and loads
 * the groups. A pick in the drawer goes to the base's filter, and the base's filtersChanged signal
 * brings the drawer back in line with it. The first load waits until the app-wide brands are
 * there, because it needs a brand to start with. Each finished load hands its groups to the
 * spreadsheet side, which turns them into rows only on request. Editing a unit opens a form on the
 * generic form page, and its save goes out as an update of that one record.
 */
#include "currentStockController.h"

#include "app/dataModels/currentStock.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/modules/catalogueShared/controllers/catalogueFields.h"
#include "app/modules/dashboard/controllers/sharedFormActions.h"
#include "app/modules/stockShared/controllers/stockRows.h"
#include "app/modules/stockShared/controllers/stockRowsModel.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

const QString brandKey = QStringLiteral("filterBrand");
const QString colorKey = QStringLiteral("filterColor");
const QString sourceKey = QStringLiteral("filterSource");
const QString skuKey = QStringLiteral("sku");

// "All" carries an empty id, so an empty colour is a real choice: it means no colour filter.
QVariantList colourFilterChoices()
{
    QVariantList choices{dropDownItem(QString(), QStringLiteral("All"))};
    choices.append(catalogueFields::colourChoices());
    return choices;
}

// Here "All" is a value of its own, unlike the colour's empty id. An empty source is therefore no
// choice, and the drawer's listener ignores it.
QVariantList sourceChoices()
{
    return stringDropdownItems({QStringLiteral("All"), QStringLiteral("Temp"),
                                QStringLiteral("Vendor"), QStringLiteral("Barter")});
}

std::vector<FieldSpec> unitFields(bool isDemo, const QString &pcolorId, const QString &sku)
{
    return {field(QStringLiteral("pcolor"), QStringLiteral("Color"), FieldKind::dropDown)
                .required()
                .options(catalogueFields::colourChoices())
                .withValue(pcolorId),
            field(skuKey, QStringLiteral("SKU"))
                .required()
                .minLength(6, QStringLiteral("Invalid SKU"))
                .withHint(QStringLiteral("IMEI/Unique Code"))
                .withValue(sku),
            field(QStringLiteral("isDemo"), QStringLiteral("Mark as Demo"), FieldKind::tickBox)
                .withValue(isDemo)};
}
} // namespace

CurrentStockController::CurrentStockController(QObject *parent)
    : StockGroupsController(stockRows::Page::currentStock, parent)
    , m_filterForm(new FormModel)
{
    // The controller becomes the Qt parent and so deletes the form with itself.
    m_filterForm->setParent(this);
    m_filterForm->add(field(brandKey, QStringLiteral("Brand"), FieldKind::dropDown)
                          .options(catalogueFields::brandChoices())
                          .span(CellSpans::full()));
    m_filterForm->add(field(colorKey, QStringLiteral("Color"), FieldKind::dropDown)
                          .options(colourFilterChoices())
                          .withValue(QString())
                          .span(CellSpans::full()));
    m_filterForm->add(field(sourceKey, QStringLiteral("Purchase Source"), FieldKind::dropDown)
                          .options(sourceChoices())
                          .withValue(QStringLiteral("All"))
                          .span(CellSpans::full()));
    FormField *brand = m_filterForm->field(brandKey);
    FormField *colour = m_filterForm->field(colorKey);
    FormField *source = m_filterForm->field(sourceKey);
    connect(brand, &FormField::valueChanged, this, [this, brand] {
        // Two checks guard the reload. An empty pick, as when the drawer has no brand yet, leaves
        // the filter alone; a pick equal to the filter is the echo of syncFilterForm and would
        // otherwise load the same brand again.
        const QString picked = brand->pickedId();
        if (!picked.isEmpty() && picked != filterBrand())
            filterHelper(picked);
    });
    connect(colour, &FormField::valueChanged, this, [this, colour] {
        // No test for empty here, since the empty id is "All" and must reach the filter.
        if (colour->pickedId() != filterColor())
            setFilterColor(colour->pickedId());
    });
    connect(source, &FormField::valueChanged, this, [this, source] {
        const QString picked = source->pickedId();
        if (!picked.isEmpty() && picked != filterSource())
            setFilterSource(picked);
    });
    // Covers filter changes that did not start in the drawer, such as the first brand chosen by
    // onReady.
    connect(this, &StockGroupsController::filtersChanged, this,
            &CurrentStockController::syncFilterForm);
    // The drawer offers what the app-wide lists hold now, the picks kept.
    if (GlobalController *global = appGlobal()) {
        connect(global, &GlobalController::recordsChanged, this, [this] {
            // New options go in before the sync, because syncFilterForm clears a pick that the
            // options do not list.
            m_filterForm->field(brandKey)->setOptions(catalogueFields::brandChoices());
            m_filterForm->field(colorKey)->setOptions(colourFilterChoices());
            syncFilterForm();
            if (m_awaitingBrands)
                onReady();
        });
    }
}

CurrentStockController::~CurrentStockController() = default;

// Copies the base's filters into the drawer. Only a differing field is written, which together
// with the comparisons in the listeners ends the round trip: a picked colour sets the filter, the
// filter's signal comes back here, and the field already matches.
void CurrentStockController::syncFilterForm()
{
    const std::pair<QString, QString> picks[] = {
        {brandKey, filterBrand()}, {colorKey, filterColor()}, {sourceKey, filterSource()}};
    for (const auto &[key, value] : picks) {
        FormField *pick = m_filterForm->field(key);
        if (pick->pickedId() != value)
            pick->setValue(value);
        clearUnlistedValue(pick);
    }
}

void CurrentStockController::onReady()
{
    if (m_ready)
        return;
    const GlobalController *global = appGlobal();
    // An empty list counts as not loaded, since there is no first brand to take. m_awaitingBrands
    // makes the recordsChanged listener call this method again, and it stays set until a brand
    // turns up.
    if (!global || global->brands().empty()) {
        // Shown before the brands arrived (a page opened right after sign-in).
        m_awaitingBrands = global != nullptr;
        return;
    }
    // Both flags change before the filter does, so a call that arrives while the filter is being
    // set cannot choose the first brand a second time.
    m_ready = true;
    m_awaitingBrands = false;
    filterHelper(QString::fromStdString(global->brands().front().id));
}

void CurrentStockController::groupsLoaded(const QString &title)
{
    prepareExcel(title);
}

// Keeps a shared pointer to the groups, not a copy. A later load that replaces the groups leaves
// this set alive and unchanged until the next call here.
void CurrentStockController::prepareExcel(const QString &title)
{
    m_sheetPrepared = true;
    m_sheetTitle = title;
    m_sheetGroups = rows()->groups();
}

SheetJob CurrentStockController::excelJob() const
{
    // An empty job tells the caller that nothing has been prepared; excelRows tests for it before
    // calling.
    if (!m_sheetPrepared)
        return {};
    // The groups shown are never changed, only replaced: the job reads them on any thread.
    return [title = m_sheetTitle, groups = m_sheetGroups] {
        // The job captures its own title and shared pointer and never touches the controller, so
        // it can outlive it. `none` stands in when the pointer is null and gives a sheet without
        // groups.
        static const std::vector<stockRows::CurrentStock> none;
        return stockRows::sheet(title, groups ? *groups : none);
    };
}

SheetRows CurrentStockController::excelRows() const
{
    const SheetJob job = excelJob();
    return job ? job() : SheetRows();
}

void CurrentStockController::downloadExcel() const
{
    saveXlsxMadeAside(excelJob(), QStringLiteral("currentStock"));
}

// The leading :: picks the free function; without it the name would resolve to this method, which
// would call itself without end.
void CurrentStockController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

// Builds the form from the values the row passes in, then opens it as an edit of record `id`. The
// fields already hold their values, so the options below switch off filling them from a record.
void CurrentStockController::myFormTab1(bool isDemo, const QString &pcolorId, const QString &sku,
                                        const QString &id)
{
    auto *form = new FormModel;
    for (FieldSpec &fieldSpec : unitFields(isDemo, pcolorId, sku))
        form->add(std::move(fieldSpec));
    // A stored colour that is no longer offered starts with nothing picked.
    clearUnlistedValue(form->field(QStringLiteral("pcolor")));
    RecordFormOptions options;
    options.right = FormRight::edit;
    options.fillFromRecord = false;
    options.needsListedRecord = false; // a unit inside a group, not a row of its own
    options.showDelete = false;
    options.remove = [] {};
    // A padded SKU is checked and saved as trimmed: a blank must not make a second unit.
    options.trimmedFields = {skuKey};
    // The padded text " 12345 " has seven characters but trims to five, so the minimum of six set
    // in unitFields refuses it.
    options.save = [this] { saveUnit(); };
    openRecordForm(0, QStringLiteral("EDIT"), id, form, std::move(options));
}

void CurrentStockController::saveUnit()
{
    // The open form is looked up at save time; with none open there is nothing to send.
    FormModel *form = currentForm();
    if (!form)
        return;
    Json body = baseQuery();
    body["skipMiddleWare"] = true;
    body["useData"] = form->heldValuesJson();
    // The record to update is the id that myFormTab1 passed to openRecordForm as the edit
    // reference.
    body["useUpdateWhere"] = formEditReference().toStdString();
    submitForm(0, QStringLiteral("common/updateOne"), QStringLiteral("PUT"), std::move(body));
}
