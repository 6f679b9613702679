/*
 * Drives the four pre-owned pages in an offscreen window against scripted server answers, finding
 * items by object name. Answers are scripted before the push, click or submit that makes a page
 * ask for them, and the waits hold a test until the view has caught up. Two tests walk through the
 * pages; a parameterised one lays out a form and two lists at several widths and checks what the
 * floating button covers. A controller has to outlive the page shown for it, so the window closes
 * before controllers are freed.
 */
#include "app/lockedFiles/uploads/multiUploadTarget.h"
#include "app/modules/purchaseSecond/controllers/purchaseSecondController.h"
#include "app/modules/saleSecond/controllers/saleSecondController.h"
#include "app/modules/searchPreOwned/controllers/searchPreOwnedController.h"
#include "app/modules/secondProfitLoss/controllers/secondProfitLossController.h"
#include "preOwnedFixture.h"
#include "support/frameWait.h"
#include "support/modulePageView.h"
#include "support/pageWidthCases.h"

#include <QBuffer>
#include <QImage>
#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML plugin has to be referenced by name, or its types are not there at run
// time. This stands outside the namespace because the macro declares a global symbol.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

using preOwnedRecords::unit;

// The pre-owned pages in a real window, offscreen, with the app's page stack and form page.
class PreOwnedViewTest : public PreOwnedTest, protected ModulePageView
{
protected:
    // Bases are built in the order listed, so everything PreOwnedTest inherits exists before
    // ModulePageView is built with the registry.
    PreOwnedViewTest()
        : ModulePageView(registry)
    {}
    void SetUp() override
    {
        PreOwnedTest::SetUp();
        showWindow(1000, 760);
    }
    void TearDown() override
    {
        // The window goes first, while the controller its page is bound to still exists; the base
        // then frees that controller. Warnings are checked last so that those raised during
        // closing count too.
        view.closeWindow();
        PreOwnedTest::TearDown();
        expectNoWarnings();
    }
};

// The purchase flow: the list, "Add New" opens the form with its proof grid, and a save
// posts the new unit and lists it.
TEST_F(PreOwnedViewTest, APurchaseThroughTheForm)
{
    auto *purchase = make<PurchaseSecondController>();
    // Served once: the first load shows one row, and the reload after the save gets the two-unit
    // answer set further down.
    server.answerOnce("common/getAll", support::listAnswer({unit("u1", "inStock")}));
    ASSERT_TRUE(push("purchaseSecond/views/PurchaseSecondView.qml", purchase));
    ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseRow0")));
    view.click(QStringLiteral("addNewButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("proofGrid")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("addProofs")));
    FormModel *form = purchase->currentForm();
    ASSERT_NE(form, nullptr);
    // A real 4 by 4 PNG is encoded in memory so that the grid has an image it can decode. Its
    // answer must be in place before the proof's name is set, as the grid may ask for it from then
    // on.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    server.answer("/kovanta/_media/shop1/documents/p1.jpg",
                  ScriptedAnswer::text(200, png.toStdString(), "image/png"));
    purchase->proofs()->setProofMedia({QStringLiteral("p1.jpg")});
    ASSERT_TRUE(view.waitFor(QStringLiteral("deleteProof0")));
    form->field(QStringLiteral("productType"))->setValue(QStringLiteral("pt1"));
    form->field(QStringLiteral("brand"))->setValue(QStringLiteral("b1"));
    form->field(QStringLiteral("productModelHelp"))->typed(QStringLiteral("Galaxy S9"));
    form->field(QStringLiteral("sku"))->setValue(QStringLiteral("356000999888777"));
    form->field(QStringLiteral("costPrice"))->setValue(QStringLiteral("9000"));
    form->field(QStringLiteral("memberContactHelp"))->typed(QStringLiteral("9822012345"));
    form->field(QStringLiteral("memberNameHelp"))->typed(QStringLiteral("Ravi Kumar"));
    // City and state are left alone: a new form starts with Pune and Maharashtra, and a save with
    // no city is refused.
    form->field(QStringLiteral("memberAddress"))->setValue(QStringLiteral("4 Lake Road"));
    server.answer("custom/saveSecondPurchase",
                  ScriptedAnswer::fromJson({{"message", "Purchase Info Saved Successfully"}}));
    server.answer("common/getAll",
                  support::listAnswer({unit("u1", "inStock"), unit("u2", "inStock")}));
    view.click(QStringLiteral("saveButton"));
    const auto sent = waitForRequests("custom/saveSecondPurchase");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json()["proofMedia"], Json({"p1.jpg"}));
    // Rows count from 0, so row 1 is the second unit, which only the reloaded list holds.
    ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseRow1")));

    // "Current Stock" with its warranty and the sheet button.
    purchase->selectTab(1);
    // The stock tab's load gets the same standing two-unit answer, hence a row 1 here as well.
    ASSERT_TRUE(view.waitFor(QStringLiteral("stockRow1")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("downloadExcel")));
}

// The other three pages load with their rows.
TEST_F(PreOwnedViewTest, TheSaleSearchAndProfitPagesShowTheirRows)
{
    server.answer("common/getAll", support::listAnswer({unit("u1", "soldOut")}));
    auto *sale = make<SaleSecondController>();
    ASSERT_TRUE(push("saleSecond/views/SaleSecondView.qml", sale));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saleRow0")));
    view.click(QStringLiteral("filterButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("downloadExcel")));
    QTest::keyClick(view.window(), Qt::Key_Escape);
    view.click(QStringLiteral("saleRow0"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("field skuHelp")));
    navigator.back();

    // Not built with make(): that would replace page and destroy the sale controller while its
    // view is still on the stack.
    auto *report = new SecondProfitLossController;
    std::unique_ptr<SecondProfitLossController> ownedReport(report);
    ASSERT_TRUE(push("secondProfitLoss/views/SecondProfitLossView.qml", report));
    ASSERT_TRUE(view.waitFor(QStringLiteral("profitRow0")));

    auto *search = new SearchPreOwnedController;
    std::unique_ptr<SearchPreOwnedController> ownedSearch(search);
    ASSERT_TRUE(push("searchPreOwned/views/SearchPreOwnedView.qml", search));
    // Tab index 0 carries the name tab1 in the view, hence tab1Row0 below.
    search->searchEdited(0, QStringLiteral("PO"));
    search->searchSubmitted(0);
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));
    // The local owners free the report and search controllers when this body ends, which is before
    // TearDown, so the window has to close here.
    view.closeWindow();
}

// At a phone's, a tablet's and a desktop's width, the pre-owned pages scrolled to their ends
// keep every field, value and button clear of the round button over the corner: the
// purchase form (the customer's contact and address among its fields) and its Save, and the
// purchase and sale lists and their "+".
enum class PreOwnedPage { purchaseForm, purchases, sales };

using PreOwnedFloatingCase = support::PageCase<PreOwnedPage>;

class FloatingOverPreOwnedPages
    : public PreOwnedViewTest,
      public ::testing::WithParamInterface<support::PageAtWidth<PreOwnedFloatingCase>>
{};

TEST_P(FloatingOverPreOwnedPages, NothingLiesUnderTheRoundButtonAtTheEnd)
{
    // Resized before the push, so the page is laid out at its width from the start; the height is
    // 680 in every case.
    view.resize(std::get<1>(GetParam()), 680);
    std::vector<Json> units;
    for (int i = 1; i <= 12; ++i)
        units.push_back(unit("u" + std::to_string(i), "inStock"));
    switch (std::get<0>(GetParam()).page) {
    case PreOwnedPage::purchaseForm: {
        auto *purchase = make<PurchaseSecondController>();
        server.answerOnce("common/getAll", support::listAnswer({unit("u1", "inStock")}));
        ASSERT_TRUE(push("purchaseSecond/views/PurchaseSecondView.qml", purchase));
        ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseRow0")));
        view.click(QStringLiteral("addNewButton"));
        ASSERT_TRUE(view.waitFor(QStringLiteral("field memberContactHelp")));
        ASSERT_TRUE(waitUntilStill(view.item(QStringLiteral("saveButton")))); // it slides in
        QQuickItem *form = view.item(QStringLiteral("formView"));
        QQuickItem *save = view.item(QStringLiteral("saveButton"));
        ASSERT_TRUE(form && save);
        // These helpers give an empty text when nothing is covered; comparing texts, rather than a
        // flag, makes a failure print what they found.
        EXPECT_EQ(ViewHarness::lastFieldsClearOf(form, save), "");
        EXPECT_EQ(ViewHarness::coveredAtRest(form, {save}), "") << "at rest";
        EXPECT_EQ(ViewHarness::coveredAtEnd(form, {save}), "");
        return;
    }
    case PreOwnedPage::purchases: {
        server.answer("common/getAll", support::listAnswer(units));
        ASSERT_TRUE(
            push("purchaseSecond/views/PurchaseSecondView.qml", make<PurchaseSecondController>()));
        ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseRow0")));
        // Searched within tab1Area, since the stock tab may hold a listView of its own.
        QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
        QQuickItem *plus = view.item(QStringLiteral("addNewButton"));
        ASSERT_TRUE(list && plus);
        EXPECT_EQ(ViewHarness::coveredAtRest(list, {plus}), "") << "at rest";
        EXPECT_EQ(ViewHarness::coveredAtEnd(list, {plus}), "");
        // Row 11 is the last of the twelve units, so finding it shows that the full list was
        // loaded, not a shorter one.
        EXPECT_NE(view.item(QStringLiteral("purchaseRow11")), nullptr);
        return;
    }
    case PreOwnedPage::sales: {
        for (Json &sold : units)
            sold = unit(sold["_id"].get<std::string>(), "soldOut");
        server.answer("common/getAll", support::listAnswer(units));
        ASSERT_TRUE(push("saleSecond/views/SaleSecondView.qml", make<SaleSecondController>()));
        ASSERT_TRUE(view.waitFor(QStringLiteral("saleRow0")));
        QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
        QQuickItem *plus = view.item(QStringLiteral("addNewButton"));
        ASSERT_TRUE(list && plus);
        EXPECT_EQ(ViewHarness::coveredAtRest(list, {plus}), "") << "at rest";
        EXPECT_EQ(ViewHarness::coveredAtEnd(list, {plus}), "");
        EXPECT_NE(view.item(QStringLiteral("saleRow11")), nullptr);
        return;
    }
    }
}

// Each page is paired with each width. The strings go into the test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, FloatingOverPreOwnedPages,
    ::testing::Combine(::testing::Values(PreOwnedFloatingCase{"PurchaseForm",
                                                              PreOwnedPage::purchaseForm},
                                         PreOwnedFloatingCase{"Purchases", PreOwnedPage::purchases},
                                         PreOwnedFloatingCase{"Sales", PreOwnedPage::sales}),
                       support::layoutWidths()),
    support::pageAtWidthName);

} // namespace
