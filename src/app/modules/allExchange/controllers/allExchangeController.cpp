/*
 * Drives a two-tab list of exchanges, its filter drawer and the cancelling of one exchange. The
 * firms are fetched first; their arrival runs filterHelper, which chooses all firms and loads the
 * selected tab, while tabFilters supplies the query's conditions from the dates and firm held
 * here. A tap on a cancellable row asks, posts the cancel and reloads that tab. Both network
 * routines are coroutines that the page may not outlive, so each checks a QPointer after every
 * wait before touching a member.
 */
#include "allExchangeController.h"

#include "app/dataModels/barterInfo.h"
#include "app/dataModels/memberInfo.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/answerRecords.h"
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

// A record that is no object, a missing key or a value that is no string gives an empty text.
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
    // The typed record decides which keys are sent and in what order; the received one only
    // supplies values. If the typed record has keys a and b and the server sent b and c, then a
    // comes from the typed record, b is as received and c is dropped.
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

// The barter firm pick: ("_id", "memberName") pairs, as loaded last.
DateBrandFilters::Pick firmPick(const std::vector<std::pair<QString, QString>> &firms)
{
    // Both lambdas hold the vector by reference and read it when called, so it must outlive the
    // returned pick.
    return {.field = field(QStringLiteral("filter1Barter"), QStringLiteral("Barter Firm"),
                           FieldKind::dropDown)
                         .span(CellSpans::full()),
            .choices =
                [&firms] {
                    QVariantList choices{dropDownItem(QString(), QStringLiteral("All"))};
                    for (const auto &[id, name] : firms)
                        choices.append(dropDownItem(id, name));
                    return choices;
                },
            .nameOf = [&firms](const QString &firmId) -> std::optional<QString> {
                // Stays without a value for the empty id, which means all firms, and for an id
                // that is not in the list.
                std::optional<QString> found;
                for (const auto &[id, name] : firms) {
                    if (!firmId.isEmpty() && id == firmId)
                        found = name; // the last of equal ids
                }
                return found;
            },
            .tabNames = {QStringLiteral("Exchange In"), QStringLiteral("Exchange Out")}};
}
// A row's texts: "day", "month", "title", "contact", "amount", "status", "sku",
// "description" and "cancellable"; received is the exchange as the server sent it.
QVariantMap exchangeTexts(int tabIndex, const BarterInfo &exchange, const Json &received)
{
    const QString day = dateTextOf(received, "barterDate");
    // An empty month also drops the separator and the year, so a row without a usable date does
    // not show a stray " - ".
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
} // namespace

// Members are initialised in the header's order, not in this list's: m_toDate copies m_fromDate,
// and m_filters uses m_filtersForm and m_firms, so those must stay declared before it. That order
// also keeps m_firms alive until m_filters, whose lambdas refer to it, is gone.
AllExchangeController::AllExchangeController(QObject *parent)
    : ListPageController(parent)
    // Today, kept as it is however long the page stays open.
    , m_fromDate(myTodayDate())
    , m_toDate(m_fromDate)
    , m_filtersForm(new FormModel(this))
    , m_filters(std::make_unique<DateBrandFilters>(
          *this, *m_filtersForm, DateBrandFilters::Bound{m_fromDate, m_toDate, m_barterFilter},
          firmPick(m_firms), [this](const QString &firmId) { filterHelper(firmId); }))
{
    // The order fixes the meaning of a tab index: 0 is in and 1 is out, as tabFilters,
    // exchangeTexts and cancelExchange assume.
    for (const char *title : {"Exchange In", "Exchange Out"}) {
        addTab<BarterInfo>({.title = QString::fromLatin1(title),
                            .model = "Barter",
                            .sort = Json("barterDate"),
                            .message = "Barter Info",
                            .pageSize = 1000});
    }
    for (int tabIndex : {0, 1}) {
        RecordList<BarterInfo> *exchanges = recordsOf<BarterInfo>(tabIndex);
        // The list itself is captured because the dates are read from the row's received JSON, not
        // from the typed record.
        exchanges->setRowTexts([tabIndex, exchanges](const BarterInfo &exchange, std::size_t row) {
            return exchangeTexts(tabIndex, exchange, exchanges->recordJson(int(row)));
        });
    }
    m_filters->show();
}

// Defined here, where DateBrandFilters is a complete type, as the unique_ptr needs; the header
// only declares it.
AllExchangeController::~AllExchangeController() = default;

void AllExchangeController::onReady()
{
    fetchDropData();
}

QCoro::Task<> AllExchangeController::fetchDropData()
{
    // Sorted by name in the request, since the drop-down keeps the order of the answer.
    const Json body{
        {"useModel", "MemberInfo"},
        {"useWhere", {{"$and", Json::array({{{"memberType", "Barter"}}, {{"status", 1}}})}}},
        {"useSort", "memberName"}};
    QPointer<AllExchangeController> self(this);
    const ApiResult result = co_await BasicApiProvider::jsonApi(QStringLiteral("common/getAll"),
                                                                QStringLiteral("POST"), body, true);
    if (!self)
        co_return;
    const std::optional<std::vector<MemberInfo>> firms =
        answerRecords<MemberInfo>(result, QStringLiteral("Member Info"));
    // An empty vector is not a failure: it goes on to the load, with "All" as the only choice.
    if (!firms) {
        // Nothing loads at start; choosing a tab loads it, with all firms.
        for (int tabIndex : {0, 1})
            tab(tabIndex)->setIdle();
        co_return;
    }
    // Cleared only once a usable answer is there, so a failed fetch leaves the earlier firms in
    // place.
    m_firms.clear();
    for (const MemberInfo &firm : *firms)
        m_firms.emplace_back(textOf(firm.id), textOf(firm.memberName));
    filterHelper(QString());
}

void AllExchangeController::filterHelper(const QString &firmId)
{
    // The firm is chosen before the reload starts, so that the request can carry it.
    m_filters->choose(firmId);
    emit filtersChanged();
    resetThenFetchNewData(*this, selectedTab(), QStringLiteral("filter"));
}

std::vector<Json> AllExchangeController::tabFilters(int tabIndex) const
{
    return {listQuery::dateRange(QStringLiteral("barterDate"), m_fromDate, m_toDate),
            listQuery::equals(QStringLiteral("memberId"), m_barterFilter.toStdString()),
            Json{{"barterType", tabIndex == 0 ? "IN" : "OUT"}}};
}

void AllExchangeController::rowTapped(int tabIndex, int row)
{
    const ListTab *t = tab(tabIndex);
    // Uses the flag made by exchangeTexts, so the row's look and its tap follow one rule; a row
    // without that flag reads as false and is ignored.
    if (m_cancelling || !t ||
        !t->data()->textsOf(row).value(QStringLiteral("cancellable")).toBool())
        return;
    cancelExchange(tabIndex, row);
}

QCoro::Task<> AllExchangeController::cancelExchange(int tabIndex, int row)
{
    // Busy from the press on: a second tap while asking or sending does nothing.
    setCancelling(true);
    const auto *exchanges = recordsOf<BarterInfo>(tabIndex);
    // Copied, with the received JSON, before the first wait: the list may be reloaded while the
    // question is open, and the row number could then mean another exchange.
    const BarterInfo exchange = exchanges->records()[std::size_t(row)];
    const Json received = tab(tabIndex)->data()->recordJson(row);
    const int generation = tab(tabIndex)->generation();
    QPointer<AllExchangeController> self(this);
    const bool yes = co_await ConfirmationService::instance()->confirm(
        QStringLiteral("Delete"), QString(), ConfirmationRequest::Style::Delete);
    if (!self)
        co_return;
    // A generation other than the one noted before asking means the list has changed meanwhile, so
    // nothing is sent.
    if (!yes || tab(tabIndex)->generation() != generation) {
        // Needed on this way out too, or rowTapped would refuse every later tap.
        setCancelling(false);
        co_return;
    }
    Json body;
    body["skipMiddleWare"] = true;
    body["invId"] = exchange.id;
    body["stockId"] = exchange.stock.id;
    body["transaction"] = transactionAsReceived(exchange, received);
    // The first tab sends "In" here, whereas its list filter spells the type "IN".
    body["exchangeType"] = tabIndex == 0 ? "In" : "Out";
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("custom/cancelExchange"), QStringLiteral("POST"), body, true);
    if (!self)
        co_return;
    // Released before the result is looked at, so that a failed cancel can be tried again.
    setCancelling(false);
    if (!result)
        co_return; // the banner is shown; the row stays
    myMaterialBanner(result.answer(), QStringLiteral("success"));
    // Reloads the tab the row was tapped in, even if another one has been selected since.
    resetThenFetchNewData(*this, tabIndex, QStringLiteral("topTabBar"));
}

void AllExchangeController::setCancelling(bool cancelling)
{
    if (m_cancelling == cancelling)
        return;
    m_cancelling = cancelling;
    emit isCancellingChanged();
}

// The leading :: picks the free function; without it the method would call itself without end.
void AllExchangeController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void AllExchangeController::callFirm(const QString &contact) const
{
    makePhoneCall(contact);
}
