#include "saleFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "support/recordFixtures.h"

#include <QtQml/QQmlExtensionPlugin>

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

Json bill(const std::string &id, const std::string &invoice, const std::vector<Json> &units,
          const std::string &financeId)
{
    Json made = support::recordFixture("saleInvoice");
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
        made["financeCompany"] = value(financeId, "finance", "Bajaj Finance");
    return made;
}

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

Json paymentMethod(const std::string &id, const std::string &name)
{
    return {{"_id", id},
            {"methodName", name},
            {"remarks", ""},
            {"status", 1},
            {"createdAt", "2024-01-11T08:15:00.000Z"},
            {"updatedAt", "2024-01-11T08:15:00.000Z"}};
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

} // namespace saleRecords

namespace {
Json listOf(const std::vector<Json> &docs)
{
    return {{"data", {{"docs", docs}, {"hasNextPage", false}}}};
}
} // namespace

void SaleTest::SetUp()
{
    registry.lazyPut<ShoppingController>();
    registry.lazyPut<CommonAreaController>();
    registry.lazyPut<PrintController>();
    Json business = support::recordFixture("businessInfo");
    ASSERT_TRUE(SignedInApp::signIn(support::recordFixture("singleStaffInfo"), business));
    server.answerOnce(
        "common/getMultipleAll",
        ScriptedAnswer::fromJson({{"data",
                                   {listOf({}), listOf({}),
                                    listOf({saleRecords::value("sv5", "brand", "Samsung"),
                                            saleRecords::value("sv6", "brand", "Apple")}),
                                    listOf({saleRecords::value("fc1", "finance", "Bajaj Finance")}),
                                    listOf({saleRecords::paymentMethod("pm1", "Cash"),
                                            saleRecords::paymentMethod("pm2", "UPI")})}}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->brands().size(), 2u);
    server.clearRequests();
    sale = new AllSaleController;
    registry.put(sale);
    QObject::connect(&navigator, &Navigator::navigated, &navigator,
                     [this](const QString &operation, const QString &route) {
                         if (operation == QLatin1String("push"))
                             routes.push_back(route);
                     });
    ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
}

void SaleTest::TearDown()
{
    view.closeWindow();
}

void SaleTest::openCart()
{
    sale->openForm(QStringLiteral("NEW"));
    ASSERT_TRUE(view.waitFor([this] { return item(QStringLiteral("skuHelp")) != nullptr; }, 3000));
    ASSERT_NE(shop(), nullptr);
}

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
    ASSERT_NO_FATAL_FAILURE(pickUnit(unit));
    itemField("sellingPrice")->setValue(QString::fromLatin1(price));
    itemField("discount")->setValue(QString::fromLatin1(discount));
    const int before = sale->cart().count();
    sale->addToCart();
    ASSERT_EQ(sale->cart().count(), before + 1);
}

void SaleTest::chooseAction(int index)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 3; }, 2000));
    shop()->speedDialActions()->trigger(index);
    ASSERT_TRUE(QTest::qWaitFor([this] { return sideForm() != nullptr; }, 2000));
}

void SaleTest::typeParty(const char *contact, const char *name, const char *city,
                         const char *address)
{
    sideField("memberContactHelp")->typed(QString::fromLatin1(contact));
    sideField("memberNameHelp")->typed(QString::fromLatin1(name));
    sideField("memberCityHelp")->typed(QString::fromLatin1(city));
    sideField("memberAddress")->setValue(QString::fromLatin1(address));
}

void SaleTest::grantRights(const Json &activityControls)
{
    ASSERT_TRUE(grantActivityControls(activityControls));
}

void SaleTest::loadBills(const std::vector<Json> &bills, bool hasNextPage)
{
    server.answerOnce("common/getAll", support::listAnswer(bills, hasNextPage));
    sale->onReady();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sale->tab1()->isLoading(); }, 5000));
}
