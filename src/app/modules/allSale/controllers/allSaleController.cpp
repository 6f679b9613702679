#include "allSaleController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/listPage/wholeListSheet.h"
#include "app/lockedFiles/stockLines/saleBillRows.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/routes/navigator.h"
#include "saleSheet.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SaleInvoice;

const QString post = QStringLiteral("POST");
constexpr int pageSize = 1500;

// The bills that the drawer's filters show: of the brand (any line) when one is chosen, with a
// finance company when "Finance" is. Reads no state of the page: it runs aside.
RecordList<SaleInvoice>::Keep shownBills(std::string brand, bool financeOnly)
{
    if (brand.empty() && !financeOnly)
        return {};
    return [brand = std::move(brand), financeOnly](const SaleInvoice &bill) {
        const bool ofBrand = brand.empty() || std::any_of(bill.stock.begin(), bill.stock.end(),
                                                          [&](const auto &line) {
                                                              return line.product.brand.id == brand;
                                                          });
        return ofBrand && (!financeOnly || bill.financeCompany);
    };
}
} // namespace

AllSaleController::AllSaleController(QObject *parent)
    : CartHostController(parent)
    , m_startDate(myTodayDate())
    , m_endDate(m_startDate)
    , m_fetchedOn(m_startDate)
    , m_filtersForm(new FormModel(this))
    , m_filters(std::make_unique<DateBrandFilters>(
          *this, *m_filtersForm, DateBrandFilters::Bound{m_startDate, m_endDate, m_filterBrand},
          brandPick([this] { return m_global ? &m_global->brands() : nullptr; },
                    {QStringLiteral("Sale Records"), QStringLiteral("Sale Details")}),
          [this](const QString &brandId) { filterHelper(brandId); }))
    , m_baseCart(this)
{
    const TabSpec bills{.title = QStringLiteral("Sale Records"),
                        .model = "SaleInvoice",
                        .sort = Json("invNumber"),
                        .message = "Sale Info",
                        .pageSize = pageSize,
                        .searchFields = {QStringLiteral("invNumberDisplay")}};
    addTab<SaleInvoice>(bills);
    // The details show the same bills: the same rows, each bill kept once.
    TabSpec details = bills;
    details.title = QStringLiteral("Sale Details");
    addTabSharingRows(details, 0);
    RecordList<SaleInvoice> *rows = recordsOf<SaleInvoice>(0);
    // A bill's JSON never goes back to the server: its edits, prints and sheets read the
    // typed bill.
    rows->setKeepsReceivedJson(false);
    rows->setRowTexts([](const SaleInvoice &bill, std::size_t) {
        return saleBillRowMap(saleBillRowTexts(bill));
    });

    m_filters->addField(
        field(QStringLiteral("filter1Finance"), QStringLiteral("Type"), FieldKind::dropDown)
            .options({dropDownItem(QString(), QStringLiteral("All")),
                      dropDownItem(QStringLiteral("Finance"), QStringLiteral("Finance"))})
            .span(CellSpans::full()),
        [this] { return QVariant(m_filterType); },
        [this](const FormField &type) {
            m_filterType = type.pickedId();
            filterHelper(m_filterBrand);
        });
    if (m_global) {
        connect(m_global, &GlobalController::isProcessingChanged, this,
                &AllSaleController::isProcessingChanged);
        connect(m_global, &GlobalController::recordsChanged, this, &AllSaleController::syncFilters);
    }
    syncFilters();
}

AllSaleController::~AllSaleController() = default;

bool AllSaleController::isProcessing() const
{
    return m_global && m_global->isProcessing();
}

void AllSaleController::onReady()
{
    filterHelper(QString());
}

void AllSaleController::pageShown()
{
    if (m_global)
        m_global->setIsProcessing(false);
}

// ---------------------------------------------------------------------------------------
// The list

void AllSaleController::filterHelper(const QString &brandId)
{
    m_filters->choose(brandId);
    emit filtersChanged();
    preparePageVariables(*this, 0);
    preparePageVariables(*this, 1);
    fetchDataTab(0, QStringLiteral("filter"));
}

void AllSaleController::fetchDataTab(int tabIndex, const QString &reason)
{
    if (tabIndex == 1) {
        // The details come with the records. Their end asks for the next page of both: a
        // reload from page 1 there would show the same end again and reload without end.
        if (reason == QLatin1String("scroll"))
            fetchDataTab(0, reason);
        else
            filterHelper(m_filterBrand);
        return;
    }
    ListTab *records = tab(0);
    ListTab *details = tab(1);
    if (tabIndex != 0 || !records || !details)
        return;
    if (rangeRolledToToday(m_fetchedOn, m_startDate, m_endDate)) {
        syncFilters();
        emit filtersChanged();
    }
    if (!records->moreData() || records->fetchingGeneration() == records->generation())
        return;
    // A first page starts both lists afresh: the details never keep rows of an older load.
    if (records->usePage() == 1 && (details->data()->count() > 0 || details->usePage() != 1))
        preparePageVariables(*this, 1);
    loadBills(records->generation(), details->generation());
}

QCoro::Task<> AllSaleController::loadBills(int generation1, int generation2)
{
    ListTab *records = tab(0);
    ListTab *details = tab(1);
    std::vector<Json> filters;
    if (!isMissingText(m_startDate) && !isMissingText(m_endDate))
        filters.push_back(listQuery::dateRange(QStringLiteral("invDate"), m_startDate, m_endDate));
    filters.push_back(searchFilterOf(0));
    const Json where = listQuery::where(filters, listQuery::liveStatus());
    const Json body = listQuery::next(records->baseQuery(), where,
                                      listQuery::Paging{pageSize, records->usePage()});

    records->setLoading(true);
    details->setLoading(true);
    records->setFetchingGeneration(generation1);
    QPointer<AllSaleController> self(this);
    ApiResult result =
        co_await BasicApiProvider::listApi(QStringLiteral("common/getAll"), post, body, true);
    if (self)
        co_await takeBills(std::move(result), generation1, generation2);
}

QCoro::Task<> AllSaleController::takeBills(ApiResult result, int generation1, int generation2)
{
    ListTab *records = tab(0);
    ListTab *details = tab(1);
    QPointer<AllSaleController> self(this);
    const auto current = [&] {
        return self && records->generation() == generation1 && details->generation() == generation2;
    };
    if (!current())
        co_return; // the page is gone, or a newer load has started
    bool read = false;
    if (result) {
        QString refusal;
        const std::optional<ListAnswerPage> page = readListAnswerPage(result.answer(), refusal);
        if (!page) {
            reportUnreadableList(records->message(), refusal);
        } else {
            // The filters apply to the page that arrived, as it is read aside. Both tabs show
            // these rows: they are appended once.
            RecordList<SaleInvoice> *bills = recordsOf<SaleInvoice>(0);
            // Named arguments: g++ 12 destroys temporaries of a co_await expression twice.
            RecordListModel::PageReader reader =
                bills->pageReader(shownBills(m_filterBrand.toStdString(), !m_filterType.isEmpty()));
            RecordListModel::PageDocs docs = pageDocsOf(result, *page);
            const auto received = qint64(docs.size());
            std::unique_ptr<RecordListModel::ReadPage> pageRead =
                co_await readPageAside(std::move(reader), std::move(docs));
            if (!current())
                co_return;
            if (auto refused = bills->appendRead(std::move(pageRead))) {
                reportUnreadableList(records->message(), docsRefusal(*refused));
            } else {
                for (ListTab *t : {records, details}) {
                    t->notePageRead(received, page->totalDocs);
                    t->setMoreData(page->hasNextPage);
                    if (page->hasNextPage)
                        t->setUsePage(page->nextPage);
                }
                read = true;
            }
        }
    }
    // Both tabs show the one answer: a failure keeps their bills, says so under them, and
    // stops the end of the list asking for the same page again by itself.
    for (ListTab *t : {records, details})
        noteListFetch(*t, result, read);
    records->setFetchingGeneration(-1);
    endLoading();
    prepareExcel();
}

void AllSaleController::endLoading()
{
    tab(0)->setLoading(false);
    tab(1)->setLoading(false);
}

void AllSaleController::prepareExcel()
{
    // The payment methods of the load's moment: their columns are the load's.
    std::vector<kovanta::records::PaymentMethods> methods;
    if (m_global)
        methods = m_global->paymentMethods();
    m_sheet.note([this, details = selectedTab() != 0, start = m_startDate, end = m_endDate,
                  methods = std::move(methods)]() -> SheetJob {
        return [bills = recordsOf<SaleInvoice>(0)->snapshot(), details, start, end, methods] {
            return details ? allSaleDetailsSheet(*bills, start, end)
                           : allSaleSheet(*bills, methods, start, end);
        };
    });
}

SheetRows AllSaleController::excelRows() const
{
    return m_sheet.rows();
}

void AllSaleController::downloadExcel()
{
    // Both tabs show the bills of tab 0's loads.
    wholeListSheet::save(
        this, 0, [this] { return m_sheet.job(); }, QStringLiteral("saleBills"));
}

void AllSaleController::syncFilters()
{
    m_filters->show();
}

void AllSaleController::openPrint(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill || !Navigator::instance())
        return;
    Navigator::instance()->push(QStringLiteral("/print"),
                                {{QStringLiteral("selectedId"), billId},
                                 {QStringLiteral("selectedType"), QStringLiteral("sale_invoice")},
                                 {QStringLiteral("useEmail"), textOf(bill->memberId.memberEmail)}});
}

void AllSaleController::copySku(const QString &sku) const
{
    ::copySku(sku);
}
