#include "allSaleController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/stockLines/saleBillRows.h"
#include "app/lockedFiles/utils/runAside.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/routes/navigator.h"
#include "saleSheet.h"

#include <QCoro/QCoroFuture>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SaleInvoice;

const QString post = QStringLiteral("POST");
constexpr int pageSize = 1500;

// The bills of a page that the drawer's filters show, each with its JSON as received: of the
// brand (any line) when one is chosen, with a finance company when "Finance" is. Reads no
// state of the page: it runs aside.
struct ShownBills
{
    std::vector<SaleInvoice> bills;
    std::vector<Json> received;
    std::optional<kovanta::records::RecordError> refusal;
};

ShownBills readShownBills(const Json &docs, const std::string &brand, bool financeOnly)
{
    ShownBills shown;
    auto read = RecordList<SaleInvoice>::readDocsInParallel(docs);
    if (!read) {
        shown.refusal = read.error();
        return shown;
    }
    std::vector<SaleInvoice> bills = std::move(read).value();
    for (std::size_t i = 0; i < bills.size(); ++i) {
        SaleInvoice &bill = bills[i];
        const bool ofBrand = brand.empty() || std::any_of(bill.stock.begin(), bill.stock.end(),
                                                          [&](const auto &line) {
                                                              return line.product.brand.id == brand;
                                                          });
        if (!ofBrand || (financeOnly && !bill.financeCompany))
            continue;
        shown.bills.push_back(std::move(bill));
        shown.received.push_back(docs[i]);
    }
    return shown;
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
    TabSpec details = bills;
    details.title = QStringLiteral("Sale Details");
    addTab<SaleInvoice>(details);
    for (int tabIndex : {0, 1}) {
        recordsOf<SaleInvoice>(tabIndex)->setRowTexts([](const SaleInvoice &bill, std::size_t) {
            return saleBillRowMap(saleBillRowTexts(bill));
        });
    }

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
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), post, body, true);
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
            // The filters apply to the page that arrived, as it is read aside.
            auto shown = std::make_shared<ShownBills>();
            const Json *docs = page->docs;
            const QFuture<void> done = runAside([shown, docs, answer = result.sharedAnswer(),
                                                 brand = m_filterBrand.toStdString(),
                                                 financeOnly = !m_filterType.isEmpty()] {
                *shown = readShownBills(*docs, brand, financeOnly);
            });
            co_await done;
            if (!current())
                co_return;
            if (shown->refusal) {
                reportUnreadableList(
                    records->message(),
                    QString::fromStdString("data.docs" + shown->refusal->describe()));
            } else {
                recordsOf<SaleInvoice>(1)->appendRecords(shown->bills, shown->received);
                recordsOf<SaleInvoice>(0)->appendRecords(std::move(shown->bills),
                                                         std::move(shown->received));
                for (ListTab *t : {records, details}) {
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
    m_sheet = SheetChoice{selectedTab() != 0, m_startDate, m_endDate};
}

SheetRows AllSaleController::excelRows() const
{
    if (!m_sheet)
        return {};
    const auto &bills = recordsOf<SaleInvoice>(0)->records();
    if (m_sheet->details)
        return allSaleDetailsSheet(bills, m_sheet->startDate, m_sheet->endDate);
    static const std::vector<kovanta::records::PaymentMethods> noMethods;
    return allSaleSheet(bills, m_global ? m_global->paymentMethods() : noMethods,
                        m_sheet->startDate, m_sheet->endDate);
}

void AllSaleController::downloadExcel()
{
    saveXlsx(excelRows(), QStringLiteral("saleBills"));
}

void AllSaleController::syncFilters()
{
    m_filters->show();
}

void AllSaleController::openPrint(const QString &billId)
{
    const SaleInvoice *bill = recordsOf<SaleInvoice>(0)->findById(billId);
    if (!bill)
        bill = recordsOf<SaleInvoice>(1)->findById(billId);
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
