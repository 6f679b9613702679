#include "purchaseFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/shopping/controllers/shoppingController.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {
Json value(const std::string &id, const std::string &type, const std::string &name)
{
    return {{"_id", id},
            {"valueType", type},
            {"valueName", name},
            {"remarks", ""},
            {"profileImage", ""},
            {"status", 1},
            {"createdAt", "2024-01-11T08:15:00.000Z"},
            {"updatedAt", "2024-01-11T08:15:00.000Z"}};
}

Json listOf(const std::vector<Json> &docs)
{
    return {{"data", {{"docs", docs}, {"hasNextPage", false}}}};
}
} // namespace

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

Json member(const std::string &id, const std::string &contact, const std::string &name,
            const std::string &type)
{
    Json made = support::recordFixture("memberInfo");
    made["_id"] = id;
    made["memberContact"] = contact;
    made["memberName"] = name;
    made["memberType"] = type;
    return made;
}

} // namespace purchaseRecords

void PurchaseTest::SetUp()
{
    AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    registry.lazyPut<ShoppingController>();
    registry.lazyPut<CommonAreaController>();
    ASSERT_TRUE(SignedInApp::signIn(support::recordFixture("singleStaffInfo"),
                                    support::recordFixture("businessInfo")));
    Json type = support::recordFixture("productType");
    type["_id"] = "pt1";
    type["typeName"] = "Mobile Phone";
    type["gstPercent"] = 18;
    server.answerOnce(
        "common/getMultipleAll",
        ScriptedAnswer::fromJson(
            {{"data",
              {listOf({type}),
               listOf({value("sv1", "color", "Black"), value("sv2", "color", "Blue"),
                       value("sv3", "color", "Silver")}),
               listOf({value("sv5", "brand", "Samsung")}), listOf({}), listOf({})}}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->colors().size(), 3u);
    server.clearRequests();
    purchase = new AllPurchaseController;
    registry.put(purchase);
    ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
}

void PurchaseTest::TearDown()
{
    view.closeWindow();
    AppClock::reset();
}

void PurchaseTest::openCart()
{
    purchase->openForm(QStringLiteral("NEW"));
    ASSERT_TRUE(
        view.waitFor([this] { return item(QStringLiteral("dealerPrice")) != nullptr; }, 3000));
    ASSERT_NE(shop(), nullptr);
}

void PurchaseTest::pickType(const std::vector<Json> &models)
{
    server.answerOnce("common/getAll", support::listAnswer(models));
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
    QTest::qWait(int(AllPurchaseController::fieldResetDelay.count()) + 100);
    itemField("model")->setValue(QString::fromStdString(modelId));
    ASSERT_TRUE(purchase->chosenModel().has_value());
    QTest::qWait(int(AllPurchaseController::fieldResetDelay.count()) + 100);
    itemField("pcolor")->setValue(QString::fromStdString(colourId));
}

void PurchaseTest::addUnit(const char *sku, const char *priceFormat, const char *price)
{
    itemField("sku")->setValue(QString::fromLatin1(sku));
    itemField("priceFormat")->setValue(QString::fromLatin1(priceFormat));
    itemField("dealerPrice")->setValue(QString::fromLatin1(price));
    const int before = purchase->cart().count();
    purchase->addToCart();
    ASSERT_EQ(purchase->cart().count(), before + 1);
}

void PurchaseTest::chooseAction(int index)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 3; }, 2000));
    shop()->speedDialActions()->trigger(index);
    ASSERT_TRUE(QTest::qWaitFor([this] { return sideForm() != nullptr; }, 2000));
}

void PurchaseTest::typeParty(const char *contact, const char *name, const char *city,
                             const char *address)
{
    sideField("memberContactHelp")->typed(QString::fromLatin1(contact));
    sideField("memberNameHelp")->typed(QString::fromLatin1(name));
    sideField("memberCityHelp")->typed(QString::fromLatin1(city));
    sideField("memberAddress")->setValue(QString::fromLatin1(address));
}

std::string PurchaseTest::sentBody(const char *command, const std::function<void()> &press)
{
    server.clearRequests();
    press();
    if (!server.waitForRequests(1))
        return "<nothing sent>";
    const auto sent = server.requestsTo(command);
    return sent.empty() ? "<" + server.lastRequest().command + ">" : sent.front().body;
}
