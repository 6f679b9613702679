#include "otherSaleFixture.h"

#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/shopping/controllers/shoppingController.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace otherSaleRecords {

namespace {
Json financeCompany()
{
    return {{"_id", "fc1"},
            {"valueType", "finance"},
            {"valueName", "Bajaj Finance"},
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

Json bill(const std::string &id, const std::string &invoice, const std::vector<Line> &lines,
          bool gstBilling, bool finance)
{
    Json made = support::recordFixture("otherSale");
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

Json member(const std::string &id, const std::string &contact, const std::string &name)
{
    Json made = support::recordFixture("memberInfo");
    made["_id"] = id;
    made["memberContact"] = contact;
    made["memberName"] = name;
    made["memberType"] = "Customer";
    return made;
}

} // namespace otherSaleRecords

Json OtherSaleTest::staff() const
{
    Json made = support::recordFixture("singleStaffInfo");
    made["accessLevel"]["activityControls"]["delete_data"] = true;
    return made;
}

void OtherSaleTest::SetUp()
{
    AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    registry.lazyPut<ShoppingController>();
    registry.lazyPut<PrintController>();
    ASSERT_TRUE(SignedInApp::signIn(staff(), support::recordFixture("businessInfo")));
    using otherSaleRecords::listOf;
    server.answerOnce(
        "common/getMultipleAll",
        ScriptedAnswer::fromJson({{"data",
                                   {listOf({}), listOf({}), listOf({}),
                                    listOf({otherSaleRecords::financeCompany()}), listOf({})}}}));
    waitForTask(global->fetchRecords());
    ASSERT_EQ(global->financeCompanies().size(), 1u);
    server.clearRequests();
    server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
    server.answer("common/getAll", support::listAnswer({}));
    server.answer("share/getPdf", ScriptedAnswer::error(400, "ValidationError: No Pdf"));
    other = new OtherAllSaleController;
    registry.put(other);
    QObject::connect(&navigator, &Navigator::navigated, &navigator,
                     [this](const QString &operation, const QString &route) {
                         if (operation == QLatin1String("push"))
                             routes.push_back(route);
                     });
    ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
}

void OtherSaleTest::TearDown()
{
    view.closeWindow();
    AppClock::reset();
}

void OtherSaleTest::openCart()
{
    other->openForm(QStringLiteral("NEW"));
    ASSERT_TRUE(
        view.waitFor([this] { return item(QStringLiteral("otherProduct")) != nullptr; }, 3000));
    ASSERT_NE(shop(), nullptr);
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
    ASSERT_EQ(other->cart().count(), before + 1);
}

void OtherSaleTest::openSideBar()
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 1; }, 2000));
    shop()->speedDialActions()->trigger(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return sideForm() != nullptr; }, 2000));
}

void OtherSaleTest::typeParty(const char *contact, const char *name, const char *city,
                              const char *address)
{
    sideField("memberContactHelp")->typed(QString::fromLatin1(contact));
    sideField("memberNameHelp")->typed(QString::fromLatin1(name));
    sideField("memberCityHelp")->typed(QString::fromLatin1(city));
    sideField("memberAddress")->setValue(QString::fromLatin1(address));
}

void OtherSaleTest::loadBills(const std::vector<Json> &bills, bool hasNextPage)
{
    server.answerOnce("common/getAll", support::listAnswer(bills, hasNextPage));
    other->onReady();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !other->tab1()->isLoading(); }, 5000));
}
