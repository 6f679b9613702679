/*
 * Searches stock units, shows each as a row and, on request, looks up the purchase or sale bill
 * behind a row. Row and bill texts are read from raw JSON through at and its helpers, so a missing
 * key gives an empty text or false instead of an error. moreInfo builds the query, lookUp sends it
 * and emits the result of billTexts with billReady, and printBill takes a map with the same keys
 * to open the print page. m_lookUps numbers the look-ups, so that an older answer cannot replace a
 * newer one.
 */
#include "searchSkuController.h"

#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/saleInvoice.h"
#include "app/dataModels/stockProduct.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/dateTime/dateTimeHandler.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/listRowTexts.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/routes/navigator.h"

#include <QPointer>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// These words are both the menu values set by menuOf and the kinds that moreInfo accepts, so the
// two must stay the same.
const QString purchase = QStringLiteral("Purchase");
const QString sale = QStringLiteral("Sale");

// The value at a path of keys, or null.
const Json &at(const Json &record, std::initializer_list<const char *> path)
{
    // Static because a reference to it is returned; a found value is instead a reference into the
    // record and lasts only as long as that does.
    static const Json none;
    const Json *value = &record;
    for (const char *key : path) {
        // Tested at each step, so {"product", "modelName"} on a unit whose product is null ends
        // here with null.
        if (!value->is_object())
            return none;
        const auto found = value->find(key);
        if (found == value->end())
            return none;
        value = &*found;
    }
    return *value;
}

// Whole numbers become digits, so a quantity of 3 gives "3"; fractions, booleans and null give an
// empty text.
QString textAt(const Json &record, std::initializer_list<const char *> path)
{
    const Json &value = at(record, path);
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<std::int64_t>());
    return {};
}

// Only a JSON true counts; the number 1 or the text "true" gives false.
bool flagAt(const Json &record, const char *key)
{
    const Json &value = at(record, {key});
    return value.is_boolean() && value.get<bool>();
}

// A missing amount gives an empty text, so it cannot be mistaken for a price of zero.
QString amountAt(const Json &record, const char *key)
{
    const Json &value = at(record, {key});
    return value.is_number() ? ListRowTexts::amountText(QVariant(value.get<double>())) : QString();
}
} // namespace

SearchSkuController::SearchSkuController(QObject *parent)
    : ListPageController(parent)
{
    using kovanta::records::StockProduct;
    addTab<StockProduct>(
        {.title = QStringLiteral("Search SKU"),
         .model = "PurchaseStock",
         .message = "SKU Info",
         .pageSize = 200,
         .searchFields = {QStringLiteral("sku"), QStringLiteral("purchaseContact"),
                          QStringLiteral("saleContact"), QStringLiteral("purchaseName"),
                          QStringLiteral("saleName")},
         .startsIdle = true,
         .searchOnly = true});
    // The typed record is ignored and the row number used instead, because rowTexts reads nested
    // keys from the raw JSON of that row.
    recordsOf<StockProduct>(0)->setRowTexts(
        [this](const StockProduct &, std::size_t row) { return rowTexts(int(row)); });
}

SearchSkuController::~SearchSkuController() = default;

void SearchSkuController::onReady()
{
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

QVariantMap SearchSkuController::rowTexts(int row) const
{
    const Json unit = tab(0)->data()->recordJson(row);
    if (!unit.is_object())
        return {};
    const bool demo = flagAt(unit, "isDemo");
    const bool sold = textAt(unit, {"currentStatus"}) == QLatin1String("soldOut");
    const QString bought = textAt(unit, {"purchaseDate"});
    // Kept apart so that the "month" text below stays empty when the date gives no month, rather
    // than showing a lone " - ".
    const QString month = myNowOnlyMonthForUser(bought).value_or(QString());
    return {
        {QStringLiteral("modelName"), textAt(unit, {"product", "modelName"})},
        {QStringLiteral("line1"), textAt(unit, {"product", "brand", "valueName"}) +
                                      QStringLiteral(" | ") +
                                      textAt(unit, {"pcolor", "valueName"})},
        {QStringLiteral("line2"), textAt(unit, {"purchaseSource"}) + QStringLiteral(" | ") +
                                      (demo ? QStringLiteral("DEMO | ") : QString()) +
                                      amountAt(unit, "trueValue")},
        {QStringLiteral("sku"), textAt(unit, {"sku"})},
        {QStringLiteral("status"), textAt(unit, {"currentStatus"})},
        {QStringLiteral("saleLine"),
         sold ? QStringLiteral("Sale : ") +
                    myNowDateForUser(textAt(unit, {"saleDate"})).value_or(QString()) +
                    QStringLiteral(" | ") + amountAt(unit, "sellingPrice")
              : QString()},
        {QStringLiteral("notUploaded"), sold && !flagAt(unit, "isUploaded")},
        {QStringLiteral("isDemo"), demo},
        {QStringLiteral("day"), myNowOnlyDateForUser(bought).value_or(QString())},
        {QStringLiteral("month"),
         month.isEmpty()
             ? QString()
             : month + QStringLiteral(" - ") + myNowOnlyYearForUser(bought).value_or(QString())},
        {QStringLiteral("menu"), menuOf(unit)},
    };
}

// A "Temp" unit gets no purchase entry and an unsold one no sale entry, so a "Temp" unit still in
// stock has an empty menu.
QVariantList SearchSkuController::menuOf(const nlohmann::ordered_json &unit)
{
    QVariantList menu;
    if (textAt(unit, {"purchaseSource"}) != QLatin1String("Temp"))
        menu.append(QVariantMap{{QStringLiteral("value"), purchase},
                                {QStringLiteral("text"), QStringLiteral("Purchase Info")}});
    if (textAt(unit, {"currentStatus"}) == QLatin1String("soldOut"))
        menu.append(QVariantMap{{QStringLiteral("value"), sale},
                                {QStringLiteral("text"), QStringLiteral("Sale Info")}});
    return menu;
}

// As a plain copySku call would find this method again, "::" is needed to reach the free function.
void SearchSkuController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void SearchSkuController::moreInfo(int row, const QString &kind)
{
    const Json unit = tab(0)->data()->recordJson(row);
    const QString id = textAt(unit, {"_id"});
    // Without an id the query could not be tied to one unit, so nothing is sent; an unknown kind
    // stops here too.
    if (id.isEmpty() || (kind != purchase && kind != sale))
        return;
    const bool isSale = kind == sale;
    Json body = Json::object();
    body["useModel"] = isSale ? "SaleInvoice" : "PurchaseInvoice";
    // Sorts from the newest invoice date down, so a unit with several bills gives its latest one.
    body["useSort"] = {{"invDate", -1}};
    body["useMessage"] = isSale ? "Sale Info" : "Purchase Info";
    body["useWhere"] = {{"$and", Json::array({{{"stock", id.toStdString()}}, {{"status", 1}}})}};
    lookUp(std::move(body), kind);
}

// The body and kind are taken by value because the coroutine outlives moreInfo, whose locals are
// gone by the time the answer arrives.
QCoro::Task<> SearchSkuController::lookUp(nlohmann::ordered_json body, QString kind)
{
    // The controller may be destroyed during the wait, so self has to be tested before m_lookUps
    // is read again.
    QPointer<SearchSkuController> self(this);
    // Two quick requests take numbers 1 and 2; when the answer to 1 arrives, m_lookUps is 2 and it
    // is dropped.
    const int lookUp = ++m_lookUps;
    const ApiResult result = co_await BasicApiProvider::jsonApi(
        QStringLiteral("common/getOne"), QStringLiteral("POST"), std::move(body), true);
    // Only the newest look-up opens its dialog.
    if (!self || lookUp != m_lookUps || !result)
        co_return;
    const Json &answer = result.answer();
    const Json &data = at(answer, {"data"});
    // Covers both an answer without "data" and one where it is null: the look-up worked but found
    // no bill.
    if (data.is_null()) {
        myMaterialBanner(QStringLiteral("No Data Found"), QStringLiteral("warning"));
        co_return;
    }
    // The parse serves only as a check and its result is thrown away; billTexts reads the raw
    // JSON.
    const bool readable = kind == sale ? bool(kovanta::records::SaleInvoice::fromJson(data))
                                       : bool(kovanta::records::PurchaseInvoice::fromJson(data));
    if (!readable) {
        myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        co_return;
    }
    const QVariantMap bill = billTexts(kind, data);
    // Passing this as context cancels the call if the controller is destroyed first. The number is
    // compared again because another look-up may start within the 100 ms.
    QTimer::singleShot(100, this, [this, lookUp, bill] {
        if (lookUp == m_lookUps)
            emit billReady(bill);
    });
}

// Sale and purchase bills keep their number under different keys; the rest is read alike, and a
// finalQty of 3 becomes "3 PC".
QVariantMap SearchSkuController::billTexts(const QString &kind, const nlohmann::ordered_json &bill)
{
    const bool isSale = kind == sale;
    return {
        {QStringLiteral("kind"), kind},
        {QStringLiteral("id"), textAt(bill, {"_id"})},
        {QStringLiteral("name"), textAt(bill, {"memberId", "memberName"})},
        {QStringLiteral("contact"), textAt(bill, {"memberId", "memberContact"})},
        {QStringLiteral("number"), textAt(bill, {isSale ? "invNumberDisplay" : "invNumber"})},
        {QStringLiteral("quantity"), textAt(bill, {"finalQty"}) + QStringLiteral(" PC")},
        {QStringLiteral("date"), myNowDateForUser(textAt(bill, {"invDate"})).value_or(QString())},
        {QStringLiteral("email"), textAt(bill, {"memberId", "memberEmail"})},
    };
}

void SearchSkuController::printBill(const QVariantMap &bill) const
{
    if (bill.value(QStringLiteral("kind")).toString() != sale)
        return; // a purchase bill's badge does nothing
    Navigator *navigator = Navigator::instance();
    if (!navigator)
        return;
    // The page gets the bill's id, not its contents; the type is fixed because only sale bills
    // come this far.
    navigator->push(QStringLiteral("/print"),
                    {{QStringLiteral("selectedId"), bill.value(QStringLiteral("id"))},
                     {QStringLiteral("selectedType"), QStringLiteral("sale_invoice")},
                     {QStringLiteral("useEmail"), bill.value(QStringLiteral("email"))}});
}
