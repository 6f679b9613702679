// Every list page whose rows show texts made from their records, in a real window
// (offscreen): a list filled, emptied and filled at once with another record shows the new
// record's texts in its first row, though the list hands that row's item back for reuse.

#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/modules/allExchange/controllers/allExchangeController.h"
#include "app/modules/allSaleUploaded/controllers/allSaleUploadedController.h"
#include "app/modules/financePayment/controllers/financePaymentController.h"
#include "app/modules/holdPurchase/controllers/holdPurchaseController.h"
#include "app/modules/memberAccounts/controllers/memberAccountsController.h"
#include "app/modules/memberMedia/controllers/memberMediaController.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"
#include "app/modules/modelBrand/controllers/modelBrandController.h"
#include "app/modules/otherSearch/controllers/otherSearchController.h"
#include "app/modules/productTypeColor/controllers/productTypeColorController.h"
#include "app/modules/purchaseSecond/controllers/purchaseSecondController.h"
#include "app/modules/saleSecond/controllers/saleSecondController.h"
#include "app/modules/searchPreOwned/controllers/searchPreOwnedController.h"
#include "app/modules/secondProfitLoss/controllers/secondProfitLossController.h"
#include "support/catalogueRecords.h"
#include "support/modulePageView.h"
#include "support/recordFixtures.h"
#include "support/signedInApp.h"

#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Runs one test over a table of list pages, with every load answered by the server as an empty
// list, so the records shown come only from the test itself. Each table entry makes a controller,
// names its view and varies one key of a fixture record. The test pushes the page, waits until its
// own loads are done, appends the first version straight to the tab's rows, then empties and
// refills them with the second version with no wait between. What is on screen is read by walking
// the first row's items for visible texts.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

// One list of one page: its view, controller and tab, the name of its first row, the record
// it lists and what that row shows of each of the two versions of it.
struct RowsPage
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    const char *view;
    // A factory, not an instance: the table is built before main runs, when there is no
    // application for a controller to live in. Each call hands a new controller to the caller, who
    // owns it.
    std::function<ListPageController *()> make;
    // Counts from 0. A page with two lists has an entry for each, such as "models" at 0 and
    // "brands" at 1.
    int tabIndex;
    const char *firstRow;
    const char *fixture;
    // Makes the record the first (false) or the second (true) one.
    std::function<void(Json &, bool)> vary;
    // Looked for as part of a text. Neither of the two may contain the other, or the last check
    // could not tell the old record from the new.
    const char *firstShown;
    const char *secondShown;
};

template <class Controller> std::function<ListPageController *()> made()
{
    return [] { return new Controller; };
}

// Builds a vary function that follows the path key by key and writes the text at its end:
// {"stock", "sku"} sets record["stock"]["sku"] to "AAA111" or "BBB222". The path is captured by
// copy because the function outlives this call.
std::function<void(Json &, bool)> textAt(std::vector<const char *> path)
{
    return [path](Json &record, bool second) {
        // A pointer, since it moves one level down per key. The [] of a non-const JSON object adds
        // a key that is absent, so a misspelt path raises no error here; it shows up as a first
        // text that never appears.
        Json *at = &record;
        for (const char *key : path)
            at = &(*at)[key];
        *at = second ? "BBB222" : "AAA111";
    };
}

// These three are copied into everyPage, so they must stay above it: within one source file such
// globals are initialised in the order they are written.
const std::function<void(Json &, bool)> sku = textAt({"sku"});
const std::function<void(Json &, bool)> invoice = textAt({"invNumberDisplay"});
const std::function<void(Json &, bool)> valueName = textAt({"valueName"});

// Every text an item and the items inside it show.
void collectShown(const QQuickItem *item, QStringList &shown)
{
    // An item inside a hidden parent counts as hidden too, so the walk can stop at the top of a
    // hidden branch.
    if (!item->isVisible())
        return;
    // An item without a "text" property gives an invalid variant, which the type check drops along
    // with texts that are not strings.
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
        shown.append(text.toString());
    for (const QQuickItem *child : item->childItems())
        collectShown(child, shown);
}

class RowTextsViewTest : public ::testing::TestWithParam<RowsPage>,
                         protected SignedInApp,
                         protected ModulePageView
{
protected:
    // Bases are built in the order they are listed, so SignedInApp is complete before
    // ModulePageView's constructor takes the registry.
    RowTextsViewTest()
        : ModulePageView(registry)
    {}
    // The answers are scripted before any page is pushed, so that even a page's first request
    // finds its empty list.
    void SetUp() override
    {
        // Every load of the pages answers an empty list.
        for (const char *command : {"common/getAll", "custom/getProfitLoss"})
            server.answer(command, support::listAnswer({}));
        // This command's answer has the records directly under "data", so it is written out here
        // instead of being made by listAnswer.
        server.answer("custom/getUploadSale", ScriptedAnswer::fromJson({{"data", Json::array()}}));
        server.answer("common/getMultipleAll", support::catalogueListsAnswer({}));
        showWindow(1000, 760);
    }
    void TearDown() override
    {
        // The window goes first, while the controller its items are bound to still exists; only
        // then is the controller deleted. The warnings are checked last, so that those raised
        // while closing count as well.
        view.closeWindow();
        page.reset();
        expectNoWarnings();
    }
    // Looks the row up anew on each call, as the list may have changed its items since. Without a
    // row the result is empty, so a caller that polls simply goes on waiting.
    QStringList shownInFirstRow() const
    {
        QStringList shown;
        if (const QQuickItem *row = view.item(QString::fromUtf8(GetParam().firstRow)))
            collectShown(row, shown);
        return shown;
    }
    bool firstRowShows(const char *text) const
    {
        const QStringList shown = shownInFirstRow();
        return std::any_of(shown.begin(), shown.end(), [text](const QString &t) {
            return t.contains(QString::fromUtf8(text));
        });
    }
    // Starts from a fresh copy of the fixture each time, so the two versions differ only in the
    // key that vary writes.
    Json record(bool second) const
    {
        Json made = support::recordFixture(GetParam().fixture);
        GetParam().vary(made, second);
        return made;
    }

    // Owned by the test, while the view works with the bare pointer; TearDown deletes it once the
    // window is closed.
    std::unique_ptr<ListPageController> page;
};

TEST_P(RowTextsViewTest, AListRefilledAtOnceShowsTheNewRecordsTexts)
{
    const RowsPage &rows = GetParam();
    page.reset(rows.make());
    ASSERT_TRUE(push(rows.view, page.get()));
    ListTab *tab = page->tab(rows.tabIndex);
    ASSERT_NE(tab, nullptr);
    page->selectTab(rows.tabIndex);
    // The page's own first loads (all empty) are over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.noRequestWithin(300ms); }, 5000));
    // A quiet server only means that no request came for 300 ms. The tab must also have finished
    // with its last answer, or that empty list could still interfere with the rows added below.
    ASSERT_TRUE(QTest::qWaitFor([tab] { return !tab->isLoading(); }, 5000));

    ASSERT_FALSE(tab->data()->appendDocs(Json::array({record(false)})));
    // This wait also proves that the first row's item exists and shows the old text; without it
    // the refill could be drawn by a new item and reuse would go untested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRowShows(rows.firstShown); }, 5000))
        << shownInFirstRow().join(" / ").toStdString();

    // A reload: emptied and filled at once with the other record while it is loading.
    tab->setLoading(true);
    // Nothing waits between this emptying and the append after it, so the view gets no pause in
    // which to settle on an empty list. That is the case in which a reused item could keep its old
    // texts.
    preparePageVariables(*page, rows.tabIndex);
    ASSERT_FALSE(tab->data()->appendDocs(Json::array({record(true)})));
    tab->setMoreData(false); // the answer's "hasNextPage": false
    // Loading ends last, when the new row and the "no more pages" state are both in place.
    tab->setLoading(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstRowShows(rows.secondShown); }, 3000))
        << shownInFirstRow().join(" / ").toStdString();
    // Catches a row that is only partly renewed, with one text from the new record and another
    // still from the old.
    EXPECT_FALSE(firstRowShows(rows.firstShown)) << shownInFirstRow().join(" / ").toStdString();
}

// Most entries write a marker text and look for it unchanged. The ledger and media entries vary a
// number and a date instead, so they look for the formatted result: 111.0 is shown as "111.00".
const RowsPage everyPage[] = {
    {"exchangeIn", "allExchange/views/AllExchangeView.qml", made<AllExchangeController>(), 0,
     "exchangeRow0", "barterInfo", textAt({"memberId", "memberName"}), "AAA111", "BBB222"},
    {"exchangeOut", "allExchange/views/AllExchangeView.qml", made<AllExchangeController>(), 1,
     "exchangeRow0", "barterInfo", textAt({"stock", "sku"}), "AAA111", "BBB222"},
    {"saleProfitLoss", "allSaleUploaded/views/AllSaleUploadedView.qml",
     made<AllSaleUploadedController>(), 0, "profitLossRow0", "stockProduct", sku, "AAA111",
     "BBB222"},
    {"saleUploading", "allSaleUploaded/views/AllSaleUploadedView.qml",
     made<AllSaleUploadedController>(), 1, "uploadBillRow0", "saleInvoice", invoice, "AAA111",
     "BBB222"},
    {"models", "modelBrand/views/ModelBrandView.qml", made<ModelBrandController>(), 0, "tab1Row0",
     "productModel", textAt({"modelName"}), "AAA111", "BBB222"},
    {"brands", "modelBrand/views/ModelBrandView.qml", made<ModelBrandController>(), 1, "tab2Row0",
     "singleValue", valueName, "AAA111", "BBB222"},
    {"productTypes", "productTypeColor/views/ProductTypeColorView.qml",
     made<ProductTypeColorController>(), 0, "tab1Row0", "productType", textAt({"typeName"}),
     "AAA111", "BBB222"},
    {"colours", "productTypeColor/views/ProductTypeColorView.qml",
     made<ProductTypeColorController>(), 1, "tab2Row0", "singleValue", valueName, "AAA111",
     "BBB222"},
    {"financeCompanies", "financePayment/views/FinancePaymentView.qml",
     made<FinancePaymentController>(), 0, "tab1Row0", "singleValue", valueName, "AAA111", "BBB222"},
    {"paymentMethods", "financePayment/views/FinancePaymentView.qml",
     made<FinancePaymentController>(), 1, "tab2Row0", "paymentMethods", textAt({"methodName"}),
     "AAA111", "BBB222"},
    {"onHold", "holdPurchase/views/HoldPurchaseView.qml", made<HoldPurchaseController>(), 0,
     "holdRow0", "onHold", textAt({"stock", "sku"}), "AAA111", "BBB222"},
    {"pendingSale", "holdPurchase/views/HoldPurchaseView.qml", made<HoldPurchaseController>(), 1,
     "pendingRow0", "saleInvoice", invoice, "AAA111", "BBB222"},
    {"ledger", "memberAccounts/views/MemberAccountsView.qml", made<MemberAccountsController>(), 0,
     "ledgerRow0", "memberTransaction",
     [](Json &entry, bool second) { entry["transAmount"] = second ? 222.0 : 111.0; }, "111.00",
     "222.00"},
    {"memberMedia", "memberMedia/views/MemberMediaView.qml", made<MemberMediaController>(), 0,
     "mediaRow0", "memberMedia",
     [](Json &document, bool second) {
         // Ten o'clock UTC, days away from either end of the month, falls in the same month in
         // every time zone, so "Mar-2024" and "Jul-2023" hold wherever the test runs.
         document["mediaDate"] = second ? "2023-07-09T10:00:00.000Z" : "2024-03-05T10:00:00.000Z";
     },
     "Mar-2024", "Jul-2023"},
    {"otherSearch", "otherSearch/views/OtherSearchView.qml", made<OtherSearchController>(), 0,
     "otherSaleRow0", "otherSale", invoice, "AAA111", "BBB222"},
    {"usedPurchase", "purchaseSecond/views/PurchaseSecondView.qml",
     made<PurchaseSecondController>(), 0, "purchaseRow0", "secondStock", sku, "AAA111", "BBB222"},
    {"usedStock", "purchaseSecond/views/PurchaseSecondView.qml", made<PurchaseSecondController>(),
     1, "stockRow0", "secondStock", sku, "AAA111", "BBB222"},
    {"usedSale", "saleSecond/views/SaleSecondView.qml", made<SaleSecondController>(), 0, "saleRow0",
     "secondStock", sku, "AAA111", "BBB222"},
    {"usedHold", "saleSecond/views/SaleSecondView.qml", made<SaleSecondController>(), 1, "holdRow0",
     "secondStock", sku, "AAA111", "BBB222"},
    {"searchPreOwned", "searchPreOwned/views/SearchPreOwnedView.qml",
     made<SearchPreOwnedController>(), 0, "tab1Row0", "secondStock", sku, "AAA111", "BBB222"},
    {"usedProfitLoss", "secondProfitLoss/views/SecondProfitLossView.qml",
     made<SecondProfitLossController>(), 0, "profitRow0", "secondStock", sku, "AAA111", "BBB222"},
};

// Names each run after its entry, as in
// EveryPage/RowTextsViewTest.AListRefilledAtOnceShowsTheNewRecordsTexts/ledger, so that a failure
// points to its page.
INSTANTIATE_TEST_SUITE_P(EveryPage, RowTextsViewTest, ::testing::ValuesIn(everyPage),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
