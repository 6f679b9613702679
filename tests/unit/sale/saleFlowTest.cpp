/*
 * Drives one sale through the real pages by clicks and typing, from the bill list through the cart
 * and the side drawer to the print page, against a scripted server. Each answer is put in place
 * before the step that asks for it, and each step waits for its visible result before the next.
 * The checks cover both what the pages show and what the save request carries.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "saleFixture.h"
#include "support/billingRecords.h"
#include "support/cartFlow.h"

namespace {

using support::textOf;

// As a person bills: the sale page, "Sale Stock", a SKU picked from the suggestions, "Add To
// Cart", "Sale Bill", a customer picked by contact, "Save 1 Item", then the print page.
TEST_F(SaleTest, ASaleFromThePageToThePrintPage)
{
    // A standing answer, not a single one, because the list is loaded on opening and again after
    // the save.
    server.answer("common/getAll",
                  support::listAnswer({saleRecords::bill(
                      "b0", "RM1", {saleRecords::unit("u0", "356789012345600")})}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-sale")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saleRecordRow0")));
    EXPECT_EQ(textOf(view.itemIn(QStringLiteral("saleRecordRow0"), QStringLiteral("partyName"))),
              "Asha Rao");

    view.click(QStringLiteral("saleStockButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("skuHelp")));
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "New Sale Info");
    server.answer("common/typeData", support::suggestionsAnswer({"356789012345601"}));
    view.type(QStringLiteral("skuHelp"), QStringLiteral("3567890"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("skuHelpSuggestion0")));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson(
                                           {{"data", saleRecords::unit("u1", "356789012345601")}}));
    view.click(QStringLiteral("skuHelpSuggestion0"));
    // The brand shows that the unit has arrived. A price typed before that could be overwritten by
    // the unit's own 14999.5.
    ASSERT_TRUE(
        view.waitFor([this] { return textOf(item(QStringLiteral("brand"))) == "Samsung"; }));
    EXPECT_EQ(textOf(item(QStringLiteral("sellingPrice"))), "14999.5");
    view.type(QStringLiteral("sellingPrice"), QStringLiteral("1180"));
    view.click(QStringLiteral("addToCart"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("cartLine0")));
    EXPECT_EQ(textOf(item(QStringLiteral("skuHelp"))), "") << "the item form starts over";

    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDial")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 3; }, 2000));
    ASSERT_NO_FATAL_FAILURE(support::tapFirstSpeedDialAction(view));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberContactHelp")));
    // The total equals the typed price: the unit's 18 % is not added on top of 1180.
    EXPECT_EQ(textOf(item(QStringLiteral("sideBarTitle"))), "Total : ₹1,180.00");

    Json meera = support::memberRecord("m1", "9847012345", "Meera Nair", "Customer");
    meera["memberCity"] = "Pune";
    meera["memberState"] = "Maharashtra";
    ASSERT_NO_FATAL_FAILURE(support::pickPartyByContact(view, server, "9847", meera));

    // Both answers are set before the click, as the PDF is requested after the save with no
    // further step by the user.
    server.answer("custom/saveSale",
                  ScriptedAnswer::fromJson(
                      {{"message", "Sale Info Saved Successfully"}, {"data", {{"_id", "b1"}}}}));
    server.answer("share/getPdf",
                  ScriptedAnswer::fromJson({{"data", support::recordFixture("pdfBuffer")}}));
    QQuickItem *saveButton = item(QStringLiteral("saveBill"));
    ASSERT_NE(saveButton, nullptr);
    EXPECT_EQ(textOf(saveButton), "Save 1 Item");
    view.click(saveButton->findChild<QQuickItem *>(QStringLiteral("rmButton")));
    // The request must have been recorded before front() is called below, which is undefined on an
    // empty list.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("custom/saveSale").empty(); }, 3000));
    const Json sent = server.requestsTo("custom/saveSale").front().json();
    EXPECT_EQ(sent["memberContactHelp"], "9847012345");
    EXPECT_EQ(sent["memberNameHelp"], "Meera Nair");
    // Comparing the dumped text pins the JSON type too: an integer would give 1180, and a string
    // would keep its quotes.
    EXPECT_EQ(sent["finalNetAmount"].dump(), "1180.0");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("share/getPdf").empty(); }, 4000));
    ASSERT_TRUE(view.waitFor(QStringLiteral("printTitle")));
    EXPECT_EQ(routes.back(), "/print");
    EXPECT_EQ(sale->cart().count(), 0);
    // One load from opening the page and at least one more after the save.
    EXPECT_GE(server.requestsTo("common/getAll").size(), 2u) << "the list reloaded";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace
