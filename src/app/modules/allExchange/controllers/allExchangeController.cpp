#include "allExchangeController.h"

#include "app/dataModels/barterInfo.h"
#include "app/dataModels/memberInfo.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/dateBrandFilters.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listQuery.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"
#include "app/lockedFiles/utils/launcher.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/utils/stdText.h"
#include "app/lockedFiles/widgets/confirmationService.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::BarterInfo;
using kovanta::records::MemberInfo;

const QString rangeKey = QStringLiteral("date_range_1");
const QString firmKey = QStringLiteral("filter1Barter");

QString dateTextOf(const Json &record, const char *key)
{
    const auto found = record.is_object() ? record.find(key) : record.end();
    return found != record.end() && found->is_string() ? textOf(found->get<std::string>())
                                                       : QString();
}

// The transaction as the cancel sends it back: the record's keys in their order, each value
// as the server sent it (dates keep their own text).
Json transactionAsReceived(const BarterInfo &exchange, const Json &received)
{
    const Json written = exchange.transaction.toJson();
    const auto found = received.is_object() ? received.find("transaction") : received.end();
    const Json *given = found != received.end() && found->is_object() ? &*found : nullptr;
    Json transaction = Json::object();
    for (const auto &[key, value] : written.items()) {
        const auto same = given ? given->find(key) : written.end();
        transaction[key] = given && same != given->end() ? *same : value;
    }
    return transaction;
}
} // namespace

AllExchangeController::AllExchangeController(QObject *parent)
    : ListPageController(parent)
    , m_filtersForm(new FormModel(this))
{
    for (const char *title : {"Exchange In", "Exchange Out"}) {
        addTab<BarterInfo>({.title = QString::fromLatin1(title),
                            .model = "Barter",
                            .sort = Json("barterDate"),
                            .message = "Barter Info",
                            .pageSize = 1000});
    }
    // Today, kept as it is however long the page stays open.
    m_fromDate = m_toDate = myTodayDate();
    m_filtersForm->add(dateRangeFilterField(m_fromDate, m_toDate));
    m_filtersForm->add(
        field(firmKey, QStringLiteral("Barter Firm"), FieldKind::dropDown).span(CellSpans::full()));
    for (FormField *f : m_filtersForm->fields()) {
        connect(f, &FormField::valueChanged, this, [this, key = f->key()] { filterEdited(key); });
    }
    syncFilters();
}

AllExchangeController::~AllExchangeController() = default;

void AllExchangeController::onReady()
{
    fetchDropData();
}

QCoro::Task<> AllExchangeController::fetchDropData()
{
    const Json body{
        {"useModel", "MemberInfo"},
        {"useWhere", {{"$and", Json::array({{{"memberType", "Barter"}}, {{"status", 1}}})}}},
        {"useSort", "memberName"}};
    QPointer<AllExchangeController> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"),
                                                                QStringLiteral("POST"), body, true);
    if (!self)
        co_return;
    QString refusal;
    std::optional<ListAnswerPage> page;
    if (result)
        page = readListAnswerPage(result.answer(), refusal);
    std::optional<RecordList<MemberInfo>::Records> firms;
    if (page) {
        firms = RecordList<MemberInfo>::readDocs(*page->docs);
        if (!*firms)
            refusal = QString::fromStdString("data.docs" + firms->error().describe());
    }
    if (!firms || !*firms) {
        if (result)
            reportUnreadableList(QStringLiteral("Member Info"), refusal);
        // Nothing loads at start; choosing a tab loads it, with all firms.
        for (int tabIndex : {0, 1})
            tab(tabIndex)->setIdle();
        co_return;
    }
    m_firms.clear();
    for (const MemberInfo &firm : firms->value())
        m_firms.emplace_back(textOf(firm.id), textOf(firm.memberName));
    filterHelper(QString());
}

void AllExchangeController::filterHelper(const QString &firmId)
{
    QString name;
    bool found = false;
    for (const auto &[id, firmName] : m_firms) {
        if (!firmId.isEmpty() && id == firmId) {
            name = firmName;
            found = true;
        }
    }
    const QString shown = found ? name : QStringLiteral("All");
    tab(0)->setTitle(QStringLiteral("Exchange In @ ") + shown);
    tab(1)->setTitle(QStringLiteral("Exchange Out @ ") + shown);
    m_barterFilter = found ? firmId : QString();
    syncFilters();
    emit filtersChanged();
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("filter"));
}

std::vector<Json> AllExchangeController::tabFilters(int tabIndex) const
{
    return {listQuery::dateRange(QStringLiteral("barterDate"), m_fromDate, m_toDate),
            listQuery::equals(QStringLiteral("memberId"), m_barterFilter.toStdString()),
            Json{{"barterType", tabIndex == 0 ? "IN" : "OUT"}}};
}

QVariantMap AllExchangeController::rowTexts(int tabIndex, int row) const
{
    const auto *exchanges = recordsOf<BarterInfo>(tabIndex);
    if (!exchanges || row < 0 || row >= int(exchanges->records().size()))
        return {};
    const BarterInfo &exchange = exchanges->records()[std::size_t(row)];
    const QString day = dateTextOf(tab(tabIndex)->data()->recordJson(row), "barterDate");
    const QString month = myNowOnlyMonthForUser(day).value_or(QString());
    const auto &unit = exchange.stock;
    const bool inStock = unit.currentStatus == "inStock";
    return {
        {QStringLiteral("day"), myNowOnlyDateForUser(day).value_or(QString())},
        {QStringLiteral("month"),
         month.isEmpty()
             ? QString()
             : month + QStringLiteral(" - ") + myNowOnlyYearForUser(day).value_or(QString())},
        {QStringLiteral("title"), textOf(exchange.memberId.memberName)},
        {QStringLiteral("contact"), textOf(exchange.memberId.memberContact)},
        {QStringLiteral("amount"),
         indianPriceFormat(decimalText(exchange.transaction.transAmount)).value_or(QString())},
        {QStringLiteral("status"), textOf(unit.currentStatus)},
        {QStringLiteral("sku"), textOf(unit.sku)},
        {QStringLiteral("description"), textOf(unit.product.brand.valueName) +
                                            QStringLiteral(" | ") + textOf(unit.product.modelName) +
                                            QStringLiteral(" | ") + textOf(unit.pcolor.valueName)},
        // An exchange in whose unit has left the stock can no longer be undone here.
        {QStringLiteral("cancellable"), tabIndex != 0 || inStock}};
}

void AllExchangeController::rowTapped(int tabIndex, int row)
{
    if (m_cancelling || !rowTexts(tabIndex, row).value(QStringLiteral("cancellable")).toBool())
        return;
    cancelExchange(tabIndex, row);
}

QCoro::Task<> AllExchangeController::cancelExchange(int tabIndex, int row)
{
    // Busy from the press on: a second tap while asking or sending does nothing.
    setCancelling(true);
    const auto *exchanges = recordsOf<BarterInfo>(tabIndex);
    const BarterInfo exchange = exchanges->records()[std::size_t(row)];
    const Json received = tab(tabIndex)->data()->recordJson(row);
    const int generation = tab(tabIndex)->generation();
    QPointer<AllExchangeController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        QStringLiteral("Delete"), QString(), ConfirmationRequest::Style::Delete);
    if (!self)
        co_return;
    if (!yes || tab(tabIndex)->generation() != generation) {
        setCancelling(false);
        co_return;
    }
    Json body;
    body["skipMiddleWare"] = true;
    body["invId"] = exchange.id;
    body["stockId"] = exchange.stock.id;
    body["transaction"] = transactionAsReceived(exchange, received);
    body["exchangeType"] = tabIndex == 0 ? "In" : "Out";
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("custom/cancelExchange"), QStringLiteral("POST"), body, true);
    if (!self)
        co_return;
    setCancelling(false);
    if (!result)
        co_return; // the banner is shown; the row stays
    myMaterialBanner(result.answer(), QStringLiteral("success"));
    resetThenFetchNewData(*this, tabIndex, QStringLiteral("topTabBar"));
}

void AllExchangeController::setCancelling(bool cancelling)
{
    if (m_cancelling == cancelling)
        return;
    m_cancelling = cancelling;
    emit isCancellingChanged();
}

void AllExchangeController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void AllExchangeController::callFirm(const QString &contact) const
{
    makePhoneCall(contact);
}

void AllExchangeController::syncFilters()
{
    QVariantList firms{dropDownItem(QString(), QStringLiteral("All"))};
    for (const auto &[id, name] : m_firms)
        firms.append(dropDownItem(id, name));
    m_syncingFilters = true;
    m_filtersForm->field(rangeKey)->setValue(QStringList{m_fromDate, m_toDate});
    FormField *firm = m_filtersForm->field(firmKey);
    if (firm->options() != firms)
        firm->setOptions(firms);
    firm->setValue(m_barterFilter);
    m_syncingFilters = false;
}

void AllExchangeController::filterEdited(const QString &key)
{
    if (m_syncingFilters)
        return;
    const FormField *f = m_filtersForm->field(key);
    if (key == rangeKey) {
        const std::optional<QStringList> ends = chosenRange(*f);
        if (!ends)
            return; // a cleared or half-chosen range changes nothing
        m_fromDate = ends->first();
        m_toDate = ends->last();
        filterHelper(QString()); // a new range shows all firms again
    } else if (key == firmKey) {
        filterHelper(f->pickedId());
    }
}
