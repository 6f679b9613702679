// The purchase pages at a phone's, a tablet's and a desktop's width, scrolled to their ends:
// the vendor bill list with its last bill opened (its lines' delete buttons, "Add New" and
// "Edit") clear of the "Options" dial, and the vendor bill drawer's last fields (Address,
// City, State) above its fixed save footer.
#include "purchaseFixture.h"
#include "support/frameWait.h"
#include "support/pageWidthCases.h"

namespace {

enum class PurchasePage { bills, billDrawer };

using PurchaseFloatingCase = support::PageCase<PurchasePage>;

// The parameter is a tuple with the page case at index 0 and the window width at index 1; SetUp
// reads the width and the test body reads the page.
class FloatingOverPurchasePages
    : public PurchaseTest,
      public ::testing::WithParamInterface<support::PageAtWidth<PurchaseFloatingCase>>
{
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so without this wrapper a
        // failed base SetUp would carry on here and resize a window that may not have opened.
        ASSERT_NO_FATAL_FAILURE(PurchaseTest::SetUp());
        server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
        // Comes after the base SetUp, which opens the window at 1000 by 760. Only the width varies
        // between cases; the height stays 680.
        view.resize(std::get<1>(GetParam()), 680);
    }
};

TEST_P(FloatingOverPurchasePages, NothingLiesUnderWhatFloatsAtTheEnd)
{
    switch (std::get<0>(GetParam()).page) {
    case PurchasePage::bills: {
        ASSERT_TRUE(grantActivityControls({{"add_data", true}, {"edit_data", true}}));
        std::vector<Json> bills;
        // The counter is pasted behind a zero to form the day, so 6 gives "2024-03-06". The loop
        // has to stay below 10, which would give "2024-03-010".
        for (int i = 1; i <= 6; ++i) {
            bills.push_back(purchaseRecords::bill("b" + std::to_string(i),
                                                  "INV-" + std::to_string(i), "Local", 3960,
                                                  "2024-03-0" + std::to_string(i)));
            for (Json &line : bills.back()["stock"])
                line["product"]["profileImage"] = ""; // no picture to fetch
        }
        server.answer("common/getAll", support::listAnswer(bills));
        ASSERT_TRUE(navigator.push(QStringLiteral("/all-purchase")));
        ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseBillRow0")));
        QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
        QQuickItem *dial = item(QStringLiteral("optionsDial"));
        ASSERT_TRUE(list && dial);
        EXPECT_EQ(ViewHarness::coveredAtRest(list, {dial}), "") << "the first screen";
        // Rows count from zero, so the sixth bill is purchaseBillRow5; it is looked up only once
        // the list stands at its end.
        ViewHarness::scrollToEnd(list);
        ASSERT_NE(item(QStringLiteral("purchaseBillRow5")), nullptr);
        view.click(view.itemIn(QStringLiteral("purchaseBillRow5"), QStringLiteral("expandBill")));
        ASSERT_TRUE(view.waitFor([this] {
            return view.itemIn(QStringLiteral("purchaseBillRow5"), QStringLiteral("editBill"));
        }));
        EXPECT_EQ(ViewHarness::coveredAtEnd(list, {dial}), "");
        QQuickItem *edit =
            view.itemIn(QStringLiteral("purchaseBillRow5"), QStringLiteral("editBill"));
        QQuickItem *remove =
            view.itemIn(QStringLiteral("purchaseBillRow5"), QStringLiteral("deleteLine"));
        ASSERT_TRUE(edit && remove) << "the opened last bill's Edit and a line's delete";
        // Scene y grows downwards, so Edit's bottom edge must have a smaller y than the dial's top
        // edge. This is stricter than not overlapping: sitting beside the dial at the same height
        // fails too.
        EXPECT_LT(ViewHarness::sceneRect(edit).bottom(), ViewHarness::sceneRect(dial).top());
        break;
    }
    case PurchasePage::billDrawer: {
        ASSERT_NO_FATAL_FAILURE(openCart());
        ASSERT_NO_FATAL_FAILURE(
            pickType({purchaseRecords::model("m1", "Galaxy A15", 12500, {"sv1"})}));
        ASSERT_NO_FATAL_FAILURE(pickModel("m1", "sv1"));
        // Each unit gets its own SKU, and addUnit checks that the cart grew by one, so the bill is
        // opened for three units.
        for (const char *sku : {"AAA111", "AAA112", "AAA113"})
            ASSERT_NO_FATAL_FAILURE(addUnit(sku, "IN", "999"));
        ASSERT_NO_FATAL_FAILURE(chooseAction(0));
        ASSERT_TRUE(view.waitFor(QStringLiteral("saveBill")));
        // Positions are compared below, so measuring during the slide would judge a place where
        // the footer does not stay.
        ASSERT_TRUE(waitUntilStill(item(QStringLiteral("saveBill")))); // the drawer slides in
        QQuickItem *form = item(QStringLiteral("sideForm"));
        QQuickItem *save = item(QStringLiteral("saveBill"));
        ASSERT_TRUE(form && save);
        ASSERT_NE(item(QStringLiteral("field memberAddress")), nullptr);
        EXPECT_EQ(ViewHarness::lastFieldsClearOf(form, save), "");
        EXPECT_EQ(ViewHarness::coveredAtRest(form, {save}), "") << "at rest";
        EXPECT_EQ(ViewHarness::coveredAtEnd(form, {save}), "");
        break;
    }
    }
    // Both cases break out to this check, so a page that lays out well but logs a warning still
    // fails.
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FloatingOverPurchasePages,
    ::testing::Combine(::testing::Values(PurchaseFloatingCase{"Bills", PurchasePage::bills},
                                         PurchaseFloatingCase{"BillDrawer",
                                                              PurchasePage::billDrawer}),
                       support::layoutWidths()),
    support::pageAtWidthName);

} // namespace
