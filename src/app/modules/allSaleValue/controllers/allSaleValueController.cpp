/*
 * Collects the sold units of a date range page by page in a coroutine and builds the rows of both
 * tabs once the last page is in. The product models are fetched first, because the model sums are
 * grouped by them. A reload gives its load a new generation number, and a load that finds its
 * number outdated stops without touching the tabs. The tabs share one load, so loadUnits marks
 * both as loading and endLoading closes both, whether the load succeeded or failed.
 */
#include "allSaleValueController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/listPage/answerRecords.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/utils/assetUrl.h"
#include "saleBrandWiseList.h"
#include "saleValueSums.h"

#include <QColor>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::ProductModel;
using kovanta::records::StockProduct;

const QString post = QStringLiteral("POST");
const QString getAll = QStringLiteral("common/getAll");

// The cast relies on the constructor giving both tabs a SaleBrandWiseList; a tab added with
// another list type would make it undefined behaviour. A tab that does not exist gives null.
SaleBrandWiseList *sumsOf(const ListPageController &controller, int tabIndex)
{
    ListTab *t = controller.tab(tabIndex);
    return t ? static_cast<SaleBrandWiseList *>(t->data()) : nullptr;
}
} // namespace

AllSaleValueController::AllSaleValueController(QObject *parent)
    : SaleReportController(parent, {QStringLiteral("Brand-Wise"), QStringLiteral("Model-Wise")},
                           QStringLiteral("saleValue"))
    , m_actions(new SpeedDialActions(this))
{
    // The brand is never sent: the sums pick the units of the chosen brand themselves.
    for (const char *title : {"Brand-Wise", "Model-Wise"}) {
        addTabWithModel({.title = QString::fromLatin1(title),
                         .model = "PurchaseStock",
                         .sort = Json(nullptr),
                         .message = "Sale Info",
                         .pageSize = pageSize},
                        std::make_unique<SaleBrandWiseList>());
    }

    m_actions->replace(
        {SpeedDialAction{.label = QStringLiteral("Filter"),
                         .icon = QUrl(assetUrl(QStringLiteral("assets/widgetIcons/filter.svg"))),
                         .background = QColor(QStringLiteral("#ef6c00")),
                         .run = [this] { emit filterRequested(); }},
         SpeedDialAction{.label = QStringLiteral("Download Excel"),
                         .icon =
                             QUrl(assetUrl(QStringLiteral("assets/widgetIcons/spreadsheet.svg"))),
                         .background = QColor(QStringLiteral("#2e7d32")),
                         .run = [this] { downloadExcel(); }}});

    // recordsLoading reads its value from the GlobalController, so that object's signal is passed
    // on to make bindings read again. Without a GlobalController the property stays false.
    if (GlobalController *appWide = global()) {
        connect(appWide, &GlobalController::loadingChanged, this,
                &AllSaleValueController::recordsLoadingChanged);
    }
}

AllSaleValueController::~AllSaleValueController() = default;

bool AllSaleValueController::recordsLoading() const
{
    const GlobalController *appWide = global();
    return appWide && appWide->recordsLoading();
}

const std::vector<SaleBrandWise> &AllSaleValueController::summaryRows(int tabIndex) const
{
    // The function returns a reference, so the empty result needs a vector that outlives the call.
    static const std::vector<SaleBrandWise> none;
    const SaleBrandWiseList *sums = sumsOf(*this, tabIndex);
    return sums ? sums->rows() : none;
}

void AllSaleValueController::onReady()
{
    fetchDropData();
}

QCoro::Task<> AllSaleValueController::fetchDropData()
{
    const Json body{
        {"useModel", "ProductModel"}, {"useWhere", {{"status", 1}}}, {"useSort", "modelName"}};
    // The page can be destroyed while the request is pending; self is checked after the wait,
    // before a member is used.
    QPointer<AllSaleValueController> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(getAll, post, body, true);
    if (!self)
        co_return;
    std::optional<std::vector<ProductModel>> models =
        answerRecords<ProductModel>(result, QStringLiteral("Product Model Info"));
    if (!models) {
        // No load starts; the tabs show their empty view until a filter is chosen.
        endLoading(ApiResult(), true);
        co_return;
    }
    // Stored before the load starts, because modelWiseRows takes its groups from this list: a
    // model missing here gets no row.
    m_productModels = std::move(*models);
    filterHelper(QString());
}

void AllSaleValueController::reloadFiltered()
{
    // The tabs are prepared before loadUnits runs, since it copies the generation it finds in a
    // tab as the one being fetched. Raising m_loadGeneration in the call outdates a load still
    // running.
    preparePageVariables(*this, 0);
    preparePageVariables(*this, 1);
    loadUnits(++m_loadGeneration);
}

void AllSaleValueController::fetchDataTab(int tabIndex, const QString &)
{
    // Both tabs come from one load that reads every page: after it nothing more is asked
    // for; a tab reset (a tab chosen) loads both again with the current filters.
    ListTab *t = tab(tabIndex);
    // loadUnits marks both tabs as fetching, so a request from the other tab during a load stops
    // here and does not start a second one. After a load moreData is false, which stops it too.
    if (!t || !t->moreData() || t->fetchingGeneration() == t->generation())
        return;
    filterHelper(brandFilter());
}

QCoro::Task<> AllSaleValueController::loadUnits(int generation)
{
    std::vector<Json> filters;
    filters.push_back(listQuery::dateRange(QStringLiteral("saleDate"), startDate(), endDate()));
    filters.push_back(Json{{"currentStatus", "soldOut"}});
    const Json where = listQuery::where(filters, listQuery::liveStatus());
    for (int tabIndex : {0, 1}) {
        tab(tabIndex)->setLoading(true);
        tab(tabIndex)->setFetchingGeneration(tab(tabIndex)->generation());
    }

    QPointer<AllSaleValueController> self(this);
    std::vector<StockProduct> units;
    int usePage = 1;
    // Asks for pages until an answer has no next one. With 2500 units and full pages of 1000 that
    // takes three requests, the last bringing 500 units. The first tab's query serves both tabs.
    for (;;) {
        const Json body =
            listQuery::next(tab(0)->baseQuery(), where, listQuery::Paging{pageSize, usePage});
        const ApiResult result = co_await BasicApiProvider::jsonApi(getAll, post, body, true);
        // An outdated load must leave without calling endLoading, which would clear the loading
        // marks the newer load has set.
        if (!self || generation != m_loadGeneration)
            co_return; // the page is gone, or a newer load has started
        if (!result) {
            endLoading(result, false); // the banner has been shown; no partial sums
            co_return;
        }
        QString refusal;
        const std::optional<ListAnswerPage> page = readListAnswerPage(result.answer(), refusal);
        // Two layers: the optional stays empty when the page itself was unreadable, and the value
        // inside holds either the records or the error that refused them.
        std::optional<RecordList<StockProduct>::Records> read;
        if (page) {
            read = RecordList<StockProduct>::readDocs(*page->docs);
            if (!*read)
                refusal = QString::fromStdString("data.docs" + read->error().describe());
        }
        // A next page that does not move forward would ask for the same page for ever.
        if (page && page->hasNextPage && page->nextPage <= usePage)
            refusal = QStringLiteral("data.nextPage: ") + QString::number(page->nextPage) +
                      QStringLiteral(" does not follow page ") + QString::number(usePage);
        // An unreadable page, unreadable records and a next page that does not advance all end
        // here. On page 3, a next page of 3 is refused and 4 is accepted. The units gathered so
        // far are dropped with the local vector.
        if (!read || !*read || !refusal.isEmpty()) {
            reportUnreadableList(tab(0)->message(), refusal);
            endLoading(result, false);
            co_return;
        }
        for (StockProduct &unit : std::move(*read).value())
            units.push_back(std::move(unit));
        if (!page->hasNextPage)
            break;
        usePage = page->nextPage;
    }

    // Stands in for the brand list when there is no GlobalController; Brand-Wise then gets no
    // rows, as its groups come from that list.
    static const std::vector<kovanta::records::SingleValue> noBrands;
    sumsOf(*this, 0)->setRows(
        brandWiseRows(units, global() ? global()->brands() : noBrands, brandFilter()));
    sumsOf(*this, 1)->setRows(modelWiseRows(units, m_productModels, brandFilter()));
    endLoading(ApiResult(), true);
    // Comes after both setRows calls, because the sheet is made from the rows the tabs hold.
    prepareExcel();
}

void AllSaleValueController::endLoading(const ApiResult &result, bool read)
{
    // Whatever the outcome nothing more is asked for until a filter or a tab reloads; a
    // failure is noted so that the page says so and offers "Try Again".
    for (int tabIndex : {0, 1}) {
        noteListFetch(*tab(tabIndex), result, read);
        // Takes back the mark set by loadUnits. With moreData false as well, fetchDataTab returns
        // early until the tabs are prepared again.
        tab(tabIndex)->setFetchingGeneration(-1);
        tab(tabIndex)->setMoreData(false);
        tab(tabIndex)->setLoading(false);
    }
}

void AllSaleValueController::prepareExcel()
{
    // The sheet covers one tab, the one selected at the time of the call; an index other than 1
    // counts as Brand-Wise.
    const bool modelWise = selectedTab() == 1;
    setExcelRows(saleValueSheet(summaryRows(modelWise ? 1 : 0), modelWise));
}
