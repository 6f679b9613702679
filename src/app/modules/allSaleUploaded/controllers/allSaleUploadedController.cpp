/*
 * Runs a report page with two tabs that load in different ways: tab 0 lists sold units with their
 * profit or loss, tab 1 lists a month's bills for marking units as uploaded. Tab 0 builds its
 * query from the shared date, search and brand filters, and its answer also refills the Excel
 * rows. Tab 1 posts its own brand, month and status, which live in members and are mirrored into a
 * small filter form. Both loads note the tab's generation before waiting and ignore an answer
 * whose generation has passed. Marking a unit goes through a question, a guarded request and then
 * a reload.
 */
#include "allSaleUploadedController.h"

#include "app/dataModels/saleInvoice.h"
#include "app/dataModels/stockProduct.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/stockLines/saleBillRows.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/lockedFiles/widgets/snackBarService.h"
#include "app/routes/navigator.h"
#include "profitLossSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SaleInvoice;
using kovanta::records::StockProduct;

const QString uploadBrandKey = QStringLiteral("filter2Brand");
const QString uploadMonthKey = QStringLiteral("filter2Month");
const QString uploadStatusKey = QStringLiteral("filter2Status");

// An amount the formatter gives no text for becomes an empty string, so a row still shows its
// other cells.
QString money(double amount)
{
    return indianPriceFormat(decimalText(amount)).value_or(QString());
}

// The texts of a sold unit's row.
QVariantMap profitRowTexts(const StockProduct &unit)
{
    const QString saleDate = textOf(unit.saleDate.toString());
    const double difference = unit.sellingPrice - unit.trueValue;
    return {{QStringLiteral("saleDate"), saleDate},
            {QStringLiteral("model"), textOf(unit.product.modelName)},
            {QStringLiteral("brandColour"), textOf(unit.product.brand.valueName) +
                                                QStringLiteral(" | ") +
                                                textOf(unit.pcolor.valueName)},
            {QStringLiteral("sku"), textOf(unit.sku)},
            {QStringLiteral("purchase"), money(unit.trueValue)},
            {QStringLiteral("sale"), money(unit.sellingPrice)},
            {QStringLiteral("difference"), money(difference)},
            {QStringLiteral("isLoss"), difference < 0}};
}

// The texts of a bill of the upload checklist: its lines with "isUploaded".
QVariantMap uploadRowTexts(const SaleInvoice &bill)
{
    // The shared bill row knows nothing of uploads, so the flag is added by position: line i of
    // the row belongs to stock i of the bill. The loop stops at the shorter of the two lists.
    QVariantMap texts = saleBillRowMap(saleBillRowTexts(bill));
    QVariantList lines = texts.value(QStringLiteral("lines")).toList();
    for (qsizetype i = 0; i < lines.size() && i < qsizetype(bill.stock.size()); ++i) {
        // toMap gives a copy, so the changed line has to be put back into the list, and the list
        // back into the map below.
        QVariantMap line = lines[i].toMap();
        line[QStringLiteral("isUploaded")] = bill.stock[std::size_t(i)].isUploaded;
        lines[i] = line;
    }
    texts[QStringLiteral("lines")] = lines;
    return texts;
}
} // namespace

// The member order in the class matters here: m_monthList is filled before m_uploadMonth takes its
// first entry, the current month. Tab 0 must be the units and tab 1 the bills, because the rest of
// the class addresses them by these numbers.
AllSaleUploadedController::AllSaleUploadedController(QObject *parent)
    : SaleReportController(parent, {QStringLiteral("Profit/Loss")}, QStringLiteral("saleReport"))
    , m_monthList(monthsUpTo(AppClock::today()))
    , m_uploadMonth(m_monthList.isEmpty() ? QString() : m_monthList.first())
    , m_uploadFilters(new FormModel(this))
{
    // One answer holds the whole period: no limit, no page.
    addTab<StockProduct>({.title = QStringLiteral("Profit/Loss"),
                          .model = "PurchaseStock",
                          .sort = Json(nullptr),
                          .message = "Sale Info",
                          .paged = false,
                          .searchFields = {QStringLiteral("sku")},
                          .fetchApi = QStringLiteral("custom/getProfitLoss")});
    // Never paged: each load is one answer, read as a list of bills.
    addTab<SaleInvoice>({.title = QStringLiteral("Sale Uploading"),
                         .model = "SaleInvoice",
                         .message = "Sale Upload Info",
                         .paged = false,
                         .fetchApi = QStringLiteral("custom/getUploadSale")});

    QVariantList months;
    for (const QString &month : m_monthList)
        months.append(dropDownItem(month, month));
    m_uploadFilters->add(field(uploadBrandKey, QStringLiteral("Brand"), FieldKind::dropDown)
                             .span(CellSpans::full()));
    m_uploadFilters->add(field(uploadMonthKey, QStringLiteral("Month"), FieldKind::dropDown)
                             .options(months)
                             .span(CellSpans::full()));
    m_uploadFilters->add(
        field(uploadStatusKey, QStringLiteral("Status"), FieldKind::dropDown)
            .options({dropDownItem(QStringLiteral("Pending"), QStringLiteral("Pending")),
                      dropDownItem(QStringLiteral("Uploaded"), QStringLiteral("Uploaded"))})
            .span(CellSpans::full()));
    // The key is copied into each handler, so one method can serve the three fields and tell which
    // was edited.
    for (FormField *f : m_uploadFilters->fields()) {
        connect(f, &FormField::valueChanged, this,
                [this, key = f->key()] { uploadFilterEdited(key); });
    }
    // After the brand filter has taken the new brands.
    if (GlobalController *appWide = global())
        connect(appWide, &GlobalController::recordsChanged, this, [this] { takeFirstBrand(); });
    recordsOf<StockProduct>(0)->setRowTexts(
        [](const StockProduct &unit, std::size_t) { return profitRowTexts(unit); });
    recordsOf<SaleInvoice>(1)->setRowTexts(
        [](const SaleInvoice &bill, std::size_t) { return uploadRowTexts(bill); });
    // Runs with the change handlers already connected; the syncing flag keeps these first values
    // from counting as edits and starting a load.
    syncUploadFilters();
    // Not loaded until it is chosen: no skeleton before.
    tab(1)->setIdle();
}

// For a day in March 2024 the list runs 2024-03, 2024-02, 2024-01, then 2023-12 down to 2023-01,
// fifteen entries in all. Newest comes first, which the constructor relies on for its default
// month. An invalid date gives an empty list.
QStringList AllSaleUploadedController::monthsUpTo(const QDate &today)
{
    QStringList months;
    if (!today.isValid())
        return months;
    // Year and month are padded with zeros to four and two digits, so March is "03" and not "3".
    const auto monthText = [](int year, int month) {
        return QStringLiteral("%1-%2")
            .arg(year, 4, 10, QLatin1Char('0'))
            .arg(month, 2, 10, QLatin1Char('0'));
    };
    for (int month = today.month(); month >= 1; --month)
        months.append(monthText(today.year(), month));
    for (int month = 12; month >= 1; --month)
        months.append(monthText(today.year() - 1, month));
    return months;
}

AllSaleUploadedController::~AllSaleUploadedController() = default;

void AllSaleUploadedController::onReady()
{
    // Must be set before takeFirstBrand is called below, which does nothing until the page is
    // ready.
    m_ready = true;
    // All brands, whether or not the catalogue has arrived.
    filterHelper(QString());
    takeFirstBrand();
}

void AllSaleUploadedController::takeFirstBrand()
{
    // The checklist's brand: the first one, once there are brands.
    const GlobalController *appWide = global();
    // An already chosen brand is never replaced here, so later catalogue changes leave the user's
    // choice alone. Without brands nothing happens, and the next recordsChanged tries again.
    if (!m_ready || !m_uploadBrand.isEmpty() || !appWide || appWide->brands().empty())
        return;
    m_uploadBrand = textOf(appWide->brands().front().id);
    syncUploadFilters();
    emit uploadFiltersChanged();
}

void AllSaleUploadedController::reloadFiltered()
{
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

// The tab number is ignored: these conditions describe the units of tab 0, and the checklist
// builds its own body without them.
std::vector<Json> AllSaleUploadedController::tabFilters(int) const
{
    return {listQuery::dateRange(QStringLiteral("saleDate"), startDate(), endDate()),
            searchFilterOf(0), Json{{"currentStatus", "soldOut"}}};
}

// Tab 1 goes its own way before the paging checks, so each call for it starts a new load. Tab 0 is
// skipped when it has nothing more to give or when a fetch for its current generation is already
// running.
void AllSaleUploadedController::fetchDataTab(int tabIndex, const QString &)
{
    if (tabIndex == 1) {
        loadUploadSale();
        return;
    }
    ListTab *t = tab(tabIndex);
    if (tabIndex != 0 || !t || !t->moreData() || t->fetchingGeneration() == t->generation())
        return;
    const Json where = listQuery::where(tabFilters(0), t->statusFilter());
    Json body = listQuery::next(t->baseQuery(), where, std::nullopt);
    // The brand travels beside the where clause instead of inside it, and the key is left out
    // altogether when all brands are wanted.
    if (!brandFilter().isEmpty())
        body["brandFilter"] = brandFilter().toStdString();
    loadProfitLoss(std::move(body));
}

QCoro::Task<> AllSaleUploadedController::loadProfitLoss(Json body)
{
    ListTab *t = tab(0);
    // Read before the wait: a filter change during the request moves the generation on, and this
    // older call then leaves the paging state and the Excel rows to the newer one.
    const int generation = t->generation();
    QPointer<AllSaleUploadedController> self(this);
    co_await fetchBodyData(this, 0, std::move(body), t->fetchApi());
    if (!self || t->generation() != generation)
        co_return;
    // The answer is the whole period: the end of the list asks for nothing more, so no
    // row ever comes twice whatever the answer says about further pages.
    t->setMoreData(false);
    prepareExcel();
}

// Called after each load that is still current, so the export follows the list on screen; without
// a record list the sheet is built from no units.
void AllSaleUploadedController::prepareExcel()
{
    const auto *units = recordsOf<StockProduct>(0);
    setExcelRows(
        profitLossSheet(tab(0)->title(), units ? units->records() : std::vector<StockProduct>{}));
}

// The leading :: reaches the free function of the same name; without it the method would call
// itself.
void AllSaleUploadedController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

QCoro::Task<> AllSaleUploadedController::loadUploadSale()
{
    // Every call starts afresh: an answer to an older call is dropped.
    preparePageVariables(*this, 1);
    ListTab *t = tab(1);
    // Paging is switched off before the request, since one answer is the entire list. The
    // generation is read after the reset above, so it belongs to this call.
    t->setMoreData(false);
    t->setLoading(true);
    const int generation = t->generation();
    Json body;
    body["useBrand"] = m_uploadBrand.toStdString();
    body["useMonth"] = m_uploadMonth.toStdString();
    // The status becomes a yes or no: "Uploaded" sends true, while "Pending" or a cleared choice
    // sends false.
    body["useStatus"] = m_uploadStatus == QLatin1String("Uploaded");
    t->setLastQuery(body);
    QPointer<AllSaleUploadedController> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        t->fetchApi(), QStringLiteral("POST"), std::move(body), true);
    if (!self || t->generation() != generation)
        co_return;
    bool appended = false;
    if (result) {
        const Json &answer = result.answer();
        const auto data = answer.find("data");
        // An answer without "data" is passed on as null, and the reader decides whether that is a
        // list. The raw documents are copied only once reading has succeeded, and are stored
        // together with the records made from them.
        const Json bills = data != answer.end() ? *data : Json();
        auto read = RecordList<SaleInvoice>::readDocs(bills);
        if (read) {
            std::vector<Json> received(bills.begin(), bills.end());
            recordsOf<SaleInvoice>(1)->appendRecords(std::move(read).value(), std::move(received));
            appended = true;
        } else {
            const auto &error = read.error();
            reportUnreadableList(QStringLiteral("Sale Upload Info"),
                                 QString::fromStdString("data" + error.path + ": " + error.reason));
        }
    }
    // Runs for failures too, with appended telling whether records really reached the list. The
    // title is set after the append so that it counts the new bills.
    noteListFetch(*t, result, appended);
    t->setTitle(QStringLiteral("Sale Uploading [%1 Bills]").arg(t->data()->count()));
    t->setLoading(false);
}

// The guard keeps the question from appearing while another mark is being sent.
void AllSaleUploadedController::uploadPressed(const QString &unitId)
{
    if (m_uploading || unitId.isEmpty())
        return;
    askUpload(unitId);
}

QCoro::Task<> AllSaleUploadedController::askUpload(QString unitId)
{
    QPointer<AllSaleUploadedController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        QStringLiteral("Uploaded"), QStringLiteral("You won't be able to revert this!"));
    // The question may stay open for a while, so the save goes through saveUploading, which tests
    // the busy flag again before sending.
    if (self && yes)
        saveUploading(unitId);
}

void AllSaleUploadedController::saveUploading(const QString &unitId)
{
    if (m_uploading || unitId.isEmpty())
        return;
    sendUploadMark(unitId);
}

// Updates the single unit named by its id. The busy flag is set before the first wait, so a second
// call made meanwhile is turned away by the guards in uploadPressed and saveUploading.
QCoro::Task<> AllSaleUploadedController::sendUploadMark(QString unitId)
{
    m_uploading = true;
    tab(1)->setLoading(true);
    Json body;
    body["useModel"] = "PurchaseStock";
    body["useMessage"] = "Sale Upload Info";
    body["useData"] = Json{{"isUploaded", true}};
    body["useUpdateWhere"] = unitId.toStdString();
    body["skipMiddleWare"] = true;
    QPointer<AllSaleUploadedController> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("common/updateOne"), QStringLiteral("PUT"), std::move(body), true);
    if (!self)
        co_return;
    // The flag and the loading state are cleared before the result is looked at, so a failed
    // request does not block the next try.
    m_uploading = false;
    tab(1)->setLoading(false);
    if (!result)
        co_return; // the banner is shown; the checklist stays as it is
    myMaterialBanner(result.answer(), QStringLiteral("success"));
    // The list is fetched again instead of being changed in place, so which bills remain under the
    // chosen status is decided by the server.
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("server"));
}

// The bill is looked up in the checklist for the member's e-mail, which the print page receives as
// a parameter; an id not in the list opens nothing.
void AllSaleUploadedController::openPrint(const QString &billId) const
{
    const auto *bills = recordsOf<SaleInvoice>(1);
    const SaleInvoice *bill = bills ? bills->findById(billId) : nullptr;
    if (!bill || !Navigator::instance())
        return;
    Navigator::instance()->push(QStringLiteral("/print"),
                                {{QStringLiteral("selectedId"), billId},
                                 {QStringLiteral("selectedType"), QStringLiteral("sale_invoice")},
                                 {QStringLiteral("useEmail"), textOf(bill->memberId.memberEmail)}});
}

void AllSaleUploadedController::copyText(const QString &text, const QString &message) const
{
    QGuiApplication::clipboard()->setText(text);
    showSnackBar(message, 4000);
}

// Writes the members into the form, the opposite way to uploadFilterEdited. Options go in before
// the value, so the brand is already among the choices when it is set.
void AllSaleUploadedController::syncUploadFilters()
{
    QVariantList brands;
    if (const GlobalController *appWide = global()) {
        for (const auto &brand : appWide->brands())
            brands.append(dropDownItem(textOf(brand.id), textOf(brand.valueName)));
    }
    // Setting a field's value can raise valueChanged; without this flag each write would come back
    // as an edit and trigger a load.
    m_syncingUploadFilters = true;
    FormField *brand = m_uploadFilters->field(uploadBrandKey);
    if (brand->options() != brands)
        brand->setOptions(brands);
    brand->setValue(m_uploadBrand);
    m_uploadFilters->field(uploadMonthKey)->setValue(m_uploadMonth);
    m_uploadFilters->field(uploadStatusKey)->setValue(m_uploadStatus);
    m_syncingUploadFilters = false;
}

void AllSaleUploadedController::uploadFilterEdited(const QString &key)
{
    if (m_syncingUploadFilters)
        return;
    // Only the edited field is copied to its member, so the other two filters keep their values.
    // The signal goes out before the fetch, so bound views already show the new choice while the
    // list loads.
    const QString picked = m_uploadFilters->field(key)->pickedId();
    if (key == uploadBrandKey)
        m_uploadBrand = picked;
    else if (key == uploadMonthKey)
        m_uploadMonth = picked;
    else if (key == uploadStatusKey)
        m_uploadStatus = picked;
    emit uploadFiltersChanged();
    fetchDataTab2(QStringLiteral("filter"));
}
