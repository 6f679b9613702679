// The bill lists' rows take their texts from their own model: a list filled, emptied and
// filled at once with other records (its row items reused at the same index) shows the new
// records' texts in its first row, on every page and tab below, drawn for real.
#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "app/modules/allPurchase/controllers/allPurchaseController.h"
#include "app/modules/allSale/controllers/allSaleController.h"
#include "app/modules/otherAllSale/controllers/otherAllSaleController.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "app/routes/navigator.h"
#include "support/recordFixtures.h"
#include "support/shownRowTexts.h"
#include "support/signedInApp.h"
#include "support/viewHarness.h"

#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

using Json = nlohmann::ordered_json;

struct ReusedRowCase
{
    const char *name;
    const char *view; // under qrc:/qt/qml/Kovanta/app/modules/
    std::function<ListPageController *()> make;
    int tabIndex;
    const char *rowName; // the delegate's objectName before its index
    const char *fixture; // the record fixture of the rows
    const char *varied;  // the record's key that tells the records apart
    const char *shown;   // the row text that shows it
};

// A record of the fixture with its own "_id" and `varied` key.
Json record(const ReusedRowCase &page, const std::string &tag)
{
    Json made = support::recordFixture(page.fixture);
    made["_id"] = "id-" + tag;
    made[page.varied] = "N-" + tag;
    return made;
}

void PrintTo(const ReusedRowCase &page, std::ostream *out)
{
    *out << page.name;
}

class ReusedRowTextsTest : public ::testing::TestWithParam<ReusedRowCase>, protected SignedInApp
{
protected:
    void SetUp() override
    {
        registry.lazyPut<ShoppingController>();
        registry.lazyPut<CommonAreaController>();
        registry.lazyPut<PrintController>();
        ASSERT_TRUE(SignedInApp::signIn(support::recordFixture("singleStaffInfo"),
                                        support::recordFixture("businessInfo")));
        controller = GetParam().make();
        registry.put(controller);
        ASSERT_TRUE(view.open(1000, 760)) << view.error().toStdString();
    }
    void TearDown() override { view.closeWindow(); }

    // The texts the first row's item of the tab shows, empty while there is none.
    QVariantMap firstRowTexts() const
    {
        QQuickItem *row = view.item(QString::fromLatin1(GetParam().rowName) + "0");
        return row ? row->property("texts").toMap() : QVariantMap();
    }
    bool firstRowShows(const std::string &text) const
    {
        return firstRowTexts().value(QString::fromLatin1(GetParam().shown)).toString() ==
               QString::fromStdString(text);
    }

    Navigator navigator{&registry};
    ViewHarness view;
    ListPageController *controller = nullptr;
};

TEST_P(ReusedRowTextsTest, AListFilledAgainAtOnceShowsItsNewRecords)
{
    const ReusedRowCase &page = GetParam();
    const ScriptedAnswer records =
        support::listAnswer({record(page, "old1"), record(page, "old2")});
    // A later tab's rows come when it is chosen: the first tab's load finds none.
    server.answer("common/getAll", page.tabIndex == 0 ? records : support::listAnswer({}));
    ASSERT_TRUE(view.pushPage(
        QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/") + QString::fromLatin1(page.view)),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(controller)}}));
    if (page.tabIndex != 0) {
        ASSERT_TRUE(view.waitFor([&] { return !controller->tab(0)->isLoading(); }));
        server.answer("common/getAll", records);
        controller->selectTab(page.tabIndex);
    }
    ASSERT_TRUE(view.waitFor([&] { return firstRowShows("N-old1"); }))
        << firstRowTexts().value(QString::fromLatin1(page.shown)).toString().toStdString();

    // Emptied and filled in one go: the first row item is reused at the same index.
    RecordListModel *rows = controller->tab(page.tabIndex)->data();
    rows->clear();
    ASSERT_FALSE(rows->appendDocs(Json::array({record(page, "new1")})));
    ASSERT_EQ(support::shownRowTexts(controller->tab(page.tabIndex), 0)
                  .value(QString::fromLatin1(page.shown)),
              "N-new1");
    EXPECT_TRUE(view.waitFor([&] { return firstRowShows("N-new1"); }))
        << "the first row shows "
        << firstRowTexts().value(QString::fromLatin1(page.shown)).toString().toStdString();
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

template <class Controller> std::function<ListPageController *()> made()
{
    return [] { return new Controller; };
}

INSTANTIATE_TEST_SUITE_P(
    BillLists, ReusedRowTextsTest,
    ::testing::Values(ReusedRowCase{"SaleRecords", "allSale/views/AllSaleView.qml",
                                    made<AllSaleController>(), 0, "saleRecordRow", "saleInvoice",
                                    "invNumberDisplay", "invoice"},
                      ReusedRowCase{"SaleDetails", "allSale/views/AllSaleView.qml",
                                    made<AllSaleController>(), 1, "saleDetailRow", "saleInvoice",
                                    "invNumberDisplay", "invoice"},
                      ReusedRowCase{"PurchaseBills", "allPurchase/views/AllPurchaseView.qml",
                                    made<AllPurchaseController>(), 0, "purchaseBillRow",
                                    "purchaseInvoice", "invNumber", "invoice"},
                      ReusedRowCase{"TemporaryUnits", "allPurchase/views/AllPurchaseView.qml",
                                    made<AllPurchaseController>(), 1, "tempUnitRow", "stockProduct",
                                    "sku", "sku"},
                      ReusedRowCase{"OtherSales", "otherAllSale/views/OtherAllSaleView.qml",
                                    made<OtherAllSaleController>(), 0, "otherSaleRow", "otherSale",
                                    "invNumberDisplay", "invoice"}),
    [](const ::testing::TestParamInfo<ReusedRowCase> &info) { return info.param.name; });

} // namespace
