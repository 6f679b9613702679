#include "allSaleUploadedController.h"

#include "app/dataModels/stockProduct.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "profitLossSheet.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::StockProduct;

QString textOf(const std::string &text)
{
    return QString::fromStdString(text);
}

QString money(double amount)
{
    return indianPriceFormat(decimalText(amount)).value_or(QString());
}
} // namespace

AllSaleUploadedController::AllSaleUploadedController(QObject *parent)
    : ListPageController(parent)
    , m_global(appGlobal())
    , m_filtersForm(new FormModel(this))
{
    // One answer holds the whole period: no limit, no page.
    addTab<StockProduct>({.title = QStringLiteral("Profit/Loss"),
                          .model = "PurchaseStock",
                          .sort = Json(nullptr),
                          .message = "Sale Info",
                          .paged = false,
                          .searchFields = {QStringLiteral("sku")},
                          .fetchApi = QStringLiteral("custom/getProfitLoss")});
    m_startDate = m_endDate = myTodayDate();

    m_filtersForm->add(dateRangeFilterField(m_startDate, m_endDate));
    m_filtersForm->add(brandFilterField());
    for (FormField *f : m_filtersForm->fields()) {
        connect(f, &FormField::valueChanged, this, [this, key = f->key()] { filterEdited(key); });
    }
    if (m_global) {
        connect(m_global, &GlobalController::isProcessingChanged, this,
                &AllSaleUploadedController::isProcessingChanged);
        connect(m_global, &GlobalController::recordsChanged, this,
                &AllSaleUploadedController::syncFilters);
    }
    syncFilters();
}

AllSaleUploadedController::~AllSaleUploadedController() = default;

bool AllSaleUploadedController::isProcessing() const
{
    return m_global && m_global->isProcessing();
}

void AllSaleUploadedController::onReady()
{
    // All brands, whether or not the catalogue has arrived.
    filterHelper(QString());
}

void AllSaleUploadedController::pageShown()
{
    if (m_global)
        m_global->setIsProcessing(false);
}

void AllSaleUploadedController::filterHelper(const QString &brandId)
{
    const kovanta::records::SingleValue *brand =
        m_global ? brandWithId(m_global->brands(), brandId) : nullptr;
    tab(0)->setTitle(QStringLiteral("Profit/Loss @ ") +
                     (brand ? textOf(brand->valueName) : QStringLiteral("All")));
    m_brandFilter = brand ? brandId : QString();
    syncFilters();
    emit filtersChanged();
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

std::vector<Json> AllSaleUploadedController::tabFilters(int) const
{
    return {listQuery::dateRange(QStringLiteral("saleDate"), m_startDate, m_endDate),
            searchFilterOf(0), Json{{"currentStatus", "soldOut"}}};
}

void AllSaleUploadedController::fetchDataTab(int tabIndex, const QString &)
{
    ListTab *t = tab(tabIndex);
    if (tabIndex != 0 || !t || !t->moreData() || t->fetchingGeneration() == t->generation())
        return;
    const Json where = listQuery::where(tabFilters(0), t->statusFilter());
    Json body = listQuery::next(t->baseQuery(), where, std::nullopt);
    if (!m_brandFilter.isEmpty())
        body["brandFilter"] = m_brandFilter.toStdString();
    loadProfitLoss(std::move(body));
}

QCoro::Task<> AllSaleUploadedController::loadProfitLoss(Json body)
{
    ListTab *t = tab(0);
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

void AllSaleUploadedController::prepareExcel()
{
    const auto *units = recordsOf<StockProduct>(0);
    m_excelRows =
        profitLossSheet(tab(0)->title(), units ? units->records() : std::vector<StockProduct>{});
}

void AllSaleUploadedController::downloadExcel()
{
    saveXlsx(m_excelRows, QStringLiteral("saleReport"));
}

QVariantMap AllSaleUploadedController::profitRow(int row) const
{
    const auto *units = recordsOf<StockProduct>(0);
    if (!units || row < 0 || row >= int(units->records().size()))
        return {};
    const StockProduct &unit = units->records()[std::size_t(row)];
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

void AllSaleUploadedController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void AllSaleUploadedController::syncFilters()
{
    const QVariantList brands = brandFilterChoices(
        m_global ? m_global->brands() : std::vector<kovanta::records::SingleValue>{});
    m_syncingFilters = true;
    showDateAndBrand(*m_filtersForm, m_startDate, m_endDate, brands, m_brandFilter);
    m_syncingFilters = false;
}

void AllSaleUploadedController::filterEdited(const QString &key)
{
    if (m_syncingFilters)
        return;
    const FormField *f = m_filtersForm->field(key);
    if (key == QLatin1String("date_range_1")) {
        const std::optional<QStringList> ends = chosenRange(*f);
        if (!ends)
            return; // a cleared or half-chosen range changes nothing
        m_startDate = ends->first();
        m_endDate = ends->last();
        filterHelper(QString());
    } else if (key == QLatin1String("filter1Brand")) {
        filterHelper(f->pickedId());
    }
}
