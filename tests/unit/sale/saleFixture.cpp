/*
 * Builds the signed-in app the sale tests run on, and the stock units and bills they feed it.
 * SetUp signs in, loads the shop's catalogue, then creates the controller and opens the window, in
 * that order. The helpers that load, pick or add queue the server's answer first, act on the
 * controller or its item form, then check the outcome before they return.
 */
#include "saleFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "support/billingRecords.h"
#include "support/catalogueRecords.h"
#include "support/pushedRoutes.h"
#include "support/recordFixtures.h"

#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML plugin has to be imported by name, at global scope, or the linker may
// drop it.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace saleRecords {

Json unit(const std::string &id, const std::string &sku)
{
    Json made = support::recordFixture("stockProduct");
    made["_id"] = id;
    made["sku"] = sku;
    made["currentStatus"] = "inStock";
    made["product"]["profileImage"] = ""; // a text avatar: no picture to fetch
    return made;
}

// Only the id, SKU and brand of a unit reach its line. Prices and money totals stay the fixture's,
// so a bill of one unit and a bill of two both come to 29998.
Json bill(const std::string &id, const std::string &invoice, const std::vector<Json> &units,
          const std::string &financeId)
{
    Json made = support::recordFixture("saleInvoice");
    // A copy, taken before the stock array is emptied below, since it is the template for the new
    // lines.
    const Json line = made["stock"][0];
    made["_id"] = id;
    made["invNumberDisplay"] = invoice;
    made["stock"] = Json::array();
    for (const Json &unit : units) {
        Json copy = line;
        copy["_id"] = unit["_id"];
        copy["sku"] = unit["sku"];
        copy["product"]["brand"] = unit["product"]["brand"];
        made["stock"].push_back(copy);
    }
    made["finalQty"] = std::int64_t(units.size());
    if (financeId.empty())
        made.erase("financeCompany");
    else
        made["financeCompany"] = support::shopValueRecord(financeId, "finance", "Bajaj Finance");
    return made;
}

} // namespace saleRecords

void SaleTest::SetUp()
{
    registry.lazyPut<ShoppingController>();
    registry.lazyPut<CommonAreaController>();
    registry.lazyPut<PrintController>();
    Json business = support::recordFixture("businessInfo");
    ASSERT_TRUE(SignedInApp::signIn(support::recordFixture("singleStaffInfo"), business));
    using support::shopPaymentMethodRecord;
    using support::shopValueRecord;
    server.answerOnce("common/getMultipleAll",
                      support::catalogueListsAnswer(
                          {.brands = {shopValueRecord("sv5", "brand", "Samsung"),
                                      shopValueRecord("sv6", "brand", "Apple")},
                           .financeCompanies = {shopValueRecord("fc1", "finance", "Bajaj Finance")},
                           .paymentMethods = {shopPaymentMethodRecord("pm1", "Cash"),
                                              shopPaymentMethodRecord("pm2", "UPI")}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->brands().size(), 2u);
    // Forgets the requests of the sign-in and the catalogue, so a test counts its own from zero.
    server.clearRequests();
    sale = new AllSaleController;
    registry.put(sale);
    support::recordPushedRoutes(navigator, routes);
    ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
}

void SaleTest::TearDown()
{
    view.closeWindow();
}

// Needs the item form open. Look-ups are counted from before the pick, so this can run again for
// the next unit, and a pick that sends two look-ups fails.
void SaleTest::pickUnit(const Json &unit)
{
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", unit}}));
    const std::size_t before = server.requestsTo("common/getOne").size();
    itemField("skuHelp")->pickSuggestion(QString::fromStdString(unit["sku"].get<std::string>()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sale->selectedStock() && sale->selectedStock()->id == unit["_id"]; }, 3000));
    ASSERT_EQ(server.requestsTo("common/getOne").size(), before + 1);
}

void SaleTest::addUnit(const Json &unit, const char *price, const char *discount)
{
    // The pick comes first because the arriving unit fills in its own price, 14999.5, which the
    // values set here replace.
    ASSERT_NO_FATAL_FAILURE(pickUnit(unit));
    itemField("sellingPrice")->setValue(QString::fromLatin1(price));
    itemField("discount")->setValue(QString::fromLatin1(discount));
    const int before = sale->cart().count();
    sale->addToCart();
    ASSERT_EQ(sale->cart().count(), before + 1);
}

void SaleTest::grantRights(const Json &activityControls)
{
    ASSERT_TRUE(grantActivityControls(activityControls));
}

void SaleTest::loadBills(const std::vector<Json> &bills, bool hasNextPage)
{
    server.answerOnce("common/getAll", support::listAnswer(bills, hasNextPage));
    sale->onReady();
    // Relies on onReady having marked tab1 as loading when it returns; otherwise the wait would
    // end at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sale->tab1()->isLoading(); }, 5000));
}

void SaleCartFixture::SetUp()
{
    AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    SaleTest::SetUp();
    support::answerCartLookUpsWithNothing(server);
}

void SaleCartFixture::TearDown()
{
    SaleTest::TearDown();
    // The clock is static: left fixed, it would pass its date on to later tests in the same
    // process.
    AppClock::reset();
}
