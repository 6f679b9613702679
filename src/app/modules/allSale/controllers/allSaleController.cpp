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
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"), post, body, true);
    if (!self || records->generation() != generation1 || details->generation() != generation2)
        co_return; // the page is gone, or a newer load has started
    records->setFetchingGeneration(-1);
    if (result)
        takeBills(result.answer());
    endLoading();
    prepareExcel();
}

void AllSaleController::takeBills(const Json &answer)
{
    QString refusal;
    const std::optional<ListAnswerPage> page = readListAnswerPage(answer, refusal);
    if (!page) {
        reportUnreadableList(tab(0)->message(), refusal);
        return;
    }
    auto read = RecordList<SaleInvoice>::readDocs(*page->docs);
    if (!read) {
        reportUnreadableList(tab(0)->message(),
                             QString::fromStdString("data.docs" + read.error().describe()));
        return;
    }
    std::vector<SaleInvoice> bills = std::move(read).value();
    // The filters apply to the page that arrived.
    std::vector<SaleInvoice> shown;
    std::vector<Json> received;
    for (std::size_t i = 0; i < bills.size(); ++i) {
        SaleInvoice &bill = bills[i];
        const bool ofBrand =
            m_filterBrand.isEmpty() ||
            std::any_of(bill.stock.begin(), bill.stock.end(), [this](const auto &line) {
                return textOf(line.product.brand.id) == m_filterBrand;
            });
        const bool ofType = m_filterType.isEmpty() || bill.financeCompany.has_value();
        if (!ofBrand || !ofType)
            continue;
        shown.push_back(std::move(bill));
        received.push_back((*page->docs)[i]);
    }
    recordsOf<SaleInvoice>(1)->appendRecords(shown, received);
    recordsOf<SaleInvoice>(0)->appendRecords(std::move(shown), std::move(received));
    for (int tabIndex : {0, 1}) {
        tab(tabIndex)->setMoreData(page->hasNextPage);
        if (page->hasNextPage)
            tab(tabIndex)->setUsePage(page->nextPage);
    }
}

void AllSaleController::endLoading()
{
    tab(0)->setLoading(false);
    tab(1)->setLoading(false);
}

void AllSaleController::prepareExcel()
{
    const auto *bills = recordsOf<SaleInvoice>(0);
    static const std::vector<kovanta::records::PaymentMethods> noMethods;
    const auto &methods = m_global ? m_global->paymentMethods() : noMethods;
    m_excelRows = selectedTab() == 0
                      ? allSaleSheet(bills->records(), methods, m_startDate, m_endDate)
                      : allSaleDetailsSheet(bills->records(), m_startDate, m_endDate);
}

void AllSaleController::downloadExcel()
{
    saveXlsx(m_excelRows, QStringLiteral("saleBills"));
}

void AllSaleController::syncFilters()
{
    m_filters->show();
}

QVariantMap AllSaleController::billRow(int tabIndex, int row) const
{
    const auto *bills = recordsOf<SaleInvoice>(tabIndex);
    if (!bills || row < 0 || row >= int(bills->records().size()))
        return {};
    return saleBillRowMap(saleBillRowTexts(bills->records()[std::size_t(row)]));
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
