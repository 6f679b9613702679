/*
 * Walks through two purchase journeys in the real window, checking both what the pages show and
 * what the server receives. The first buys one unit and saves it as a vendor bill, and the second
 * opens the temporary units. The bill list, the models and the units all come from
 * "common/getAll", so each answer is readied just before the step that asks for it, and changing
 * that order would hand a page the wrong records.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "purchaseFixture.h"
#include "support/billingRecords.h"
#include "support/cartFlow.h"
#include "support/timerWait.h"

namespace {

using support::textOf;

// A tab button shows its title in its content item.
std::string tabText(QQuickItem *tab)
{
    // A missing tab gives a readable text that matches no title, so the comparison fails without
    // reading through a null pointer.
    return tab ? textOf(tab->property("contentItem").value<QQuickItem *>()) : "<missing>";
}

// As a person buys stock: the purchase page, "Options" → "Purchase Stock", a type and a
// model picked, "Add To Cart", "Vendor Bill" for a vendor picked by contact, its save, and
// the page again with the reloaded list.
TEST_F(PurchaseTest, AVendorBillFromThePageBackToTheList)
{
    server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
    server.answerOnce("common/getAll", support::listAnswer({}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-purchase")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Area")));
    EXPECT_EQ(tabText(item(QStringLiteral("tab1"))), "Vendor Purchase");

    ASSERT_NO_FATAL_FAILURE(support::tapFirstSpeedDialAction(view));
    ASSERT_TRUE(view.waitFor(QStringLiteral("dealerPrice")));
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "New Purchase Info");

    server.answerOnce(
        "common/getAll",
        support::listAnswer({purchaseRecords::model("m1", "Nova 12", 12500, {"sv1", "sv2"})}));
    itemField("productType")->choose(global->productTypeDropDownList().front());
    ASSERT_TRUE(view.waitFor([this] { return purchase->modelEntries().size() == 1; }));
    // The model field is reset a little after the models arrive, so choosing at once could lose
    // the choice.
    waitPastTimers(AllPurchaseController::fieldResetDelay);
    itemField("model")->choose(purchase->modelEntries().front());
    // The dealer price of the picked model has to reach the field before going on; 12500 is shown
    // with one decimal, as "12500.0".
    ASSERT_TRUE(
        view.waitFor([this] { return textOf(item(QStringLiteral("dealerPrice"))) == "12500.0"; }));
    waitPastTimers(AllPurchaseController::fieldResetDelay);
    itemField("pcolor")->chooseIndex(0);
    view.click(QStringLiteral("addToCart"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("cartLine0")));

    // The same helper taps the first action on both pages. Waiting for three actions makes sure
    // that the tap opens the vendor bill and does not meet a dial still without them.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 3; }, 2000));
    ASSERT_NO_FATAL_FAILURE(support::tapFirstSpeedDialAction(view));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberContactHelp")));
    EXPECT_EQ(textOf(item(QStringLiteral("sideBarTitle"))), "Total : ₹12,500.00");

    ASSERT_NO_FATAL_FAILURE(support::pickPartyByContact(
        view, server, "9812", support::memberRecord("v1", "9812345678", "Metro Mobile", "Vendor")));
    view.type(QStringLiteral("invNumber"), QStringLiteral("MM-1"));

    server.answer("custom/savePurchase",
                  ScriptedAnswer::fromJson({{"message", "Purchase Info Saved Successfully"},
                                            {"data", {{"_id", "p1"}}}}));
    // The GST fits a price of 12500 that includes 18 %: 12500 / 1.18 is 10593.22, which leaves
    // 1906.78.
    Json saved = purchaseRecords::bill("p1", "MM-1", "SGST", 1906.78, "2024-03-05");
    saved["memberId"]["memberName"] = "Metro Mobile";
    // Readied before the click, because the save leads back to the list, which loads again.
    server.answerOnce("common/getAll", support::listAnswer({saved}));
    QQuickItem *saveButton = item(QStringLiteral("saveBill"));
    ASSERT_NE(saveButton, nullptr);
    EXPECT_EQ(textOf(saveButton), "Save 1 Item");
    // The click goes to the button inside the "saveBill" item, found by its own object name, while
    // the label is read from the outer item.
    view.click(saveButton->findChild<QQuickItem *>(QStringLiteral("rmButton")));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !server.requestsTo("custom/savePurchase").empty(); }, 3000));
    const Json sent = server.requestsTo("custom/savePurchase").front().json();
    EXPECT_EQ(sent["memberNameHelp"], "Metro Mobile");
    EXPECT_EQ(sent["invNumber"], "MM-1");
    // Comparing the dumped text checks the type as well: an integer would give 12500, and a string
    // would carry quotes.
    EXPECT_EQ(sent["finalNetAmount"].dump(), "12500.0");

    ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseBillRow0")));
    EXPECT_EQ(navigator.currentRoute(), "/all-purchase");
    EXPECT_EQ(textOf(view.itemIn(QStringLiteral("purchaseBillRow0"), QStringLiteral("billName"))),
              "Metro Mobile");
    // This is the net amount of the fixture record, which purchaseRecords::bill leaves alone, and
    // not the cart's 12,500.00. The row therefore shows what the server returned.
    EXPECT_EQ(
        textOf(view.itemIn(QStringLiteral("purchaseBillRow0"), QStringLiteral("billNetAmount"))),
        "₹26,060.00");
    // A saved bill has to leave the cart empty, or its unit could be billed again.
    EXPECT_EQ(purchase->cart().count(), 0);
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// The temporary units' tab shows its rows and title; "Download Excel" writes its sheet.
TEST_F(PurchaseTest, TheTemporaryTabShowsItsUnits)
{
    server.answerOnce("common/getAll", support::listAnswer({}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-purchase")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab2")));
    server.answerOnce(
        "common/getAll",
        support::listAnswer({purchaseRecords::tempUnit("t1", "PQR12345", "2024-03-01")}));
    view.click(QStringLiteral("tab2"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tempUnitRow0")));
    // The title is waited for separately, since its count may follow the row; one unit gives "[1
    // PC]".
    ASSERT_TRUE(view.waitFor(
        [this] { return tabText(item(QStringLiteral("tab2"))) == "Temp Purchase [1 PC]"; }));
    EXPECT_EQ(textOf(view.itemIn(QStringLiteral("tempUnitRow0"), QStringLiteral("unitTitle"))),
              "Galaxy A15");
    // The match is exact, including the separator and the space at the end.
    EXPECT_EQ(textOf(view.itemIn(QStringLiteral("tempUnitRow0"), QStringLiteral("unitSku"))),
              "PQR12345 | ");
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace
