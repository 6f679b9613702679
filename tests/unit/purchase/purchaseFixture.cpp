/*
 * Builds the records and the signed-in app that the purchase tests start from, and drives the cart
 * form through its fields and controller. SetUp fixes the clock, signs in, loads the catalogue
 * lists and opens the window, in that order. The cart steps then build on each other: pickType
 * loads the models, pickModel chooses among them, and addUnit puts the chosen one into the cart.
 * Each server answer is readied before the action that requests it.
 */
#include "purchaseFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "support/billingRecords.h"
#include "support/catalogueRecords.h"
#include "support/timerWait.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace purchaseRecords {

Json model(const std::string &id, const std::string &name, double dealerPrice,
           const std::vector<std::string> &colours)
{
    Json made = support::recordFixture("productModel");
    made["_id"] = id;
    made["modelName"] = name;
    made["dealerPrice"] = dealerPrice;
    made["pcolors"] = colours;
    made["profileImage"] = "";
    return made;
}

// Only the fields set here differ from the fixture, so the net amount is the fixture's whatever
// GST is passed. The day becomes a midnight time without a zone, such as
// "2024-03-05T00:00:00.000".
Json bill(const std::string &id, const std::string &invoice, const std::string &gstType,
          double gstAmount, const std::string &day)
{
    Json made = support::recordFixture("purchaseInvoice");
    made["_id"] = id;
    made["invNumber"] = invoice;
    made["gstType"] = gstType;
    made["finalGstAmount"] = gstAmount;
    made["invDate"] = day + "T00:00:00.000";
    return made;
}

Json tempUnit(const std::string &id, const std::string &sku, const std::string &day)
{
    Json made = support::recordFixture("stockProduct");
    made["_id"] = id;
    made["sku"] = sku;
    made["purchaseSource"] = "Temp";
    made["purchaseDate"] = day + "T10:00:00.000Z";
    made["product"]["profileImage"] = "";
    return made;
}

} // namespace purchaseRecords

void PurchaseTest::SetUp()
{
    // Set before sign-in and the controllers, so that whatever reads this clock during the setup
    // already gets the fixed date.
    AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    registry.lazyPut<ShoppingController>();
    registry.lazyPut<CommonAreaController>();
    ASSERT_TRUE(SignedInApp::signIn(support::recordFixture("singleStaffInfo"),
                                    support::recordFixture("businessInfo")));
    Json type = support::recordFixture("productType");
    type["_id"] = "pt1";
    type["typeName"] = "Mobile Phone";
    type["gstPercent"] = 18;
    using support::shopValueRecord;
    server.answerOnce(
        "common/getMultipleAll",
        support::catalogueListsAnswer({.productTypes = {type},
                                       .colors = {shopValueRecord("sv1", "color", "Black"),
                                                  shopValueRecord("sv2", "color", "Blue"),
                                                  shopValueRecord("sv3", "color", "Silver")},
                                       .brands = {shopValueRecord("sv5", "brand", "Samsung")}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->colors().size(), 3u);
    // Drops the requests of sign-in and catalogue loading, so a test that looks at the request log
    // sees only what it caused itself.
    server.clearRequests();
    // The registry gets the same instance that the tests reach through this pointer; the fixture
    // itself never deletes it.
    purchase = new AllPurchaseController;
    registry.put(purchase);
    ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
}

// Runs even when SetUp failed part way, and closes the window while the clock is still fixed.
void PurchaseTest::TearDown()
{
    view.closeWindow();
    AppClock::reset();
}

void PurchaseTest::pickType(const std::vector<Json> &models)
{
    server.answerOnce("common/getAll", support::listAnswer(models));
    // The loading flag alone could still be false before the load begins, so the wait also needs
    // one request more than this count. With 2 earlier requests it waits for exactly 3; a further
    // one would make it time out.
    const std::size_t before = server.requestsTo("common/getAll").size();
    itemField("productType")->setValue(QStringLiteral("pt1"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !purchase->isModelsLoading() &&
                   server.requestsTo("common/getAll").size() == before + 1;
        },
        3000));
    ASSERT_EQ(purchase->modelEntries().size(), qsizetype(models.size()));
}

void PurchaseTest::pickModel(const std::string &modelId, const std::string &colourId)
{
    // The load's own reset of the model field comes first.
    waitPastTimers(AllPurchaseController::fieldResetDelay);
    itemField("model")->setValue(QString::fromStdString(modelId));
    ASSERT_TRUE(purchase->chosenModel().has_value());
    // Picking the model resets the colour field after a delay, so a colour set before that has
    // passed would be wiped.
    waitPastTimers(AllPurchaseController::fieldResetDelay);
    itemField("pcolor")->setValue(QString::fromStdString(colourId));
}

void PurchaseTest::addUnit(const char *sku, const char *priceFormat, const char *price)
{
    itemField("sku")->setValue(QString::fromLatin1(sku));
    itemField("priceFormat")->setValue(QString::fromLatin1(priceFormat));
    itemField("dealerPrice")->setValue(QString::fromLatin1(price));
    // Counting from the present size lets the step be repeated: three calls on an empty cart must
    // give 1, 2 and 3.
    const int before = purchase->cart().count();
    purchase->addToCart();
    ASSERT_EQ(purchase->cart().count(), before + 1);
}
