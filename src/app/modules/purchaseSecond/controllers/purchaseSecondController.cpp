/*
 * Runs the page of units bought from customers: a purchase list with its form, and a list of
 * current stock with its sheet. The filter members are the source of truth; edits in the drawers
 * are copied into them and then reload the selected tab, and changes of the global records write
 * them back into the drawers. When a load of the stock tab ends, the sheet rows are rebuilt for
 * the download. Opening a form first empties the shared photo, proofs and transaction, then fills
 * them from the chosen unit, and saving reads them back together with the form's fields.
 */
#include "purchaseSecondController.h"

#include "app/dataModels/secondStock.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/wholeListSheet.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/multiUploadTarget.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "preOwnedUnits.h"
#include "purchaseSecondForm.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SecondStock;

// These indexes must follow the order of the addTab calls in the constructor.
constexpr int purchaseTab = 0;
constexpr int stockTab = 1;
constexpr int pageSize = 1000;

// The field keys serve both to look a field up and to tell in filterEdited which one changed. The
// range field is made elsewhere, so its key has to agree with this one.
const QString rangeKey = QStringLiteral("date_range_1");
const QString typeKey = QStringLiteral("filter2ProductModel");
const QString brandKey = QStringLiteral("filter2brand");
const QString photoSlot = QStringLiteral("firstImage");

// A filter is set when it is neither empty nor "null".
Json whenSet(const char *key, const QString &value)
{
    // An id "b7" under "brand" gives {"brand": "b7"}; an unset value gives a null Json in its
    // place.
    return isMissingText(value) ? Json() : Json{{key, value.toStdString()}};
}

} // namespace

// The helper objects are children of the controller, so Qt deletes them with it. The fields must
// be in their models before the loop connects them and before syncFilters looks them up.
PurchaseSecondController::PurchaseSecondController(QObject *parent)
    : ListPageController(parent)
    , m_global(appGlobal())
    , m_rangeFilters(new FormModel(this))
    , m_stockFilters(new FormModel(this))
    , m_photo(new UploadTarget(this))
    , m_proofs(new MultiUploadTarget(this))
    , m_party(new PartyLookup(this))
{
    // The record parser takes text, so the documents are dumped back to a string first. Both tabs
    // hold the same record type and share this reader.
    const auto reader = [](const Json &docs) {
        return kovanta::records::secondStockFromJson(docs.dump());
    };
    addTab<SecondStock>({.title = QStringLiteral("Used Purchase"),
                         .model = "SecondStock",
                         .sort = Json("purchaseDate"),
                         .message = "Purchase Info",
                         .pageSize = pageSize,
                         .searchFields = preOwned::searchFields()},
                        reader);
    addTab<SecondStock>({.title = QStringLiteral("Current Stock"),
                         .model = "SecondStock",
                         .sort = Json("invNumber"),
                         .message = "Stock Info",
                         .pageSize = pageSize,
                         .searchFields = preOwned::searchFields()},
                        reader);
    for (int tabIndex : {0, 1})
        recordsOf<SecondStock>(tabIndex)->setRowTexts(preOwned::unitRowTexts);
    // Both ends start on today, so the first load of the purchase tab covers a single day.
    m_fromDate = m_toDate = myTodayDate();

    m_rangeFilters->add(dateRangeFilterField(m_fromDate, m_toDate));
    m_stockFilters->add(field(typeKey, QStringLiteral("Product Type"), FieldKind::dropDown)
                            .span(CellSpans::full()));
    m_stockFilters->add(
        field(brandKey, QStringLiteral("Brand"), FieldKind::dropDown).span(CellSpans::full()));
    // The key is captured by value because the handler runs long after this loop has ended.
    for (FormModel *filters : {m_rangeFilters, m_stockFilters}) {
        for (FormField *f : filters->fields()) {
            connect(f, &FormField::valueChanged, this,
                    [this, key = f->key()] { filterEdited(key); });
        }
    }
    // The global lists may change after this page is created, and the drop-down choices are then
    // built anew.
    if (m_global) {
        connect(m_global, &GlobalController::recordsChanged, this,
                &PurchaseSecondController::syncFilters);
    }
    // This fills the drawers without loading anything, since the edits it causes are ignored. The
    // first load waits for onReady.
    syncFilters();
}

PurchaseSecondController::~PurchaseSecondController() = default;

void PurchaseSecondController::onReady()
{
    filterHelper();
}

void PurchaseSecondController::filterHelper()
{
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("filter"));
}

std::vector<Json> PurchaseSecondController::tabFilters(int tabIndex) const
{
    if (tabIndex == purchaseTab) {
        // A range needs both ends; with either one missing, the purchase list gets a null entry
        // instead of a date filter.
        const bool ranged = !isMissingText(m_fromDate) && !isMissingText(m_toDate);
        return {ranged ? listQuery::dateRange(QStringLiteral("purchaseDate"), m_fromDate, m_toDate)
                       : Json(),
                searchFilterOf(purchaseTab)};
    }
    // The status condition is always sent, so the stock tab asks for units in stock whatever the
    // drawer holds. Type and brand narrow that further.
    return {searchFilterOf(stockTab), whenSet("productType", m_filterProductType),
            whenSet("brand", m_filterBrand), Json{{"currentStatus", "inStock"}}};
}

void PurchaseSecondController::tabFetchEnded(int tabIndex)
{
    // The sheet follows what the tab holds, after a failed load too.
    if (tabIndex == stockTab)
        prepareExcel();
}

void PurchaseSecondController::prepareExcel()
{
    // The records are passed on as they are now, so this has to run again after each load. With no
    // record list, the sheet is built from no units and has just its fixed rows.
    const auto *units = recordsOf<SecondStock>(stockTab);
    m_excelRows = preOwned::currentStockSheet(
        tab(stockTab)->title(), units ? units->records() : std::vector<SecondStock>{});
}

void PurchaseSecondController::downloadExcel()
{
    // The lambda reads the rows when it is called, not when it is made, so it uses the sheet of
    // the latest finished load.
    wholeListSheet::save(
        this, stockTab, [this] { return rowsJob(m_excelRows); },
        QStringLiteral("preOwnedCurrentStock"));
}

void PurchaseSecondController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

// Writes the members into the drawer fields. The flag stays up throughout, because setting a value
// can signal a change that lands in filterEdited and would otherwise start a reload for each
// field.
void PurchaseSecondController::syncFilters()
{
    m_syncingFilters = true;
    m_rangeFilters->field(rangeKey)->setValue(QStringList{m_fromDate, m_toDate});
    FormField *type = m_stockFilters->field(typeKey);
    const QVariantList types = preOwned::productTypeChoices(true);
    // Options are replaced only when they differ, so an unrelated change of the global records
    // leaves the drop-down's list alone.
    if (type->options() != types)
        type->setOptions(types);
    type->setValue(m_filterProductType);
    FormField *brand = m_stockFilters->field(brandKey);
    const QVariantList brands = preOwned::brandChoices(true);
    if (brand->options() != brands)
        brand->setOptions(brands);
    brand->setValue(m_filterBrand);
    m_syncingFilters = false;
}

void PurchaseSecondController::filterEdited(const QString &key)
{
    if (m_syncingFilters)
        return;
    if (key == rangeKey) {
        const std::optional<QStringList> ends = chosenRange(*m_rangeFilters->field(rangeKey));
        if (!ends)
            return; // a cleared or half-chosen range changes nothing
        m_fromDate = ends->first();
        m_toDate = ends->last();
    } else if (key == typeKey) {
        // Picking "All" gives an empty id, which tabFilters turns into no condition.
        m_filterProductType = m_stockFilters->field(typeKey)->pickedId();
    } else if (key == brandKey) {
        m_filterBrand = m_stockFilters->field(brandKey)->pickedId();
    }
    // The members are already updated here, so whoever reads the properties on this signal sees
    // the filter that the reload below uses.
    emit filtersChanged();
    filterHelper();
}

void PurchaseSecondController::myFormTab(int tabIndex, const QString &formMode,
                                         const QString &editReference)
{
    // Only the purchase tab has a form; a request for the other tab does nothing.
    if (tabIndex == purchaseTab)
        openPurchaseForm(formMode, editReference);
}

void PurchaseSecondController::openPurchaseForm(const QString &formMode,
                                                const QString &editReference)
{
    const bool editing = formMode == QLatin1String("EDIT");
    // Nothing of an earlier form carries over.
    removeImage(m_photo, photoSlot);
    m_proofs->setProofMedia({});
    m_editingTransaction.reset();

    const auto *units = recordsOf<SecondStock>(purchaseTab);
    // Null for a new unit, and the pointer is read again after the form has opened, so the list
    // must not be reloaded in between.
    const SecondStock *unit = editing && units ? units->findById(editReference) : nullptr;
    if (editing && !unit)
        return; // the unit has left the list: nothing to open
    // The conditional yields a temporary optional, which the reference keeps alive until the end
    // of the function.
    const auto &business = m_global ? m_global->currentBusiness() : std::nullopt;
    purchaseSecondForm::Input input;
    input.unit = unit;
    input.productTypes = preOwned::productTypeChoices(false);
    input.brands = preOwned::brandChoices(false);
    input.shopCity = business ? preOwned::text(business->city) : QString();
    input.shopState = business ? preOwned::text(business->state) : QString();
    input.indianShop = business && business->countryCode == "91";
    input.today = myTodayDate();
    input.photo = m_photo;
    input.proofs = m_proofs;
    FormModel *form = purchaseSecondForm::build(input);

    RecordFormOptions options;
    // The form's builder has already put the unit's values into the fields.
    options.fillFromRecord = false;
    // A unit that is no longer in stock offers no delete, and neither does a new one.
    options.showDelete = unit && unit->currentStatus == "inStock";
    options.uploads = m_photo;
    options.save = [this] { savePurchase(); };
    if (!openRecordForm(purchaseTab, formMode, editReference, form, std::move(options)))
        return;
    // Both fields were given the unit's stored ids without a check that the current choices still
    // hold them.
    clearUnlistedValue(form->field(QStringLiteral("productType")));
    clearUnlistedValue(form->field(QStringLiteral("brand")));
    // Photo and proofs live in the upload targets, and the save reads them from there. Loading the
    // stored names here means that an edit which never touches them sends them back unchanged.
    if (unit) {
        if (!isMissingText(preOwned::text(unit->profileImage))) {
            m_photo->setFirstImageName(preOwned::text(unit->profileImage));
            m_photo->setIsFileSelected(true);
        }
        QStringList proofs;
        for (const std::string &name : unit->proofMedia)
            proofs.append(preOwned::text(name));
        m_proofs->setProofMedia(proofs);
        if (unit->purchaseTransaction)
            m_editingTransaction = unit->purchaseTransaction->toJson();
    }
    // An opened unit's customer block starts filled; a contact cut below 4 characters
    // arms the look-up again.
    m_party->attach(form, QStringLiteral("Customer"),
                    {.startsLocked = unit != nullptr, .unlockBelow = 4});
}

// The checks run before anything is sent, and a refusal leaves the form open with its message. The
// reference "0" marks a new unit and picks the save route; any other reference goes to the update
// route and is sent in the body.
void PurchaseSecondController::savePurchase()
{
    FormModel *form = currentForm();
    if (!form)
        return;
    if (const std::optional<QString> refused = purchaseSecondForm::refusal(*form)) {
        myMaterialBanner(*refused, QStringLiteral("error"));
        return;
    }
    const QString reference = formEditReference();
    submitForm(purchaseTab,
               reference == QLatin1String("0") ? QStringLiteral("custom/saveSecondPurchase")
                                               : QStringLiteral("custom/updateSecondPurchase"),
               QStringLiteral("POST"),
               purchaseSecondForm::saveBody(*form, m_photo->firstImageName(),
                                            m_proofs->proofMedia(), reference,
                                            m_editingTransaction));
}

void PurchaseSecondController::addProofs()
{
    MultiUploadTarget *target = m_proofs;
    // A second press while files are still uploading is ignored.
    if (!target->isMultiUploading())
        uploadMultipleFile(target);
}

void PurchaseSecondController::removeProof(int index)
{
    m_proofs->confirmRemoval(index);
}
