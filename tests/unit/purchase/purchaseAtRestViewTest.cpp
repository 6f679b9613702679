// Left alone, the purchase pages draw nothing: the bill list once its rows show, and a new
// purchase cart opened over it once its item form shows.
#include "purchaseFixture.h"
#include "support/frameWait.h"

namespace {

enum class PurchasePage { bills, cart };

struct AtRestCase
{
    const char *name;
    PurchasePage page;
};

class PurchasePageAtRest : public PurchaseTest, public ::testing::WithParamInterface<AtRestCase>
{};

TEST_P(PurchasePageAtRest, DrawsNothingAtRest)
{
    server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
    Json bill = purchaseRecords::bill("b1", "INV-1", "Local", 3960, "2024-03-05");
    for (Json &line : bill["stock"])
        line["product"]["profileImage"] = ""; // no picture to fetch
    server.answer("common/getAll", support::listAnswer({bill}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-purchase")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseBillRow0")));
    if (GetParam().page == PurchasePage::cart)
        ASSERT_NO_FATAL_FAILURE(openCart());
    EXPECT_LE(framesAtRest(view.window()), 1);
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pages, PurchasePageAtRest,
                         ::testing::Values(AtRestCase{"Bills", PurchasePage::bills},
                                           AtRestCase{"Cart", PurchasePage::cart}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
