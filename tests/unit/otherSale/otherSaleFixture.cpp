/*
 * Builds the saved-bill records and the signed-in app that the other-sale tests run on. SetUp
 * fixes the clock, signs in, loads the finance company, registers the controller and only then
 * opens the window. Tests go on by loading a scripted list with loadBills or by filling the cart.
 */
#include "otherSaleFixture.h"

#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "support/billingRecords.h"
#include "support/catalogueRecords.h"
#include "support/pushedRoutes.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace otherSaleRecords {

namespace {
Json financeCompany()
{
    return support::shopValueRecord("fc1", "finance", "Bajaj Finance");
}
} // namespace

Json bill(const std::string &id, const std::string &invoice, const std::vector<Line> &lines,
          bool gstBilling, bool finance)
{
    // Starts from the saved fixture, so fields not set here, such as the customer and the taxable
    // and GST totals, keep its values. Lines at 500.0 and 250.0 give a quantity of 2 and a net
    // amount of 750.0.
    Json made = support::recordFixture("otherSale");
    // Copied out before the stock is emptied below; it is the template for the new lines.
    const Json line = made["stock"][0];
    made["_id"] = id;
    made["invNumberDisplay"] = invoice;
    made["stock"] = Json::array();
    double total = 0;
    for (const Line &typed : lines) {
        Json copy = line;
        copy["otherProduct"] = typed.product;
        copy["otherSku"] = typed.sku;
        copy["sellingPrice"] = typed.selling;
        made["stock"].push_back(copy);
        total += typed.selling;
    }
    made["finalQty"] = std::int64_t(lines.size());
    made["finalSubTotal"] = total;
    made["finalNetAmount"] = total;
    made["isGstBilling"] = gstBilling;
    if (finance)
        made["financeCompany"] = financeCompany();
    else
        made["financeCompany"] = nullptr;
    return made;
}

} // namespace otherSaleRecords

Json OtherSaleTest::staff() const
{
    Json made = support::recordFixture("singleStaffInfo");
    // LimitedStaffTest returns the same record without this right.
    made["accessLevel"]["activityControls"]["delete_data"] = true;
    return made;
}

void OtherSaleTest::SetUp()
{
    // Set before anything loads, since the list takes its date range from this day.
    AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    registry.lazyPut<ShoppingController>();
    registry.lazyPut<PrintController>();
    ASSERT_TRUE(SignedInApp::signIn(staff(), support::recordFixture("businessInfo")));
    // Scripted before fetchRecords sends its request.
    server.answerOnce(
        "common/getMultipleAll",
        support::catalogueListsAnswer({.financeCompanies = {otherSaleRecords::financeCompany()}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->financeCompanies().size(), 1u);
    // Tests count requests from their own first one.
    server.clearRequests();
    support::answerCartLookUpsWithNothing(server);
    other = new OtherAllSaleController;
    registry.put(other);
    support::recordPushedRoutes(navigator, routes);
    ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
}

void OtherSaleTest::TearDown()
{
    view.closeWindow();
    AppClock::reset();
}

void OtherSaleTest::addLine(const char *sku, const char *price, const char *discount,
                            const char *gst)
{
    itemField("otherProduct")->setValue(QStringLiteral("Charger"));
    itemField("otherDescription")->setValue(QStringLiteral("Fast 25W"));
    itemField("otherHsnCode")->setValue(QStringLiteral("8504"));
    itemField("otherGst")->setValue(QString::fromLatin1(gst));
    itemField("otherSku")->setValue(QString::fromLatin1(sku));
    itemField("otherSellingPrice")->setValue(QString::fromLatin1(price));
    itemField("otherDiscount")->setValue(QString::fromLatin1(discount));
    const int before = other->cart().count();
    other->addToCart();
    // A rejected line leaves the count unchanged and fails here.
    ASSERT_EQ(other->cart().count(), before + 1);
}

void OtherSaleTest::loadBills(const std::vector<Json> &bills, bool hasNextPage)
{
    server.answerOnce("common/getAll", support::listAnswer(bills, hasNextPage));
    other->onReady();
    // Tells that loading ended, not that it succeeded; a failed load ends it too.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !other->tab1()->isLoading(); }, 5000));
}
