/*
 * Drives the other-sale pages in a real window against a scripted server. The first test follows
 * one sale from the list through the cart and the side form to the print page; the second runs a
 * search. Both check what the page shows, and the sale test also checks what was sent. Answers are
 * scripted before the step that asks for them, and waits stand between steps because the pages and
 * requests finish later than the clicks.
 */
#include "app/lockedFiles/forms/formField.h"
#include "app/modules/otherSearch/controllers/otherSearchController.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "otherSaleFixture.h"
#include "support/billingRecords.h"
#include "support/cartFlow.h"

namespace {

using support::textOf;

// As a person bills: the page lists today's bills, "Add New", two typed lines, "Sale Bill",
// a customer picked by contact, "Save 2 Items", then the print page and the list again.
TEST_F(OtherSaleTest, AnOtherSaleFromThePageToThePrintPage)
{
    // Set with answer rather than answerOnce, because the list is asked for again after the save.
    server.answer("common/getAll", support::listAnswer({otherSaleRecords::bill(
                                       "os0", "RM-0", {{"Charger", "CHG-0000"}}, true)}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/other-all-sale")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("otherSaleRow0")));
    EXPECT_EQ(textOf(view.itemIn(QStringLiteral("otherSaleRow0"), QStringLiteral("partyName"))),
              "Asha Rao");
    view.click(view.itemIn(QStringLiteral("otherSaleRow0"), QStringLiteral("expandBill")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("billTotals")));
    // bill() replaces the total with 500.0 but leaves the other three figures as the fixture has
    // them, so they do not add up to it: the text shows stored values and computes none.
    EXPECT_EQ(textOf(item(QStringLiteral("billTotals"))), "847.46 + 152.54 - 0.5 = 500.0");
    EXPECT_EQ(textOf(item(QStringLiteral("lineSku"))), "CHG-0000");
    ASSERT_NE(item(QStringLiteral("deleteBill")), nullptr);

    view.click(QStringLiteral("addNewButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("otherProduct")));
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "New Other Sale Info");
    view.type(QStringLiteral("otherProduct"), QStringLiteral("Charger"));
    view.type(QStringLiteral("otherDescription"), QStringLiteral("Fast 25W"));
    view.type(QStringLiteral("otherHsnCode"), QStringLiteral("8504"));
    view.type(QStringLiteral("otherSellingPrice"), QStringLiteral("1180"));
    // Only the SKU is typed again for the second line. The product, description, HSN code and
    // price have to stay in the form after the first add, or the second line could not reach the
    // same 1180.
    for (const char *sku : {"CHG-0001", "CHG-0002"}) {
        view.type(QStringLiteral("otherSku"), QString::fromLatin1(sku));
        view.click(QStringLiteral("addToCart"));
        // Looks for this SKU on the last line, so the second pass cannot be satisfied by the line
        // added in the first.
        ASSERT_TRUE(view.waitFor([this, sku] {
            return other->cart().count() > 0 && other->cart().lines().back().otherSku == sku;
        }));
        EXPECT_EQ(textOf(item(QStringLiteral("otherSku"))), "") << "ready for the next SKU";
    }
    // Rows are numbered from 0, so this is the second line.
    ASSERT_TRUE(view.waitFor(QStringLiteral("cartLine1")));

    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDial")));
    // The dial can be there before its action is, and the next step taps the first action.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 1; }, 2000));
    ASSERT_NO_FATAL_FAILURE(support::tapFirstSpeedDialAction(view));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberContactHelp")));
    // Two lines at 1180 make 2360, so the price already includes GST.
    EXPECT_EQ(textOf(item(QStringLiteral("sideBarTitle"))), "Total : ₹2,360.00");

    Json meera = support::memberRecord("m1", "9847012345", "Meera Nair", "Customer");
    meera["memberCity"] = "Pune";
    meera["memberState"] = "Maharashtra";
    ASSERT_NO_FATAL_FAILURE(support::pickPartyByContact(view, server, "9847", meera));

    server.answer("custom/saveOtherSale",
                  ScriptedAnswer::fromJson({{"message", "Other Sale Info Saved Successfully"},
                                            {"data", {{"_id", "os1"}}}}));
    // The print page is left without a document (the fixture's refused "share/getPdf"): the
    // PDF view warns at random under load ("postEvent: Unexpected null receiver" from
    // QQuickPdfDocument::setSource), which is not this page's to check.
    QQuickItem *saveButton = item(QStringLiteral("saveBill"));
    ASSERT_NE(saveButton, nullptr);
    EXPECT_EQ(textOf(saveButton), "Save 2 Items");
    // Counted before the save, so that the check at the end sees only a reload that the save
    // caused.
    const std::size_t listed = server.requestsTo("common/getAll").size();
    // The label is read from the outer item, but the click has to land on the button inside it.
    view.click(saveButton->findChild<QQuickItem *>(QStringLiteral("rmButton")));
    // Reading front() below needs at least one recorded request.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !server.requestsTo("custom/saveOtherSale").empty(); }, 3000));
    const Json sent = server.requestsTo("custom/saveOtherSale").front().json();
    EXPECT_EQ(sent["memberContactHelp"], "9847012345");
    EXPECT_EQ(sent["memberName"], "Meera Nair");
    EXPECT_EQ(sent["stock"].size(), 2u);
    // Compared as JSON text: the amount must go out as the fraction 2360.0, and an integer 2360
    // would fail.
    EXPECT_EQ(sent["finalNetAmount"].dump(), "2360.0");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("share/getPdf").empty(); }, 4000));
    ASSERT_TRUE(view.waitFor(QStringLiteral("printTitle")));
    EXPECT_EQ(routes.back(), "/print");
    EXPECT_EQ(other->cart().count(), 0);
    EXPECT_GT(server.requestsTo("common/getAll").size(), listed) << "the list reloaded";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// The search page loads for real: the search box over the empty view, no request, then the
// bills of a submitted search.
TEST_F(OtherSaleTest, TheSearchPageFindsBySku)
{
    registry.lazyPut<OtherSearchController>();
    ASSERT_TRUE(navigator.push(QStringLiteral("/other-search")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("searchTabBar")));
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getAll"));
    server.answer(
        "common/getAll",
        support::listAnswer({otherSaleRecords::bill("os0", "RM-0", {{"Charger", "CHG-0000"}})}));
    // Looked up once the page is showing, because the controller was only registered lazily above.
    auto *search = registry.findLive<OtherSearchController>();
    ASSERT_NE(search, nullptr);
    // Editing and submitting go straight to the controller, for tab 0; the typing itself is not
    // exercised here.
    search->searchEdited(0, QStringLiteral("CHG-0000"));
    search->searchSubmitted(0);
    ASSERT_TRUE(view.waitFor(QStringLiteral("otherSaleRow0")));
    EXPECT_EQ(textOf(view.itemIn(QStringLiteral("otherSaleRow0"), QStringLiteral("partyName"))),
              "Asha Rao");
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace
