/*
 * Runs the used-sale page over the SecondStock model: one tab of sold units, narrowed by date,
 * product type and brand, and one of units on hold. Filter edits reach filterEdited(), which
 * stores them and reloads the selected tab with the conditions of tabFilters(). In the sale form a
 * typed SKU is looked up after a short wait, and the unit found becomes the selected stock without
 * which saveSale() refuses. Generation counters and guarded pointers drop answers that arrive once
 * the form has been replaced or the controller is gone.
 */
#include "saleSecondController.h"

#include "app/dataModels/secondStock.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listLog.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/regexEscape.h"
#include "app/lockedFiles/listPage/wholeListSheet.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/purchaseSecond/controllers/preOwnedUnits.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "saleSecondForm.h"

#include <QTimer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SecondStock;

// These indexes follow the order of the addTab() calls in the constructor.
constexpr int saleTab = 0;
constexpr int holdTab = 1;
constexpr int pageSize = 1000;
constexpr std::chrono::milliseconds lookUpDelay{200};

const QString rangeKey = QStringLiteral("date_range_1");
const QString typeKey = QStringLiteral("filter1ProductModel");
const QString brandKey = QStringLiteral("filter1brand");
const QString soldOut = QStringLiteral("soldOut");
const QString onHold = QStringLiteral("onHold");

// A missing value gives a null condition, so the filter list keeps the same number of entries
// whatever is picked.
Json whenSet(const char *key, const QString &value)
{
    return isMissingText(value) ? Json() : Json{{key, value.toStdString()}};
}
} // namespace

SaleSecondController::SaleSecondController(QObject *parent)
    : ListPageController(parent)
    , m_filters(new FormModel(this))
    , m_party(new PartyLookup(this))
{
    // Both tabs share this reader, which turns the documents back into text and lets the record
    // type parse them.
    const auto reader = [](const Json &docs) {
        return kovanta::records::secondStockFromJson(docs.dump());
    };
    addTab<SecondStock>({.title = QStringLiteral("Used Sale"),
                         .model = "SecondStock",
                         .sort = Json("saleDate"),
                         .message = "Second Sale Info",
                         .pageSize = pageSize,
                         .searchFields = preOwned::searchFields()},
                        reader);
    // The hold list sends its sort as null.
    addTab<SecondStock>({.title = QStringLiteral("On-Hold"),
                         .model = "SecondStock",
                         .sort = Json(nullptr),
                         .message = "Second Hold Info",
                         .pageSize = pageSize,
                         .searchFields = preOwned::searchFields()},
                        reader);
    for (int tabIndex : {0, 1})
        recordsOf<SecondStock>(tabIndex)->setRowTexts(preOwned::unitRowTexts);
    // Set first, because the range field below takes both dates as its start value.
    m_fromDate = m_toDate = myTodayDate();
    m_filters->add(dateRangeFilterField(m_fromDate, m_toDate));
    m_filters->add(field(typeKey, QStringLiteral("Product Type"), FieldKind::dropDown)
                       .span(CellSpans::full()));
    m_filters->add(
        field(brandKey, QStringLiteral("Brand"), FieldKind::dropDown).span(CellSpans::full()));
    // One handler serves the three fields; the captured key tells it which of them changed.
    for (FormField *f : m_filters->fields())
        connect(f, &FormField::valueChanged, this, [this, key = f->key()] { filterEdited(key); });
    if (GlobalController *global = appGlobal()) {
        connect(global, &GlobalController::recordsChanged, this,
                &SaleSecondController::syncFilters);
    }
    // Runs once the fields exist and gives the two drop-downs their choices. The edit handlers are
    // already connected by now, which is why syncFilters() has to mute them.
    syncFilters();
}

SaleSecondController::~SaleSecondController() = default;

void SaleSecondController::onReady()
{
    filterHelper();
}

void SaleSecondController::filterHelper()
{
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("filter"));
}

void SaleSecondController::setSaleStatus(const QString &status)
{
    if (status == m_saleStatus)
        return;
    m_saleStatus = status;
    emit saleStatusChanged();
}

std::vector<Json> SaleSecondController::tabFilters(int tabIndex) const
{
    // The hold list ignores the drawer: only the search text and the status narrow it.
    if (tabIndex == holdTab)
        return {searchFilterOf(holdTab), Json{{"currentStatus", "onHold"}}};
    // The range counts only with both ends set; with one of them blank a null condition takes its
    // place.
    const bool ranged = !isMissingText(m_fromDate) && !isMissingText(m_toDate);
    return {ranged ? listQuery::dateRange(QStringLiteral("saleDate"), m_fromDate, m_toDate)
                   : Json(),
            whenSet("productType", m_filterProductType), whenSet("brand", m_filterBrand),
            searchFilterOf(saleTab), Json{{"currentStatus", "soldOut"}}};
}

void SaleSecondController::tabFetchEnded(int tabIndex)
{
    // The sheet follows what the tab holds, after a failed load too.
    if (tabIndex == saleTab)
        prepareExcel();
}

void SaleSecondController::prepareExcel()
{
    // Without a list the sheet is made from no units, so the rows of an earlier load are replaced
    // in either case.
    const auto *units = recordsOf<SecondStock>(saleTab);
    m_excelRows = preOwned::usedSaleSheet(tab(saleTab)->title(),
                                          units ? units->records() : std::vector<SecondStock>{});
}

void SaleSecondController::downloadExcel()
{
    // The flag stays set until the export ends, so a second press meanwhile does nothing.
    if (m_exporting)
        return;
    exportSheet();
}

QCoro::Task<> SaleSecondController::exportSheet()
{
    // The drawer's spinner follows this export only, not the app-wide busy flag.
    m_exporting = true;
    emit isExportingChanged();
    // The controller can be destroyed while the sheet is being saved. The pointer is checked after
    // the wait, before a member is touched.
    QPointer<SaleSecondController> self(this);
    // Named arguments: g++ 12 destroys temporaries of a co_await expression twice.
    std::function<SheetJob()> job = [this] { return rowsJob(m_excelRows); };
    QString name = QStringLiteral("saleUsed");
    co_await wholeListSheet::save(this, saleTab, std::move(job), std::move(name));
    if (!self)
        co_return;
    m_exporting = false;
    emit isExportingChanged();
}

void SaleSecondController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void SaleSecondController::syncFilters()
{
    // The setValue() calls below would otherwise come back through filterEdited() and start a
    // reload for each field.
    m_syncingFilters = true;
    m_filters->field(rangeKey)->setValue(QStringList{m_fromDate, m_toDate});
    const std::pair<const QString *, QVariantList> picks[] = {
        {&typeKey, preOwned::productTypeChoices(true)}, {&brandKey, preOwned::brandChoices(true)}};
    // The choices are replaced only when they differ, and the stored picks are put back
    // afterwards, so a change of the records does not lose the chosen type or brand.
    for (const auto &[key, choices] : picks) {
        FormField *pick = m_filters->field(*key);
        if (pick->options() != choices)
            pick->setOptions(choices);
    }
    m_filters->field(typeKey)->setValue(m_filterProductType);
    m_filters->field(brandKey)->setValue(m_filterBrand);
    m_syncingFilters = false;
}

void SaleSecondController::filterEdited(const QString &key)
{
    if (m_syncingFilters)
        return;
    // Only the range can end the edit early. A product type or brand is stored as picked, also
    // when that clears the filter.
    if (key == rangeKey) {
        const std::optional<QStringList> ends = chosenRange(*m_filters->field(rangeKey));
        if (!ends)
            return; // a cleared or half-chosen range changes nothing
        m_fromDate = ends->first();
        m_toDate = ends->last();
    } else if (key == typeKey) {
        m_filterProductType = m_filters->field(typeKey)->pickedId();
    } else if (key == brandKey) {
        m_filterBrand = m_filters->field(brandKey)->pickedId();
    }
    emit filtersChanged();
    filterHelper();
}

void SaleSecondController::addNew()
{
    // The status is settled before the form opens because saveSale() sends it: a form started from
    // the hold tab puts the unit on hold, one from the sale tab sells it.
    setSaleStatus(selectedTab() == holdTab ? onHold : soldOut);
    openForm(QStringLiteral("NEW"));
}

void SaleSecondController::rowPressed(int tabIndex, int row)
{
    const auto *units = recordsOf<SecondStock>(tabIndex);
    // A row index can be negative or past the end once the list has shrunk, so it is checked
    // before the records are read.
    if (!units || row < 0 || row >= int(units->records().size()))
        return;
    // The id is copied out here, so the confirmation that follows does not depend on the list
    // staying unchanged.
    const QString id = preOwned::text(units->records()[std::size_t(row)].id);
    if (tabIndex == saleTab) {
        setSaleStatus(soldOut);
        openForm(QStringLiteral("EDIT"), id);
    } else {
        askReturnHold(id);
    }
}

// The id is taken by value because it has to outlive the wait for the answer; a reference could
// dangle once the caller has returned.
QCoro::Task<> SaleSecondController::askReturnHold(QString unitId)
{
    QPointer<SaleSecondController> self(this);
    const bool yes =
        co_await ConfirmationService::instance()->confirm(QStringLiteral("Return Hold"), QString());
    if (self && yes)
        co_await self->returnHold(unitId);
}

QCoro::Task<bool> SaleSecondController::returnHold(QString unitId)
{
    // A second request is refused while one is under way, and so is an empty id, which would name
    // no unit. True comes back only after the server has accepted the change.
    if (m_returning || unitId.isEmpty())
        co_return false;
    m_returning = true;
    const Json body{{"useModel", "SecondStock"},
                    {"useMessage", "Second Hold Info"},
                    {"useData", {{"currentStatus", "inStock"}}},
                    {"useUpdateWhere", unitId.toStdString()},
                    {"skipMiddleWare", true}};
    QPointer<SaleSecondController> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(QStringLiteral("common/updateOne"),
                                                                QStringLiteral("PUT"), body, true);
    // Checked before m_returning is reset, since that member is gone together with the controller.
    if (!self)
        co_return false;
    m_returning = false;
    if (!result)
        co_return false; // the server client has shown its banner; the row stays
    // The unit is now "inStock" and no longer meets the hold list's condition, so the list is
    // loaded again rather than changed in place.
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("server"));
    co_return true;
}

void SaleSecondController::myFormTab(int tabIndex, const QString &formMode,
                                     const QString &editReference)
{
    openSaleForm(tabIndex, formMode, editReference);
}

void SaleSecondController::openSaleForm(int tabIndex, const QString &formMode,
                                        const QString &editReference)
{
    const bool editing = formMode == QLatin1String("EDIT");
    // An edit is looked up among the sales whatever tab index was passed, and the form is opened
    // under the sale tab as well.
    const auto *units = recordsOf<SecondStock>(saleTab);
    const SecondStock *unit = editing && units ? units->findById(editReference) : nullptr;
    if (editing && !unit)
        return; // the sale has left the list: nothing to open
    const GlobalController *global = appGlobal();
    const auto &business = global ? global->currentBusiness() : std::nullopt;
    saleSecondForm::Input input;
    input.unit = unit;
    input.shopCity = business ? preOwned::text(business->city) : QString();
    input.shopState = business ? preOwned::text(business->state) : QString();
    input.indianShop = business && business->countryCode == "91";
    input.today = myTodayDate();
    FormModel *form = saleSecondForm::build(input);

    RecordFormOptions options;
    // The unit has already gone into build() through the input, so the general fill from the
    // record is switched off.
    options.fillFromRecord = false;
    // Delete is offered only for an existing sale whose payment has not been received; a new form
    // has no unit and so no delete.
    options.showDelete = unit && !unit->isPaymentReceived;
    options.save = [this] { saveSale(); };
    // A sale is corrected from "Used Sale"; its delete is that tab's soft delete.
    options.remove = [this] { commonDeleteFormData(this, saleTab); };
    if (!openRecordForm(editing ? saleTab : tabIndex, formMode, editReference, form,
                        std::move(options)))
        return;
    // Timers and look-ups started by the form before carry the old number and are dropped from
    // here on. The old selection is cleared too, so a new sale cannot be saved with the previous
    // form's unit.
    ++m_formGeneration;
    m_selectedStock.reset();
    // A copy is kept because a reload can replace the records that the pointer leads into while
    // the form is still open.
    if (unit)
        m_selectedStock = std::make_shared<const SecondStock>(*unit);
    connect(form->field(QStringLiteral("skuHelp")), &FormField::valueChanged, this,
            &SaleSecondController::skuPicked);
    m_party->attach(form, QStringLiteral("Customer"),
                    {.startsLocked = unit != nullptr, .unlockBelow = 4});
}

void SaleSecondController::skuPicked()
{
    // The SKU box's text of the moment the timer ends is looked up.
    const int formGeneration = m_formGeneration;
    // Each change starts its own timer and none is cancelled. With changes at 0 and 50 ms the
    // timers end at 200 and 250 ms and both look up the text of that moment, as numbers 1 and 2 on
    // a fresh page; if 1 is answered after 2 has started, its answer is dropped.
    QTimer::singleShot(lookUpDelay, this, [this, formGeneration] {
        const FormModel *form = currentForm();
        if (formGeneration != m_formGeneration || !form)
            return;
        const QString text = form->field(QStringLiteral("skuHelp"))->text();
        if (!isMissingText(text))
            searchStockData(text, ++m_skuGeneration);
    });
}

QCoro::Task<> SaleSecondController::searchStockData(QString text, int generation)
{
    // The text is escaped so that a character such as "." stands for itself. The pattern has no
    // anchors and ignores case, so "ab1" can also bring back "AB12"; the comparison further down
    // turns that one away.
    const Json regex{{"$regex", escapeRegexText(text).toStdString()}, {"$options", "i"}};
    const Json body{
        {"useModel", "SecondStock"},
        {"useMessage", "Stock Data"},
        {"useWhere",
         {{"$and",
           Json::array({{{"sku", regex}}, {{"currentStatus", "inStock"}}, {{"status", 1}}})}}}};
    // Noted before the wait and compared after it, to tell whether the form that asked is still
    // the open one.
    const int formGeneration = m_formGeneration;
    QPointer<SaleSecondController> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(QStringLiteral("common/getOne"),
                                                                QStringLiteral("POST"), body, true);
    // The guarded pointer is tested first because the generation checks read members of the
    // controller.
    if (!self || !result || formGeneration != m_formGeneration || generation != m_skuGeneration)
        co_return;
    const Json &answer = result.answer();
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object())
        co_return; // not found: the earlier selection stays
    auto unit = SecondStock::fromJson(*data);
    if (!unit) {
        qCWarning(lcLists).noquote() << "pre-owned unit look-up answer refused:"
                                     << QString::fromStdString(unit.error().describe());
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return;
    }
    // Only the unit of exactly that SKU is the one asked for.
    if (preOwned::text(unit->sku).toCaseFolded() != text.toCaseFolded())
        co_return;
    // The form is fetched again after the wait instead of being held across it, since it may have
    // been closed.
    FormModel *form = currentForm();
    if (!form)
        co_return;
    // This copy's id is what saveSale() sends, so the selection and the values shown in the form
    // are set together from the same unit.
    m_selectedStock = std::make_shared<const SecondStock>(*unit);
    saleSecondForm::showUnit(*form, *unit);
}

void SaleSecondController::saveSale()
{
    FormModel *form = currentForm();
    if (!form)
        return;
    // The typed texts are checked before the selection, and the first failure shows its banner and
    // ends the save, so one message appears at a time.
    if (const std::optional<QString> refused = saleSecondForm::refusal(*form)) {
        myMaterialBanner(*refused, QStringLiteral("error"));
        return;
    }
    if (!m_selectedStock) {
        myMaterialBanner(QStringLiteral("No Product Selected"), QStringLiteral("warning"));
        return;
    }
    // New sales and corrections go to the same address; the reference, "0" for a new one, only
    // sets the flag that saveBody() receives.
    const bool editing = formEditReference() != QLatin1String("0");
    submitForm(selectedTab(), QStringLiteral("custom/saveSecondSale"), QStringLiteral("POST"),
               saleSecondForm::saveBody(*form, preOwned::text(m_selectedStock->id), m_saleStatus,
                                        editing));
}
