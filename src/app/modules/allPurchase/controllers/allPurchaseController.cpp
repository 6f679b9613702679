/*
 * Runs a page of two lists, purchase bills within a date range and units whose purchaseSource is
 * "Temp", with a filter form, two speed-dial actions and a spreadsheet export. A fetch enters at
 * fetchDataTab, which first moves the range to today if the day has changed, and goes on to
 * loadTab, which builds the query from tabFilters, waits for the rows and notes the sheet. The
 * range in m_fromDate and m_toDate is shared by the query, the filter form and the bill sheet. A
 * range edit is stored there before the bills are fetched afresh.
 */
#include "allPurchaseController.h"

#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/stockProduct.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/wholeListSheet.h"
#include "app/lockedFiles/utils/assetUrl.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "purchaseRows.h"
#include "purchaseSheet.h"

#include <QColor>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::PurchaseInvoice;
using kovanta::records::StockProduct;

// Given to both tabs at set-up and to each query in loadTab, so the size a tab is told and the
// size asked for agree.
constexpr int pageSize = 1000;
} // namespace

AllPurchaseController::AllPurchaseController(QObject *parent)
    : CartHostController(parent)
    , m_filtersForm(new FormModel(this))
    , m_actions(new SpeedDialActions(this))
    , m_baseCart(this)
{
    // The order of the two addTab calls fixes the indexes used across the class: 0 for bills, 1
    // for units. Both must come before the recordsOf calls below.
    addTab<PurchaseInvoice>(
        {.title = QStringLiteral("Vendor Purchase"),
         .model = "PurchaseInvoice",
         .sort = Json("invDate"),
         .message = "Purchase Info",
         .pageSize = pageSize,
         .searchFields = {QStringLiteral("invNumber"), QStringLiteral("gstType")}});
    // The units' query has no sort: the key goes as null.
    addTab<StockProduct>({.title = QStringLiteral("Temp Purchase"),
                          .model = "PurchaseStock",
                          .sort = Json(nullptr),
                          .message = "Temp Purchase Info",
                          .pageSize = pageSize,
                          .searchFields = {QStringLiteral("sku")}});
    auto *bills = recordsOf<PurchaseInvoice>(0);
    auto *units = recordsOf<StockProduct>(1);
    bills->setRowTexts(
        [](const PurchaseInvoice &bill, std::size_t) { return purchaseBillRow(bill); });
    units->setRowTexts([](const StockProduct &unit, std::size_t) { return tempUnitRow(unit); });

    // All three start on the same day, so the first list covers today alone and rollOverDay does
    // nothing until the date changes.
    m_filterDay = m_fromDate = m_toDate = myTodayDate();
    m_filtersForm->add(dateRangeFilterField(m_fromDate, m_toDate));
    connect(m_filtersForm->field(QStringLiteral("date_range_1")), &FormField::valueChanged, this,
            &AllPurchaseController::rangeEdited);
    m_actions->replace(
        {SpeedDialAction{.label = QStringLiteral("Purchase Stock"),
                         .icon = QUrl(assetUrl(QStringLiteral("assets/widgetIcons/add.svg"))),
                         .background = QColor(QStringLiteral("#f44336")),
                         .run = [this] { prepareInputForm(*this, QStringLiteral("NEW"), {}); }},
         SpeedDialAction{.label = QStringLiteral("Download Excel"),
                         .icon =
                             QUrl(assetUrl(QStringLiteral("assets/widgetIcons/spreadsheet.svg"))),
                         .background = QColor(QStringLiteral("#3f51b5")),
                         .run = [this] { downloadExcel(); }}});
}

AllPurchaseController::~AllPurchaseController() = default;

void AllPurchaseController::onReady()
{
    filterHelper();
}

void AllPurchaseController::pageShown()
{
    if (m_global)
        m_global->setIsProcessing(false);
}

// ---------------------------------------------------------------------------------------
// The lists

void AllPurchaseController::filterHelper()
{
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

// Compares today with the day the range was last set to today, not with the range itself. A range
// picked by hand therefore lasts as long as the date does: picked on the 1st and fetched again on
// the 1st it stays, but the first bill fetch on the 2nd sets both ends to the 2nd.
void AllPurchaseController::rollOverDay()
{
    const QString today = myTodayDate();
    if (m_filterDay == today)
        return;
    m_filterDay = m_fromDate = m_toDate = today;
    syncFilters();
    emit filtersChanged();
    // Rows of the old day's range never get a next page of the new day's appended.
    ListTab *bills = tab(0);
    // A list still on page 1 and without rows holds nothing of the old range, so it needs no
    // reset.
    if (bills->usePage() != 1 || bills->data()->count() > 0)
        preparePageVariables(*this, 0);
}

void AllPurchaseController::fetchDataTab(int tabIndex, const QString &)
{
    ListTab *t = tab(tabIndex);
    if (!t)
        return;
    // Runs before the checks below because it may prepare the bill tab's paging anew, and they
    // have to judge that new state.
    if (tabIndex == 0)
        rollOverDay();
    // A fetch already running for the current generation is not doubled, while one of an older
    // generation does not hold back a new one.
    if (!t->moreData() || t->fetchingGeneration() == t->generation())
        return;
    loadTab(tabIndex);
}

std::vector<Json> AllPurchaseController::tabFilters(int tabIndex) const
{
    if (tabIndex == 1)
        return {searchFilterOf(1), Json{{"purchaseSource", "Temp"}}};
    // With either end missing this stays a null Json, and that null still takes the first place in
    // the returned list.
    Json dates;
    if (!isMissingText(m_fromDate) && !isMissingText(m_toDate))
        dates = listQuery::dateRange(QStringLiteral("invDate"), m_fromDate, m_toDate);
    return {dates, searchFilterOf(0)};
}

QCoro::Task<> AllPurchaseController::loadTab(int tabIndex)
{
    ListTab *t = tab(tabIndex);
    const Json where = listQuery::where(tabFilters(tabIndex), t->statusFilter());
    const Json query = listQuery::next(t->baseQuery(), where, pageSize, t->usePage());
    // The controller may be destroyed during the wait. The pointer then turns null, and no member
    // may be touched after it.
    QPointer<AllPurchaseController> self(this);
    co_await fetchBodyData(QPointer<ListPageController>(this), tabIndex, query);
    if (!self)
        co_return;
    // Failed fetches too: the title and the sheet then show what is loaded.
    if (tabIndex == 1) {
        // Counts the rows loaded so far, so the number grows as further pages arrive.
        tab(1)->setTitle(QStringLiteral("Temp Purchase [%1 PC]").arg(tab(1)->data()->count()));
    }
    prepareExcel();
}

// Notes how to make the sheet instead of making it. The outer lambda takes the snapshot when it is
// run, and the job it returns owns that snapshot and needs no controller.
void AllPurchaseController::prepareExcel()
{
    // Goes by the selected tab, not by the tab that was just loaded.
    if (selectedTab() != 0) {
        m_sheet.note([this]() -> SheetJob {
            return [units = recordsOf<StockProduct>(1)->snapshot()] {
                return purchaseSheetRows(*units);
            };
        });
        return;
    }
    // The two dates are copied now, so the sheet keeps the range of this load even if the filter
    // is edited before the rows are asked for.
    m_sheet.note([this, from = m_fromDate, to = m_toDate]() -> SheetJob {
        return [bills = recordsOf<PurchaseInvoice>(0)->snapshot(), from, to] {
            return purchaseSheetRows(*bills, from, to);
        };
    });
}

void AllPurchaseController::downloadExcel()
{
    const bool units = selectedTab() != 0;
    wholeListSheet::save(
        this, units ? 1 : 0, [this] { return m_sheet.job(); },
        units ? QStringLiteral("temporaryStock") : QStringLiteral("purchaseBills"));
}

void AllPurchaseController::syncFilters()
{
    // setValue can set off rangeEdited while this call still runs. Without the flag, a change of
    // day inside fetchDataTab would start a second fetch of the bills through filterHelper.
    m_syncingFilters = true;
    m_filtersForm->field(QStringLiteral("date_range_1"))
        ->setValue(QStringList{m_fromDate, m_toDate});
    m_syncingFilters = false;
}

void AllPurchaseController::rangeEdited()
{
    if (m_syncingFilters)
        return;
    const std::optional<QStringList> ends =
        chosenRange(*m_filtersForm->field(QStringLiteral("date_range_1")));
    if (!ends)
        return; // a cleared or half-chosen range changes nothing
    // Both ends are stored before the signal and the fetch, since both lead to readers of these
    // members.
    m_fromDate = ends->first();
    m_toDate = ends->last();
    emit filtersChanged();
    filterHelper();
}

// The leading :: picks the free function; without it the method would call itself without end.
void AllPurchaseController::copySku(const QString &sku) const
{
    ::copySku(sku);
}
